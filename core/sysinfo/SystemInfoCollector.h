#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core {

// Collects what the diagnostics need to know about this machine (operating system, screens,
// OpenGL) and logs it at info level. Runs no external program. GUI thread (screens, OpenGL).
class SystemInfoCollector
{
public:
    virtual ~SystemInfoCollector() = default;

    // The report as logged.
    virtual QString collect();
    // The same text, not logged.
    static QString report();

    // The OpenGL version of the process-wide shared context, once the first web page or frame viewer
    // has made it; "" before.
    static QString openGlVersion();
};

// Due when there is no valid stored time or at least two whole days (48 h) have passed since it.
// A stored time in the future, or less than two days ago, is not due.
bool isSystemInfoCollectionDue(const QDateTime& lastCollected, const QDateTime& now);

// When due: stores `now` first, then runs `collect`. True when it ran.
bool collectSystemInfoIfDue(const std::function<QDateTime()>& readLastCollected,
    const std::function<void(const QDateTime&)>& storeLastCollected, const std::function<void()>& collect,
    const QDateTime& now);
// The same over the settings store's "core/system_info_last_collected".
bool collectSystemInfoIfDue(brevont::domain::SettingsRepository& settings, SystemInfoCollector& collector,
    const QDateTime& now = QDateTime::currentDateTimeUtc());

} // namespace core
