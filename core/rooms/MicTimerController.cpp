/*
 * Runs a countdown that an added talker starts and a removed one ends. A tick works out the
 * remaining time from the start time, announces it and, while any is left, schedules the next
 * tick, so late timers do not add up to drift. The private object is the context of the
 * connections and timers, which ties them to its lifetime.
 */
#include "core/rooms/MicTimerController.h"
#include "core/rooms/MicTimerController_p.h"

#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace core::rooms {

MicTimerClock MicTimerClock::system()
{
    MicTimerClock c;
    c.nowMs = [] {
        // Started once, on the first reading, so all readings share one origin and are never
        // negative; -1 stays free to mean that nothing runs.
        static QElapsedTimer monotonic = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return monotonic.elapsed();
    };
    c.singleShot = [](int delayMs, QObject* context, std::function<void()> call) {
        QTimer::singleShot(delayMs, context, std::move(call));
    };
    return c;
}

MicTimerControllerPrivate::MicTimerControllerPrivate(
    MicTimerController* q, std::function<int()> own, QSharedPointer<Session> s, MicTimerClock c)
    : q(q)
    , ownUserId(std::move(own))
    , session(std::move(s))
    , clock(std::move(c))
{
}

void MicTimerControllerPrivate::start()
{
    if (!session->isMicTimerEnabled())
        return;
    startedAtMs = clock.nowMs();
    // Widened before multiplying, so a long limit in seconds does not overflow int.
    durationMs = qint64(session->micTimerDuration()) * 1000;
    tick();
}

void MicTimerControllerPrivate::stop()
{
    // Silent when nothing runs, so the 0 is not repeated after a countdown has run out.
    if (!counting())
        return;
    startedAtMs = -1;
    emit q->remainingMicTimeChanged(0);
}

void MicTimerControllerPrivate::tick()
{
    // A stopped or finished countdown ends its chain of ticks here.
    if (!counting())
        return;
    const qint64 remaining = durationMs - (clock.nowMs() - startedAtMs);
    if (remaining <= 0) {
        // When somebody else's time runs out, the countdown just ends and no microphone is closed
        // here.
        if (session->currentTalkers()->contains(ownUserId ? ownUserId() : 0))
            session->stopTalking();
        startedAtMs = -1;
        emit q->remainingMicTimeChanged(0);
        return;
    }
    // Rounded to the nearest second: a tick 10 ms late, at 58990, still announces 59. The delay is
    // then 990, which brings the next tick to 58000.
    emit q->remainingMicTimeChanged(static_cast<int>((remaining + 500) / 1000));
    // The next tick falls where the remaining time is a whole number of seconds.
    const int delay = static_cast<int>((remaining - 1) % 1000) + 1;
    clock.singleShot(delay, this, [this] { tick(); });
}

// The guarded pointer makes the own id 0 once the user info is gone.
MicTimerController::MicTimerController(
    MyUserInfo* myUserInfo, QSharedPointer<Session> session, QObject* parent)
    : MicTimerController([info = QPointer<MyUserInfo>(myUserInfo)] { return info ? info->uid() : 0; },
        std::move(session), MicTimerClock::system(), parent)
{
}

MicTimerController::MicTimerController(
    std::function<int()> ownUserId, QSharedPointer<Session> session, MicTimerClock clock, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<MicTimerControllerPrivate>(
          this, std::move(ownUserId), std::move(session), std::move(clock)))
{
    if (!d->session)
        return;
    ICurrentTalkers* talkers = d->session->currentTalkers();
    connect(talkers, &ICurrentTalkers::talkerAdded, d.get(), [this] { d->start(); });
    connect(talkers, &ICurrentTalkers::talkerRemoved, d.get(), [this] { d->stop(); });
    // Somebody already talks: count the full limit from now.
    if (!talkers->talkers().empty())
        d->start();
}

MicTimerController::~MicTimerController() = default;

} // namespace core::rooms
