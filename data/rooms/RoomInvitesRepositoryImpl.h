#pragma once

#include "domain/rooms/RoomInvitesRepository.h"

#include <functional>
#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain
namespace core::rooms {
class RoomBrowser;
} // namespace core::rooms

namespace brevont::data {

class RoomInvitesRepositoryImplPrivate;

// Room invitations over the chat gateway: at most a batch per request and a number per sliding
// window (the service's limits, as the own-user information brings them), and the invitations of
// others handed on once a private room's join token names a room.
class RoomInvitesRepositoryImpl : public domain::RoomInvitesRepository
{
    Q_OBJECT

public:
    explicit RoomInvitesRepositoryImpl(std::shared_ptr<domain::ServerGateway> gateway);
    ~RoomInvitesRepositoryImpl() override;

    void setRoomBrowser(std::shared_ptr<core::rooms::RoomBrowser> roomBrowser);
    // For tests: the monotonic clock the stamps are taken from, in ms.
    void setClock(std::function<qint64()> nowMs);

    qint32 remainingInvites() override;
    void inviteUsers(
        const domain::RoomId& roomId, const std::vector<qint32>& userIds, const QString& message) override;

private:
    std::unique_ptr<RoomInvitesRepositoryImplPrivate> d;
};

} // namespace brevont::data
