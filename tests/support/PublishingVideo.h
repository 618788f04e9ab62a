#pragma once

// The own camera's road for room-window tests: a video viewer manager that publishes through the
// given server gateway with one camera listed, and the room video repository over it. Rooms are
// handed to the repository with follow().

#include "core/rooms/Session.h"
#include "core/video/DeviceManager.h"
#include "core/video/RoomVideoRepositoryImpl.h"
#include "core/video/VideoViewerManager.h"
#include "domain/ServerGateway.h"
#include "support/RecordingMediaGateway.h"

#include <memory>

namespace testsupport {

class PublishingVideo
{
public:
    PublishingVideo(std::shared_ptr<brevont::domain::ServerGateway> gateway, int ownUid)
    {
        emit media->videoDeviceListReceived({ { 0, QStringLiteral("Sim Camera A") } });
        core::video::VideoViewerManager::Services services;
        services.devices = &cameras;
        services.gateway = gateway;
        services.media = media;
        services.ownUserId = [ownUid] { return ownUid; };
        viewers = std::make_shared<core::video::VideoViewerManager>(std::move(services));
        repository = std::make_shared<core::video::RoomVideoRepositoryImpl>(
            viewers.get(), nullptr, nullptr, std::move(gateway), nullptr);
    }

    void follow(const QSharedPointer<core::rooms::Session>& session) { repository->onRoomJoined(session); }

    // The engine's commands stay in their own log.
    std::shared_ptr<RecordingMediaGateway> media = std::make_shared<RecordingMediaGateway>();
    core::video::DeviceManager cameras { nullptr, nullptr, nullptr, media };
    std::shared_ptr<core::video::VideoViewerManager> viewers;
    std::shared_ptr<core::video::RoomVideoRepositoryImpl> repository;
};

} // namespace testsupport
