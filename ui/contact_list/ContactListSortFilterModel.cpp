/*
 * Presents a flat source model filtered and sorted through two integer arrays that mirror each
 * other, toSource and toProxy, kept up to date from the source's signals. Source rows, shown or
 * hidden, have an order key in a pool, and lessThan compares those keys, so a key has to be read
 * before its row is sorted or searched for. Inserted, removed and changed rows go through
 * insertRun, removeRun and refreshRow, which announce their own steps to the views. A reset builds
 * the arrays anew, while a layout change of the source carries the kept rows over. The public
 * methods translate indexes by looking into the arrays.
 */
#include "ui/contact_list/ContactListSortFilterModel.h"
#include "ui/contact_list/ContactListSortFilterModel_p.h"

#include "domain/session/SessionEnums.h"
#include "ui/contact_list/ContactListItems.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>

namespace ui::contact_list {

namespace {

// The status may arrive as the enum or as a plain number; both end up as the same kind of int for
// the key.
int statusOf(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<brevont::domain::UserOnlineStatus>())
        return static_cast<int>(value.value<brevont::domain::UserOnlineStatus>());
    return value.toInt();
}

// Statuses 1, 2 and 3 come in that order and every other value shares the last rank, so 0 and 7
// tie.
int statusRank(int status)
{
    switch (status) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return 3;
    }
}

// The roles the order is made of; a change naming none of them leaves a row where it is.
bool touchesOrder(const QVector<int>& roles)
{
    static const int orderRoles[] = { ItemTypeRole, UserSectionRole, UserLastConversationTimeRole,
        UserOnlineStatusRole, UserStatusTimeRole, UserNicknameRole };
    // Qt sends an empty role list when any role may have changed.
    if (roles.isEmpty())
        return true;
    return std::any_of(std::begin(orderRoles), std::end(orderRoles),
        [&roles](int role) { return roles.contains(role); });
}

} // namespace

bool ContactListSortFilterModelPrivate::accepts(int sourceRow) const
{
    // A row that answers nothing for its hidden flag is hidden too.
    return source->index(sourceRow, 0).data(HiddenRole).toString().contains(QLatin1String("false"));
}

// Reads just the roles its section is ordered by; the other fields keep their defaults. Both the
// status fields and the nickname are read for the online section, so a key does not depend on the
// sort criterion.
ContactListSortKey ContactListSortFilterModelPrivate::keyOf(int sourceRow) const
{
    ContactListSortKey key;
    const QModelIndex index = source->index(sourceRow, 0);
    if (itemTypeOf(index.data(ItemTypeRole)) != UserItem)
        return key;
    key.user = true;
    key.section = userSectionOf(index.data(UserSectionRole));
    switch (key.section) {
    case RecentSection:
        key.lastConversation = index.data(UserLastConversationTimeRole).toDateTime();
        break;
    case OnlineSection:
        key.status = statusOf(index.data(UserOnlineStatusRole));
        key.statusTime = index.data(UserStatusTimeRole).toDateTime();
        key.nickname = index.data(UserNicknameRole).toString();
        break;
    default:
        key.nickname = index.data(UserNicknameRole).toString();
        break;
    }
    return key;
}

// Two user rows of one section are compared by key, any other pair by source position. This is a
// consistent order only while the source keeps the user rows of a section together: with user b, a
// title and user a of the same section at rows 0, 1 and 2, b would precede the title, the title a,
// and a again b.
bool ContactListSortFilterModelPrivate::lessThan(int leftSourceRow, int rightSourceRow) const
{
    const ContactListSortKey& left = keyAt(leftSourceRow);
    const ContactListSortKey& right = keyAt(rightSourceRow);
    const bool sourceOrder = leftSourceRow < rightSourceRow;
    if (!left.user || !right.user || left.section != right.section)
        return sourceOrder;
    // The latest conversation comes first, hence the swapped sides.
    if (left.section == RecentSection)
        return right.lastConversation < left.lastConversation;
    if (left.section == OnlineSection && sortCriteria == 0) {
        // Time counts only between two rows of status 1, the latest first. Two rows of status 2
        // have equal ranks, so neither sorts before the other and they count as equal.
        if (left.status != 1 || right.status != 1)
            return statusRank(left.status) < statusRank(right.status);
        return right.statusTime < left.statusTime;
    }
    return QString::compare(left.nickname, right.nickname, Qt::CaseInsensitive) < 0;
}

// A binary search for the end of the equal rows, which needs toSource sorted and the row's key
// already read. Placing c among a, c, c, e tries positions 1, 2 and 3 and returns 3. With no rows
// shown it returns 0.
int ContactListSortFilterModelPrivate::insertPosition(int sourceRow) const
{
    int low = 0;
    int high = toSource.size() - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (lessThan(sourceRow, toSource.at(middle)))
            high = middle - 1;
        else
            low = middle + 1;
    }
    return low;
}

// Slot numbers start out equal to row numbers and drift apart later as rows come and go.
void ContactListSortFilterModelPrivate::readKeys()
{
    const int rows = source ? source->rowCount() : 0;
    keyPool.clear();
    keyPool.reserve(rows);
    freeKeySlots.clear();
    keySlots.resize(rows);
    for (int row = 0; row < rows; ++row) {
        keySlots[row] = row;
        keyPool.push_back(keyOf(row));
    }
}

// Freed slots are used again before the pool grows. Growing can move the keys in memory, so a
// reference from keyAt must not be held across this call.
int ContactListSortFilterModelPrivate::takeKeySlot()
{
    if (!freeKeySlots.isEmpty())
        return freeKeySlots.takeLast();
    keyPool.emplace_back();
    return int(keyPool.size()) - 1;
}

// Announces nothing itself: callers wrap it in a model reset or a layout change. The keys come
// first because the sort compares them.
void ContactListSortFilterModelPrivate::rebuild()
{
    readKeys();
    toSource.clear();
    const int rows = source ? source->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        if (accepts(row))
            toSource.append(row);
    }
    // Rows that compare as equal keep their source order.
    std::stable_sort(toSource.begin(), toSource.end(), [this](int a, int b) { return lessThan(a, b); });
    renumber();
}

// Derives toProxy from toSource. With three source rows and toSource 2, 0 the result is 1, -1, 0:
// source row 1 is hidden.
void ContactListSortFilterModelPrivate::renumber()
{
    toProxy.fill(-1, source ? source->rowCount() : 0);
    for (int row = 0; row < toSource.size(); ++row)
        toProxy[toSource.at(row)] = row;
}

// Expects at least one source row, already in display order and not yet shown. Hidden rows hold
// -1, which is below any proxy row, so the shift passes them by.
void ContactListSortFilterModelPrivate::insertRun(int proxyRow, const QVector<int>& sourceRows)
{
    const int count = sourceRows.size();
    q->beginInsertRows({}, proxyRow, proxyRow + count - 1);
    for (int& row : toProxy)
        row += row >= proxyRow ? count : 0;
    toSource.insert(proxyRow, count, 0);
    for (int i = 0; i < count; ++i) {
        toSource[proxyRow + i] = sourceRows.at(i);
        toProxy[sourceRows.at(i)] = proxyRow + i;
    }
    q->endInsertRows();
}

// The leaving rows are set to -1 before the shift, so the shift touches just the rows behind them.
// Taking 2 rows out at 1 turns proxy row 3 into 1.
void ContactListSortFilterModelPrivate::removeRun(int proxyRow, int count)
{
    q->beginRemoveRows({}, proxyRow, proxyRow + count - 1);
    for (int i = proxyRow; i < proxyRow + count; ++i)
        toProxy[toSource.at(i)] = -1;
    toSource.remove(proxyRow, count);
    for (int& row : toProxy)
        row -= row >= proxyRow + count ? count : 0;
    q->endRemoveRows();
}

// Brings one row up to date after a change; its key must be current by now. A row that comes or
// goes is finished at once, since insertPosition has already given it the right place.
void ContactListSortFilterModelPrivate::refreshRow(int sourceRow, bool filterMayChange, bool orderMayChange)
{
    const int shownAt = toProxy.at(sourceRow);
    if (filterMayChange) {
        const bool accepted = accepts(sourceRow);
        if (shownAt >= 0 && !accepted) {
            removeRun(shownAt, 1);
            return;
        }
        if (shownAt < 0 && accepted) {
            insertRun(insertPosition(sourceRow), { sourceRow });
            return;
        }
    }
    if (shownAt < 0 || !orderMayChange)
        return;
    const int last = toSource.size() - 1;
    // Comparing with the two neighbours is enough to see that a row can stay, which spares the
    // search in the common case.
    const bool inOrder = (shownAt == 0 || !lessThan(sourceRow, toSource.at(shownAt - 1)))
        && (shownAt == last || !lessThan(toSource.at(shownAt + 1), sourceRow));
    if (inOrder)
        return;
    // Its place among the other rows.
    toSource.removeAt(shownAt);
    const int to = insertPosition(sourceRow);
    // Goes back to its old place for now, because beginMoveRows must be called while the model
    // still shows the order before the move.
    toSource.insert(shownAt, sourceRow);
    // The same place when its neighbours are themselves out of order (their change still to come).
    if (to == shownAt || !q->beginMoveRows({}, shownAt, shownAt, {}, to > shownAt ? to + 1 : to))
        return;
    toSource.removeAt(shownAt);
    toSource.insert(to, sourceRow);
    // Rows outside the span between the two places keep their numbers.
    for (int row = std::min(shownAt, to); row <= std::max(shownAt, to); ++row)
        toProxy[toSource.at(row)] = row;
    q->endMoveRows();
}

// First renumbers for the new source rows, which start as hidden, then reads their keys and shows
// the accepted ones.
void ContactListSortFilterModelPrivate::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int count = last - first + 1;
    for (int& row : toSource)
        row += row >= first ? count : 0;
    toProxy.insert(first, count, -1);
    keySlots.insert(first, count, -1);
    QVector<int> added;
    for (int row = first; row <= last; ++row) {
        keySlots[row] = takeKeySlot();
        keyPool[keySlots.at(row)] = keyOf(row);
        if (accepts(row))
            added.append(row);
    }
    std::stable_sort(added.begin(), added.end(), [this](int a, int b) { return lessThan(a, b); });
    QVector<int> positions;
    positions.reserve(added.size());
    // All positions are counted against the rows shown before this insertion. As added is sorted,
    // they never decrease.
    for (const int row : added)
        positions.append(insertPosition(row));
    // Runs that go to one place come in as one insertion, the lowest place last so the others hold.
    int end = added.size();
    // With A and D shown, new rows B, C and E get positions 1, 1 and 2. E goes in at 2 first, then
    // B and C together at 1, giving A, B, C, D, E.
    while (end > 0) {
        int begin = end - 1;
        while (begin > 0 && positions.at(begin - 1) == positions.at(end - 1))
            --begin;
        insertRun(positions.at(begin), added.mid(begin, end - begin));
        end = begin;
    }
}

// Takes the rows out while the source still has them, so indexes of the leaving rows can still be
// mapped. Source numbering and keys stay as they are until onRowsRemoved.
void ContactListSortFilterModelPrivate::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    QVector<int> shown;
    for (int row = first; row <= last; ++row) {
        if (toProxy.at(row) >= 0)
            shown.append(toProxy.at(row));
    }
    std::sort(shown.begin(), shown.end());
    int end = shown.size();
    // Neighbouring proxy rows leave as one run, from the end so that lower numbers stay valid: 1,
    // 2 and 5 go as 5, then 1 to 2.
    while (end > 0) {
        int begin = end - 1;
        while (begin > 0 && shown.at(begin - 1) == shown.at(begin) - 1)
            --begin;
        removeRun(shown.at(begin), end - begin);
        end = begin;
    }
}

// The leaving rows are no longer in toSource here, so what remains is to close the gap in the
// source numbering and give their slots back. Emptying the keys releases their strings and times.
void ContactListSortFilterModelPrivate::onRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int count = last - first + 1;
    toProxy.remove(first, count);
    for (int row = first; row <= last; ++row) {
        keyPool[keySlots.at(row)] = {};
        freeKeySlots.append(keySlots.at(row));
    }
    keySlots.remove(first, count);
    for (int& row : toSource)
        row -= row > last ? count : 0;
}

void ContactListSortFilterModelPrivate::onDataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (!topLeft.isValid() || topLeft.parent().isValid())
        return;
    const bool filterMayChange = roles.isEmpty() || roles.contains(HiddenRole);
    const bool orderMayChange = touchesOrder(roles);
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        // Hidden rows get their keys refreshed too, so they are ready when shown. Reading one key
        // at a time leaves later rows of the range with the keys they were placed by until their
        // turn.
        if (orderMayChange)
            keyPool[keySlots.at(row)] = keyOf(row);
        const bool wasShown = toProxy.at(row) >= 0;
        refreshRow(row, filterMayChange, orderMayChange);
        // Looked up again because refreshRow may have moved the row.
        const int shownAt = toProxy.at(row);
        // A row that just came or went was announced as such.
        if (wasShown && shownAt >= 0) {
            // Sent row by row, since neighbours in the source can stand far apart in the proxy.
            emit q->dataChanged(
                q->index(shownAt, topLeft.column()), q->index(shownAt, bottomRight.column()), roles);
        }
    }
}

// The signal goes out before the persistent indexes are collected, so those that listeners create
// in answer to it are included. They are held as persistent source indexes, which the source
// itself keeps pointing at the right rows during its change.
void ContactListSortFilterModelPrivate::onLayoutAboutToBeChanged(bool followRows)
{
    emit q->layoutAboutToBeChanged();
    heldProxyIndexes = q->persistentIndexList();
    heldSourceIndexes.clear();
    for (const QModelIndex& index : heldProxyIndexes)
        heldSourceIndexes.append(q->mapToSource(index));
    heldRows.clear();
    if (!followRows || !source)
        return;
    const int rows = source->rowCount();
    heldRows.reserve(rows);
    for (int row = 0; row < rows; ++row)
        heldRows.append(QPersistentModelIndex(source->index(row, 0)));
}

// Kept rows are neither filtered again nor given new keys; changes to their data have to come
// through dataChanged. If row 1 of three leaves, rows 0 and 2 become 0 and 1, and a toSource of 2,
// 1, 0 becomes 1, 0.
void ContactListSortFilterModelPrivate::followHeldRows()
{
    // Where each row went: the rows kept keep their keys and their order among themselves, so rows
    // that compare as equal stay as they were, and a layout change that only drops rows (many leaving
    // at once) needs no sort.
    const int rows = source ? source->rowCount() : 0;
    QVector<int> newRowOf(heldRows.size(), -1);
    QVector<int> newKeySlots(rows, -1);
    for (int row = 0; row < heldRows.size(); ++row) {
        const QPersistentModelIndex& held = heldRows.at(row);
        const int to = held.isValid() && held.row() < rows ? held.row() : -1;
        // Each new row takes over one key slot at most. A row that is gone, or whose target is
        // already claimed, gives its slot back.
        if (to >= 0 && newKeySlots.at(to) < 0) {
            newRowOf[row] = to;
            newKeySlots[to] = keySlots.at(row);
        } else {
            keyPool[keySlots.at(row)] = {};
            freeKeySlots.append(keySlots.at(row));
        }
    }
    heldRows.clear();
    keySlots = std::move(newKeySlots);
    QVector<int> newToSource;
    newToSource.reserve(toSource.size());
    for (const int row : qAsConst(toSource)) {
        if (newRowOf.at(row) >= 0)
            newToSource.append(newRowOf.at(row));
    }
    toSource = std::move(newToSource);
    const auto less = [this](int a, int b) { return lessThan(a, b); };
    // Titles and other rows without a user are ordered by source position, so a source that moved
    // its rows can leave this order broken even though no key changed.
    if (!std::is_sorted(toSource.begin(), toSource.end(), less))
        std::stable_sort(toSource.begin(), toSource.end(), less);
    // Rows no index followed are read as new.
    for (int row = 0; row < rows; ++row) {
        if (keySlots.at(row) >= 0)
            continue;
        keySlots[row] = takeKeySlot();
        keyPool[keySlots.at(row)] = keyOf(row);
        if (accepts(row))
            toSource.insert(insertPosition(row), row);
    }
    renumber();
}

// Nothing held means a change of criterion or an empty source, and both are built anew. The arrays
// must be finished before the persistent indexes are mapped back; an index whose row is gone or
// hidden becomes invalid.
void ContactListSortFilterModelPrivate::onLayoutChanged()
{
    if (heldRows.isEmpty())
        rebuild();
    else
        followHeldRows();
    for (int i = 0; i < heldProxyIndexes.size(); ++i)
        q->changePersistentIndex(heldProxyIndexes.at(i), q->mapFromSource(heldSourceIndexes.at(i)));
    heldProxyIndexes.clear();
    heldSourceIndexes.clear();
    emit q->layoutChanged();
}

// Drops the connections to the former source first, so a call with source set to null just
// disconnects.
void ContactListSortFilterModelPrivate::connectSource()
{
    for (const auto& connection : sourceConnections)
        disconnect(connection);
    sourceConnections.clear();
    if (!source)
        return;
    using M = QAbstractItemModel;
    const auto beginReset = [this] { q->beginResetModel(); };
    const auto endReset = [this] {
        // Must be done before endResetModel, as views read the model again on that signal.
        rebuild();
        q->endResetModel();
    };
    sourceConnections = {
        connect(source, &M::rowsInserted, this, &ContactListSortFilterModelPrivate::onRowsInserted),
        connect(source, &M::rowsAboutToBeRemoved, this,
            &ContactListSortFilterModelPrivate::onRowsAboutToBeRemoved),
        connect(source, &M::rowsRemoved, this, &ContactListSortFilterModelPrivate::onRowsRemoved),
        connect(source, &M::dataChanged, this, &ContactListSortFilterModelPrivate::onDataChanged),
        connect(source, &M::layoutAboutToBeChanged, this, [this] { onLayoutAboutToBeChanged(true); }),
        connect(source, &M::layoutChanged, this, [this] { onLayoutChanged(); }),
        // Rows moved in the source change no membership; their order is the proxy's anyway.
        connect(source, &M::rowsAboutToBeMoved, this, [this] { onLayoutAboutToBeChanged(true); }),
        connect(source, &M::rowsMoved, this, [this] { onLayoutChanged(); }),
        connect(source, &M::modelAboutToBeReset, this, beginReset),
        connect(source, &M::modelReset, this, endReset),
        connect(source, &M::columnsAboutToBeInserted, this, beginReset),
        connect(source, &M::columnsInserted, this, endReset),
        connect(source, &M::columnsAboutToBeRemoved, this, beginReset),
        connect(source, &M::columnsRemoved, this, endReset),
        connect(source, &QObject::destroyed, this,
            [this] {
                q->beginResetModel();
                // The row count comes from toSource, so the arrays are emptied together with the
                // pointer.
                source = nullptr;
                toSource.clear();
                toProxy.clear();
                keySlots.clear();
                keyPool.clear();
                freeKeySlots.clear();
                q->endResetModel();
            }),
    };
}

ContactListSortFilterModel::ContactListSortFilterModel(QObject* parent)
    : QAbstractProxyModel(parent)
    , d(std::make_unique<ContactListSortFilterModelPrivate>(this))
{
    registerContactListMetaTypes();
}

ContactListSortFilterModel::~ContactListSortFilterModel() = default;

// The old source is disconnected before the new one is set, so none of its signals reach the
// arrays meanwhile. A null source leaves an empty model.
void ContactListSortFilterModel::setSourceModel(QAbstractItemModel* source)
{
    beginResetModel();
    d->source = nullptr;
    d->connectSource();
    QAbstractProxyModel::setSourceModel(source);
    d->source = source;
    d->connectSource();
    d->rebuild();
    endResetModel();
}

QModelIndex ContactListSortFilterModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= d->toSource.size() || column < 0 || column >= columnCount())
        return {};
    // The model is flat, so row and column identify a cell and no internal pointer is needed.
    return createIndex(row, column);
}

QModelIndex ContactListSortFilterModel::parent(const QModelIndex&) const
{
    return {};
}

QModelIndex ContactListSortFilterModel::sibling(int row, int column, const QModelIndex&) const
{
    return index(row, column);
}

int ContactListSortFilterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : d->toSource.size();
}

int ContactListSortFilterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !d->source ? 0 : d->source->columnCount();
}

bool ContactListSortFilterModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && rowCount() > 0 && columnCount() > 0;
}

QModelIndex ContactListSortFilterModel::mapToSource(const QModelIndex& proxyIndex) const
{
    // An index kept from before a removal may lie past the end, so its row is checked before the
    // lookup.
    if (!d->source || !proxyIndex.isValid() || proxyIndex.model() != this
        || proxyIndex.row() >= d->toSource.size())
        return {};
    return d->source->index(d->toSource.at(proxyIndex.row()), proxyIndex.column());
}

QModelIndex ContactListSortFilterModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!d->source || !sourceIndex.isValid() || sourceIndex.model() != d->source
        || sourceIndex.parent().isValid() || sourceIndex.row() >= d->toProxy.size())
        return {};
    const int row = d->toProxy.at(sourceIndex.row());
    // A hidden source row has no counterpart here and gives an invalid index.
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

int ContactListSortFilterModel::sortCriteria() const
{
    return d->sortCriteria;
}

void ContactListSortFilterModel::setSortCriteria(int criteria)
{
    if (d->sortCriteria == criteria)
        return;
    d->sortCriteria = criteria;
    // With d as the context, Qt drops the call if the model is destroyed first. Passing false
    // leaves no held rows, so onLayoutChanged sorts anew by the criterion set last.
    QTimer::singleShot(0, d.get(), [this] {
        d->onLayoutAboutToBeChanged(false);
        d->onLayoutChanged();
    });
}

} // namespace ui::contact_list
