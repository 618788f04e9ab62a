/*
 * Follows the room manager's join and exit signals and keeps the video side of each room in step
 * with them. A join first makes the room known to the shared repository and then adds a logic that
 * drives that repository; an exit undoes the two in reverse. The logics share ownership of the
 * repository, so the order of release matters in the destructor too.
 */
#include "core/video/RoomVideoController.h"

#include "core/rooms/Manager.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/video/RoomVideoLogic.h"
#include "core/video/RoomVideoRepositoryImpl.h"

#include <algorithm>
#include <vector>

namespace core::video {

class RoomVideoControllerPrivate : public QObject
{
public:
    struct RoomLogic
    {
        rooms::Id roomId;
        std::unique_ptr<RoomVideoLogic> logic;
        // The id grows after the join (the group id comes with the answer): also matched as it is now.
        QWeakPointer<rooms::Session> session;

        bool isFor(const rooms::Id& id) const
        {
            if (roomId == id)
                return true;
            const QSharedPointer<rooms::Session> s = session.toStrongRef();
            return s && s->info() && s->info()->id() == id;
        }
    };

    void onRoomJoined(const rooms::Id& roomId)
    {
        // The session is null when there is no manager or it finds none. The repository then
        // ignores the join, and the logic is still stored but connects to nothing.
        const QSharedPointer<rooms::Session> session = roomManager ? roomManager->findSession(roomId) : nullptr;
        // Comes before the logic is made, so that the room's models exist by the time the logic
        // asks for anything.
        repository->onRoomJoined(session);
        roomLogics.push_back(
            { roomId, std::make_unique<RoomVideoLogic>(session, repository, settings, ownUser, contacts), session });
    }

    void onRoomExited(const rooms::Id& roomId)
    {
        // The logic goes while the repository still has the room's entry, so it cannot act on a
        // room that is already dropped.
        roomLogics.erase(std::remove_if(roomLogics.begin(), roomLogics.end(),
                             [&roomId](const RoomLogic& entry) { return entry.isFor(roomId); }),
            roomLogics.end());
        repository->onRoomExited(roomId);
    }

    std::shared_ptr<RoomVideoRepositoryImpl> repository;
    std::vector<RoomLogic> roomLogics;
    rooms::Manager* roomManager = nullptr;
    std::shared_ptr<brevont::domain::SettingsRepository> settings;
    std::shared_ptr<MyUserInfo> ownUser;
    managers::ZulManager* contacts = nullptr;
};

RoomVideoController::RoomVideoController(VideoViewerManager* viewers, rooms::Manager* rooms,
    std::shared_ptr<brevont::domain::SettingsRepository> settings,
    std::shared_ptr<brevont::domain::ServerGateway> gateway, std::shared_ptr<MyUserInfo> ownUser,
    managers::ZulManager* contacts, std::shared_ptr<brevont::domain::analytics::Analytics> analytics)
    : d(new RoomVideoControllerPrivate())
{
    d->repository = std::make_shared<RoomVideoRepositoryImpl>(viewers, ownUser, settings, gateway, analytics);
    d->roomManager = rooms;
    d->settings = std::move(settings);
    d->ownUser = std::move(ownUser);
    d->contacts = contacts;
    if (rooms) {
        connect(rooms, &rooms::Manager::roomJoined, d, &RoomVideoControllerPrivate::onRoomJoined);
        connect(rooms, &rooms::Manager::roomExited, d, &RoomVideoControllerPrivate::onRoomExited);
    }
}

RoomVideoController::~RoomVideoController()
{
    d->ownUser.reset();
    d->settings.reset();
    // Logics go in join order, before the repository they hold.
    for (auto& entry : d->roomLogics)
        entry.logic.reset();
    // The list must be empty before the repository is released below, as each logic holds a share
    // of it. Whoever took a share through repository() can still keep it alive longer.
    d->roomLogics.clear();
    d->repository.reset();
    delete d;
}

std::shared_ptr<RoomVideoRepository> RoomVideoController::repository() const
{
    return d->repository;
}

} // namespace core::video
