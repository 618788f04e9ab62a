#pragma once

#include "core/rooms/Id.h"

#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>
#include <optional>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace core::video {

class PresenterVideoModel;

class RoomVideoRepositoryPrivate;
class VideoViewerManager;

// The own camera's broadcast into rooms: asked of the service, confirmed by it, and kept in the
// video viewer manager. This form keeps only the own broadcast; the video core adds the members'.
class RoomVideoRepository : public QObject
{
    Q_OBJECT

public:
    // `webcamRestricted` tells whether a room forbids the members' cameras (its restriction flags).
    RoomVideoRepository(std::shared_ptr<brevont::domain::ServerGateway> gateway, VideoViewerManager* viewers,
        std::function<int()> ownUserId, std::function<bool(const rooms::Id&)> webcamRestricted);
    ~RoomVideoRepository() override;

    void startMyBroadcast(const rooms::Id& roomId);
    void stopMyBroadcast(const rooms::Id& roomId);

    // The room's presenter model, made with the room's entry.
    QSharedPointer<PresenterVideoModel> presenterVideoModel(const rooms::Id& roomId);
    // The room's presenter (re)applied: the presenter's camera goes to the presenter model.
    void setPresenter(const rooms::Id& roomId, std::optional<int> presenterId);
    // A joined room gets its entry and follows its presenter; an exited one loses it.
    void onRoomJoined(const QSharedPointer<rooms::Session>& session);
    void onRoomExited(const rooms::Id& roomId);

signals:
    void myBroadcastStarted(const core::rooms::Id& roomId);
    void myBroadcastStopped(const core::rooms::Id& roomId);
    void videoPublishingPreventedByRoomRestrictionType(const core::rooms::Id& roomId);

private:
    std::unique_ptr<RoomVideoRepositoryPrivate> d;
};

} // namespace core::video
