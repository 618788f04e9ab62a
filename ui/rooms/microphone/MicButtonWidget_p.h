/*
 * State shared behind the talk control: the mode, the connecting and enabled flags, and the
 * widgets that present them.
 */
#pragma once

#include "ui/rooms/microphone/MicButtonWidget.h"

#include <QObject>
#include <QPointer>

class QHBoxLayout;

namespace diduda {
class IconedButton;
}

namespace ui::rooms {

class PushToTalkButton;
class LockMicButton;
class VoiceActivatedButton;
class BaseMicButton;

class MicButtonWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit MicButtonWidgetPrivate(MicButtonWidget* q);

    template <typename Kind> Kind* createKind(const QString& accessibleText);
    void createButtonForMode();
    void updateVisibility();
    void applyEnabled();
    QList<BaseMicButton*> existingButtons() const;

    MicButtonWidget* q;
    // These pointers turn null by themselves when a button is destroyed, so test one before use.
    QPointer<PushToTalkButton> pushToTalkButton;
    QPointer<LockMicButton> lockButton;
    QPointer<VoiceActivatedButton> voiceActivatedButton;
    QWidget* connectingWidget = nullptr;
    diduda::IconedButton* menuButton = nullptr;
    brevont::domain::RoomMicButtonMode mode = brevont::domain::RoomMicButtonMode::PushToTalk;
    // Both flags start as for a room without audio: connecting, and not enabled until
    // setMicEnabled() says so.
    bool connecting = true;
    bool enabled = false;
    QHBoxLayout* layout = nullptr;
};

} // namespace ui::rooms
