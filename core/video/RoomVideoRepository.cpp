#include "core/video/RoomVideoRepository.h"

#include "core/video/VideoViewerManager.h"
#include "domain/ServerGateway.h"

#include <QDebug>
#include <QPointer>

#include <optional>

namespace core::video {

class RoomVideoRepositoryPrivate
{
public:
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    QPointer<VideoViewerManager> viewers;
    std::function<int()> ownUserId;
    std::function<bool(const rooms::Id&)> webcamRestricted;
    // The room the service confirmed the own broadcast in.
    std::optional<rooms::Id> broadcastRoom;
};

RoomVideoRepository::RoomVideoRepository(std::shared_ptr<brevont::domain::ServerGateway> gateway,
    VideoViewerManager* viewers, std::function<int()> ownUserId,
    std::function<bool(const rooms::Id&)> webcamRestricted)
    : d(std::make_unique<RoomVideoRepositoryPrivate>())
{
    d->gateway = std::move(gateway);
    d->viewers = viewers;
    d->ownUserId = std::move(ownUserId);
    d->webcamRestricted = std::move(webcamRestricted);
    if (!d->gateway)
        return;
    connect(d->gateway.get(), &brevont::domain::ServerGateway::videoPublishingStarted, this,
        [this](const brevont::domain::RoomId& roomId, brevont::domain::UserId userId) {
            if (!d->ownUserId || userId != d->ownUserId())
                return;
            // A start elsewhere ends the broadcast in the earlier room.
            if (d->broadcastRoom && !(*d->broadcastRoom == roomId))
                emit myBroadcastStopped(*d->broadcastRoom);
            d->broadcastRoom = roomId;
            if (d->viewers)
                d->viewers->startPublishing(roomId);
            emit myBroadcastStarted(roomId);
        });
    connect(d->gateway.get(), &brevont::domain::ServerGateway::videoPublishingStopped, this, [this] {
        if (!d->broadcastRoom)
            return;
        const rooms::Id roomId = *d->broadcastRoom;
        d->broadcastRoom.reset();
        if (d->viewers)
            d->viewers->stopPublishing();
        emit myBroadcastStopped(roomId);
    });
}

RoomVideoRepository::~RoomVideoRepository() = default;

void RoomVideoRepository::startMyBroadcast(const rooms::Id& roomId)
{
    if (d->webcamRestricted && d->webcamRestricted(roomId)) {
        qDebug().noquote() << "[RoomVideo] camera not allowed in the room";
        emit videoPublishingPreventedByRoomRestrictionType(roomId);
        return;
    }
    if (d->gateway)
        d->gateway->startVideoPublishing(roomId);
}

void RoomVideoRepository::stopMyBroadcast(const rooms::Id& roomId)
{
    if (d->gateway)
        d->gateway->videoStopPublishToGroup(roomId);
}

} // namespace core::video
