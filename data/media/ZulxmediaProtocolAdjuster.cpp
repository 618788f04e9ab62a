#include "data/media/ZulxmediaProtocolAdjuster.h"

namespace brevont::data {

class ZulxmediaProtocolAdjusterPrivate
{
public:
    ZulxmediaGateway* gateway = nullptr;
};

ZulxmediaProtocolAdjuster::ZulxmediaProtocolAdjuster()
    : d(std::make_unique<ZulxmediaProtocolAdjusterPrivate>())
{
}

ZulxmediaProtocolAdjuster::~ZulxmediaProtocolAdjuster() = default;

void ZulxmediaProtocolAdjuster::setGateway(ZulxmediaGateway* gateway)
{
    d->gateway = gateway;
}

ZulxmediaGateway* ZulxmediaProtocolAdjuster::gateway() const
{
    return d->gateway;
}

void ZulxmediaProtocolAdjuster::adjustAudio(int, std::vector<unsigned char>&)
{
}

void ZulxmediaProtocolAdjuster::adjustVideo(int, std::vector<unsigned char>&)
{
}

} // namespace brevont::data
