#pragma once

#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>

namespace core {
class MyUserInfo;
} // namespace core

namespace core::rooms {

class MicTimerControllerPrivate;
class Session;

// The time source of the countdown: a monotonic millisecond reading and a one-shot call after a
// delay, bound to a context object. system() is the real one; tests drive their own.
struct MicTimerClock
{
    std::function<qint64()> nowMs;
    std::function<void(int delayMs, QObject* context, std::function<void()> call)> singleShot;

    static MicTimerClock system();
};

// Counts down the room's microphone time limit for whoever talks and announces the remaining whole
// seconds; when the time is up and the talker is the signed-in user, the microphone closes.
class MicTimerController : public QObject
{
    Q_OBJECT

public:
    // The session is held as its owner holds it.
    MicTimerController(MyUserInfo* myUserInfo, QSharedPointer<Session> session, QObject* parent = nullptr);
    MicTimerController(std::function<int()> ownUserId, QSharedPointer<Session> session, MicTimerClock clock,
        QObject* parent = nullptr);
    ~MicTimerController() override;

signals:
    void remainingMicTimeChanged(int seconds);

private:
    friend class MicTimerControllerPrivate;
    std::unique_ptr<MicTimerControllerPrivate> d;
};

} // namespace core::rooms
