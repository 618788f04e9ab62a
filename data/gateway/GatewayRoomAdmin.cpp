#include "data/gateway/BvlibGatewayImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont
{
namespace data
{

void BvlibGateway::adminGetGroupInfo(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::adminCloseGroup(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::adminProtectedMode(const domain::RoomId& roomId, const domain::RoomProtectedModeParams& params)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::adminFeaturedContentMode(const domain::RoomId& roomId, const int& mode)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::adminFeaturedHostUID(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::adminMicTimerDuration(const domain::RoomId& roomId, int seconds)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::adminNewUserGetsMike(const domain::RoomId& roomId, bool flag)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::adminRedDotVideoMode(const domain::RoomId& roomId, bool flag)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::adminRedDotTextMode(const domain::RoomId& roomId, bool flag)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupVoiceRemoveMikeOwner(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupVoiceNewMikeOwner(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::disableNewMemberGetsMike(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::enableNewMemberGetsMike(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupBounceUID(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::adminUnbounceMember(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupComplain(const domain::RoomId& roomId, domain::UserId userId, const QString& reason)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::banNickname(const domain::RoomId& roomId, const QString& nickname)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::adminUnbanMember(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupVoiceAdminMuteRequest(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::updateWaitingListPosition(const domain::RoomId& roomId, domain::UserId userId, int action)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupVoiceAdminCancelMikeRequest(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupVoiceRemoveHands(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::addAdmin(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::addSuperadmin(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::removeAdmin(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::promoteSuperadmin(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::demoteSuperadmin(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::setSuperAdminsCanManageAdmins(const domain::RoomId& roomId, bool allow)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupAdminWhisper(const domain::RoomId& roomId, const QString& text)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::groupAdminDeleteAllMessagesFromUser(const domain::RoomId& roomId, domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::adminClearHistory(const domain::RoomId& roomId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::adminUpdateUseHistory(const domain::RoomId& roomId, bool flag)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupBounceUid(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onAdminGetInfo(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupAdminManagementResponse(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onAdminClearHistory(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGroupAdminDeleteAllMessagesFromUserOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

} // namespace data
} // namespace brevont
