#pragma once

#include "domain/RoomId.h"

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace ui::contact_list {

class RoomContextMenuPrivate;

// What the room menu asks of the session; a missing answer counts as no.
struct RoomContextMenuServices
{
    std::function<bool(const brevont::domain::RoomId&)> isFollowedFavorite;
    std::function<bool()> isServiceStaff;
};

// The menu of a room row: leave, follow or unfollow, details and, for staff, "Copy GID".
class RoomContextMenu : public QObject
{
    Q_OBJECT

public:
    explicit RoomContextMenu(QWidget* parent, RoomContextMenuServices services = {});
    ~RoomContextMenu() override;

    // Runs the menu modally at the global position.
    void exec(const brevont::domain::RoomId& roomId, const QPoint& globalPosition);

signals:
    void leaveRoomActionTriggered(brevont::domain::RoomId roomId);
    void followRoomActionTriggered(brevont::domain::RoomId roomId);
    void unfollowRoomActionTriggered(brevont::domain::RoomId roomId);
    void viewRoomDetailsActionTriggered(brevont::domain::RoomId roomId);

private:
    std::unique_ptr<RoomContextMenuPrivate> d;
};

} // namespace ui::contact_list
