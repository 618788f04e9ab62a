#pragma once

#include "core/rooms/Id.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class QWidget;

namespace core::rooms {
class Session;
} // namespace core::rooms
namespace ui {
class CoachPopupInfoFromRoomWidget;
} // namespace ui
namespace ui::widgets {
class CaptionedPage;
} // namespace ui::widgets

namespace ui::rooms {

// One open room: its page in the room area.
class RoomWidgetController : public QObject
{
    Q_OBJECT

public:
    RoomWidgetController(const core::rooms::Id& roomId, QSharedPointer<core::rooms::Session> session);
    ~RoomWidgetController() override;

    core::rooms::Id roomId() const { return roomId_; }
    // Null once deleted with the room area.
    QWidget* widget() const;
    // The chat of a private room, once the session is fully joined.
    void showPrivateRoomChat();
    bool isPrivateRoomChatShown() const { return privateRoomChatShown_; }
    // The room view's coach anchors; none while the room page has no controls of its own.
    CoachPopupInfoFromRoomWidget* coachPopupInfo() const { return nullptr; }

private:
    void updateCaption();

    core::rooms::Id roomId_;
    QSharedPointer<core::rooms::Session> session_;
    QPointer<widgets::CaptionedPage> page_;
    bool privateRoomChatShown_ = false;
};

} // namespace ui::rooms
