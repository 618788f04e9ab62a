#include "app/handoff/ExternalRequestHandler.h"

#include "app/handoff/LogRedaction.h"

#include <QDebug>
#include <QUrl>

namespace handoff {

ExternalRequestHandler::ExternalRequestHandler(ExternalRequestActions actions)
    : actions_(std::move(actions))
{
}

void ExternalRequestHandler::openConfigFile(const QString& path) const
{
    if (!actions_.openConfigFile) {
        qWarning() << "No configuration switch available; ignoring the requested configuration file";
        return;
    }
    // Another program chose this file; the user decides, every time.
    if (!actions_.confirmConfigFile || !actions_.confirmConfigFile(path)) {
        qDebug() << "Configuration file switch declined";
        return;
    }
    actions_.openConfigFile(path);
}

void ExternalRequestHandler::executeDeepLink(const QUrl& url) const
{
    const QString word = deepLinkWord(url);
    if (isSignInWord(word) && !(actions_.awaitsSignIn && actions_.awaitsSignIn(word))) {
        qWarning().noquote() << "Refused sign-in link from another program, no sign-in is waiting for it:"
                             << describeUrl(url);
        return;
    }
    if (!actions_.executeDeepLink) {
        qWarning() << "No deep-link executor available";
        return;
    }
    actions_.executeDeepLink(url);
}

bool ExternalRequestHandler::isSignInWord(const QString& word)
{
    const QString lower = word.toLower();
    return lower == QLatin1String("login") || lower == QLatin1String("ctk")
        || lower.endsWith(QLatin1String("_redirect"));
}

} // namespace handoff
