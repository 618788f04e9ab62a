#include "app/handoff/ExternalRequestHandler.h"

#include "app/handoff/LogRedaction.h"

#include <QDebug>
#include <QUrl>

namespace handoff {

ExternalRequestHandler::ExternalRequestHandler(ExternalRequestActions actions)
    : m_actions(std::move(actions))
{
}

void ExternalRequestHandler::openConfigFile(const QString& path) const
{
    if (!m_actions.openConfigFile) {
        qWarning() << "No configuration switch available; ignoring the requested configuration file";
        return;
    }
    // Another program chose this file; the user decides, every time.
    if (!m_actions.confirmConfigFile || !m_actions.confirmConfigFile(path)) {
        qDebug() << "Configuration file switch declined";
        return;
    }
    m_actions.openConfigFile(path);
}

void ExternalRequestHandler::executeDeepLink(const QUrl& url) const
{
    const QString word = deepLinkWord(url);
    if (isSignInWord(word) && !(m_actions.awaitsSignIn && m_actions.awaitsSignIn(word))) {
        qWarning().noquote() << "Refused sign-in link from another program, no sign-in is waiting for it:"
                             << describeUrl(url);
        return;
    }
    if (!m_actions.executeDeepLink) {
        qWarning() << "No deep-link executor available";
        return;
    }
    m_actions.executeDeepLink(url);
}

bool ExternalRequestHandler::isSignInWord(const QString& word)
{
    const QString lower = word.toLower();
    return lower == QLatin1String("login") || lower == QLatin1String("ctk")
        || lower.endsWith(QLatin1String("_redirect"));
}

} // namespace handoff
