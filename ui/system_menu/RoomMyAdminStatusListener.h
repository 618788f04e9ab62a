#pragma once

#include "core/rooms/Id.h"

#include <QObject>

#include <memory>

namespace core::rooms {
class Manager;
} // namespace core::rooms

namespace ui {

class RoomMyAdminStatusListenerPrivate;

// Follows the rooms in which the signed-in user is an admin, so the admin console's menu entry is
// offered only for them.
class RoomMyAdminStatusListener : public QObject
{
    Q_OBJECT

public:
    RoomMyAdminStatusListener(core::rooms::Manager* roomsManager, QObject* parent);
    ~RoomMyAdminStatusListener() override;

    bool hasAdminRooms() const;
    bool isAdminIn(const core::rooms::Id& roomId) const;

signals:
    void joinedRoomAsAdmin(const core::rooms::Id& roomId);
    void leftRoomAsAdmin();

private:
    friend class RoomMyAdminStatusListenerPrivate;
    std::unique_ptr<RoomMyAdminStatusListenerPrivate> d;
};

} // namespace ui
