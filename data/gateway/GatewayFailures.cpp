#include "data/gateway/BvlibGatewayImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

namespace brevont
{
namespace data
{

void BvlibGateway::Impl::onEventFailed(const Payload& payload)
{
    Q_UNUSED(payload);
    BREVONT_GATEWAY_PENDING();
}

} // namespace data
} // namespace brevont
