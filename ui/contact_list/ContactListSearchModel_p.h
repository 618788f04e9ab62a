/*
 * Holds the state behind the search model: the fixed rows, the two lists of user rows, the search
 * text and the flags of the directory search. The public model owns this object through a
 * unique_ptr, and it points back through q. Rows are shared items, and a user item can sit in a
 * section list and in rows at once, so the lists and rows have to be kept in step.
 */
#pragma once

#include "ui/contact_list/ContactListItems.h"
#include "ui/contact_list/ContactListSearchModel.h"
#include "ui/contact_list/ModelItemVisitorImpl.h"

#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QVector>

#include <optional>

namespace ui::contact_list {

// Being a QObject lets it be the receiver in signal connections, which Qt ends when the receiver
// is destroyed.
class ContactListSearchModelPrivate : public QObject
{
    Q_OBJECT

public:
    using UserItems = QVector<QSharedPointer<UserModelItem>>;

    ContactListSearchModelPrivate(ContactListSearchModel* q, core::managers::ZulManager* manager,
        std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures,
        std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures,
        std::shared_ptr<brevont::domain::im::UnreadConversations> unread);

    void createFixedRows();
    void announceRow(const BaseModelItem* item, const QVector<int>& roles);
    QSharedPointer<UserModelItem> makeUserItem(
        const QSharedPointer<core::IZul>& zul, ContactListModelUserSection section);
    void insertResultRows(const UserItems& items, UserItems& list, const BaseModelItem* anchor);
    void removeResultRow(const QSharedPointer<UserModelItem>& item, UserItems& list);
    void watchUser(const QSharedPointer<core::IZul>& zul);
    void unwatchUserIfUnused(brevont::domain::UserId userId);
    QSharedPointer<UserModelItem> findIn(const UserItems& list, brevont::domain::UserId userId) const;
    bool matches(const core::IZul& zul) const;

    void updateLoadingRow();
    void updateNoResultsRow();
    void updateButtonRows();
    void updateLocalTitle();
    void updateDirectoryTitle();

    // Buddy ids come in here as plain integers, while the lookups and watchedUsers go by UserId.
    void onZulsAdded(const QVector<qint32>& buddies);
    void onZulRemoved(int userId);
    void onZulRoleChanged(int userId);
    void onZulChanged(int userId);
    void onUnreadMessageCountChanged(brevont::domain::UserId userId);
    void onProfilePictureChanged(brevont::domain::UserId userId);
    void announceUserRows(brevont::domain::UserId userId, const QVector<int>& roles);

    ContactListSearchModel* q;
    // A plain pointer, so the manager is not kept alive from here, unlike the shared objects
    // below.
    core::managers::ZulManager* zulManager;
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures;
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations;
    ModelItemVisitorImpl visitor;
    // Destroying a connection handle does not end its connection, so these must be disconnected
    // before an entry is dropped.
    QMap<brevont::domain::UserId, QVector<QMetaObject::Connection>> watchedUsers;
    bool compact = false;
    QString searchText;
    bool directoryActive = false;
    bool directoryRunning = false;
    std::optional<brevont::domain::UserId> selectedUser;
    // The shared pointer keeps the item alive even when its row has left the lists.
    std::optional<QSharedPointer<UserModelItem>> contextMenuItem;
    QSharedPointer<TitleModelItem> localTitle;
    QSharedPointer<BaseModelItem> spacer;
    QSharedPointer<ButtonModelItem> membersButton;
    QSharedPointer<ButtonModelItem> roomsButton;
    QSharedPointer<BaseModelItem> loadingRow;
    QSharedPointer<TitleModelItem> directoryTitle;
    QSharedPointer<BaseModelItem> noResultsRow;
    UserItems localMatches;
    UserItems directoryResults;
    QVector<QSharedPointer<BaseModelItem>> rows;
};

} // namespace ui::contact_list
