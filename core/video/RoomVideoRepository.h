#pragma once

#include "core/rooms/Id.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <functional>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::video {

class GridVideoBarModel;
class PresenterVideoModel;
class PrivateVideoBarModel;
class RoomVideoViewerSlot;
class SingleVideoViewersModel;

// Every joined room's video models and which bar is active, and the video operations the room
// window and the video widgets ask for. GUI thread only.
class RoomVideoRepository : public QObject
{
    Q_OBJECT

public:
    enum VideoBarModel
    {
        Grid = 0,
        Private = 1,
    };
    Q_ENUM(VideoBarModel)

    ~RoomVideoRepository() override;

    virtual SingleVideoViewersModel* singleVideoViewersModel() = 0;
    virtual QSharedPointer<GridVideoBarModel> gridVideoBarModel(const rooms::Id& roomId) = 0;
    virtual QSharedPointer<PrivateVideoBarModel> privateVideoBarModel(const rooms::Id& roomId) = 0;
    virtual QSharedPointer<PresenterVideoModel> presenterVideoModel(const rooms::Id& roomId) = 0;
    virtual void setActiveVideoBarModel(const rooms::Id& roomId, VideoBarModel model) = 0;
    virtual bool canAttachSlot(QSharedPointer<RoomVideoViewerSlot> slot) = 0;
    // The caller must not delete the reply: it deletes itself once it has completed.
    virtual duzi::base::Reply<int>* requestFreePlaceCount(const rooms::Id& roomId) = 0;
    virtual void attachSlot(QSharedPointer<RoomVideoViewerSlot> slot) = 0;
    virtual void detachSlot(QSharedPointer<RoomVideoViewerSlot> slot) = 0;
    virtual void startMyBroadcast(const rooms::Id& roomId) = 0;
    virtual void stopMyBroadcast(const rooms::Id& roomId) = 0;
    // Mode 0 opens at once, 1 queued; `source` is where the user asked (49: nobody did).
    virtual void startViewWebcam(const rooms::Id& roomId, int userId, int mode, int source) = 0;
    virtual void stopViewWebcam(const rooms::Id& roomId, int userId) = 0;
    virtual void viewWebcams(const rooms::Id& roomId, const QVector<int>& userIds) = 0;
    virtual void viewAllWebcams(const rooms::Id& roomId) = 0;
    virtual void stopAllWebcams(const rooms::Id& roomId) = 0;
    virtual void showNextVideo(QSharedPointer<RoomVideoViewerSlot> slot) = 0;
    virtual void showUserVideo(QSharedPointer<RoomVideoViewerSlot> slot, const rooms::Id& roomId, int userId) = 0;
    virtual void setMemberOrderFunction(const rooms::Id& roomId, std::function<int(int)> nextUserId) = 0;
    virtual void removeMemberOrderFunction(const rooms::Id& roomId) = 0;

signals:
    void myBroadcastStarted(const core::rooms::Id& roomId);
    void myBroadcastStopped(const core::rooms::Id& roomId);
    void activeVideoBarModelChanged(const core::rooms::Id& roomId,
        core::video::RoomVideoRepository::VideoBarModel oldActiveVideoBarModel,
        core::video::RoomVideoRepository::VideoBarModel newActiveVideoBarModel);
    void videoPublishingPreventedByRoomRestrictionType(const core::rooms::Id& roomId);
    void restrictedActionPrevented();
};

} // namespace core::video
