#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "ui/contact_list/ContactListItems.h"

#include <QAbstractListModel>

#include <memory>

namespace brevont::domain {
class RoomProfilePictureRepository;
class UserProfilePictureRepository;
} // namespace brevont::domain
namespace brevont::domain::im {
class UnreadConversations;
} // namespace brevont::domain::im
namespace core::rooms {
class Manager;
} // namespace core::rooms

namespace ui::contact_list {

class ContactListModelPrivate;
class ZulManagerAdapter;

// The rows of the left-panel contact list: Active Rooms, Recent, Online and Offline under their titles,
// the room-directory button and the text shown while Recent is empty. Filters only hide rows.
class ContactListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    ContactListModel(std::shared_ptr<ZulManagerAdapter> adapter,
        std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures,
        std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures,
        std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations,
        core::rooms::Manager* roomManager);
    ~ContactListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void setCompactMode(bool compact);
    void setActiveRoomsVisible(bool visible);
    void setOfflineVisible(bool visible);
    bool offlineVisible() const;
    // 0 today, 1 last 7 days, 2 last 30 days, 3 unread only, 4 all.
    void setRecentsFilter(int filter);
    int recentsFilter() const;
    // Rebuilds every row widget, e.g. after a language change.
    void reset();

    void selectUser(int userId);
    void selectUserAt(const QModelIndex& index);
    void clearUserSelection();
    void selectRoom(const brevont::domain::RoomId& roomId);
    void clearRoomSelection();

    void setUserContextMenuShown(const QModelIndex& index);
    void clearUserContextMenuShown();
    void setRoomContextMenuShown(const brevont::domain::RoomId& roomId);
    void clearRoomContextMenuShown();

private:
    std::unique_ptr<ContactListModelPrivate> d;
    friend class ContactListModelPrivate;
};

} // namespace ui::contact_list
