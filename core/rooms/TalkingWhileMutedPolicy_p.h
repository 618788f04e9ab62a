#pragma once

#include "core/rooms/TalkingWhileMutedPolicy.h"

#include <QTimer>

namespace core::rooms {

class TalkingWhileMutedPolicyPrivate : public QObject
{
public:
    TalkingWhileMutedPolicyPrivate(
        TalkingWhileMutedPolicy* q, QSharedPointer<Session> session, std::function<bool()> notifyWhenMuted);

    void hide();
    void onVoiceActivationModeChanged();
    void onVoiceDetectedWhileMuted();

    TalkingWhileMutedPolicy* q;
    QSharedPointer<Session> session;
    bool shown = false;
    QTimer hideTimer;
    bool shownThisMute = false;
    bool disabledByAdmin = false;
    std::function<bool()> notifyWhenMuted;
};

} // namespace core::rooms
