/*
 * Compares the stored version with the running one and keeps the answer in two flags, of which at
 * most one is true.
 */
#include "core/session/VersionChangeChecker.h"

#include "core/session/SessionSettings.h"

#include <QDebug>

namespace core::autologin {

VersionChangeChecker::VersionChangeChecker(SessionSettings* settings, const QString& currentVersion)
{
    const QString last = settings->lastRunVersion();
    firstRunAfterInstall_ = last.isEmpty();
    // Any difference counts as an update, a step back from 1.1 to 1.0 too.
    firstRunAfterUpdate_ = !last.isEmpty() && last != currentVersion;
    if (firstRunAfterInstall_ || firstRunAfterUpdate_)
        qInfo() << "VersionChangeChecker: last run" << (last.isEmpty() ? QStringLiteral("none") : last)
                << "now" << currentVersion;
    if (last != currentVersion)
        settings->setLastRunVersion(currentVersion);
}

} // namespace core::autologin
