/*
 * Answers the current date and time from one replaceable clock, or from the system while none is
 * installed.
 */
#include "duzi/base/Clock.h"

namespace duzi::base {

namespace {

WallClock& installed()
{
    static WallClock clock;
    return clock;
}

} // namespace

QDateTime currentDateTime()
{
    const WallClock& clock = installed();
    return clock ? clock().toLocalTime() : QDateTime::currentDateTime();
}

QDateTime currentDateTimeUtc()
{
    const WallClock& clock = installed();
    return clock ? clock().toUTC() : QDateTime::currentDateTimeUtc();
}

QDate currentDate()
{
    return currentDateTime().date();
}

qint64 currentMSecsSinceEpoch()
{
    const WallClock& clock = installed();
    return clock ? clock().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

qint64 currentSecsSinceEpoch()
{
    // Integer division drops the fraction: 1999 ms gives 1.
    return currentMSecsSinceEpoch() / 1000;
}

// Saves the old clock before replacing it, so nested guards must end in reverse order to restore
// the right one.
ScopedWallClock::ScopedWallClock(WallClock clock)
    : previous_(std::move(installed()))
{
    installed() = std::move(clock);
}

ScopedWallClock::~ScopedWallClock()
{
    installed() = std::move(previous_);
}

} // namespace duzi::base
