#include "data/gateway/BvlibGatewayImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont
{
namespace data
{

void BvlibGateway::searchForUser(const QString& searchText)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::getMultiUsersGeneralInfo(const std::vector<domain::UserId>& userIds)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::privacyCheck(domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::addBuddyByInviteCode(const QString& inviteCode)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::watchUID(domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::forgetUID(domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::adminBlockUID(domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::removeBlock(domain::UserId userId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onBuddyList(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onSearchForUID(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onUIDStateChange(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onCrownLevelChange(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onBlockUIDStatus(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onForgetUID(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onListBlockedUIDs(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onFlairIconUpdate(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onMultiUsersGeneralInfo(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onPrivacyCheckOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onAddBuddyByInviteCodeOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onBigSpenderLevelChange(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

} // namespace data
} // namespace brevont
