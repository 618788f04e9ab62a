/*
 * Stands between other programs' requests and the callbacks that carry them out. A configuration
 * switch needs both its callbacks, the confirmation first; a deep link goes straight to its
 * executor. A request whose callback is unset is logged and dropped.
 */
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
    // Checked before the question, so the user is not asked about a switch that cannot happen.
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
    if (!actions_.executeDeepLink) {
        qWarning().noquote() << "No deep-link executor available for" << describeUrl(url);
        return;
    }
    actions_.executeDeepLink(url, brevont::domain::LinkOrigin::OtherProgram);
}

} // namespace handoff
