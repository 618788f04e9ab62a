/*
 * Holds the session, the shown flag and the hide timer of the notice policy, with one hide
 * function shared by the timer and the session handler.
 */
#pragma once

#include "core/rooms/MutedByAdminNotificationPolicy.h"

#include "core/rooms/ClockTimer.h"

namespace core::rooms {

class MutedByAdminNotificationPolicyPrivate : public QObject
{
public:
    MutedByAdminNotificationPolicyPrivate(MutedByAdminNotificationPolicy* q, QSharedPointer<Session> session,
        int hideAfterMs, MicTimerClock clock);

    void hide();

    MutedByAdminNotificationPolicy* q;
    QSharedPointer<Session> session;
    bool shown = false;
    ClockTimer hideTimer;
};

} // namespace core::rooms
