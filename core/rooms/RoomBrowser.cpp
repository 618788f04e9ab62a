#include "core/rooms/RoomBrowser.h"

#include "core/rooms/IInfo.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser_p.h"
#include "domain/ServerGateway.h"
#include "domain/gateway/RoomListRecords.h"
#include "domain/rooms/RoomDirectoryGateway.h"
#include "domain/rooms/RoomJoinTokenRepository.h"

#include "core/Core.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "domain/gateway/PrivateRoomRecords.h"

#include <QPointer>

#include <algorithm>

namespace core::rooms {

RoomBrowser::RoomBrowser(std::shared_ptr<brevont::domain::ServerGateway> gateway)
    : d(std::make_unique<RoomBrowserPrivate>())
{
    d->gateway = std::move(gateway);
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
        if (roomInfo(id))
            anyKnown = true;
        // The directory service describes public rooms only, by their table id.
        else if (id.hasTableId() && !id.isPrivate()
            && std::find(unknown.begin(), unknown.end(), id) == unknown.end())
            unknown.push_back(id);
    }
    const auto answer = [this, roomIds, reply](bool asked) {
        QVector<QSharedPointer<IInfo>> infos;
        for (const brevont::domain::RoomId& id : roomIds) {
            if (QSharedPointer<IInfo> info = roomInfo(id))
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
    auto* records = d->directory->roomsByIds(unknown);
    records->subscribe(reply,
        [this, self = QPointer<RoomBrowser>(this), answer, anyKnown, reply](
            duzi::base::Reply<std::vector<brevont::domain::RoomInfoModel>>* r) {
            if (!self) {
                reply->finishLater();
                return;
            }
            for (const brevont::domain::RoomInfoModel& record : r->value())
                applyDirectoryRecord(record);
            answer(!anyKnown);
        });
    return reply;
}

void RoomBrowser::applyDirectoryRecord(const brevont::domain::RoomInfoModel& record)
{
    if (!record.id.hasTableId())
        return;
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
    info->setOnline(record.isOnline);
    info->setLocked(record.isLocked);
    info->setOwnerName(record.ownerNickname);
    info->setOwnerUserId(record.ownerId.value_or(0));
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
    auto* result = new duzi::base::Reply<brevont::domain::RoomId>();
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
