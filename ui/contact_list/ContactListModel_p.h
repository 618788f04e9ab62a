#pragma once

#include "ui/contact_list/ContactListModel.h"
#include "ui/contact_list/ModelItemVisitorImpl.h"

#include <QHash>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QVector>

#include <optional>

namespace ui::contact_list {

class ContactListModelPrivate : public QObject
{
    Q_OBJECT

public:
    struct SelectedUser
    {
        int userId = 0;
        QSharedPointer<UserModelItem> item;
    };

    ContactListModelPrivate(ContactListModel* q, std::shared_ptr<ZulManagerAdapter> adapter,
        std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures,
        std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures,
        std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations,
        core::rooms::Manager* roomManager);

    void fill();
    void connectSources();

    void usersAdded(const QSet<brevont::domain::UserId>& users, ContactListModelUserSection section);
    void usersRemoved(const QSet<brevont::domain::UserId>& users, ContactListModelUserSection section);
    // The same as removing the rows one by one, announced as one layout change.
    void removeUsersAtOnce(const QSet<brevont::domain::UserId>& users, ContactListModelUserSection section);
    void roomJoined(const brevont::domain::RoomId& roomId);
    void roomExited(const brevont::domain::RoomId& roomId);

    void onZulChanged(int userId);
    void onUnreadCountChanged(brevont::domain::UserId userId);
    void onUserPictureChanged(brevont::domain::UserId userId);
    void onRoomPictureChanged(const brevont::domain::RoomId& roomId);
    void onRefreshTimeout();

    QVector<QSharedPointer<UserModelItem>>& sectionList(ContactListModelUserSection section);
    QHash<int, QSharedPointer<UserModelItem>>& sectionIndex(ContactListModelUserSection section);
    QSharedPointer<BaseModelItem>& titleOf(ContactListModelUserSection section);
    QSharedPointer<UserModelItem> findUser(ContactListModelUserSection section, int userId) const;
    QVector<QSharedPointer<UserModelItem>> userRows(int userId) const;
    QSharedPointer<RoomModelItem> findRoom(const brevont::domain::RoomId& roomId) const;
    int rowOf(const BaseModelItem* item) const;
    // The user row's place in its section list, or -1.
    int placeInSection(const UserModelItem& item) const;
    const QVector<QSharedPointer<UserModelItem>>& sectionRows(ContactListModelUserSection section) const;
    // Where a title, a button or an information text should be; -1 for other rows.
    int fixedRowGuess(const BaseModelItem* item) const;

    void report(const BaseModelItem* item, const QVector<int>& roles);
    bool passesRecentsFilter(const UserModelItem& item) const;
    // Recomputes a recent row's hidden flag and reports it, changed or not.
    void refreshRecentHidden(UserModelItem& item);
    void updateRecentInfoText();
    void updateBrowseButton();
    // The line and button about adding contacts show while the user has none.
    void updateNoZulsRows();
    void setUserSelected(const QSharedPointer<UserModelItem>& item, int userId);
    // The item at `index` of this model; none for another model's index or a row past the end.
    const QSharedPointer<BaseModelItem>* itemAt(const QModelIndex& index) const;
    // The user row at `index`, or none.
    QSharedPointer<UserModelItem> userItemAt(const QModelIndex& index) const;

    // One row at a time carries a mark (a selection, an open menu): `held` remembers it.
    template <typename Item, typename Flag>
    void mark(
        std::optional<QSharedPointer<Item>>& held, const QSharedPointer<Item>& item, Flag flag, int role)
    {
        held = item;
        (*item).*flag = true;
        report(item.data(), { role });
    }
    template <typename Item, typename Flag>
    void unmark(std::optional<QSharedPointer<Item>>& held, Flag flag, int role)
    {
        if (!held)
            return;
        const QSharedPointer<Item> item = *held;
        held.reset();
        (*item).*flag = false;
        report(item.data(), { role });
    }

    ContactListModel* q;
    std::shared_ptr<ZulManagerAdapter> adapter;
    core::rooms::Manager* roomManager;
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures;
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures;
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations;
    ModelItemVisitorImpl visitor;
    QVector<QPair<brevont::domain::RoomId, QVector<QMetaObject::Connection>>> roomConnections;
    QMap<int, QVector<QMetaObject::Connection>> zulConnections;
    bool compactMode = false;
    int recentsFilter = 2;
    bool offlineVisible = true;
    bool activeRoomsVisible = true;
    std::optional<QSharedPointer<RoomModelItem>> selectedRoom;
    std::optional<SelectedUser> selectedUser;
    std::optional<QSharedPointer<RoomModelItem>> contextMenuRoom;
    std::optional<QSharedPointer<UserModelItem>> contextMenuUser;
    QSharedPointer<BaseModelItem> activeRoomsTitle;
    QSharedPointer<BaseModelItem> browseButton;
    QSharedPointer<BaseModelItem> recentTitle;
    QSharedPointer<BaseModelItem> recentInfoText;
    QSharedPointer<BaseModelItem> onlineTitle;
    QSharedPointer<BaseModelItem> offlineTitle;
    QSharedPointer<BaseModelItem> noZulsText;
    QSharedPointer<BaseModelItem> addZulButton;
    QVector<QSharedPointer<RoomModelItem>> rooms;
    QVector<QSharedPointer<UserModelItem>> recents;
    QVector<QSharedPointer<UserModelItem>> online;
    QVector<QSharedPointer<UserModelItem>> offline;
    // The user rows of each section by user id.
    QHash<int, QSharedPointer<UserModelItem>> recentsById;
    QHash<int, QSharedPointer<UserModelItem>> onlineById;
    QHash<int, QSharedPointer<UserModelItem>> offlineById;
    // The stamp of the front row of each user section (recent, online, offline).
    qint64 frontStamps[3] = { 0, 0, 0 };
    QVector<QSharedPointer<BaseModelItem>> rows;
    // The row last looked up: one change of a contact reports the same row several times.
    mutable const BaseModelItem* lastLookedUp = nullptr;
    mutable int lastLookedUpRow = -1;
    QTimer refreshTimer;
};

} // namespace ui::contact_list
