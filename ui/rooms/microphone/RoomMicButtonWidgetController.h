#pragma once

#include "ui/coach/CoachPopupAnchor.h"

#include <QObject>
#include <QSharedPointer>

#include <memory>

namespace core::rooms {
class Session;
}

namespace ui::rooms {

class InfoTooltipController;
class MicButtonPopupController;
class MicButtonWidget;
class MicMenuController;
class RoomMicButtonWidgetControllerPrivate;

// The room's microphone button: turns its clicks, the hotkey and the menu into requests on the room
// session, and the session's audio state into the button's look.
class RoomMicButtonWidgetController : public QObject
{
    Q_OBJECT

public:
    RoomMicButtonWidgetController(std::shared_ptr<InfoTooltipController> infoTooltip,
        const QSharedPointer<core::rooms::Session>& session);
    ~RoomMicButtonWidgetController() override;

    // Made without a parent; the room window takes it into its layout and owns it from then on.
    MicButtonWidget* widget() const;
    void startPushToTalk();
    void stopPushToTalk();
    ui::CoachPopupAnchor coachPopupAnchor() const;

    MicButtonPopupController* popupController() const;
    MicMenuController* menuController() const;

signals:
    void audioSettingsClicked();

private:
    std::unique_ptr<RoomMicButtonWidgetControllerPrivate> d;
};

} // namespace ui::rooms
