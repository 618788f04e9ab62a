/*
 * Keeps four groups of rooms behind one flat row numbering, where a row belongs to a group only by
 * counting the rows of the groups before it. The setters store the full lists as given, and the
 * private class derives the shown rows from them by splitting, filtering and ordering, so a filter
 * change needs no new input. Room signals come back through the items' connections: most changes
 * repaint one row, while an online change queues a rebuild of a filtered group. Row counts depend
 * on the minimized flag and the item vectors, so both may change only between the matching begin
 * and end calls while the rows are visible.
 */
#include "ui/rooms/models/MyRoomsModel.h"

#include "core/Core.h"
#include "core/session/MyUserInfo.h"
#include "domain/ProfilePictureRepositories.h"
#include "ui/rooms/models/ModelItem.h"

#include <QTimer>

#include <algorithm>
#include <array>

namespace ui::rooms::models {

namespace {

// Sizes the group array, which is indexed by MyRoomsGroupType, so a new group type needs a higher
// count here.
constexpr int kMyRoomsGroupCount = 4;

bool isKnownGroupType(int type)
{
    return type >= Owned && type <= RecentlyVisited;
}

// Compares pointers, not room contents: a change inside the same object arrives through its
// signals and needs no new rows. Vectors that share their data are equal at once, without the
// walk.
bool sameInfoObjects(const MyRoomsModel::Infos& a, const MyRoomsModel::Infos& b)
{
    if (a.isSharedWith(b))
        return true;
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

MyRoomsModel::Infos roomsFilteredBy(const MyRoomsModel::Infos& rooms, int state)
{
    MyRoomsModel::Infos kept;
    for (const auto& info : rooms) {
        if (state == All || (state == Public && !info->isPrivate()) || (state == Private && info->isPrivate()))
            kept.append(info);
    }
    return kept;
}

// Public rooms first, then private ones, each keeping the given order.
MyRoomsModel::Infos publicBeforePrivate(const MyRoomsModel::Infos& rooms)
{
    MyRoomsModel::Infos ordered;
    for (const auto& info : rooms) {
        if (!info->isPrivate())
            ordered.append(info);
    }
    for (const auto& info : rooms) {
        if (info->isPrivate())
            ordered.append(info);
    }
    return ordered;
}

// Dereferences the entries, so the list must hold no null info. std::sort is not stable: rooms
// that compare equal may change places.
void sortMyRooms(MyRoomsModel::Infos& rooms)
{
    std::sort(rooms.begin(), rooms.end(),
        [](const auto& a, const auto& b) { return MyRoomsModel::compareRooms(*a, *b); });
}

} // namespace

// One header and its rooms. Minimizing hides the rooms from the row count but keeps their items,
// so opening the group again needs no rebuild.
class MyRoomsGroup
{
public:
    // The header always counts: 3 rooms make 4 rows, or 1 row when minimized.
    int rowCount() const { return minimized ? 1 : rooms.size() + 1; }

    int type = Owned;
    int filterState = All;
    QSharedPointer<ModelItem> header;
    QVector<QSharedPointer<ModelItem>> rooms;
    bool minimized = false;
    // An online change asked for a rebuild on the next turn.
    bool rebuildPending = false;
};

// A QObject so that it can be the context of connections and timers; they end with it, and it ends
// with the model.
class MyRoomsModelPrivate : public QObject
{
public:
    void applyAdministeredRooms();
    void applyFollowedRooms();
    void applyRecentlyVisitedRooms();
    void setGroupRooms(int type, const MyRoomsModel::Infos& rooms);
    void setRooms(MyRoomsGroup& group, const MyRoomsModel::Infos& rooms);
    void onRoomChanged(MyRoomsGroup& group, const core::rooms::Id& roomId);
    void scheduleRebuild(int type);
    void headerChanged(int type);

    std::array<MyRoomsGroup, kMyRoomsGroupCount> groups;
    // The list as it was given, kept for the setter's comparison; the three lists after it are
    // derived from it and refilled together.
    MyRoomsModel::Infos administered;
    MyRoomsModel::Infos ownPublicRooms;
    MyRoomsModel::Infos ownPrivateRooms;
    MyRoomsModel::Infos adminRooms;
    // Unfiltered, like recentlyVisited below, so that a wider filter can bring rooms back.
    MyRoomsModel::Infos followed;
    MyRoomsModel::Infos recentlyVisited;
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> pictures;
    MyRoomsModel* q = nullptr;
};

MyRoomsModel::MyRoomsModel(
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> pictures, QObject* parent)
    : QAbstractItemModel(parent)
    , d(std::make_unique<MyRoomsModelPrivate>())
{
    d->q = this;
    d->pictures = std::move(pictures);
    for (int type = 0; type < kMyRoomsGroupCount; ++type) {
        d->groups[type].type = type;
        // ModelItem's header types follow the group order but start at 2: Followed (2) becomes
        // FollowedHeader (4).
        d->groups[type].header = QSharedPointer<ModelItem>::create(type + 2, nullptr);
    }
    if (d->pictures) {
        // The repository is shared and may outlive the model; using the private object as context
        // cuts the connection in time.
        connect(d->pictures.get(), &brevont::domain::RoomProfilePictureRepository::profilePictureChanged, d.get(),
            [this](const brevont::domain::RoomId& roomId) {
                // The same room can be in several groups, for example followed and recently
                // visited, so each group looks for it.
                for (MyRoomsGroup& group : d->groups)
                    d->onRoomChanged(group, roomId);
            });
    }
}

MyRoomsModel::~MyRoomsModel() = default;

void MyRoomsModel::setAdministeredRooms(const Infos& rooms)
{
    if (sameInfoObjects(rooms, d->administered))
        return;
    d->administered = rooms;
    d->applyAdministeredRooms();
}

void MyRoomsModel::setFollowedRooms(const Infos& rooms)
{
    if (sameInfoObjects(rooms, d->followed))
        return;
    d->followed = rooms;
    d->applyFollowedRooms();
}

void MyRoomsModel::setRecentlyVisitedRooms(const Infos& rooms)
{
    if (sameInfoObjects(rooms, d->recentlyVisited))
        return;
    d->recentlyVisited = rooms;
    d->applyRecentlyVisitedRooms();
}

MyRoomsModel::Infos MyRoomsModel::administeredRooms() const
{
    return d->administered;
}

MyRoomsModel::Infos MyRoomsModel::followedRooms() const
{
    return d->followed;
}

MyRoomsModel::Infos MyRoomsModel::recentlyVisitedRooms() const
{
    return d->recentlyVisited;
}

// Owned and Administered have no filter and are left alone. The new state is applied to the stored
// full list, not to the rows now shown.
void MyRoomsModel::setFilterState(int groupType, int filterState)
{
    if (groupType != Followed && groupType != RecentlyVisited)
        return;
    d->groups[groupType].filterState = filterState;
    refreshGroup(groupType);
}

// The flag flips between the begin and end calls because rowCount() reads it: before begin the
// view must still see the old count, after end the new one. With the header at row 4 and 3 rooms,
// rows 5 to 7 go or come. An empty group has one row either way, so only its header is reported.
void MyRoomsModel::setGroupMinimized(int groupType, bool minimized)
{
    if (!isKnownGroupType(groupType))
        return;
    MyRoomsGroup& group = d->groups[groupType];
    if (group.minimized == minimized)
        return;
    const int row = groupRow(groupType);
    const int count = group.rooms.size();
    if (count > 0) {
        if (minimized) {
            beginRemoveRows(QModelIndex(), row + 1, row + count);
            group.minimized = true;
            endRemoveRows();
        } else {
            beginInsertRows(QModelIndex(), row + 1, row + count);
            group.minimized = false;
            endInsertRows();
        }
    } else {
        group.minimized = minimized;
    }
    d->headerChanged(groupType);
}

// The header's row, found by adding up the groups before it. With 2 rooms in Owned (3 rows) and
// Administered minimized (1 row), the Followed header is at row 4. An unknown type gives 0, which
// is also the Owned header's row, so callers check the type first.
int MyRoomsModel::groupRow(int groupType) const
{
    if (!isKnownGroupType(groupType))
        return 0;
    int row = 0;
    for (int type = 0; type < groupType; ++type)
        row += d->groups[type].rowCount();
    return row;
}

void MyRoomsModel::refreshGroup(int groupType)
{
    if (groupType == Followed)
        d->applyFollowedRooms();
    else if (groupType == RecentlyVisited)
        d->applyRecentlyVisitedRooms();
}

// Public rooms come first; then the higher owner subscription, the higher achievement, the larger
// member count and last the name decide, each only when the ones before are equal. A public room
// with 2 members thus precedes a private one with 500. Equal rooms give false both ways, as
// std::sort requires.
bool MyRoomsModel::compareRooms(const core::rooms::IInfo& a, const core::rooms::IInfo& b)
{
    if (a.isPrivate() != b.isPrivate())
        return !a.isPrivate();
    if (a.ownerSubscription() != b.ownerSubscription())
        return a.ownerSubscription() > b.ownerSubscription();
    if (a.achievement() != b.achievement())
        return a.achievement() > b.achievement();
    if (a.memberCount() != b.memberCount())
        return a.memberCount() > b.memberCount();
    return QString::compare(a.name(), b.name(), Qt::CaseSensitive) < 0;
}

QModelIndex MyRoomsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || column != 0 || row >= rowCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex MyRoomsModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int MyRoomsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the root has rows.
    if (parent.isValid())
        return 0;
    int rows = 0;
    for (const MyRoomsGroup& group : d->groups)
        rows += group.rowCount();
    return rows;
}

int MyRoomsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant MyRoomsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Concerns the whole list, so a valid index on any row gets the same answer.
    if (role == NoOwnPublicRoomRole)
        return d->ownPublicRooms.isEmpty();
    // Walks the groups with first as the current header's row. If Owned takes 3 rows and
    // Administered 1, row 4 moves first to 3 and then to 4, which makes it the Followed header.
    int first = 0;
    for (const MyRoomsGroup& group : d->groups) {
        const int rows = group.rowCount();
        if (index.row() >= first + rows) {
            first += rows;
            continue;
        }
        if (index.row() == first) {
            switch (role) {
            case IsOwnedGroupRole:
                return group.type == Owned;
            case HasFilterRole:
                return group.type == Followed || group.type == RecentlyVisited;
            case CanClearAllRole:
                return group.type == RecentlyVisited && !group.rooms.isEmpty();
            case ShowEmptyItemRole:
                return group.rooms.isEmpty() && !group.minimized;
            case FilterStateRole:
                return group.filterState;
            case IsMinimizedRole:
                return group.minimized;
            default:
                return group.header->data(role);
            }
        }
        // The extra 1 skips the header: row 6 under a header at row 4 is room 1.
        const int position = index.row() - first - 1;
        if (position >= group.rooms.size())
            return QVariant();
        return group.rooms.at(position)->data(role);
    }
    return QVariant();
}

// Splits the given rooms by owner and refills both groups. The user's own rooms keep the given
// order with public ones in front; rooms of other owners are sorted. The uid is read on each call,
// so the split follows the user known at that time.
void MyRoomsModelPrivate::applyAdministeredRooms()
{
    adminRooms.clear();
    ownPublicRooms.clear();
    ownPrivateRooms.clear();
    auto* core = core::Core::instance();
    const int myUid = core && core->myUserInfo() ? core->myUserInfo()->uid() : 0;
    for (const auto& info : qAsConst(administered)) {
        if (info->ownerUserId() == myUid)
            (info->isPrivate() ? ownPrivateRooms : ownPublicRooms).append(info);
        else
            adminRooms.append(info);
    }
    sortMyRooms(adminRooms);
    setGroupRooms(Owned, ownPublicRooms + ownPrivateRooms);
    setGroupRooms(Administered, adminRooms);
}

void MyRoomsModelPrivate::applyFollowedRooms()
{
    // Cleared first, so a rebuild already queued finds nothing left to do.
    groups[Followed].rebuildPending = false;
    MyRoomsModel::Infos rooms = roomsFilteredBy(followed, groups[Followed].filterState);
    sortMyRooms(rooms);
    setGroupRooms(Followed, rooms);
}

// Unlike the followed rooms these are not sorted by compareRooms: apart from public before
// private, the order of the given list stays.
void MyRoomsModelPrivate::applyRecentlyVisitedRooms()
{
    groups[RecentlyVisited].rebuildPending = false;
    setGroupRooms(RecentlyVisited,
        publicBeforePrivate(roomsFilteredBy(recentlyVisited, groups[RecentlyVisited].filterState)));
}

// Replaces all of a group's rooms as a removal followed by an insertion. The row is worked out
// once, which holds for both steps because the groups above do not change in between.
void MyRoomsModelPrivate::setGroupRooms(int type, const MyRoomsModel::Infos& rooms)
{
    MyRoomsGroup& group = groups[type];
    const int row = q->groupRow(type);
    // Hidden rooms have no rows, so they are swapped without begin and end calls; reporting rows
    // here would contradict rowCount(), which stays at 1.
    if (group.minimized) {
        setRooms(group, rooms);
        return;
    }
    if (!group.rooms.isEmpty()) {
        q->beginRemoveRows(QModelIndex(), row + 1, row + group.rooms.size());
        setRooms(group, {});
        q->endRemoveRows();
        // Some header roles, such as the empty item and clear all, depend on whether the group has
        // rooms.
        headerChanged(type);
    }
    if (!rooms.isEmpty()) {
        q->beginInsertRows(QModelIndex(), row + 1, row + rooms.size());
        setRooms(group, rooms);
        q->endInsertRows();
        headerChanged(type);
    }
}

void MyRoomsModelPrivate::setRooms(MyRoomsGroup& group, const MyRoomsModel::Infos& rooms)
{
    // Drops the old items, and with them their connections, because each connection below has its
    // item as context. The infos themselves may live on elsewhere.
    group.rooms.clear();
    static const auto changeSignals = {
        &core::rooms::IInfo::nameChanged,
        &core::rooms::IInfo::memberCountChanged,
        &core::rooms::IInfo::publisherCountChanged,
        &core::rooms::IInfo::followerCountChanged,
        &core::rooms::IInfo::achievementChanged,
        &core::rooms::IInfo::lastActiveChanged,
        &core::rooms::IInfo::unreadCountChanged,
        &core::rooms::IInfo::hasMentionsChanged,
        &core::rooms::IInfo::followedByMeChanged,
        &core::rooms::IInfo::lockedChanged,
    };
    const int type = group.type;
    for (const auto& info : rooms) {
        auto item = QSharedPointer<ModelItem>::create(ModelItem::Room, info);
        group.rooms.append(item);
        const core::rooms::Id id = info->id();
        // Captures the type and id by value and looks the row up when the signal comes, since rows
        // shift as other groups grow, shrink or are minimized.
        for (auto signal : changeSignals)
            QObject::connect(info.data(), signal, item.data(), [this, type, id] { onRoomChanged(groups[type], id); });
        QObject::connect(info.data(), &core::rooms::IInfo::onlineChanged, item.data(),
            [this, type] { scheduleRebuild(type); });
    }
}

// Repaints the room's row if the group has one. The row is the header's row plus 1 plus the
// position, so position 2 under a header at row 4 is row 7. A minimized group has no room rows to
// report.
void MyRoomsModelPrivate::onRoomChanged(MyRoomsGroup& group, const core::rooms::Id& roomId)
{
    if (group.minimized)
        return;
    for (int i = 0; i < group.rooms.size(); ++i) {
        if (group.rooms.at(i)->info()->id() == roomId) {
            const QModelIndex changed = q->index(q->groupRow(group.type) + 1 + i, 0);
            emit q->dataChanged(changed, changed);
            return;
        }
    }
}

// An online flip rebuilds the group once on the next turn rather than inside the emission, whose
// sender's item the rebuild would drop.
void MyRoomsModelPrivate::scheduleRebuild(int type)
{
    if (type != Followed && type != RecentlyVisited)
        return;
    // Several rooms going online or offline in one turn share a single rebuild.
    if (groups[type].rebuildPending)
        return;
    groups[type].rebuildPending = true;
    QTimer::singleShot(0, this, [this, type] {
        // The flag is down again if a setter or filter change rebuilt the group in the meantime.
        if (groups[type].rebuildPending)
            q->refreshGroup(type);
    });
}

void MyRoomsModelPrivate::headerChanged(int type)
{
    const QModelIndex header = q->index(q->groupRow(type), 0);
    emit q->dataChanged(header, header);
}

} // namespace ui::rooms::models
