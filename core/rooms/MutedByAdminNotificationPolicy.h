#pragma once

#include "core/rooms/MicTimerController.h"

#include <QObject>
#include <QSharedPointer>

#include <memory>

namespace core::rooms {

class MutedByAdminNotificationPolicyPrivate;
class Session;

// When the notice "an admin switched your voice activation off" shows and when it goes: shown at
// each admin mute, hidden five seconds later or as soon as voice activation is on again.
class MutedByAdminNotificationPolicy : public QObject
{
    Q_OBJECT

public:
    // The session is held as its owner holds it; `hideAfterMs` and `clock` are there for tests.
    explicit MutedByAdminNotificationPolicy(const QSharedPointer<Session>& session, int hideAfterMs = 5000,
        MicTimerClock clock = MicTimerClock::system());
    ~MutedByAdminNotificationPolicy() override;

signals:
    void showNotificationRequested();
    void hideNotificationRequested();

private:
    friend class MutedByAdminNotificationPolicyPrivate;
    std::unique_ptr<MutedByAdminNotificationPolicyPrivate> d;
};

} // namespace core::rooms
