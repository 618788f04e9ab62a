/*
 * Holds one action and a single-shot timer: each call swaps the action and restarts the timer, and
 * the timeout runs what is stored.
 */
#include "core/utils/DeferredCall.h"

namespace brevont::utils {

DeferredCall::DeferredCall(int delayMs, QObject* parent)
    : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setInterval(delayMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Taken first: the action may hand in a new one.
        const std::function<void()> action = std::move(action_);
        // A moved-from std::function has an unspecified content, so the member is emptied
        // explicitly.
        action_ = nullptr;
        if (action)
            action();
    });
}

DeferredCall::~DeferredCall() = default;

void DeferredCall::call(std::function<void()> action)
{
    action_ = std::move(action);
    // Restarts a running timer: with a 300 ms delay, calls at 0 and 200 ms lead to one run at 500
    // ms.
    timer_.start();
}

void DeferredCall::stop()
{
    timer_.stop();
}

bool DeferredCall::isPending() const
{
    return timer_.isActive();
}

void DeferredCall::setDelay(int delayMs)
{
    timer_.setInterval(delayMs);
}

} // namespace brevont::utils
