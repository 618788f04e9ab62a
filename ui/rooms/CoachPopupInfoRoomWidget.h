#pragma once

#include "ui/coach/CoachPopupAnchor.h"

#include <memory>

namespace ui::rooms {

class ChatlogAreaWidgetController;
class RoomMicButtonWidgetController;
class RoomTopPanelController;
class RoomWidget;

// Where the main window's coach pop-ups point inside one room window. Each anchor is computed when
// asked, from the control's current size. Must not outlive the room window's controller: the room
// widget and the chat area are held without ownership.
class CoachPopupInfoRoomWidget : public CoachPopupInfoFromRoomWidget
{
public:
    CoachPopupInfoRoomWidget(RoomWidget* roomWidget, std::shared_ptr<RoomTopPanelController> topPanel,
        ChatlogAreaWidgetController* chatArea, std::shared_ptr<RoomMicButtonWidgetController> micButton);

    CoachPopupAnchor talkingNowAnchor() const override;
    CoachPopupAnchor toggleAudioButtonAnchor() const override;
    CoachPopupAnchor toggleVideoButtonAnchor() const override;
    CoachPopupAnchor followRoomButtonAnchor() const override;
    CoachPopupAnchor memberListAnchor() const override;
    CoachPopupAnchor waitingListAnchor() const override;
    CoachPopupAnchor chatlogAnchor() const override;
    CoachPopupAnchor micButtonAnchor() const override;
    CoachPopupAnchor roomMenuButtonAnchor() const override;

private:
    RoomWidget* roomWidget_ = nullptr;
    std::shared_ptr<RoomTopPanelController> topPanel_;
    ChatlogAreaWidgetController* chatArea_ = nullptr;
    std::shared_ptr<RoomMicButtonWidgetController> micButton_;
};

} // namespace ui::rooms
