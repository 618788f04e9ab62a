#pragma once

#include "ui/room/mic/MicButtonKinds.h"

#include <QObject>

namespace ui::rooms {

class PushToTalkButtonPrivate : public QObject
{
    Q_OBJECT

public:
    explicit PushToTalkButtonPrivate(PushToTalkButton* owner)
        : button(owner)
    {
    }

    void refreshIcon();
    // A held press that can no longer reach its release (disabled, hidden, destroyed) ends here.
    void endHeldPress();

    PushToTalkButton* button;
    bool pressed = false;
    double voiceLevel = 0;
};

class LockMicButtonPrivate : public QObject
{
    Q_OBJECT

public:
    explicit LockMicButtonPrivate(LockMicButton* owner)
        : button(owner)
    {
    }

    void refreshIcon();
    void refreshToolTip();
    void toggle();

    LockMicButton* button;
    bool active = false;
    double voiceLevel = 0;
};

class VoiceActivatedButtonPrivate : public QObject
{
    Q_OBJECT

public:
    explicit VoiceActivatedButtonPrivate(VoiceActivatedButton* owner)
        : button(owner)
    {
    }

    void refreshIcon();
    void refreshToolTip();
    void toggle();

    VoiceActivatedButton* button;
    bool active = false;
    double voiceLevel = 0;
};

} // namespace ui::rooms
