#include "core/rooms/RoomBrowser.h"

#include "core/rooms/IInfo.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser_p.h"
#include "domain/ServerGateway.h"
#include "domain/gateway/RoomListRecords.h"
#include "domain/rooms/RoomDirectoryGateway.h"
#include "domain/rooms/RoomJoinTokenRepository.h"

#include "core/AggregateHelper.h"
#include "core/Core.h"
#include "core/router/Router.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "domain/gateway/PrivateRoomRecords.h"

#include "core/session/SessionState.h"

#include <QDebug>
#include <QPointer>

#include <algorithm>

namespace core::rooms {

namespace {

// The compiled-in chunk size of the directory's look-ups.
constexpr int kDefaultDirectoryChunkSize = 25;

} // namespace

RoomBrowser::RoomBrowser(std::shared_ptr<brevont::domain::ServerGateway> gateway, SessionState* sessionState,
    MyUserInfo* myUserInfo, Router* router)
    : d(std::make_unique<RoomBrowserPrivate>())
{
    d->q = this;
    d->router = router;
    d->adultFilter = std::make_unique<AdultFilter>(sessionState, myUserInfo, router);
    d->restrictedFilter = std::make_unique<RestrictedFilter>(sessionState, myUserInfo);
    d->gateway = std::move(gateway);
    if (sessionState) {
        connect(sessionState, &SessionState::connectionLost, d.get(), [this] {
            d->dropCategoryCache();
            // Kept for the next session, which sends the lists again.
            for (const QSharedPointer<IInfo>& info : qAsConst(d->known)) {
                if (auto* writable = dynamic_cast<Info*>(info.data())) {
                    writable->setLastJoinedTimestamp(QDateTime());
                    writable->setFollowedByMe(false);
                }
            }
        });
        connect(sessionState, &SessionState::loggedOut, d.get(), [this] {
            d->dropCategoryCache();
            // Nothing of this account, least of all its private rooms' join tokens, reaches the next.
            d->known.clear();
            d->favorites.clear();
            d->administered.clear();
            d->listedOnly.clear();
            d->joinTokens.clear();
            if (d->joinTokenRepository)
                d->joinTokenRepository->clear();
        });
        // The service sends the recently visited rooms when asked, after every sign-in.
        connect(sessionState, &SessionState::loggedIn, d.get(), [this] {
            if (d->gateway)
                d->gateway->getRoomsRecentlyVisited();
        });
    }
    if (!d->gateway)
        return;
    connect(d->gateway.get(), &brevont::domain::ServerGateway::roomMentionRecieved, this,
        [this](const std::optional<brevont::domain::RoomId>& roomId, const std::optional<QString>&,
            brevont::domain::UserId senderId, const QString& senderNickName, const QString& text,
            brevont::domain::ServerMessageId messageId) {
            // A mention names the room it came from; without that there is nothing to open.
            if (!roomId || roomId->isEmpty())
                return;
            QSharedPointer<IInfo> info = roomInfo(*roomId);
            if (!info)
                info = QSharedPointer<Info>::create(*roomId);
            emit roomMentionRecieved(info, senderId, senderNickName, text, messageId);
        });
    connect(d->gateway.get(), &brevont::domain::ServerGateway::roomUpdateNotificationLevelDataRecieved, d.get(),
        [this](const brevont::domain::RoomUpdateNotificationLevelData& data) {
            if (data.errorMessage || !data.level) {
                emit roomUpdateNotificationLevelError(data.errorMessage);
                return;
            }
            brevont::domain::RoomId roomId;
            if (data.joinToken) {
                // A confirmation by a token the browser does not hold names no room it knows.
                const int privateId = d->joinTokens.key(*data.joinToken, 0);
                if (privateId == 0 || data.joinToken->isEmpty())
                    return;
                roomId = brevont::domain::RoomId::fromPrivateId(privateId);
            } else if (data.tableId) {
                roomId = brevont::domain::RoomId::fromTableId(*data.tableId);
            } else {
                return;
            }
            sharedRoomInfoWithoutRequest(roomId)->setNotificationLevel(static_cast<int>(*data.level));
        });
    connect(d->gateway.get(), &brevont::domain::ServerGateway::recentlyVisitedRoomsReceived, d.get(),
        [this](const QVector<brevont::domain::RoomInfoModel>& rooms) { onRecentlyVisitedRoomsReceived(rooms); });
    connectOwnRoomLists();
    connect(d->gateway.get(), &brevont::domain::ServerGateway::followedRoomsReceived, this,
        [this](const QVector<brevont::domain::RoomInfoModel>& rooms) {
            d->favorites.clear();
            for (const brevont::domain::RoomInfoModel& room : rooms) {
                d->favorites.append(room.id);
                if (room.id.hasPrivateId() && room.joinToken && !room.joinToken->isEmpty())
                    setJoinToken(room.id.privateId(), *room.joinToken);
            }
            emit favoritesChanged();
        });
}

RoomBrowser::~RoomBrowser() = default;

QSharedPointer<IInfo> RoomBrowser::roomInfo(const brevont::domain::RoomId& roomId)
{
    for (const QSharedPointer<IInfo>& info : qAsConst(d->known)) {
        if (info->id() == roomId)
            return info;
    }
    return {};
}

QSharedPointer<Info> RoomBrowser::sharedRoomInfo(const brevont::domain::RoomId& roomId)
{
    if (QSharedPointer<Info> known = roomInfo(roomId).dynamicCast<Info>())
        return known;
    // Asked while the room is still unknown, so that the directory service is asked; its answer
    // fills the object kept below.
    roomInfos({ roomId });
    auto info = QSharedPointer<Info>::create(roomId);
    addRoomInfo(info);
    return info;
}

RoomBrowser::InfosReply* RoomBrowser::roomInfos(const QVector<brevont::domain::RoomId>& roomIds)
{
    auto* reply = new InfosReply();
    std::vector<brevont::domain::RoomId> unknown;
    bool anyKnown = false;
    for (const brevont::domain::RoomId& id : roomIds) {
        // A room known only from the chat service's short lists is still described by the directory.
        if (roomInfo(id) && !d->listedOnly.contains(id))
            anyKnown = true;
        // The directory service describes public rooms only, by their table id.
        // A table id of 0 names no room: several such ids would share one record.
        else if (id.hasTableId() && id.tableId() != 0 && !id.isPrivate()
            && std::find(unknown.begin(), unknown.end(), id) == unknown.end())
            unknown.push_back(id);
    }
    const auto answer = [this, roomIds, reply](bool asked) {
        QVector<QSharedPointer<IInfo>> infos;
        for (const brevont::domain::RoomId& id : roomIds) {
            // A room the directory did not describe is not answered from the lists' few fields.
            if (QSharedPointer<IInfo> info = roomInfo(id); info && !d->listedOnly.contains(id))
                infos.append(info);
        }
        if (!infos.isEmpty() || !asked)
            reply->setValue(infos);
        reply->finishLater();
    };
    if (unknown.empty() || !d->directory) {
        answer(false);
        return reply;
    }
    // One directory request per chunk of the configured size; a size below 1 would never advance.
    int chunkSize = d->router ? d->router->roomsBrowserPaginatorChunkSize() : kDefaultDirectoryChunkSize;
    if (chunkSize < 1) {
        if (!d->chunkSizeWarned)
            qWarning() << "Room browser chunk size" << chunkSize << "is below 1; asking" << kDefaultDirectoryChunkSize
                       << "rooms a request";
        d->chunkSizeWarned = true;
        chunkSize = kDefaultDirectoryChunkSize;
    }
    using Records = std::vector<brevont::domain::RoomInfoModel>;
    QVector<duzi::base::Reply<Records>*> chunks;
    for (size_t start = 0; start < unknown.size(); start += size_t(chunkSize)) {
        const auto end = unknown.begin() + std::min(unknown.size(), start + size_t(chunkSize));
        chunks.append(d->directory->roomsByIds(std::vector<brevont::domain::RoomId>(unknown.begin() + start, end)));
    }
    const quint64 generation = d->generation;
    QPointer<RoomBrowser> self(this);
    // The helper goes once it has called back; the chunks complete on later turns, never before.
    auto aggregate = std::make_shared<QObject*>(nullptr);
    *aggregate = new core::AggregateHelper<Records>(chunks,
        [this, self, answer, anyKnown, reply, generation, aggregate](std::optional<QVector<Records>> answers) {
            (*aggregate)->deleteLater();
            // Asked before a sign-out: the old account's rooms are not brought back.
            if (!self || generation != d->generation) {
                reply->finishLater();
                return;
            }
            // A failed chunk adds nothing and leaves what was known untouched.
            for (const Records& records : answers.value_or(QVector<Records>())) {
                for (const brevont::domain::RoomInfoModel& record : records)
                    applyDirectoryRecord(record);
            }
            answer(!anyKnown);
        });
    return reply;
}

void RoomBrowser::applyDirectoryRecord(const brevont::domain::RoomInfoModel& record)
{
    if (!record.id.hasTableId())
        return;
    d->listedOnly.removeAll(record.id);
    QSharedPointer<Info> info = roomInfo(record.id).dynamicCast<Info>();
    if (!info) {
        info = QSharedPointer<Info>::create(record.id);
        d->known.append(info);
    }
    info->setName(record.name);
    info->setNameColor(record.nameColor);
    info->setPremium(record.hasNameColor);
    info->setRating(record.rating);
    info->setPayType(record.subscription);
    info->setCategoryId(record.category);
    info->setSubcategoryId(record.subcategory);
    info->setMemberCount(record.memberCount);
    info->setPublisherCount(record.publisherCount);
    info->setFollowerCount(record.followerCount);
    info->setLastActive(record.lastActive);
    info->setAchievement(record.achievementLevel);
    info->setOnline(record.online);
    info->setLocked(record.locked);
    info->setOwnerName(record.ownerNick);
    info->setOwnerUserId(record.ownerUid.value_or(0));
    info->setProfilePictureName(record.profilePictureName.value_or(QString()));
}

void RoomBrowser::addRoomInfo(const QSharedPointer<IInfo>& info)
{
    if (!info)
        return;
    for (QSharedPointer<IInfo>& known : d->known) {
        if (known->id() == info->id()) {
            known = info;
            return;
        }
    }
    d->known.append(info);
}

duzi::base::Reply<brevont::domain::RoomId>* RoomBrowser::resolveJoinToken(const QString& token)
{
    auto* result = d->newResult<brevont::domain::RoomId>();
    auto* core = Core::instance();
    auto* api = core ? core->privateRoomsApi() : nullptr;
    if (token.isEmpty() || !api) {
        result->finishLater();
        return result;
    }
    auto* infos = api->roomInfoList({ token });
    QPointer<RoomBrowser> self(this);
    infos->subscribe(
        result, [self, result, token](duzi::base::Reply<QVector<brevont::domain::rooms::RoomInfo>>* r) {
            for (const auto& info : r->value()) {
                if (info.joinToken == token && info.privateId > 0) {
                    // Later requests about the room go by this token.
                    if (self)
                        self->setJoinToken(info.privateId, token);
                    result->setValue(brevont::domain::RoomId::fromPrivateId(info.privateId));
                    break;
                }
            }
            result->finishLater();
        });
    return result;
}

void RoomBrowser::setDirectoryGateway(std::shared_ptr<brevont::domain::RoomDirectoryGateway> directory)
{
    d->directory = std::move(directory);
}

bool RoomBrowser::updateNotificationLevel(const brevont::domain::RoomId& roomId, int level)
{
    using brevont::domain::RoomNotificationLevel;
    if (!d->gateway || level < static_cast<int>(RoomNotificationLevel::None)
        || level > static_cast<int>(RoomNotificationLevel::All))
        return false;
    const auto value = static_cast<RoomNotificationLevel>(level);
    if (roomId.isPrivate()) {
        const QString token = joinToken(roomId.privateId());
        if (!roomId.hasPrivateId() || token.isEmpty())
            return false;
        d->gateway->groupUpdateNotificationLevelByJoinToken(token, value);
        return true;
    }
    // The service names a public room by its table id.
    if (!roomId.hasTableId())
        return false;
    d->gateway->groupUpdateNotificationLevel(roomId, value);
    return true;
}

int RoomBrowser::notificationLevel(const brevont::domain::RoomId& roomId) const
{
    for (const QSharedPointer<IInfo>& info : d->known) {
        if (info->id() == roomId)
            return info->notificationLevel();
    }
    return 0;
}

void RoomBrowser::setNotificationLevel(const brevont::domain::RoomId& roomId, int level)
{
    if (!roomInfo(roomId)) {
        qWarning() << "No room information to set the notification level of" << roomId;
        return;
    }
    if (!updateNotificationLevel(roomId, level))
        qWarning() << "The notification level of" << roomId << "could not be sent";
}

QSharedPointer<Info> RoomBrowser::sharedRoomInfoWithoutRequest(const brevont::domain::RoomId& roomId)
{
    if (QSharedPointer<Info> known = roomInfo(roomId).dynamicCast<Info>())
        return known;
    auto info = QSharedPointer<Info>::create(roomId);
    addRoomInfo(info);
    return info;
}

bool RoomBrowser::addFavorite(const brevont::domain::RoomId& roomId)
{
    if (!d->gateway)
        return false;
    if (roomId.isPrivate()) {
        const QString token = roomId.hasPrivateId() ? joinToken(roomId.privateId()) : QString();
        if (token.isEmpty())
            return false;
        d->gateway->groupFavoriteAddByJoinToken(token);
        return true;
    }
    d->gateway->groupFavoriteAdd(roomId);
    return true;
}

bool RoomBrowser::removeFavorite(const brevont::domain::RoomId& roomId)
{
    if (!d->gateway)
        return false;
    if (roomId.isPrivate()) {
        const QString token = roomId.hasPrivateId() ? joinToken(roomId.privateId()) : QString();
        if (token.isEmpty())
            return false;
        d->gateway->groupFavoriteRemoveByJoinToken(token);
        return true;
    }
    d->gateway->groupFavoriteRemove(roomId);
    return true;
}

bool RoomBrowser::isFavorite(const brevont::domain::RoomId& roomId) const
{
    return d->favorites.contains(roomId);
}

bool RoomBrowser::isFollowedFavorite(const brevont::domain::RoomId& roomId)
{
    if (!isFavorite(roomId))
        return false;
    const QSharedPointer<IInfo> info = roomInfo(roomId);
    return info && info->isFollowedByMe();
}

QString RoomBrowser::joinToken(int privateId) const
{
    if (d->joinTokenRepository)
        return d->joinTokenRepository->tokenFor(privateId).value_or(QString());
    return d->joinTokens.value(privateId);
}

void RoomBrowser::setJoinToken(int privateId, const QString& token)
{
    // An empty token replaces the old one, so the old one no longer names the room.
    if (d->joinTokenRepository)
        d->joinTokenRepository->setToken(privateId, token);
    else if (token.isEmpty())
        d->joinTokens.remove(privateId);
    else
        d->joinTokens.insert(privateId, token);
}

RoomBrowserPrivate::~RoomBrowserPrivate()
{
    // Answers still waiting fail rather than vanish: their receivers hear on the next turn of the
    // event loop, and each goes after its completion as any answer does.
    const QObjectList waiting = children();
    for (QObject* child : waiting) {
        if (auto* result = dynamic_cast<duzi::base::BaseReply*>(child)) {
            result->setParent(nullptr);
            result->finishLater();
        }
    }
}

QString RoomBrowserPrivate::excludeRating() const
{
    if (restrictedFilter->isEnabled())
        return QStringLiteral("NR");
    if (adultFilter->isEnabled())
        return QStringLiteral("N");
    return QString();
}

void RoomBrowserPrivate::dropCategoryCache()
{
    ++generation;
    categoryCache.clear();
    treeInCache = 0;
}

void RoomBrowserPrivate::updateRoomCount(int categoryId, int subcategoryId, int count)
{
    const auto category = std::find_if(categoryCache.begin(), categoryCache.end(),
        [categoryId](const auto& c) { return c->id == categoryId; });
    if (category == categoryCache.end())
        return;
    const auto& subs = (*category)->subcategories;
    const auto sub
        = std::find_if(subs.begin(), subs.end(), [subcategoryId](const auto& c) { return c->id == subcategoryId; });
    if (sub == subs.end() || (*sub)->roomCount == count)
        return;
    (*sub)->roomCount = count;
    emit q->roomCountChanged(categoryId, subcategoryId, count);
}

duzi::base::Reply<brevont::domain::RoomCategoryTree>* RoomBrowser::categories()
{
    using Tree = brevont::domain::RoomCategoryTree;
    auto* result = d->newResult<Tree>();
    if (!d->categoryCache.empty() || !d->directory) {
        result->setValue(Tree { d->categoryCache });
        result->finishLater();
        return result;
    }
    const quint64 generation = d->generation;
    const quint64 serial = ++d->treeRequestsSent;
    d->directory->categories()->subscribe(this, [this, result, generation, serial](duzi::base::Reply<Tree>* r) {
        Tree answer = r->value();
        if (generation != d->generation) {
            // Asked before a sign-out or a lost connection: handed over, never cached.
            result->setValue(std::move(answer));
        } else {
            // Overlapping requests: an older answer never replaces a newer one.
            if (serial > d->treeInCache) {
                d->categoryCache = std::move(answer.categories);
                d->treeInCache = d->categoryCache.empty() ? 0 : serial;
            }
            result->setValue(Tree { d->categoryCache });
        }
        result->finishLater();
    });
    return result;
}

duzi::base::Reply<brevont::domain::RoomCategoryTree::Category>* RoomBrowser::category(int categoryId)
{
    using Category = brevont::domain::RoomCategoryTree::Category;
    auto* result = d->newResult<Category>();
    categories()->subscribe(this, [this, result, categoryId](duzi::base::Reply<brevont::domain::RoomCategoryTree>* r) {
        // The cache, or the tree itself when the answer was not cached.
        const auto& tree = d->categoryCache.empty() ? r->value().categories : d->categoryCache;
        const auto found = std::find_if(
            tree.begin(), tree.end(), [categoryId](const auto& c) { return c->id == categoryId; });
        if (found != tree.end()) {
            result->setValue(**found);
        } else {
            qWarning() << "Category" << categoryId << " does not exist.";
            result->setValue(Category());
        }
        result->finishLater();
    });
    return result;
}

duzi::base::Reply<brevont::domain::RoomCategoryTree::Category>* RoomBrowser::subcategory(
    int categoryId, int subcategoryId)
{
    using Category = brevont::domain::RoomCategoryTree::Category;
    auto* result = d->newResult<Category>();
    category(categoryId)->subscribe(this, [result, categoryId, subcategoryId](duzi::base::Reply<Category>* r) {
        const Category parent = r->value();
        const auto found = std::find_if(parent.subcategories.begin(), parent.subcategories.end(),
            [subcategoryId](const auto& c) { return c->id == subcategoryId; });
        if (found != parent.subcategories.end()) {
            result->setValue(**found);
        } else {
            qWarning() << "Subcategory (" << categoryId << " " << subcategoryId << ") does not exist.";
            result->setValue(Category());
        }
        result->finishLater();
    });
    return result;
}

void RoomBrowser::refreshRoomCounts(int categoryId)
{
    if (!d->directory)
        return;
    const quint64 generation = d->generation;
    d->directory->category(categoryId)->subscribe(d.get(),
        [this, categoryId, generation](duzi::base::Reply<brevont::domain::RoomDirectoryGateway::Categories>* r) {
            if (generation != d->generation)
                return;
            for (const auto& sub : r->value()) {
                if (sub)
                    d->updateRoomCount(categoryId, sub->id, sub->roomCount);
            }
        });
}

RoomBrowser::RoomIdsReply* RoomBrowser::searchRooms(const QString& term, int sortOrder, bool hideEmptyRooms)
{
    if (!d->directory) {
        auto* result = new RoomIdsReply();
        result->finishLater();
        return result;
    }
    return d->directory->searchRooms(term, sortOrder, d->excludeRating(), !hideEmptyRooms);
}

RoomBrowser::RoomIdsReply* RoomBrowser::subcategoryRooms(
    int categoryId, int subcategoryId, int sortOrder, bool hideEmptyRooms)
{
    if (!d->directory) {
        auto* result = new RoomIdsReply();
        result->finishLater();
        return result;
    }
    return d->directory->subcategoryRooms(
        categoryId, subcategoryId, sortOrder, d->excludeRating(), !hideEmptyRooms);
}

void RoomBrowser::onRecentlyVisitedRoomsReceived(const QVector<brevont::domain::RoomInfoModel>& rooms)
{
    for (const brevont::domain::RoomInfoModel& room : rooms) {
        if (room.id.isEmpty() && !room.id.isTransientPrivate())
            continue;
        QSharedPointer<Info> info = roomInfo(room.id).dynamicCast<Info>();
        const bool created = !info;
        if (created) {
            info = QSharedPointer<Info>::create(room.id);
            addRoomInfo(info);
        }
        if (room.id.isPrivate()) {
            if (created) {
                if (room.id.hasPrivateId() && room.joinToken && !room.joinToken->isEmpty())
                    setJoinToken(room.id.privateId(), *room.joinToken);
                info->setName(room.name);
            }
            info->setOnline(true);
            info->setOwnerName(room.ownerNick);
            info->setOwnerUserId(room.ownerUid.value_or(0));
        } else {
            info->setName(room.name);
            info->setRating(room.rating);
        }
        info->setLastJoinedTimestamp(room.lastVisited);
    }
    emit recentlyVisitedChanged();
}

QVector<QSharedPointer<IInfo>> RoomBrowser::recentlyVisitedRooms() const
{
    QVector<QSharedPointer<IInfo>> visited;
    for (const QSharedPointer<IInfo>& info : d->known) {
        if (info->lastJoinedTimestamp().isValid())
            visited.append(info);
    }
    std::stable_sort(visited.begin(), visited.end(), [](const auto& a, const auto& b) {
        return a->lastJoinedTimestamp() > b->lastJoinedTimestamp();
    });
    return visited;
}

void RoomBrowser::clearRecentlyVisited()
{
    if (d->gateway)
        d->gateway->clearGroupsRecentlyVisited();
    for (const QSharedPointer<IInfo>& info : qAsConst(d->known)) {
        if (auto* writable = dynamic_cast<Info*>(info.data()))
            writable->setLastJoinedTimestamp(QDateTime());
    }
    emit recentlyVisitedChanged();
}

IFilter* RoomBrowser::adultFilter() const
{
    return d->adultFilter.get();
}

IFilter* RoomBrowser::restrictedFilter() const
{
    return d->restrictedFilter.get();
}

void RoomBrowser::setJoinTokenRepository(std::shared_ptr<brevont::domain::RoomJoinTokenRepository> tokens)
{
    if (tokens) {
        for (auto it = d->joinTokens.cbegin(); it != d->joinTokens.cend(); ++it)
            tokens->setToken(it.key(), it.value());
        d->joinTokens.clear();
    }
    d->joinTokenRepository = std::move(tokens);
}

std::shared_ptr<brevont::domain::RoomJoinTokenRepository> RoomBrowser::joinTokenRepository() const
{
    return d->joinTokenRepository;
}

} // namespace core::rooms
