#pragma once

#include "domain/settings/RoomMicButtonMode.h"

#include <QWidget>

#include <memory>

namespace ui::rooms {

class MicButtonWidgetPrivate;

// The room's talk control: a connecting placeholder or the button of the room's microphone mode,
// with a small menu button in its top right corner. It holds no audio state; its controller sets
// what it shows and reacts to its signals.
class MicButtonWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MicButtonWidget(QWidget* parent = nullptr);
    ~MicButtonWidget() override;

    void setMode(brevont::domain::RoomMicButtonMode mode);
    brevont::domain::RoomMicButtonMode mode() const;
    void setConnecting(bool connecting);
    void setMicEnabled(bool enabled);
    // Silent: no micButtonActivated()/micButtonDeactivated().
    void activateMicButton();
    void deactivateMicButton();
    void setVoiceLevel(double level);
    // Where the microphone pop-up's bottom tip goes, in global coordinates.
    QPoint popupAnchorPoint() const;

    // The button of the current mode (null while the mode shows none).
    QWidget* currentButton() const;
    QWidget* connectingWidget() const;
    QWidget* menuButton() const;

signals:
    void micButtonActivated();
    void micButtonDeactivated();
    void micButtonMouseEntered();
    void micButtonMouseLeaved();
    void menuButtonClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<MicButtonWidgetPrivate> d;
};

} // namespace ui::rooms
