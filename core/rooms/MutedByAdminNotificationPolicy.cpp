/*
 * Shows the notice on each admin mute reported by the session, then hides it by timer or when
 * voice activation is on again. Both ways of hiding pass through one function, which clears the
 * shown flag and stops the timer before it signals.
 */
#include "core/rooms/MutedByAdminNotificationPolicy.h"
#include "core/rooms/MutedByAdminNotificationPolicy_p.h"

#include "core/rooms/Session.h"

namespace core::rooms {

MutedByAdminNotificationPolicyPrivate::MutedByAdminNotificationPolicyPrivate(
    MutedByAdminNotificationPolicy* q, QSharedPointer<Session> s, int hideAfterMs, MicTimerClock clock)
    : q(q)
    , session(std::move(s))
    , hideTimer(std::move(clock), hideAfterMs, this, [this] { hide(); })
{
}

// The flag is cleared before the signal goes out, so a receiver that changes voice activation from
// its slot does not set off a second hide.
void MutedByAdminNotificationPolicyPrivate::hide()
{
    shown = false;
    hideTimer.stop();
    emit q->hideNotificationRequested();
}

MutedByAdminNotificationPolicy::MutedByAdminNotificationPolicy(
    const QSharedPointer<Session>& session, int hideAfterMs, MicTimerClock clock)
    : d(std::make_unique<MutedByAdminNotificationPolicyPrivate>(this, session, hideAfterMs, std::move(clock)))
{
    if (!d->session)
        return;
    Session* s = d->session.data();
    connect(s, &Session::voiceActivationModeDisabledByAdmin, d.get(), [this] {
        d->shown = true;
        emit showNotificationRequested();
        d->hideTimer.start();
    });
    connect(s, &Session::voiceActivationModeChanged, d.get(), [this] {
        if (d->session->isVoiceActivationModeOn() && d->shown)
            d->hide();
    });
}

MutedByAdminNotificationPolicy::~MutedByAdminNotificationPolicy() = default;

} // namespace core::rooms
