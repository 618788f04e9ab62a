/*
 * Lists the rooms of a subcategory or a search, fetching their details chunk by chunk as the view
 * scrolls. loadCategory() and search() ask the room browser for ids, setRoomIds() puts them into a
 * new paginator, and fetchNextChunk() and onChunkLoaded() turn each chunk into rows. Replies may
 * arrive late, so three marks tell old from current: listGeneration for id lists, the paginator's
 * address for chunks and rowsGeneration for the rows remembered per room. Info changes find their
 * rows through hashes keyed by the info's address, which therefore must be kept in step with
 * items.
 */
#include "ui/rooms/models/RoomsModel.h"
#include "ui/rooms/models/RoomsModel_p.h"

#include "core/Core.h"
#include "core/rooms/IFilter.h"
#include "core/rooms/RoomBrowser.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/analytics/Analytics.h"

#include <QTimer>

namespace ui::rooms::models {

RoomsModel::RoomsModel(std::shared_ptr<brevont::domain::RoomProfilePictureRepository> pictures, QObject* parent)
    : QAbstractItemModel(parent)
    , d(std::make_unique<RoomsModelPrivate>())
{
    d->q = this;
    d->pictures = std::move(pictures);
    auto* core = core::Core::instance();
    d->roomBrowser = core ? core->roomBrowser() : nullptr;
    // The private object is the context, so a repository that outlives the model no longer calls
    // into it.
    if (d->pictures)
        connect(d->pictures.get(), &brevont::domain::RoomProfilePictureRepository::profilePictureChanged, d.get(),
            [this](const brevont::domain::RoomId& roomId) { d->onInfoChanged(roomId); });
}

RoomsModel::~RoomsModel() = default;

// Remembers the category and drops the search term, so that reload() repeats this request and not
// an earlier search. The old rows stay until the new ids arrive.
void RoomsModel::loadCategory(int categoryId, int subcategoryId)
{
    emit loadingStarted();
    d->categoryId = categoryId;
    d->subcategoryId = subcategoryId;
    d->searchTerm.clear();
    // The reply compares its own copy of this number with the latest one. If list 5 is asked for
    // before list 4 has answered, the answer to 4 is ignored.
    const quint64 generation = ++d->listGeneration;
    if (!d->roomBrowser)
        return;
    d->roomBrowser
        ->subcategoryRooms(categoryId, subcategoryId, static_cast<int>(d->sortCriteria), d->filterEmptyRooms)
        ->subscribe(d.get(), [this, generation](core::rooms::RoomBrowser::RoomIdsReply* reply) {
            // A list asked for before the latest one is not shown over it.
            if (generation == d->listGeneration)
                d->setRoomIds(reply->value());
        });
}

// The counterpart of loadCategory(): it forgets the category and shares the same generation
// counter, so a search also outdates a pending category request and the other way round.
void RoomsModel::search(const QString& term, int analyticsSource)
{
    emit loadingStarted();
    d->searchTerm = term;
    d->categoryId.reset();
    d->subcategoryId.reset();
    const quint64 generation = ++d->listGeneration;
    if (!d->roomBrowser)
        return;
    d->roomBrowser->searchRooms(term, static_cast<int>(d->sortCriteria), d->filterEmptyRooms)
        ->subscribe(d.get(), [this, generation, term, analyticsSource](core::rooms::RoomBrowser::RoomIdsReply* reply) {
            // An outdated search is neither shown nor reported to analytics.
            if (generation != d->listGeneration)
                return;
            const std::vector<brevont::domain::RoomId> ids = reply->value();
            d->setRoomIds(ids);
            // reload() searches with this source, so a new sort order or filter does not count as
            // another search by the user.
            if (analyticsSource == kUnreportedSearchSource)
                return;
            auto* core = core::Core::instance();
            if (const auto analytics = core ? core->analytics() : nullptr)
                analytics->roomSearchCompleted(analyticsSource, term, int(ids.size()));
        });
}

// Repeats the latest request with the current sort order and filter. Before the first request
// there is neither a term nor a category, and nothing happens.
void RoomsModel::reload()
{
    if (!d->searchTerm.isEmpty())
        search(d->searchTerm, kUnreportedSearchSource);
    else if (d->categoryId && d->subcategoryId)
        loadCategory(*d->categoryId, *d->subcategoryId);
}

void RoomsModel::setSortCriteria(brevont::domain::RoomSortCriteria criteria)
{
    d->sortCriteria = criteria;
    reload();
}

void RoomsModel::setFilterEmptyRoomsEnabled(bool enabled)
{
    d->filterEmptyRooms = enabled;
    reload();
}

QModelIndex RoomsModel::index(int row, int column, const QModelIndex& parent) const
{
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex RoomsModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int RoomsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the root has rows.
    return parent.isValid() ? 0 : d->items.size();
}

int RoomsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant RoomsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= d->items.size())
        return QVariant();
    return d->items.at(index.row())->data(role);
}

// Stays true while a chunk is loading; fetchNextChunk() is what turns the extra requests away.
bool RoomsModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && d->paginator && d->paginator->hasMore();
}

void RoomsModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        d->fetchNextChunk();
}

// One reset, not the removal of every row: a view drops its few live rows at once instead of
// walking a list of thousands that is about to go.
void RoomsModelPrivate::clear()
{
    if (!items.isEmpty()) {
        q->beginResetModel();
        items.clear();
        // The rows of the old list: a new list number makes them stale without walking them.
        ++rowsGeneration;
        laterRowsOfInfo.clear();
        q->endResetModel();
    }
    // The object lives until the event loop deletes it, so a chunk reply may still reach it. The
    // pointer changes at once, which lets onChunkLoaded() recognize such a reply as old.
    if (paginator) {
        paginator->deleteLater();
        paginator = nullptr;
    }
}

void RoomsModelPrivate::setRoomIds(const std::vector<brevont::domain::RoomId>& ids)
{
    clear();
    // No ids counts as an error for the listener, after the end of loading has been reported. No
    // paginator is made, so canFetchMore() stays false.
    if (ids.empty()) {
        emit q->loadingFinished();
        emit q->loadError();
        return;
    }
    paginator = new Paginator(this);
    paginator->setRoomIds(ids);
    fetchNextChunk();
}

// Starts at most one request at a time: while a chunk is loading, further calls return here. The
// position moves only when the reply has come.
void RoomsModelPrivate::fetchNextChunk()
{
    if (!paginator || paginator->isLoading() || !paginator->hasMore() || !roomBrowser)
        return;
    // Set before the loading row is inserted, since a view may answer the insertion with
    // fetchMore(), which would otherwise request the same chunk twice.
    paginator->setLoading(true);
    appendLoadingItem();
    const std::vector<brevont::domain::RoomId> chunk = paginator->nextChunk();
    // Serves as the receiver of the reply and as proof of which list it was meant for.
    Paginator* requester = paginator;
    roomBrowser->roomInfos(QVector<brevont::domain::RoomId>(chunk.begin(), chunk.end()))
        ->subscribe(requester, [this, requester](core::rooms::RoomBrowser::InfosReply* reply) {
            onChunkLoaded(requester, reply->hasValue(), reply->value());
        });
}

void RoomsModelPrivate::onChunkLoaded(
    Paginator* requester, bool hasValue, const QVector<QSharedPointer<core::rooms::IInfo>>& infos)
{
    if (requester != paginator)
        return;
    // The loading row goes first, so the new rooms take its place and the count below does not
    // include it. With 25 rooms shown, before is 25; if it is still 25 after a good reply, the
    // filters let nothing through.
    removeLastItem();
    const int before = items.size();
    if (hasValue) {
        appendInfos(infos);
        paginator->advance();
    } else {
        // The position stays: the next request asks for the same chunk.
        emit q->loadingFinished();
        emit q->loadError();
    }
    if (!paginator)
        return;
    paginator->setLoading(false);
    // A chunk whose rooms were all filtered out adds nothing a view could scroll to: ask for the
    // next one without waiting for a scroll that cannot come.
    if (hasValue && items.size() == before && paginator->hasMore())
        QTimer::singleShot(0, paginator, [this] { fetchNextChunk(); });
}

void RoomsModelPrivate::appendLoadingItem()
{
    const int row = items.size();
    q->beginInsertRows(QModelIndex(), row, row);
    items.append(QSharedPointer<ModelItem>::create(ModelItem::LoadingIndicator, nullptr));
    q->endInsertRows();
}

// Removes the last row and forgets it in the row hashes. The loading row has no info and so
// nothing to forget.
void RoomsModelPrivate::removeLastItem()
{
    if (items.isEmpty())
        return;
    const int row = items.size() - 1;
    q->beginRemoveRows(QModelIndex(), row, row);
    if (const auto info = items.last()->info()) {
        const auto known = rowsOfInfo.find(info.data());
        // The entry is outdated rather than removed, because watch() takes its presence as the
        // sign that the info is already connected; without it the next listing would connect the
        // signals a second time.
        if (known != rowsOfInfo.end() && known->generation == rowsGeneration && known->firstRow == row)
            known->generation = 0;
        else
            laterRowsOfInfo.remove(info.data(), row);
    }
    items.removeLast();
    q->endRemoveRows();
}

// Adds the rooms that both filters accept, skipping null infos. They are collected first because
// beginInsertRows() needs the exact range: 10 kept rooms after 25 rows become rows 25 to 34. An
// error is reported for an empty reply, not for one whose rooms were all filtered out.
void RoomsModelPrivate::appendInfos(const QVector<QSharedPointer<core::rooms::IInfo>>& infos)
{
    QVector<QSharedPointer<core::rooms::IInfo>> kept;
    for (const QSharedPointer<core::rooms::IInfo>& info : infos) {
        if (!info)
            continue;
        const int rating = info->rating();
        if (roomBrowser->adultFilter()->accepts(info->categoryId(), info->subcategoryId(), rating)
            && roomBrowser->restrictedFilter()->accepts(info->categoryId(), info->subcategoryId(), rating))
            kept.append(info);
    }
    if (!kept.isEmpty()) {
        const int first = items.size();
        q->beginInsertRows(QModelIndex(), first, first + kept.size() - 1);
        for (const auto& info : qAsConst(kept))
            appendItem(info);
        q->endInsertRows();
    }
    emit q->loadingFinished();
    if (infos.isEmpty())
        emit q->loadError();
}

void RoomsModelPrivate::appendItem(const QSharedPointer<core::rooms::IInfo>& info)
{
    const int row = items.size();
    items.append(QSharedPointer<ModelItem>::create(ModelItem::Room, info));
    // Must come before the lookup below: operator[] creates a missing entry, and watch() would
    // then take the info for connected and skip it.
    watch(info.data());
    InfoRows& rows = rowsOfInfo[info.data()];
    // The first row in this list goes into the entry itself, repeats go into the second hash. A
    // room at rows 3 and 40 has firstRow 3 and one later row, 40. An entry from an older list is
    // simply overwritten.
    if (rows.generation == rowsGeneration)
        laterRowsOfInfo.insert(info.data(), row);
    else
        rows = InfoRows { rowsGeneration, row };
}

// Once per room information for the model's life, not per listed row: a new list then drops its
// rows without undoing any connection, and a change finds its rows through the hash.
void RoomsModelPrivate::watch(core::rooms::IInfo* info)
{
    if (rowsOfInfo.contains(info))
        return;
    rowsOfInfo.insert(info, InfoRows());
    const auto changed = [this, info] { onInfoChanged(info); };
    using I = core::rooms::IInfo;
    // The signals share one handler, as a change repaints the whole row whichever value it was.
    for (auto signal : { &I::nameChanged, &I::memberCountChanged, &I::publisherCountChanged, &I::followerCountChanged,
             &I::achievementChanged, &I::lastActiveChanged, &I::unreadCountChanged, &I::hasMentionsChanged,
             &I::onlineChanged, &I::followedByMeChanged, &I::lockedChanged })
        QObject::connect(info, signal, this, changed);
    // The address may come back for another room.
    QObject::connect(info, &QObject::destroyed, this, [this, info] {
        rowsOfInfo.remove(info);
        laterRowsOfInfo.remove(info);
    });
}

// Every row of the room: the directory may list a room twice.
void RoomsModelPrivate::onInfoChanged(core::rooms::IInfo* info)
{
    const auto known = rowsOfInfo.constFind(info);
    // The info is still connected, but the current list does not show it, so its remembered row
    // would point at another room.
    if (known == rowsOfInfo.constEnd() || known->generation != rowsGeneration)
        return;
    // The rows are copied out before anything is emitted, because a slot may change the list and
    // with it the hashes being read.
    QVector<int> rows { known->firstRow };
    for (auto later = laterRowsOfInfo.constFind(info); later != laterRowsOfInfo.constEnd() && later.key() == info; ++later)
        rows << later.value();
    for (int row : qAsConst(rows)) {
        const QModelIndex index = q->index(row, 0);
        // Skips a row that is gone by now because an earlier dataChanged led to a shorter list.
        if (index.isValid())
            emit q->dataChanged(index, index, {});
    }
}

// Used for picture changes, which bring an id and not an info. The hashes are keyed by address, so
// this one walks the rows and does not stop at the first match, since a room may be listed twice.
void RoomsModelPrivate::onInfoChanged(const brevont::domain::RoomId& roomId)
{
    for (int row = 0; row < items.size(); ++row) {
        const auto info = items.at(row)->info();
        // The loading row has no info to compare.
        if (!info || !(info->id() == roomId))
            continue;
        const QModelIndex index = q->index(row, 0);
        if (index.isValid())
            emit q->dataChanged(index, index, {});
    }
}

} // namespace ui::rooms::models
