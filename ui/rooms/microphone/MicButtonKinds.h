#pragma once

#include "ui/rooms/microphone/BaseMicButton.h"

#include <memory>

namespace ui::rooms {

class PushToTalkButtonPrivate;
class LockMicButtonPrivate;
class VoiceActivatedButtonPrivate;

// Talks while the left mouse button is held on it.
class PushToTalkButton : public BaseMicButton
{
    Q_OBJECT

public:
    explicit PushToTalkButton(QWidget* parent = nullptr);
    ~PushToTalkButton() override;

    // Silent: the room says the microphone opened or closed.
    void activate();
    void deactivate();
    void setVoiceLevel(double level);

    void updateState(const diduda::ButtonState& state) override;

signals:
    void activated();
    void deactivated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<PushToTalkButtonPrivate> d;
};

// Each click opens or closes the microphone, which stays so.
class LockMicButton : public BaseMicButton
{
    Q_OBJECT

public:
    explicit LockMicButton(QWidget* parent = nullptr);
    ~LockMicButton() override;

    void activate();
    void deactivate();
    void setVoiceLevel(double level);

    void updateState(const diduda::ButtonState& state) override;

signals:
    void activated();
    void deactivated();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<LockMicButtonPrivate> d;
};

// Each click switches voice activation; the green look follows the detected voice.
class VoiceActivatedButton : public BaseMicButton
{
    Q_OBJECT

public:
    explicit VoiceActivatedButton(QWidget* parent = nullptr);
    ~VoiceActivatedButton() override;

    void activate();
    void deactivate();
    void setVoiceLevel(double level);

    void updateState(const diduda::ButtonState& state) override;

signals:
    void activated();
    void deactivated();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<VoiceActivatedButtonPrivate> d;
};

} // namespace ui::rooms
