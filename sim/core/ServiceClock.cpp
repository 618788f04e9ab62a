/*
 * Keeps one process-wide shift and adds it to the system clock in a single function, from which
 * the seconds, the UTC date-time and the date are derived.
 */
#include "sim/core/ServiceClock.h"

#include <QByteArray>

#include <atomic>

namespace sim {

namespace {

// Read by the relay and HTTP threads alike.
std::atomic<qint64> clockShiftMs { 0 };

} // namespace

qint64 serviceMSecsSinceEpoch()
{
    return QDateTime::currentMSecsSinceEpoch() + clockShiftMs.load();
}

qint64 serviceSecsSinceEpoch()
{
    return serviceMSecsSinceEpoch() / 1000;
}

QDateTime serviceDateTimeUtc()
{
    return QDateTime::fromMSecsSinceEpoch(serviceMSecsSinceEpoch(), Qt::UTC);
}

// The date is the local zone's, so near midnight it can differ from the date in
// serviceDateTimeUtc().
QDate serviceDate()
{
    return QDateTime::fromMSecsSinceEpoch(serviceMSecsSinceEpoch()).date();
}

void readServiceClockShift()
{
    bool ok = false;
    const qint64 shift = qgetenv(kClockShiftVariable).toLongLong(&ok);
    clockShiftMs.store(ok ? shift : 0);
}

} // namespace sim
