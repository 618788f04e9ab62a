#include "data/gateway/BvlibGatewayImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont
{
namespace data
{

void BvlibGateway::createPrivateGroup(domain::rooms::CreateRequest request)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::getPrivateGroupInfoList(const QStringList& joinTokens)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::privateRoomAdminRegenerateToken(const QString& joinToken, uint requestId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::privateRoomAdminDeleteRoom(const QString& joinToken, uint requestId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::privateRoomAdminGetLockword(const QString& joinToken, uint requestId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::privateRoomAdminClearLockword(const QString& joinToken, uint requestId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::privateRoomAdminUpdate(const QString& joinToken, const QString& name, const QString& lockword, uint requestId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::privateRoomAdminClearHistory(const QString& joinToken, uint requestId)
{
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onCreatePrivateGroupOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onPrivateRoomAdminRegenerateToken(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onPrivateRoomAdminDeleteRoom(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onPrivateRoomAdminGetLockword(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onPrivateRoomAdminClearLockword(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onPrivateRoomAdminUpdate(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onGetPrivateGroupInfoListOut(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

void BvlibGateway::Impl::onPrivateRoomAdminClearHistory(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

} // namespace data
} // namespace brevont
