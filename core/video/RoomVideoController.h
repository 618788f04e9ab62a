#pragma once

#include <QObject>

#include <memory>

namespace brevont::domain {
class ServerGateway;
class SettingsRepository;
} // namespace brevont::domain

namespace brevont::domain::analytics {
class Analytics;
} // namespace brevont::domain::analytics

namespace core {
class MyUserInfo;
} // namespace core

namespace core::managers {
class ZulManager;
} // namespace core::managers

namespace core::rooms {
class Manager;
} // namespace core::rooms

namespace core::video {

class RoomVideoControllerPrivate;
class RoomVideoRepository;
class VideoViewerManager;

// Owns the room video repository and one room video logic per joined room.
class RoomVideoController : public QObject
{
    Q_OBJECT

public:
    RoomVideoController(VideoViewerManager* viewers, rooms::Manager* rooms,
        std::shared_ptr<brevont::domain::SettingsRepository> settings,
        std::shared_ptr<brevont::domain::ServerGateway> gateway, std::shared_ptr<MyUserInfo> ownUser,
        managers::ZulManager* contacts, std::shared_ptr<brevont::domain::analytics::Analytics> analytics);
    ~RoomVideoController() override;

    std::shared_ptr<RoomVideoRepository> repository() const;

private:
    RoomVideoControllerPrivate* d;
};

} // namespace core::video
