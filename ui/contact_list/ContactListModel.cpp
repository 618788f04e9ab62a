/*
 * Keeps the contact list as one flat list of rows: fixed titles, buttons and texts, with the
 * joined rooms and the recent, online and offline contacts in blocks between them. Signals from
 * the adapter, the room manager, the picture repositories and the unread counter arrive in
 * ContactListModelPrivate, which changes the items and reports their rows through the public
 * model. A contact row is held in the row list, in its section's list and in the section's hash by
 * id, and the three have to change together. Rows that should not show stay in the list with their
 * hidden flag set.
 */
#include "ui/contact_list/ContactListModel.h"
#include "ui/contact_list/ContactListModel_p.h"

#include "core/IZul.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/im/UnreadConversations.h"
#include "ui/contact_list/ContactListClock.h"
#include "ui/contact_list/ZulManagerAdapter.h"

#include <algorithm>

namespace ui::contact_list {

namespace {

// One minute, the smallest step that contactListTimeText() can show.
constexpr int refreshIntervalMs = 60000;
// Above this many rows leaving a section at once (the contacts that came online with the sign-in's
// starting states), the rows go in one layout change: one removal per row renumbers the whole list
// behind it every time, in the proxy and the view as well.
constexpr int manyRowsAtOnce = 64;

} // namespace

// The visitor is built from the members, because the parameters have been moved from by then.
// Members are initialised in the order of their declaration, so the repositories and the unread
// counter have to be declared ahead of the visitor.
ContactListModelPrivate::ContactListModelPrivate(ContactListModel* q,
    std::shared_ptr<ZulManagerAdapter> zulAdapter,
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictureRepository,
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictureRepository,
    std::shared_ptr<brevont::domain::im::UnreadConversations> unread, core::rooms::Manager* rooms)
    : q(q)
    , adapter(std::move(zulAdapter))
    , roomManager(rooms)
    , roomPictures(std::move(roomPictureRepository))
    , userPictures(std::move(userPictureRepository))
    , unreadConversations(std::move(unread))
    , visitor(roomPictures, userPictures, unreadConversations)
{
    // The order of the fixed rows in the list below is what fixedRowGuess() counts on; a row added
    // or moved here has to be matched there.
    activeRoomsTitle = QSharedPointer<TitleModelItem>::create(ActiveRoomsTitle, false);
    browseButton = QSharedPointer<ButtonModelItem>::create(BrowseRoomsButton);
    recentTitle = QSharedPointer<TitleModelItem>::create(RecentTitle, true);
    recentInfoText = QSharedPointer<TextModelItem>::create(RecentInfoText);
    onlineTitle = QSharedPointer<TitleModelItem>::create(OnlineTitle, true);
    offlineTitle = QSharedPointer<TitleModelItem>::create(OfflineTitle, false);
    // Last, below the contacts: they show only while there are none.
    noZulsText = QSharedPointer<TextModelItem>::create(NoZulsInfoText);
    addZulButton = QSharedPointer<ButtonModelItem>::create(AddZulButton);
    rows = { activeRoomsTitle, browseButton, recentTitle, recentInfoText, onlineTitle, offlineTitle,
        noZulsText, addZulButton };
}

void ContactListModelPrivate::fill()
{
    if (roomManager) {
        // Each session goes in right below the title, so the last one in sessions() ends up on
        // top.
        for (const auto& session : roomManager->sessions()) {
            if (session && session->info())
                roomJoined(session->info()->id());
        }
    }
    // usersAdded() uses the adapter without a check of its own and relies on this one and on the
    // one in connectSources().
    if (!adapter)
        return;
    const auto recentUsers = adapter->recentUsers();
    if (!recentUsers.isEmpty())
        usersAdded(recentUsers, RecentSection);
    const auto onlineUsers = adapter->onlineUsers();
    if (!onlineUsers.isEmpty())
        usersAdded(onlineUsers, OnlineSection);
    const auto offlineUsers = adapter->offlineUsers();
    if (!offlineUsers.isEmpty())
        usersAdded(offlineUsers, OfflineSection);
}

void ContactListModelPrivate::connectSources()
{
    if (adapter) {
        auto* a = adapter.get();
        connect(a, &ZulManagerAdapter::recentUsersAdded, this,
            [this](const auto& users) { usersAdded(users, RecentSection); });
        connect(a, &ZulManagerAdapter::recentUsersRemoved, this,
            [this](const auto& users) { usersRemoved(users, RecentSection); });
        connect(a, &ZulManagerAdapter::onlineUsersAdded, this,
            [this](const auto& users) { usersAdded(users, OnlineSection); });
        connect(a, &ZulManagerAdapter::onlineUsersRemoved, this,
            [this](const auto& users) { usersRemoved(users, OnlineSection); });
        connect(a, &ZulManagerAdapter::offlineUsersAdded, this,
            [this](const auto& users) { usersAdded(users, OfflineSection); });
        connect(a, &ZulManagerAdapter::offlineUsersRemoved, this,
            [this](const auto& users) { usersRemoved(users, OfflineSection); });
    }
    if (roomManager) {
        connect(roomManager, &core::rooms::Manager::roomJoined, this, &ContactListModelPrivate::roomJoined);
        connect(roomManager, &core::rooms::Manager::roomExited, this, &ContactListModelPrivate::roomExited);
    }
    if (roomPictures) {
        connect(roomPictures.get(), &brevont::domain::RoomProfilePictureRepository::profilePictureChanged,
            this, &ContactListModelPrivate::onRoomPictureChanged);
    }
    if (userPictures) {
        connect(userPictures.get(), &brevont::domain::UserProfilePictureRepository::profilePictureChanged,
            this, &ContactListModelPrivate::onUserPictureChanged);
    }
    if (unreadConversations) {
        connect(unreadConversations.get(),
            &brevont::domain::im::UnreadConversations::unreadMessageCountChanged, this,
            &ContactListModelPrivate::onUnreadCountChanged);
    }
    // A child of the model: the tick that moves the shown ages on can be found with it.
    refreshTimer.setParent(q);
    refreshTimer.setObjectName(QStringLiteral("ContactListModel_AgeTimer"));
    refreshTimer.setInterval(refreshIntervalMs);
    connect(&refreshTimer, &QTimer::timeout, this, &ContactListModelPrivate::onRefreshTimeout);
    refreshTimer.start();
}

// A section other than recent and online falls back to offline, here as in sectionIndex(),
// titleOf(), findUser() and sectionRows(), so the list, the hash and the title always belong to
// the same section.
QVector<QSharedPointer<UserModelItem>>& ContactListModelPrivate::sectionList(
    ContactListModelUserSection section)
{
    switch (section) {
    case RecentSection:
        return recents;
    case OnlineSection:
        return online;
    default:
        return offline;
    }
}

QHash<int, QSharedPointer<UserModelItem>>& ContactListModelPrivate::sectionIndex(
    ContactListModelUserSection section)
{
    switch (section) {
    case RecentSection:
        return recentsById;
    case OnlineSection:
        return onlineById;
    default:
        return offlineById;
    }
}

QSharedPointer<BaseModelItem>& ContactListModelPrivate::titleOf(ContactListModelUserSection section)
{
    switch (section) {
    case RecentSection:
        return recentTitle;
    case OnlineSection:
        return onlineTitle;
    default:
        return offlineTitle;
    }
}

QSharedPointer<UserModelItem> ContactListModelPrivate::findUser(
    ContactListModelUserSection section, int userId) const
{
    const auto& index = section == RecentSection ? recentsById
        : section == OnlineSection               ? onlineById
                                                 : offlineById;
    // A contact without a row in the section gives a null pointer, which the callers test for.
    return index.value(userId);
}

// A contact can have a row in several sections at once, for example among the recents and the
// online contacts, so a change to it has to be reported for each row found here.
QVector<QSharedPointer<UserModelItem>> ContactListModelPrivate::userRows(int userId) const
{
    QVector<QSharedPointer<UserModelItem>> found;
    for (const auto section : { RecentSection, OnlineSection, OfflineSection }) {
        if (auto item = findUser(section, userId))
            found.append(item);
    }
    return found;
}

QSharedPointer<RoomModelItem> ContactListModelPrivate::findRoom(const brevont::domain::RoomId& roomId) const
{
    for (const auto& item : rooms) {
        if (item->roomSession->info()->id() == roomId)
            return item;
    }
    return {};
}

// Computes where a fixed row should be from the block sizes alone. With 2 rooms, 3 recents and 4
// online contacts, roomsEnd is 3: the browse button is at 3, the recent title at 4, its info text
// at 8, the online title at 9 and the offline title at 14. It is a guess because the section lists
// and the row list change one after the other; rowOf() checks it.
int ContactListModelPrivate::fixedRowGuess(const BaseModelItem* item) const
{
    // The blocks follow each other: rooms, recent, online and offline contacts.
    const int roomsEnd = 1 + rooms.size();
    if (item == activeRoomsTitle.data())
        return 0;
    if (item == browseButton.data())
        return roomsEnd;
    if (item == recentTitle.data())
        return roomsEnd + 1;
    if (item == recentInfoText.data())
        return roomsEnd + 2 + recents.size();
    if (item == onlineTitle.data())
        return roomsEnd + 3 + recents.size();
    if (item == offlineTitle.data())
        return roomsEnd + 4 + recents.size() + online.size();
    if (item == noZulsText.data())
        return roomsEnd + 5 + recents.size() + online.size() + offline.size();
    if (item == addZulButton.data())
        return roomsEnd + 6 + recents.size() + online.size() + offline.size();
    return -1;
}

const QVector<QSharedPointer<UserModelItem>>& ContactListModelPrivate::sectionRows(
    ContactListModelUserSection section) const
{
    return section == RecentSection ? recents : section == OnlineSection ? online : offline;
}

// Binary search by stamp, which needs the section's list in ascending order. The pointer
// comparison at the end turns an item that is not in the list, such as one already removed, into
// -1 instead of a neighbour's place.
int ContactListModelPrivate::placeInSection(const UserModelItem& item) const
{
    const auto& list = sectionRows(item.section);
    const auto place = std::lower_bound(list.cbegin(), list.cend(), item.placeStamp,
        [](const QSharedPointer<UserModelItem>& row, qint64 stamp) { return row->placeStamp < stamp; });
    if (place == list.cend() || place->data() != &item)
        return -1;
    return int(place - list.cbegin());
}

// Tries the cheap ways first: the row found last, the computed place of a fixed row, then title
// plus place in the section for a contact. Each candidate is checked against the row list before
// it is returned, so a stale one costs time but gives no wrong row.
int ContactListModelPrivate::rowOf(const BaseModelItem* item) const
{
    // The remembered pointer is only compared, never followed, so it may outlive its item.
    // Inserting or removing rows shifts the remembered number, and the comparison with the row
    // list catches that.
    if (item && item == lastLookedUp && lastLookedUpRow < rows.size()
        && rows.at(lastLookedUpRow).data() == item)
        return lastLookedUpRow;
    const int guess = fixedRowGuess(item);
    if (guess >= 0 && guess < rows.size() && rows.at(guess).data() == item)
        return guess;
    if (item && item->kind == UserItem) {
        const auto& user = static_cast<const UserModelItem&>(*item);
        const int place = placeInSection(user);
        const QSharedPointer<BaseModelItem>& title = user.section == RecentSection ? recentTitle
            : user.section == OnlineSection                                        ? onlineTitle
                                                                                   : offlineTitle;
        // The nested call is for a title, which is no contact, so it goes no deeper. With the
        // title at row 9, place 2 gives row 12.
        const int row = place < 0 ? -1 : rowOf(title.data()) + 1 + place;
        if (row > 0 && row < rows.size() && rows.at(row).data() == item) {
            lastLookedUp = item;
            lastLookedUpRow = row;
            return row;
        }
    }
    // Full scan for what the shortcuts do not cover, such as room rows. The result is remembered,
    // so several reports in a row for one item scan once.
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).data() == item) {
            lastLookedUp = item;
            lastLookedUpRow = row;
            return row;
        }
    }
    return -1;
}

// The row is looked up at the time of the call, so callers can hold on to items while rows move.
// An item that is not in the list is passed over without a signal.
void ContactListModelPrivate::report(const BaseModelItem* item, const QVector<int>& roles)
{
    const int row = rowOf(item);
    if (row < 0)
        return;
    const QModelIndex index = q->index(row);
    emit q->dataChanged(index, index, roles);
}

bool ContactListModelPrivate::passesRecentsFilter(const UserModelItem& item) const
{
    // The selected contact stays visible whatever the filter says. The answer therefore depends on
    // selectedUser, and whoever changes that has to refresh the row afterwards.
    if (selectedUser && selectedUser->item.data() == &item)
        return true;
    if (unreadConversations && unreadConversations->unreadMessageCount(item.zul->userId()) != 0)
        return true;
    const QDateTime time = item.zul->lastMessageTime();
    const QDate date = time.isValid() ? time.date() : QDate();
    const QDate today = contactListNow().date();
    // Filter 1 covers today and the six days before: on 10 March it lets 4 March through but not 3
    // March. Filter 2 does the same with 30 days. Filter 4 shows every contact, and any other
    // value leaves just the selected one and those with unread messages. A contact without a valid
    // message time passes only filter 4 here.
    switch (recentsFilter) {
    case 0:
        return date.isValid() && date == today;
    case 1:
        return date.isValid() && date > today.addDays(-7);
    case 2:
        return date.isValid() && date > today.addDays(-30);
    case 4:
        return true;
    default:
        return false;
    }
}

// Does not touch the info text, which depends on all recents together; callers follow up with
// updateRecentInfoText() once their rows are done.
void ContactListModelPrivate::refreshRecentHidden(UserModelItem& item)
{
    item.hidden = !passesRecentsFilter(item);
    report(&item, { HiddenRole });
}

void ContactListModelPrivate::updateRecentInfoText()
{
    bool anyShown = false;
    for (const auto& item : recents)
        anyShown = anyShown || !item->hidden;
    // The text is hidden exactly when some recent contact shows, so equal flags mean there is
    // nothing to change or report. With no recents at all the text shows.
    if (recentInfoText->hidden == anyShown)
        return;
    recentInfoText->hidden = anyShown;
    report(recentInfoText.data(), { HiddenRole });
}

void ContactListModelPrivate::updateBrowseButton()
{
    // The button stands in for an empty room list, and goes away as well when the whole rooms
    // group is switched off.
    const bool hidden = !rooms.isEmpty() || !activeRoomsVisible;
    if (browseButton->hidden == hidden)
        return;
    browseButton->hidden = hidden;
    report(browseButton.data(), { HiddenRole });
}

void ContactListModelPrivate::updateNoZulsRows()
{
    // Counts contacts, not visible rows: offline contacts hidden by setOfflineVisible() still keep
    // these two rows away. Recents do not count.
    const bool hidden = !online.isEmpty() || !offline.isEmpty();
    // Both rows change together, so the flag of the text stands for the button too.
    if (noZulsText->hidden == hidden)
        return;
    for (const auto& item : { noZulsText, addZulButton }) {
        item->hidden = hidden;
        report(item.data(), { HiddenRole });
    }
}

void ContactListModelPrivate::usersAdded(
    const QSet<brevont::domain::UserId>& users, ContactListModelUserSection section)
{
    QVector<QSharedPointer<UserModelItem>> batch;
    for (const brevont::domain::UserId id : users) {
        const auto zul = adapter->zul(id);
        if (!zul)
            continue;
        auto item = QSharedPointer<UserModelItem>::create();
        item->zul = zul;
        item->section = section;
        // A selection whose contact had no row is kept by id alone, and the new row takes it over
        // here. This has to come before the recents filter below, which lets the selected contact
        // through.
        if (selectedUser && !selectedUser->item && selectedUser->userId == id) {
            item->selected = true;
            selectedUser->item = item;
        }
        if (section == RecentSection)
            item->hidden = !passesRecentsFilter(*item);
        else if (section == OfflineSection)
            item->hidden = !offlineVisible;
        batch.append(item);
        // One connection per contact, however many sections it is in; a second one would report
        // every change twice.
        if (!zulConnections.contains(id)) {
            zulConnections.insert(id,
                { connect(zul.data(), &core::IZul::changed, this, &ContactListModelPrivate::onZulChanged) });
        }
    }
    if (batch.isEmpty())
        return;
    // Numbers the batch below everything already in the section. With the front at -5, a batch of
    // 3 moves it to -8 and gets -8, -7 and -6, so the list stays ascending without renumbering
    // older rows.
    qint64& frontStamp = frontStamps[section == RecentSection ? 0 : section == OnlineSection ? 1 : 2];
    frontStamp -= batch.size();
    for (int i = 0; i < batch.size(); ++i)
        batch[i]->placeStamp = frontStamp + i;
    // The batch goes right below the title: with the title at row 9, three contacts take rows 10
    // to 12. The row is needed before beginInsertRows(), while the list is still unchanged.
    const int title = rowOf(titleOf(section).data());
    auto& list = sectionList(section);
    auto& byId = sectionIndex(section);
    q->beginInsertRows({}, title + 1, title + batch.size());
    // Room for the whole batch at once: a sign-in brings thousands of contacts.
    rows.insert(title + 1, batch.size(), {});
    // The empty places made here and in the row list hold null pointers until the loop below has
    // filled them, so nothing may look up a row in between.
    list.insert(0, batch.size(), {});
    for (int i = 0; i < batch.size(); ++i) {
        rows[title + 1 + i] = batch.at(i);
        list[i] = batch.at(i);
        byId.insert(batch.at(i)->zul->userId(), batch.at(i));
    }
    // A contact that changed section is reported right after.
    lastLookedUp = batch.constFirst().data();
    lastLookedUpRow = title + 1;
    q->endInsertRows();
    // These report other rows through dataChanged, so they have to wait until the insertion is
    // finished.
    if (section == RecentSection)
        updateRecentInfoText();
    else
        updateNoZulsRows();
}

void ContactListModelPrivate::usersRemoved(
    const QSet<brevont::domain::UserId>& users, ContactListModelUserSection section)
{
    // Up to 64 contacts go one by one, 65 or more in one layout change.
    if (users.size() > manyRowsAtOnce) {
        removeUsersAtOnce(users, section);
        return;
    }
    for (const brevont::domain::UserId id : users) {
        const auto item = findUser(section, id);
        if (!item)
            continue;
        // The selection is cleared while the row still exists, so that its change can be reported,
        // and set again by id once the row is gone.
        const bool wasSelected = item->selected;
        if (wasSelected)
            q->clearUserSelection();
        // The row from the section's title and the place in the section, checked.
        auto& list = sectionList(section);
        const int place = placeInSection(*item);
        // If the stamp search fails, a linear search still finds the position. Place 0 in the
        // section is the row right after the title.
        const int position = place >= 0 ? place : list.indexOf(item);
        int row = rowOf(titleOf(section).data()) + 1 + position;
        if (position < 0 || row >= rows.size() || rows.at(row) != item)
            row = rowOf(item.data());
        // Has to be announced before the row list changes, as views and proxies still read the old
        // rows at this point.
        q->beginRemoveRows({}, row, row);
        rows.removeAt(row);
        if (position >= 0)
            list.removeAt(position);
        sectionIndex(section).remove(id);
        // Drops the item without a report, since its row is leaving anyway.
        if (contextMenuUser && *contextMenuUser == item)
            contextMenuUser.reset();
        q->endRemoveRows();
        // The change signal is dropped only when the contact's last row is gone; a contact going
        // from online to offline may still have one among the recents.
        if (userRows(id).isEmpty()) {
            for (const auto& connection : zulConnections.value(id))
                disconnect(connection);
            zulConnections.remove(id);
        }
        // Finds the contact's row in another section or, if there is none, keeps just the id, so
        // that usersAdded() can select the row when the contact comes back.
        if (wasSelected)
            q->selectUser(id);
        if (section == RecentSection)
            updateRecentInfoText();
        else
            updateNoZulsRows();
    }
}

void ContactListModelPrivate::removeUsersAtOnce(
    const QSet<brevont::domain::UserId>& users, ContactListModelUserSection section)
{
    auto& byId = sectionIndex(section);
    auto& list = sectionList(section);
    const auto leaves = [&users](const UserModelItem& item) { return users.contains(item.zul->userId()); };
    // As one by one: the selection leaves with its row and follows the contact to its other row.
    std::optional<int> reselect;
    // Only a selection in this section is affected; the same contact selected in another section
    // keeps its row and its selection.
    if (selectedUser && selectedUser->item && selectedUser->item->section == section
        && leaves(*selectedUser->item)) {
        reselect = selectedUser->userId;
        q->clearUserSelection();
    }
    if (contextMenuUser && (*contextMenuUser)->section == section && leaves(**contextMenuUser))
        contextMenuUser.reset();

    emit q->layoutAboutToBeChanged();
    // Maps each old row to its new one, with -1 for a row that leaves. If rows 3 and 5 leave, old
    // row 4 becomes 3 and old row 6 becomes 4.
    QVector<int> newRows(rows.size(), -1);
    QVector<QSharedPointer<BaseModelItem>> keptRows;
    keptRows.reserve(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const auto& item = rows.at(row);
        if (item->kind == UserItem) {
            const auto& user = static_cast<const UserModelItem&>(*item);
            if (user.section == section && leaves(user))
                continue;
        }
        newRows[row] = keptRows.size();
        keptRows.append(item);
    }
    // The kept contacts stay in their order, so the stamps still ascend and placeInSection() goes
    // on working.
    QVector<QSharedPointer<UserModelItem>> keptList;
    keptList.reserve(list.size());
    for (const auto& item : qAsConst(list)) {
        if (leaves(*item))
            byId.remove(item->zul->userId());
        else
            keptList.append(item);
    }
    rows = std::move(keptRows);
    list = std::move(keptList);
    lastLookedUp = nullptr;
    // Persistent indexes, such as a view's selection, do not follow a layout change by themselves.
    // Those of the kept rows are moved by the map, those of removed rows become invalid. This has
    // to happen before layoutChanged is sent.
    const QModelIndexList held = q->persistentIndexList();
    for (const QModelIndex& index : held) {
        const int row = index.row() < newRows.size() ? newRows.at(index.row()) : -1;
        q->changePersistentIndex(index, row < 0 ? QModelIndex() : q->index(row, index.column()));
    }
    emit q->layoutChanged();

    // Runs after the hash has lost the contacts, so that userRows() sees just the rows in the
    // other sections.
    for (const brevont::domain::UserId id : users) {
        if (userRows(id).isEmpty()) {
            for (const auto& connection : zulConnections.value(id))
                disconnect(connection);
            zulConnections.remove(id);
        }
    }
    // Selecting reports a row, so it waits until the layout change is over and the row numbers are
    // settled.
    if (reselect)
        q->selectUser(*reselect);
    if (section == RecentSection)
        updateRecentInfoText();
    else
        updateNoZulsRows();
}

void ContactListModelPrivate::roomJoined(const brevont::domain::RoomId& roomId)
{
    // A room that the manager has no session for gets no row.
    const auto session = roomManager ? roomManager->findSession(roomId) : nullptr;
    if (!session)
        return;
    const int title = rowOf(activeRoomsTitle.data());
    q->beginInsertRows({}, title + 1, title + 1);
    auto item = QSharedPointer<RoomModelItem>::create();
    item->roomSession = session;
    item->hidden = !activeRoomsVisible;
    // The newest room goes to the top of its block, and prepending to the room list keeps both in
    // the same order.
    rows.insert(title + 1, item);
    rooms.prepend(item);
    q->endInsertRows();

    // Makes a slot that reports one role of this room. The slot holds a shared pointer to the
    // item, so the item lives on until the connections are cut in roomExited().
    const auto reporter
        = [this, item](int role) { return [this, item, role] { report(item.data(), { role }); }; };
    const auto info = session->info();
    QVector<QMetaObject::Connection> connections {
        connect(
            session.data(), &core::rooms::Session::roomAudioStateChanged, this, reporter(RoomSpeakerOnRole)),
        connect(session.data(), &core::rooms::Session::membersJoined, this, reporter(RoomMemberCountRole)),
        connect(session.data(), &core::rooms::Session::memberExited, this, reporter(RoomMemberCountRole)),
        connect(
            session.data(), &core::rooms::Session::roomUnreadStateChanged, this, reporter(RoomHasUnreadRole)),
        connect(info.data(), &core::rooms::IInfo::achievementChanged, this, reporter(RoomAchievementRole)),
        connect(info.data(), &core::rooms::IInfo::nameChanged, this, reporter(RoomNameRole)),
        connect(info.data(), &core::rooms::IInfo::nameColorChanged, this, reporter(RoomNameColorRole)),
    };
    // An ended call's room may stay open to say how it ended, but the call is no active room.
    if (session->isTransientPrivateRoom()) {
        connections.append(connect(
            session.data(), &core::rooms::Session::shutdowned, this, [this, roomId] { roomExited(roomId); }));
    }
    // Kept by room id so that roomExited() can cut them: their receiver is this object, which
    // outlives the room's row.
    roomConnections.append({ roomId, connections });
    updateBrowseButton();
}

void ContactListModelPrivate::roomExited(const brevont::domain::RoomId& roomId)
{
    // A room can be reported as left more than once, by its own shutdown and by the manager; the
    // second call finds no item and ends here.
    const auto item = findRoom(roomId);
    if (!item)
        return;
    const int row = rowOf(item.data());
    q->beginRemoveRows({}, row, row);
    for (int i = 0; i < roomConnections.size(); ++i) {
        if (roomConnections.at(i).first == roomId) {
            for (const auto& connection : roomConnections.at(i).second)
                disconnect(connection);
            roomConnections.removeAt(i);
            break;
        }
    }
    rows.removeAt(row);
    rooms.removeOne(item);
    // The selection and the context menu mark would otherwise keep pointing to an item without a
    // row.
    if (selectedRoom && *selectedRoom == item)
        selectedRoom.reset();
    if (contextMenuRoom && *contextMenuRoom == item)
        contextMenuRoom.reset();
    q->endRemoveRows();
    updateBrowseButton();
}

// The last message time may have changed, so the recents filter is applied again before the rows
// are reported.
void ContactListModelPrivate::onZulChanged(int userId)
{
    if (const auto recent = findUser(RecentSection, userId)) {
        refreshRecentHidden(*recent);
        updateRecentInfoText();
    }
    // An empty role list means in Qt that any role may have changed, so views read the whole row
    // again.
    for (const auto& item : userRows(userId))
        report(item.data(), {});
}

void ContactListModelPrivate::onUnreadCountChanged(brevont::domain::UserId userId)
{
    // An unread message lets a contact through any recents filter, so a new count can show or hide
    // its row.
    if (const auto recent = findUser(RecentSection, userId)) {
        refreshRecentHidden(*recent);
        updateRecentInfoText();
    }
    for (const auto& item : userRows(userId))
        report(item.data(), { UserUnreadCountRole });
}

void ContactListModelPrivate::onUserPictureChanged(brevont::domain::UserId userId)
{
    for (const auto& item : userRows(userId))
        report(item.data(), { UserPictureRole });
}

void ContactListModelPrivate::onRoomPictureChanged(const brevont::domain::RoomId& roomId)
{
    if (const auto item = findRoom(roomId))
        report(item.data(), { RoomPictureRole });
}

// The stored times are unchanged, but the ages shown for them grow, so views are told to read them
// again.
void ContactListModelPrivate::onRefreshTimeout()
{
    for (const auto& item : recents)
        report(item.data(), { UserLastConversationTimeRole });
}

// A null item records a selection for a contact that has no row yet. Otherwise the selection is
// stored before the hidden flag is refreshed, because the filter asks for it: a recent contact
// that was filtered out becomes visible when selected.
void ContactListModelPrivate::setUserSelected(const QSharedPointer<UserModelItem>& item, int userId)
{
    selectedUser = SelectedUser { userId, item };
    if (!item)
        return;
    if (item->section == RecentSection) {
        refreshRecentHidden(*item);
        updateRecentInfoText();
    }
    item->selected = true;
    report(item.data(), { UserSelectedRole });
}

// Accepts only this model's own indexes; one from a proxy gives null, as its row numbers may
// differ. The returned pointer leads into the row list and holds only until that list changes.
const QSharedPointer<BaseModelItem>* ContactListModelPrivate::itemAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != q || index.row() >= rows.size())
        return nullptr;
    return &rows.at(index.row());
}

QSharedPointer<UserModelItem> ContactListModelPrivate::userItemAt(const QModelIndex& index) const
{
    const QSharedPointer<BaseModelItem>* item = itemAt(index);
    // The kind decides whether the cast below is valid, so it has to match the item's class.
    if (!item || (*item)->kind != UserItem)
        return {};
    return item->staticCast<UserModelItem>();
}

ContactListModel::ContactListModel(std::shared_ptr<ZulManagerAdapter> adapter,
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures,
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures,
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations,
    core::rooms::Manager* roomManager)
    : d(new ContactListModelPrivate(this, std::move(adapter), std::move(roomPictures),
        std::move(userPictures), std::move(unreadConversations), roomManager))
{
    // Filling reports rows through the model's index(), which calls rowCount() and so reads d. It
    // therefore has to wait until d is set and cannot move into the private constructor.
    // Connecting comes second, so that no signal during the filling can add a row twice.
    d->fill();
    d->connectSources();
}

ContactListModel::~ContactListModel() = default;

int ContactListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: the rows themselves have no children.
    return parent.isValid() ? 0 : d->rows.size();
}

QVariant ContactListModel::data(const QModelIndex& index, int role) const
{
    const QSharedPointer<BaseModelItem>* item = d->itemAt(index);
    if (!item)
        return {};
    // Compact mode belongs to the whole model and is the same for every row, so it is answered
    // before the item is asked.
    if (role == CompactModeRole)
        return d->compactMode;
    if (role == SearchTextRole)
        return {};
    return visitItemRole(d->visitor, **item, role);
}

void ContactListModel::setCompactMode(bool compact)
{
    if (d->compactMode == compact)
        return;
    // The mode changes a role of every row, so a reset replaces one report per row.
    beginResetModel();
    d->compactMode = compact;
    endResetModel();
}

// Changes the flags of the rows present now; a room joined later takes its flag from
// activeRoomsVisible in roomJoined().
void ContactListModel::setActiveRoomsVisible(bool visible)
{
    if (d->activeRoomsVisible == visible)
        return;
    d->activeRoomsVisible = visible;
    d->activeRoomsTitle->hidden = !visible;
    d->report(d->activeRoomsTitle.data(), { HiddenRole });
    for (const auto& item : d->rooms) {
        item->hidden = !visible;
        d->report(item.data(), { HiddenRole });
    }
    d->updateBrowseButton();
}

// The rows keep their places and only their hidden flags change, so row numbers and persistent
// indexes stay valid. Contacts added later follow offlineVisible in usersAdded().
void ContactListModel::setOfflineVisible(bool visible)
{
    if (d->offlineVisible == visible)
        return;
    d->offlineVisible = visible;
    d->offlineTitle->hidden = !visible;
    d->report(d->offlineTitle.data(), { HiddenRole });
    for (const auto& item : d->offline) {
        item->hidden = !visible;
        d->report(item.data(), { HiddenRole });
    }
}

bool ContactListModel::offlineVisible() const
{
    return d->offlineVisible;
}

void ContactListModel::setRecentsFilter(int filter)
{
    if (d->recentsFilter == filter)
        return;
    d->recentsFilter = filter;
    // All flags are brought up to date first, as the info text is decided from the whole section.
    for (const auto& item : d->recents)
        d->refreshRecentHidden(*item);
    d->updateRecentInfoText();
}

int ContactListModel::recentsFilter() const
{
    return d->recentsFilter;
}

void ContactListModel::reset()
{
    // Changes no data; it makes the attached views and proxies read everything again.
    beginResetModel();
    endResetModel();
}

void ContactListModel::selectUser(int userId)
{
    clearUserSelection();
    QSharedPointer<UserModelItem> item;
    // The first match wins, so a contact that is both recent and online is selected among the
    // recents. With no match, the id is still kept for a row that comes later.
    for (const auto section : { RecentSection, OnlineSection, OfflineSection }) {
        item = d->findUser(section, userId);
        if (item)
            break;
    }
    d->setUserSelected(item, userId);
}

void ContactListModel::selectUserAt(const QModelIndex& index)
{
    // The old selection goes even if the index is no contact row. Clearing moves no rows, so the
    // index still fits afterwards.
    clearUserSelection();
    if (const auto item = d->userItemAt(index))
        d->setUserSelected(item, item->zul->userId());
}

void ContactListModel::clearUserSelection()
{
    if (!d->selectedUser)
        return;
    // Copied before the reset, which drops the stored pointer. The reset has to come before the
    // filter is applied again, or the contact would still count as selected and stay visible.
    const auto item = d->selectedUser->item;
    d->selectedUser.reset();
    if (!item)
        return;
    if (item->section == RecentSection) {
        d->refreshRecentHidden(*item);
        d->updateRecentInfoText();
    }
    item->selected = false;
    d->report(item.data(), { UserSelectedRole });
}

void ContactListModel::selectRoom(const brevont::domain::RoomId& roomId)
{
    clearRoomSelection();
    // Unlike with contacts, the id of a room without a row is not kept for later.
    if (const auto item = d->findRoom(roomId))
        d->mark(d->selectedRoom, item, &RoomModelItem::selected, RoomSelectedRole);
}

void ContactListModel::clearRoomSelection()
{
    d->unmark(d->selectedRoom, &RoomModelItem::selected, RoomSelectedRole);
}

void ContactListModel::setUserContextMenuShown(const QModelIndex& index)
{
    // An index that is no contact row leaves the marks as they are.
    if (const auto item = d->userItemAt(index))
        d->mark(d->contextMenuUser, item, &UserModelItem::contextMenuShown, UserContextMenuShownRole);
}

void ContactListModel::clearUserContextMenuShown()
{
    d->unmark(d->contextMenuUser, &UserModelItem::contextMenuShown, UserContextMenuShownRole);
}

void ContactListModel::setRoomContextMenuShown(const brevont::domain::RoomId& roomId)
{
    if (const auto item = d->findRoom(roomId))
        d->mark(d->contextMenuRoom, item, &RoomModelItem::contextMenuShown, RoomContextMenuShownRole);
}

void ContactListModel::clearRoomContextMenuShown()
{
    d->unmark(d->contextMenuRoom, &RoomModelItem::contextMenuShown, RoomContextMenuShownRole);
}

} // namespace ui::contact_list
