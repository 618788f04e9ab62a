#pragma once

#include "core/rooms/MicTimerController.h"

#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>

namespace core::rooms {

class Session;
class TalkingWhileMutedPolicyPrivate;

// When to remind the user that nobody hears them: speech heard while the microphone is closed,
// at most once per closed-microphone period, never after an admin switched voice activation off,
// and only when the user's setting allows it.
class TalkingWhileMutedPolicy : public QObject
{
    Q_OBJECT

public:
    // The session is held as its owner holds it. Without `notifyWhenMuted` the setting is read
    // from the service locator's settings; `hideAfterMs` and `clock` are there for tests.
    explicit TalkingWhileMutedPolicy(const QSharedPointer<Session>& session,
        std::function<bool()> notifyWhenMuted = {}, int hideAfterMs = 5000,
        MicTimerClock clock = MicTimerClock::system());
    ~TalkingWhileMutedPolicy() override;

signals:
    void showNotification();
    void hideNotification();

private:
    friend class TalkingWhileMutedPolicyPrivate;
    std::unique_ptr<TalkingWhileMutedPolicyPrivate> d;
};

} // namespace core::rooms
