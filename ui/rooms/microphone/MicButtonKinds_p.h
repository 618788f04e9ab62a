#pragma once

#include "ui/rooms/microphone/MicButtonKinds.h"

#include <QObject>

namespace ui::rooms {

class PushToTalkButtonPrivate : public QObject
{
    Q_OBJECT

public:
    explicit PushToTalkButtonPrivate(PushToTalkButton* q)
        : q(q)
    {
    }

    void refreshIcon();
    // A held press that can no longer reach its release (disabled, hidden, destroyed) ends here.
    void endHeldPress();

    PushToTalkButton* q;
    bool pressed = false;
    double voiceLevel = 0;
};

// The lock and voice-activated buttons toggle on a click and share their icon and tool tip rules.
template <typename Button> class ClickToggledMicButtonPrivate
{
public:
    explicit ClickToggledMicButtonPrivate(Button* q)
        : q(q)
    {
    }

    void setUp();
    void refreshIcon();
    void refreshToolTip();
    void toggle();

    Button* q;
    bool active = false;
    double voiceLevel = 0;
};

class LockMicButtonPrivate : public ClickToggledMicButtonPrivate<LockMicButton>
{
public:
    using ClickToggledMicButtonPrivate::ClickToggledMicButtonPrivate;
};

class VoiceActivatedButtonPrivate : public ClickToggledMicButtonPrivate<VoiceActivatedButton>
{
public:
    using ClickToggledMicButtonPrivate::ClickToggledMicButtonPrivate;
};

} // namespace ui::rooms
