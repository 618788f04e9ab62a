#include "ui/rooms/CoachPopupInfoRoomWidget.h"

#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/chatlog/ChatlogAreaWidgetController.h"
#include "ui/rooms/microphone/RoomMicButtonWidgetController.h"
#include "ui/rooms/top_panel/RoomTopPanelController.h"

namespace ui::rooms {

CoachPopupInfoRoomWidget::CoachPopupInfoRoomWidget(RoomWidget* roomWidget,
    std::shared_ptr<RoomTopPanelController> topPanel, ChatlogAreaWidgetController* chatArea,
    std::shared_ptr<RoomMicButtonWidgetController> micButton)
    : roomWidget_(roomWidget)
    , topPanel_(std::move(topPanel))
    , chatArea_(chatArea)
    , micButton_(std::move(micButton))
{
}

// A part that is missing answers with an anchor on no widget, which the coach pop-ups skip.

CoachPopupAnchor CoachPopupInfoRoomWidget::talkingNowAnchor() const
{
    return roomWidget_ ? roomWidget_->talkingNowCoachPopupAnchor() : CoachPopupAnchor();
}

CoachPopupAnchor CoachPopupInfoRoomWidget::toggleAudioButtonAnchor() const
{
    return topPanel_ ? topPanel_->speakerButtonCoachAnchor() : CoachPopupAnchor();
}

CoachPopupAnchor CoachPopupInfoRoomWidget::toggleVideoButtonAnchor() const
{
    return topPanel_ ? topPanel_->webcamButtonCoachAnchor() : CoachPopupAnchor();
}

CoachPopupAnchor CoachPopupInfoRoomWidget::followRoomButtonAnchor() const
{
    return topPanel_ ? topPanel_->followButtonCoachAnchor() : CoachPopupAnchor();
}

CoachPopupAnchor CoachPopupInfoRoomWidget::memberListAnchor() const
{
    return roomWidget_ ? roomWidget_->memberListCoachPopupAnchor() : CoachPopupAnchor();
}

CoachPopupAnchor CoachPopupInfoRoomWidget::waitingListAnchor() const
{
    return roomWidget_ ? roomWidget_->memberListSecondCoachPopupAnchor() : CoachPopupAnchor();
}

CoachPopupAnchor CoachPopupInfoRoomWidget::chatlogAnchor() const
{
    return chatArea_ ? chatArea_->coachPopupPlacement() : CoachPopupAnchor();
}

CoachPopupAnchor CoachPopupInfoRoomWidget::micButtonAnchor() const
{
    return micButton_ ? micButton_->coachPopupAnchor() : CoachPopupAnchor();
}

CoachPopupAnchor CoachPopupInfoRoomWidget::roomMenuButtonAnchor() const
{
    return topPanel_ ? topPanel_->menuButtonCoachAnchor() : CoachPopupAnchor();
}

} // namespace ui::rooms
