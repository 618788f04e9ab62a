#pragma once

#include "core/rooms/MicTimerController.h"

#include <QObject>

#include <functional>

namespace core::rooms {

// A restartable one-shot timer on a MicTimerClock, so tests can drive it by hand. At most one call
// is pending on the clock: a restart only moves the deadline, which that call then checks.
class ClockTimer
{
public:
    ClockTimer(MicTimerClock clock, int intervalMs, QObject* context, std::function<void()> timeout);

    void start();
    void stop();
    bool isActive() const { return active_; }

private:
    void wait(qint64 ms);

    MicTimerClock clock_;
    int intervalMs_;
    QObject* context_;
    std::function<void()> timeout_;
    qint64 deadlineMs_ = 0;
    bool active_ = false;
    bool callPending_ = false;
};

} // namespace core::rooms
