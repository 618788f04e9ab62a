#pragma once

#include "core/rooms/Id.h"

#include <QSharedPointer>

namespace core::video {
class VideoViewerManager;
} // namespace core::video

namespace core::rooms {

class Manager;
class Session;

// Where the own camera is published, from the video viewer manager and the room manager of the
// service locator. The forms with arguments take both services (either may be null).
bool isPublishingVideo();
bool isPublishingVideoInRoom(Id roomId);
bool isPublishingVideoInJoinedRoom();
QSharedPointer<Session> publishingVideoSession();

bool isPublishingVideo(const video::VideoViewerManager* viewers);
bool isPublishingVideoInRoom(const video::VideoViewerManager* viewers, Id roomId);
bool isPublishingVideoInJoinedRoom(const video::VideoViewerManager* viewers, const Manager* rooms);
QSharedPointer<Session> publishingVideoSession(
    const video::VideoViewerManager* viewers, const Manager* rooms);

} // namespace core::rooms
