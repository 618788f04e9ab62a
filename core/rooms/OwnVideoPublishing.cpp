/*
 * Tells where the own camera is published by reading the room id of the viewer manager's publisher
 * and, for a joined room, looking up that room's session. The forms without arguments fetch the
 * services from Core at each call and pass them on, so nothing is kept between calls. A missing
 * service or publisher gives false or a null session.
 */
#include "core/rooms/OwnVideoPublishing.h"

#include "core/Core.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/video/VideoViewerManager.h"
#include "core/video/Viewer.h"

namespace core::rooms {

namespace {

video::VideoViewerManager* locatorViewers()
{
    Core* c = Core::instance();
    return c ? c->videoViewerManager() : nullptr;
}

Manager* locatorRooms()
{
    Core* c = Core::instance();
    return c ? c->roomManager() : nullptr;
}

std::shared_ptr<video::Viewer> ownPublisher(const video::VideoViewerManager* viewers)
{
    return viewers ? viewers->publisher() : nullptr;
}

} // namespace

bool isPublishingVideo(const video::VideoViewerManager* viewers)
{
    return ownPublisher(viewers) != nullptr;
}

bool isPublishingVideoInRoom(const video::VideoViewerManager* viewers, Id roomId)
{
    const auto publisher = ownPublisher(viewers);
    return publisher && publisher->roomId() == roomId;
}

bool isPublishingVideoInJoinedRoom(const video::VideoViewerManager* viewers, const Manager* rooms)
{
    return !publishingVideoSession(viewers, rooms).isNull();
}

QSharedPointer<Session> publishingVideoSession(const video::VideoViewerManager* viewers, const Manager* rooms)
{
    // The local shared pointer keeps the publisher alive while its room id is read.
    const auto publisher = ownPublisher(viewers);
    if (!publisher || !rooms)
        return {};
    return rooms->findSession(publisher->roomId());
}

bool isPublishingVideo()
{
    return isPublishingVideo(locatorViewers());
}

bool isPublishingVideoInRoom(Id roomId)
{
    return isPublishingVideoInRoom(locatorViewers(), std::move(roomId));
}

bool isPublishingVideoInJoinedRoom()
{
    return isPublishingVideoInJoinedRoom(locatorViewers(), locatorRooms());
}

QSharedPointer<Session> publishingVideoSession()
{
    return publishingVideoSession(locatorViewers(), locatorRooms());
}

} // namespace core::rooms
