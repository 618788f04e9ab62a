/*
 * Supplies a MicTimerClock whose time stands still until advance() moves it, running the one-shot
 * calls that fall due on the way, in order of time.
 */
#pragma once

#include "core/rooms/MicTimerController.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <utility>

namespace roomclocktest {

// A clock the test moves by hand: one-shot calls run when the test advances past their time.
class DrivenMicClock
{
public:
    core::rooms::MicTimerClock clock()
    {
        core::rooms::MicTimerClock c;
        c.nowMs = [this] { return now_; };
        c.singleShot = [this](int delayMs, QObject* context, std::function<void()> call) {
            // The running number keeps calls due at the same millisecond apart and in the order
            // they were scheduled.
            pending_.emplace(std::make_pair(now_ + delayMs, next_++), Pending { context, std::move(call) });
        };
        return c;
    }

    void advance(qint64 ms)
    {
        const qint64 target = now_ + ms;
        while (!pending_.empty() && pending_.begin()->first.first <= target) {
            auto it = pending_.begin();
            // Time stops at the due moment: from 100000, a call set for 200 ms reads 100200 even
            // during advance(500).
            now_ = it->first.first;
            const Pending p = it->second;
            // Erased before the call runs, since the call may schedule another one; if that is due
            // by the target, this loop runs it too.
            pending_.erase(it);
            if (p.context)
                p.call();
        }
        now_ = target;
    }

private:
    struct Pending
    {
        QPointer<QObject> context;
        std::function<void()> call;
    };
    qint64 now_ = 100000;
    int next_ = 0;
    std::map<std::pair<qint64, int>, Pending> pending_;
};

} // namespace roomclocktest
