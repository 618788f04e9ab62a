/*
 * Keeps one flat row list for contact search: a title with the local matches beneath it, a spacer
 * and two buttons, a loading row, a second title with directory results beneath it, and a
 * no-results row. The fixed rows are created once and afterwards just shown or hidden, while user
 * rows are inserted and removed under their title. Local matches are computed here from the search
 * text; directory results and the start and end of that search are passed in from outside. Two
 * flags, directory active and directory running, together with the two user lists decide which
 * fixed rows show. Signals about a contact are turned into dataChanged for that contact's rows,
 * found by user id.
 */
#include "ui/contact_list/ContactListSearchModel.h"
#include "ui/contact_list/ContactListSearchModel_p.h"

#include "core/IZul.h"
#include "core/managers/ZulManager.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/im/UnreadConversations.h"
#include "ui/contact_list/ZulManagerAdapter.h"

#include <algorithm>

namespace ui::contact_list {

// The repositories are copied into the members and then moved into the visitor. Members initialise
// in declaration order, so visitor has to be declared after userPictures and unreadConversations,
// or those would copy emptied pointers.
ContactListSearchModelPrivate::ContactListSearchModelPrivate(ContactListSearchModel* q,
    core::managers::ZulManager* manager,
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures,
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> pictures,
    std::shared_ptr<brevont::domain::im::UnreadConversations> unread)
    : q(q)
    , zulManager(manager)
    , userPictures(pictures)
    , unreadConversations(unread)
    , visitor(std::move(roomPictures), std::move(pictures), std::move(unread))
{
}

void ContactListSearchModelPrivate::createFixedRows()
{
    localTitle = QSharedPointer<TitleModelItem>::create(YourZulsTitle, false);
    spacer = QSharedPointer<BaseModelItem>::create(SpacerItem);
    membersButton = QSharedPointer<ButtonModelItem>::create(SearchMembersButton);
    roomsButton = QSharedPointer<ButtonModelItem>::create(SearchRoomsButton);
    loadingRow = QSharedPointer<BaseModelItem>::create(LoadingItem);
    directoryTitle = QSharedPointer<TitleModelItem>::create(DirectoryTitle, false);
    noResultsRow = QSharedPointer<BaseModelItem>::create(NoResultsItem);
    // This order is the display order. Local matches go in right after localTitle and directory
    // results right after directoryTitle, so the fixed rows below them move down as users are
    // added.
    rows = { localTitle, spacer, membersButton, roomsButton, loadingRow, directoryTitle, noResultsRow };
}

// Finds the row by pointer, since row numbers shift with each insertion. An item that is not in
// rows is passed over silently.
void ContactListSearchModelPrivate::announceRow(const BaseModelItem* item, const QVector<int>& roles)
{
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).data() == item) {
            const QModelIndex index = q->index(row);
            emit q->dataChanged(index, index, roles);
            return;
        }
    }
}

QSharedPointer<UserModelItem> ContactListSearchModelPrivate::makeUserItem(
    const QSharedPointer<core::IZul>& zul, ContactListModelUserSection section)
{
    auto item = QSharedPointer<UserModelItem>::create();
    item->zul = zul;
    item->section = section;
    // selectedUser outlives the rows, so a selected user whose row is created later, or removed
    // and created again, starts out selected.
    item->selected = selectedUser && *selectedUser == zul->userId();
    return item;
}

// Puts the items right under the anchor and at the front of the list, so both keep the same order
// and a newer batch stands above older ones. With the anchor at row 0 and two items, rows 1 and 2
// are announced and filled. The items must not be empty, because Qt expects the last row not to
// precede the first, and the anchor must be in rows.
void ContactListSearchModelPrivate::insertResultRows(
    const UserItems& items, UserItems& list, const BaseModelItem* anchor)
{
    int anchorRow = 0;
    while (anchorRow < rows.size() && rows.at(anchorRow).data() != anchor)
        ++anchorRow;
    q->beginInsertRows({}, anchorRow + 1, anchorRow + items.size());
    for (int i = 0; i < items.size(); ++i) {
        rows.insert(anchorRow + 1 + i, items.at(i));
        list.insert(i, items.at(i));
    }
    q->endInsertRows();
}

// Pass an item that is held outside rows and the list, because both are changed here while the
// reference is still in use.
void ContactListSearchModelPrivate::removeResultRow(
    const QSharedPointer<UserModelItem>& item, UserItems& list)
{
    const int row = rows.indexOf(item);
    if (row < 0)
        return;
    const brevont::domain::UserId userId = item->zul->userId();
    q->beginRemoveRows({}, row, row);
    rows.removeAt(row);
    list.removeOne(item);
    // Drops the remembered menu row along with the row itself, so that clearContextMenuShown does
    // not work on an item that has left the model.
    if (contextMenuItem && *contextMenuItem == item)
        contextMenuItem.reset();
    q->endRemoveRows();
    // Has to follow the removal from the list: the check looks through both lists and would
    // otherwise still find this row and keep the connection.
    unwatchUserIfUnused(userId);
}

void ContactListSearchModelPrivate::watchUser(const QSharedPointer<core::IZul>& zul)
{
    const brevont::domain::UserId userId = zul->userId();
    // A user can have a row in both lists but needs a single connection, or one change would be
    // handled twice.
    if (watchedUsers.contains(userId))
        return;
    watchedUsers.insert(userId,
        { connect(zul.data(), &core::IZul::changed, this, &ContactListSearchModelPrivate::onZulChanged) });
}

// Keeps the connection while either list still has a row for the user; the last row to go ends it.
void ContactListSearchModelPrivate::unwatchUserIfUnused(brevont::domain::UserId userId)
{
    if (findIn(localMatches, userId) || findIn(directoryResults, userId))
        return;
    for (const auto& connection : watchedUsers.value(userId))
        disconnect(connection);
    watchedUsers.remove(userId);
}

QSharedPointer<UserModelItem> ContactListSearchModelPrivate::findIn(
    const UserItems& list, brevont::domain::UserId userId) const
{
    for (const auto& item : list) {
        if (item->zul->userId() == userId)
            return item;
    }
    return {};
}

bool ContactListSearchModelPrivate::matches(const core::IZul& zul) const
{
    // Tests the start of the nickname: "an" finds "Anna" but not "Joanna". The empty text is ruled
    // out first because every string starts with it.
    return !searchText.isEmpty() && zul.isZul() && zul.nickname().startsWith(searchText, Qt::CaseInsensitive);
}

void ContactListSearchModelPrivate::updateLoadingRow()
{
    loadingRow->hidden = !(directoryActive && directoryRunning);
    announceRow(loadingRow.data(), { HiddenRole });
}

void ContactListSearchModelPrivate::updateNoResultsRow()
{
    // Shown when a directory search has ended and both lists are empty. A single local match is
    // enough to keep it hidden, even if the directory returned nobody.
    noResultsRow->hidden
        = !directoryActive || directoryRunning || !localMatches.isEmpty() || !directoryResults.isEmpty();
    announceRow(noResultsRow.data(), { HiddenRole });
}

void ContactListSearchModelPrivate::updateButtonRows()
{
    for (BaseModelItem* item : { spacer.data(), static_cast<BaseModelItem*>(membersButton.data()),
             static_cast<BaseModelItem*>(roomsButton.data()) }) {
        // hidden should equal directoryActive for these three rows, so a row already in that state
        // is skipped and views get no needless update.
        if (item->hidden == directoryActive)
            continue;
        item->hidden = directoryActive;
        announceRow(item, { HiddenRole });
    }
}

void ContactListSearchModelPrivate::updateLocalTitle()
{
    // A title shows while it has at least one row beneath it, so this must run after each change
    // to the list.
    localTitle->hidden = localMatches.isEmpty();
    announceRow(localTitle.data(), { HiddenRole });
}

void ContactListSearchModelPrivate::updateDirectoryTitle()
{
    directoryTitle->hidden = directoryResults.isEmpty();
    announceRow(directoryTitle.data(), { HiddenRole });
}

// Just starts listening for role changes and adds no row. A new contact enters the local matches
// through onZulRoleChanged or the next setSearchText.
void ContactListSearchModelPrivate::onZulsAdded(const QVector<qint32>& buddies)
{
    for (const qint32 id : buddies) {
        if (const auto zul = sharedZul(zulManager->findZul(id))) {
            // UniqueConnection keeps a contact who is announced again from being connected twice.
            connect(zul.data(), &core::IZul::roleChanged, this,
                &ContactListSearchModelPrivate::onZulRoleChanged, Qt::UniqueConnection);
        }
    }
}

// Takes away the local match alone. A directory row for the same user stays, and so does its
// change connection.
void ContactListSearchModelPrivate::onZulRemoved(int userId)
{
    const auto item = findIn(localMatches, userId);
    if (!item)
        return;
    removeResultRow(item, localMatches);
    updateLocalTitle();
    updateNoResultsRow();
}

// Adds a contact who has come to match the current text. It does not take rows away; that is done
// by onZulRemoved and setSearchText. The findIn check prevents a second local row when the role
// changes again.
void ContactListSearchModelPrivate::onZulRoleChanged(int userId)
{
    if (searchText.isEmpty())
        return;
    const auto zul = sharedZul(zulManager->findZul(userId));
    if (!zul || !matches(*zul) || findIn(localMatches, userId))
        return;
    watchUser(zul);
    insertResultRows({ makeUserItem(zul, ContactSearchSection) }, localMatches, localTitle.data());
    updateLocalTitle();
    updateNoResultsRow();
}

// The same user may stand in both lists, so each is looked up separately.
void ContactListSearchModelPrivate::announceUserRows(
    brevont::domain::UserId userId, const QVector<int>& roles)
{
    if (const auto local = findIn(localMatches, userId))
        announceRow(local.data(), roles);
    if (const auto result = findIn(directoryResults, userId))
        announceRow(result.data(), roles);
}

void ContactListSearchModelPrivate::onZulChanged(int userId)
{
    // An empty role list tells views that every role may have changed.
    announceUserRows(userId, {});
}

void ContactListSearchModelPrivate::onUnreadMessageCountChanged(brevont::domain::UserId userId)
{
    announceUserRows(userId, { UserUnreadCountRole });
}

void ContactListSearchModelPrivate::onProfilePictureChanged(brevont::domain::UserId userId)
{
    announceUserRows(userId, { UserPictureRole });
}

ContactListSearchModel::ContactListSearchModel(core::managers::ZulManager* zulManager,
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures,
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures,
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations)
    : d(std::make_unique<ContactListSearchModelPrivate>(
        this, zulManager, std::move(roomPictures), std::move(userPictures), std::move(unreadConversations)))
{
    // Must come first, because the update calls below dereference the fixed rows.
    d->createFixedRows();
    d->updateLoadingRow();
    d->updateDirectoryTitle();
    // Without a manager no user row can be created, so the picture and unread signals would have
    // nothing to update.
    if (!zulManager)
        return;
    for (const auto& zul : zulManager->users()) {
        connect(sharedZul(zul).data(), &core::IZul::roleChanged, d.get(),
            &ContactListSearchModelPrivate::onZulRoleChanged, Qt::UniqueConnection);
    }
    connect(zulManager, &core::managers::ZulManager::buddiesAdded, d.get(),
        &ContactListSearchModelPrivate::onZulsAdded);
    connect(zulManager, &core::managers::ZulManager::buddyRemoved, d.get(),
        &ContactListSearchModelPrivate::onZulRemoved);
    if (d->userPictures) {
        connect(d->userPictures.get(), &brevont::domain::UserProfilePictureRepository::profilePictureChanged,
            d.get(), &ContactListSearchModelPrivate::onProfilePictureChanged);
    }
    if (d->unreadConversations) {
        connect(d->unreadConversations.get(),
            &brevont::domain::im::UnreadConversations::unreadMessageCountChanged, d.get(),
            &ContactListSearchModelPrivate::onUnreadMessageCountChanged);
    }
}

ContactListSearchModel::~ContactListSearchModel() = default;

int ContactListSearchModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children. Hidden rows are counted too; hiding is
    // expressed through HiddenRole.
    return parent.isValid() ? 0 : d->rows.size();
}

QVariant ContactListSearchModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= d->rows.size())
        return {};
    // The search text and compact mode are the same for every row, so they are answered before the
    // visitor is asked about the item.
    if (role == SearchTextRole)
        return d->searchText;
    if (role == CompactModeRole)
        return d->compact;
    return visitItemRole(d->visitor, *d->rows.at(index.row()), role);
}

// Updates the local matches by difference instead of rebuilding them, so remaining rows keep their
// item and its flags. Going from "an" to "ann" removes Andy and leaves Anna; going back to "an"
// inserts Andy above Anna. Directory results are not touched here.
void ContactListSearchModel::setSearchText(const QString& text)
{
    d->searchText = text;
    // The visitor has its own copy of the text. Both copies are set before any row is announced,
    // because views may read the data again during dataChanged.
    d->visitor.setSearchText(text);
    d->announceRow(d->membersButton.data(), { ButtonToolTipRole });
    d->announceRow(d->roomsButton.data(), { ButtonToolTipRole });
    d->announceRow(d->noResultsRow.data(), { SearchTextRole });
    if (text.isEmpty()) {
        // Clearing the text leaves directory mode and brings the buttons back. directoryRunning
        // can keep its value, since both the loading and the no-results row stay hidden while
        // directoryActive is false.
        d->directoryActive = false;
        d->loadingRow->hidden = true;
        d->announceRow(d->loadingRow.data(), { HiddenRole });
        d->updateButtonRows();
    } else if (d->directoryActive) {
        // New text in directory mode counts as a search in progress, so the loading row shows and
        // the no-results row waits for onDirectorySearchFinished.
        d->directoryRunning = true;
        d->updateLoadingRow();
        d->updateNoResultsRow();
    }

    QVector<QSharedPointer<core::IZul>> matches;
    if (!text.isEmpty() && d->zulManager) {
        for (const auto& zul : d->zulManager->users()) {
            if (d->matches(*zul))
                matches.append(sharedZul(zul));
        }
    }
    // Iterates over a copy because removeResultRow changes localMatches.
    const auto current = d->localMatches;
    for (const auto& item : current) {
        // Compares objects, not ids. If a contact's object was replaced, the old row goes here and
        // the id check below then lets a new one in, so removal has to come before adding.
        const bool stillMatches = std::any_of(matches.cbegin(), matches.cend(),
            [&item](const QSharedPointer<core::IZul>& zul) { return zul.data() == item->zul.data(); });
        if (!stillMatches)
            d->removeResultRow(item, d->localMatches);
    }
    ContactListSearchModelPrivate::UserItems added;
    for (const auto& zul : matches) {
        if (d->findIn(d->localMatches, zul->userId()))
            continue;
        added.append(d->makeUserItem(zul, ContactSearchSection));
        d->watchUser(zul);
    }
    if (!added.isEmpty())
        d->insertResultRows(added, d->localMatches, d->localTitle.data());
    d->updateLocalTitle();
    d->updateNoResultsRow();
}

void ContactListSearchModel::addGlobalSearchResults(const QSet<brevont::domain::UserId>& users)
{
    ContactListSearchModelPrivate::UserItems added;
    // Ids the manager cannot resolve are skipped. QSet has no defined order, so neither do the
    // rows within one batch.
    for (const brevont::domain::UserId id : users) {
        const auto zul = d->zulManager ? sharedZul(d->zulManager->findZul(id)) : nullptr;
        if (!zul)
            continue;
        added.append(d->makeUserItem(zul, DirectorySearchSection));
        d->watchUser(zul);
    }
    if (added.isEmpty())
        return;
    d->insertResultRows(added, d->directoryResults, d->directoryTitle.data());
    d->updateDirectoryTitle();
    d->updateNoResultsRow();
}

void ContactListSearchModel::removeGlobalSearchResults(const QSet<brevont::domain::UserId>& users)
{
    // Collected first, because removing rows while looping over directoryResults would invalidate
    // the loop.
    ContactListSearchModelPrivate::UserItems removed;
    for (const auto& item : d->directoryResults) {
        if (users.contains(item->zul->userId()))
            removed.append(item);
    }
    for (const auto& item : removed) {
        d->removeResultRow(item, d->directoryResults);
        d->updateDirectoryTitle();
        d->updateNoResultsRow();
    }
}

// Existing directory rows stay until removeGlobalSearchResults is called.
void ContactListSearchModel::onDirectorySearchStarted()
{
    d->directoryActive = true;
    d->directoryRunning = true;
    d->loadingRow->hidden = false;
    d->announceRow(d->loadingRow.data(), { HiddenRole });
    d->updateButtonRows();
    d->updateNoResultsRow();
}

void ContactListSearchModel::onDirectorySearchFinished()
{
    // directoryActive stays set, so the buttons remain hidden until the text is cleared. If the
    // text was cleared before the search ended, the no-results row stays hidden as well.
    d->directoryRunning = false;
    d->loadingRow->hidden = true;
    d->announceRow(d->loadingRow.data(), { HiddenRole });
    d->updateNoResultsRow();
}

void ContactListSearchModel::selectUser(brevont::domain::UserId userId)
{
    clearSelection();
    // Stored even when the user has no row yet; makeUserItem reads it when one is created.
    d->selectedUser = userId;
    auto item = d->findIn(d->localMatches, userId);
    if (!item)
        item = d->findIn(d->directoryResults, userId);
    if (!item)
        return;
    item->selected = true;
    d->announceRow(item.data(), { UserSelectedRole });
}

void ContactListSearchModel::clearSelection()
{
    if (!d->selectedUser)
        return;
    const brevont::domain::UserId previous = *d->selectedUser;
    d->selectedUser.reset();
    auto item = d->findIn(d->localMatches, previous);
    if (!item)
        item = d->findIn(d->directoryResults, previous);
    if (!item)
        return;
    item->selected = false;
    d->announceRow(item.data(), { UserSelectedRole });
}

void ContactListSearchModel::setContextMenuShown(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != this || index.row() >= d->rows.size())
        return;
    const auto& row = d->rows.at(index.row());
    // Only user rows are UserModelItem, so this check has to come before the static cast.
    if (row->kind != UserItem)
        return;
    const auto item = row.staticCast<UserModelItem>();
    d->contextMenuItem = item;
    item->contextMenuShown = true;
    d->announceRow(item.data(), { UserContextMenuShownRole });
}

void ContactListSearchModel::clearContextMenuShown()
{
    if (!d->contextMenuItem)
        return;
    // The local copy keeps the item alive after the remembered pointer is reset.
    const auto item = *d->contextMenuItem;
    d->contextMenuItem.reset();
    item->contextMenuShown = false;
    d->announceRow(item.data(), { UserContextMenuShownRole });
}

void ContactListSearchModel::setCompactMode(bool compact)
{
    // A reset makes views discard their state, such as selection, so setting the same mode again
    // does nothing.
    if (d->compact == compact)
        return;
    beginResetModel();
    d->compact = compact;
    endResetModel();
}

// Changes no rows; it makes views read every row again.
void ContactListSearchModel::reset()
{
    beginResetModel();
    endResetModel();
}

} // namespace ui::contact_list
