/*
 * Gives access to room video through an abstract interface, with its state kept in a private
 * object that this class points to. Callers name a room by id for models, broadcasts and webcam
 * viewing, and pass slots to attach, detach or switch what they show. The methods that are not
 * overrides take in session, presenter and own broadcast changes, and are called through the
 * concrete class.
 */
#pragma once

#include "core/video/RoomVideoRepository.h"

#include <memory>
#include <optional>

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

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace core::video {

// Only named here, so its fields can change without recompiling the files that include this
// header.
class RoomVideoRepositoryImplPrivate;
class VideoViewerManager;

class RoomVideoRepositoryImpl : public RoomVideoRepository
{
    Q_OBJECT

public:
    // The raw viewers pointer does not keep the manager alive, while each shared pointer keeps its
    // service alive for as long as a copy is held.
    RoomVideoRepositoryImpl(VideoViewerManager* viewers, std::shared_ptr<MyUserInfo> ownUser,
        std::shared_ptr<brevont::domain::SettingsRepository> settings,
        std::shared_ptr<brevont::domain::ServerGateway> gateway,
        std::shared_ptr<brevont::domain::analytics::Analytics> analytics);
    ~RoomVideoRepositoryImpl() override;

    // Takes no room id because this model holds slots from all rooms, unlike the three models
    // below.
    SingleVideoViewersModel* singleVideoViewersModel() override;
    QSharedPointer<GridVideoBarModel> gridVideoBarModel(const rooms::Id& roomId) override;
    QSharedPointer<PrivateVideoBarModel> privateVideoBarModel(const rooms::Id& roomId) override;
    QSharedPointer<PresenterVideoModel> presenterVideoModel(const rooms::Id& roomId) override;
    void setActiveVideoBarModel(const rooms::Id& roomId, VideoBarModel model) override;
    bool canAttachSlot(QSharedPointer<RoomVideoViewerSlot> slot) override;
    duzi::base::Reply<int>* requestFreePlaceCount(const rooms::Id& roomId) override;
    void attachSlot(QSharedPointer<RoomVideoViewerSlot> slot) override;
    void detachSlot(QSharedPointer<RoomVideoViewerSlot> slot) override;
    void startMyBroadcast(const rooms::Id& roomId) override;
    void stopMyBroadcast(const rooms::Id& roomId) override;
    void startViewWebcam(const rooms::Id& roomId, int userId, int mode, int source) override;
    void stopViewWebcam(const rooms::Id& roomId, int userId) override;
    void viewWebcams(const rooms::Id& roomId, const QVector<int>& userIds) override;
    void viewAllWebcams(const rooms::Id& roomId) override;
    void stopAllWebcams(const rooms::Id& roomId) override;
    void showNextVideo(QSharedPointer<RoomVideoViewerSlot> slot) override;
    void showUserVideo(QSharedPointer<RoomVideoViewerSlot> slot, const rooms::Id& roomId, int userId) override;
    void setMemberOrderFunction(const rooms::Id& roomId, std::function<int(int)> nextUserId) override;
    void removeMemberOrderFunction(const rooms::Id& roomId) override;

    void onRoomJoined(const QSharedPointer<rooms::Session>& session);
    void onRoomExited(const rooms::Id& roomId);
    // An empty optional differs from every user id, so no id has to be reserved for a room without
    // a presenter.
    void setPresenter(const rooms::Id& roomId, std::optional<int> presenterId);
    void resetMyBroadcast();

private:
    friend class RoomVideoRepositoryImplPrivate;
    RoomVideoRepositoryImplPrivate* d;
};

} // namespace core::video
