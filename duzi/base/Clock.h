#pragma once

#include <QDate>
#include <QDateTime>

#include <functional>

namespace duzi::base {

// The program's calendar: where a date or a time of day is shown, kept or compared with today,
// it is read here, so that a test can say which day it is.
using WallClock = std::function<QDateTime()>;

QDateTime currentDateTime();
QDateTime currentDateTimeUtc();
QDate currentDate();
qint64 currentMSecsSinceEpoch();
qint64 currentSecsSinceEpoch();

// The clock read until the returned guard goes; the system's again after it. One at a time, set
// before the code that reads it runs (it is not guarded against threads).
class ScopedWallClock
{
public:
    explicit ScopedWallClock(WallClock clock);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    WallClock previous_;
};

} // namespace duzi::base
