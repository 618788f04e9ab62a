#pragma once

#include "duzi/base/Clock.h"
#include "sim/core/ServiceClock.h"

#include <QByteArray>
#include <QDateTime>

namespace sim::testing {

// One calendar for the simulated service and the client while this lives: both read the system's
// clock moved by the same shift, chosen so that "now" is `start` when it is made. A road then sees
// the same day whenever it runs, not a midnight or a leap day in the middle of it. Make it before
// the service starts (which reads the shift) and keep it until the service has stopped.
class WorldClock
{
public:
    explicit WorldClock(const QDateTime& start = QDateTime(QDate(2026, 5, 5), QTime(12, 0)))
        : shiftMs_(start.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch())
        , hadShift_(qEnvironmentVariableIsSet(kClockShiftVariable))
        , savedShift_(qgetenv(kClockShiftVariable))
        , guard_([shift = shiftMs_] { return QDateTime::currentDateTimeUtc().addMSecs(shift); })
    {
        qputenv(kClockShiftVariable, QByteArray::number(shiftMs_));
    }
    ~WorldClock()
    {
        if (hadShift_)
            qputenv(kClockShiftVariable, savedShift_);
        else
            qunsetenv(kClockShiftVariable);
    }
    WorldClock(const WorldClock&) = delete;
    WorldClock& operator=(const WorldClock&) = delete;

    qint64 shiftMs() const { return shiftMs_; }

private:
    qint64 shiftMs_;
    bool hadShift_;
    QByteArray savedShift_;
    duzi::base::ScopedWallClock guard_;
};

} // namespace sim::testing
