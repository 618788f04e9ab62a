// Feeds arbitrary text as a deep link ("-url=" on the command line, a file-open event, a link in
// a page) through what the program does with it: the command-line option, the link checks of
// the "brevont" scheme, the log's description and the request handler's sign-in gate.
//
// Input layout: the first byte picks how the text is read (UTF-8 as typed, or percent-encoded
// as it comes in a URL), the rest is the text.

#include "app/handoff/ExternalRequestHandler.h"
#include "app/handoff/LogRedaction.h"
#include "core/CommandLineOptions.h"
#include "data/deeplinks/DeepLinkUtilsImpl.h"

#include <QUrl>

namespace {

int deepLinkActions = 0;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const QString text = QString::fromUtf8(bytes);
    const QUrl direct = (data[0] & 1) ? QUrl::fromEncoded(bytes) : QUrl(text);

    static brevont::data::DeepLinkUtilsImpl links(
        [](int id) { return QString::number(id); }, [] { return QStringLiteral("invite"); });
    static const handoff::ExternalRequestHandler handler([] {
        handoff::ExternalRequestActions actions;
        actions.executeDeepLink = [](const QUrl& url) { deepLinkActions += url.isValid() ? 1 : 2; };
        actions.awaitsSignIn = [](const QString& word) { return word == QLatin1String("ctk"); };
        return actions;
    }());

    const CommandLineOptions options({ QStringLiteral("brevont"), QStringLiteral("-url=") + text });
    for (const QUrl& url : { direct, options.url().value_or(QUrl()) }) {
        (void)links.isDeepLink(url);
        (void)links.isRegistrationLink(url);
        (void)handoff::describeUrl(url);
        const QString word = handoff::deepLinkWord(url);
        (void)handoff::ExternalRequestHandler::isSignInWord(word);
        handler.executeDeepLink(url);
    }
    return 0;
}
