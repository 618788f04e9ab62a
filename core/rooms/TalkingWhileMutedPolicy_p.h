/*
 * Holds the reminder's state; as the receiver of the session's connections it also bounds their
 * lifetime.
 */
#pragma once

#include "core/rooms/TalkingWhileMutedPolicy.h"

#include "core/rooms/ClockTimer.h"

namespace core::rooms {

class TalkingWhileMutedPolicyPrivate : public QObject
{
public:
    TalkingWhileMutedPolicyPrivate(TalkingWhileMutedPolicy* q, QSharedPointer<Session> session,
        std::function<bool()> notifyWhenMuted, int hideAfterMs, MicTimerClock clock);

    void hide();
    void onVoiceActivationModeChanged();
    void onVoiceDetectedWhileMuted();

    TalkingWhileMutedPolicy* q;
    QSharedPointer<Session> session;
    // True only between the show and hide signals; shownThisMute stays set after that, until the
    // microphone opens.
    bool shown = false;
    ClockTimer hideTimer;
    bool shownThisMute = false;
    bool disabledByAdmin = false;
    std::function<bool()> notifyWhenMuted;
};

} // namespace core::rooms
