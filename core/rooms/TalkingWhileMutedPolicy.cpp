/*
 * Turns the session's signals into showing and hiding a reminder. Speech while muted has to pass
 * the user setting, the session's current mode, the admin block and the once-per-mute flag before
 * showNotification goes out. The reminder ends through hide(), called by the timer or when the
 * microphone opens. Opening the microphone also clears the flags, so the next muted period may
 * remind again.
 */
#include "core/rooms/TalkingWhileMutedPolicy.h"
#include "core/rooms/TalkingWhileMutedPolicy_p.h"

#include "core/Core.h"
#include "core/rooms/Session.h"
#include "domain/settings/SettingsRepository.h"

#include <QDebug>

namespace core::rooms {

TalkingWhileMutedPolicyPrivate::TalkingWhileMutedPolicyPrivate(TalkingWhileMutedPolicy* q,
    QSharedPointer<Session> s, std::function<bool()> notify, int hideAfterMs, MicTimerClock clock)
    : q(q)
    , session(std::move(s))
    , hideTimer(std::move(clock), hideAfterMs, this, [this] { hide(); })
    , notifyWhenMuted(std::move(notify))
{
    if (!notifyWhenMuted) {
        // Read anew on each call, so a changed setting counts from the next detection; no Core or
        // no repository means no reminder.
        notifyWhenMuted = [] {
            Core* c = Core::instance();
            return c && c->applicationSettingsRepository()
                && c->applicationSettingsRepository()->notifyWhenMuted();
        };
    }
}

void TalkingWhileMutedPolicyPrivate::hide()
{
    shown = false;
    hideTimer.stop();
    emit q->hideNotification();
}

void TalkingWhileMutedPolicyPrivate::onVoiceActivationModeChanged()
{
    if (!session->isVoiceActivationModeOn())
        return;
    // The microphone is open again: a new closed period starts from scratch, the admin block ends.
    shownThisMute = false;
    disabledByAdmin = false;
    if (shown)
        hide();
}

void TalkingWhileMutedPolicyPrivate::onVoiceDetectedWhileMuted()
{
    if (!notifyWhenMuted())
        return;
    if (session->isVoiceActivationModeOn()) {
        qWarning() << "We are unmuted but receive this notification, might be a VESK bug";
        return;
    }
    if (disabledByAdmin)
        return;
    // With the default 5000 ms, speech at 0 shows the reminder and speech at 3000 starts the timer
    // again; once it is hidden, further speech in the same period stops at shownThisMute.
    if (shown) {
        // The reminder stays while the user keeps speaking.
        hideTimer.start();
        return;
    }
    if (shownThisMute)
        return;
    shown = true;
    shownThisMute = true;
    emit q->showNotification();
    hideTimer.start();
}

TalkingWhileMutedPolicy::TalkingWhileMutedPolicy(const QSharedPointer<Session>& session,
    std::function<bool()> notifyWhenMuted, int hideAfterMs, MicTimerClock clock)
    : d(std::make_unique<TalkingWhileMutedPolicyPrivate>(
        this, session, std::move(notifyWhenMuted), hideAfterMs, std::move(clock)))
{
    // Without a session no handler is connected, so the handlers use the pointer unchecked.
    if (!d->session)
        return;
    Session* s = d->session.data();
    connect(s, &Session::voiceActivationModeChanged, d.get(), [this] { d->onVoiceActivationModeChanged(); });
    connect(s, &Session::voiceDetectedWhileBeingMuted, d.get(), [this] { d->onVoiceDetectedWhileMuted(); });
    connect(s, &Session::voiceActivationModeDisabledByAdmin, d.get(), [this] { d->disabledByAdmin = true; });
}

TalkingWhileMutedPolicy::~TalkingWhileMutedPolicy() = default;

} // namespace core::rooms
