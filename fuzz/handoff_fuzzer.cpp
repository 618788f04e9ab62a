// Feeds arbitrary bytes, as a later start's hand-off payload, through what the running instance
// does with it: decode the argument list, describe it for the log, read the command line and
// hand its configuration file and deep link to the request handler.

#include "app/handoff/ExternalRequestHandler.h"
#include "app/handoff/HandOffConstants.h"
#include "app/handoff/HandOffPayload.h"
#include "app/handoff/LogRedaction.h"
#include "core/CommandLineOptions.h"

#include <QUrl>

namespace {

int handOffActions = 0;

const handoff::ExternalRequestHandler& requestHandler()
{
    static const handoff::ExternalRequestHandler handler([] {
        handoff::ExternalRequestActions actions;
        actions.executeDeepLink
            = [](const QUrl& url, brevont::domain::LinkOrigin) { handOffActions += url.isValid() ? 1 : 2; };
        actions.openConfigFile = [](const QString& path) { handOffActions += path.size() ? 1 : 2; };
        actions.confirmConfigFile = [](const QString&) { return true; };
        return actions;
    }());
    return handler;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray payload(reinterpret_cast<const char*>(data), int(size));
    const QStringList arguments = handoff::decodeArguments(payload);
    if (arguments.size() > handoff::maxHandOffArguments)
        std::abort();
    // What decodes must encode to the bytes it came from (trailing bytes aside).
    if (!arguments.isEmpty() && !payload.startsWith(handoff::encodeArguments(arguments)))
        std::abort();
    (void)handoff::describeArguments(arguments);

    const CommandLineOptions options(arguments);
    const handoff::ExternalRequestHandler& handler = requestHandler();
    if (const auto file = options.openBrevontFile())
        handler.openConfigFile(*file);
    if (const auto url = options.url()) {
        (void)handoff::describeUrl(*url);
        handler.executeDeepLink(*url);
    }
    return 0;
}
