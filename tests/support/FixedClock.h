#pragma once

#include "duzi/base/Clock.h"

#include <QElapsedTimer>

namespace testsupport {

// The program's calendar set to a given moment while this lives. It runs on from there at the real
// pace, so what measures time still sees it pass; what shows dates shows the same ones every day.
class ClockFrom
{
public:
    explicit ClockFrom(const QDateTime& start)
        : guard_([start, running = started()] { return start.addMSecs(running.elapsed()); })
    {
    }

private:
    static QElapsedTimer started()
    {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }
    duzi::base::ScopedWallClock guard_;
};

// The program's calendar moved by the test alone.
class SteppedClock
{
public:
    explicit SteppedClock(const QDateTime& start)
        : now_(start)
        , guard_([this] { return now_; })
    {
    }
    void advance(qint64 msecs) { now_ = now_.addMSecs(msecs); }
    QDateTime now() const { return now_; }

private:
    QDateTime now_;
    duzi::base::ScopedWallClock guard_;
};

} // namespace testsupport
