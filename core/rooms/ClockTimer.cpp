#include "core/rooms/ClockTimer.h"

namespace core::rooms {

ClockTimer::ClockTimer(MicTimerClock clock, int intervalMs, QObject* context, std::function<void()> timeout)
    : clock_(std::move(clock))
    , intervalMs_(intervalMs)
    , context_(context)
    , timeout_(std::move(timeout))
{
}

void ClockTimer::start()
{
    active_ = true;
    deadlineMs_ = clock_.nowMs() + intervalMs_;
    if (!callPending_)
        wait(intervalMs_);
}

void ClockTimer::stop()
{
    active_ = false;
}

void ClockTimer::wait(qint64 ms)
{
    callPending_ = true;
    // The context owns this timer, so the call never outlives it.
    clock_.singleShot(int(ms), context_, [this] {
        callPending_ = false;
        if (!active_)
            return;
        const qint64 left = deadlineMs_ - clock_.nowMs();
        if (left > 0) {
            wait(left);
            return;
        }
        active_ = false;
        timeout_();
    });
}

} // namespace core::rooms
