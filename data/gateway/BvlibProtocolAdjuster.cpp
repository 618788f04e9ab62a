#include "data/gateway/BvlibProtocolAdjuster.h"

namespace brevont
{
namespace data
{

struct BvlibProtocolAdjuster::Private
{
    bool randomizeAchievementLevels = false;
    bool randomizeRoyalStatus = false;
    bool randomizeProStatus = false;
};

BvlibProtocolAdjuster::BvlibProtocolAdjuster()
    : d(std::make_unique<Private>())
{
}

BvlibProtocolAdjuster::~BvlibProtocolAdjuster() = default;

void BvlibProtocolAdjuster::adjust(int, std::vector<char>&)
{
}

void BvlibProtocolAdjuster::setRandomizeAchievementLevels(bool on)
{
    d->randomizeAchievementLevels = on;
}

void BvlibProtocolAdjuster::setRandomizeRoyalStatus(bool on)
{
    d->randomizeRoyalStatus = on;
}

void BvlibProtocolAdjuster::setRandomizeProStatus(bool on)
{
    d->randomizeProStatus = on;
}

void BvlibProtocolAdjuster::setSimulateMessageFailures(bool on)
{
    simulateMessageFailures_ = on;
}

bool BvlibProtocolAdjuster::simulateMessageFailures() const
{
    return simulateMessageFailures_;
}

} // namespace data
} // namespace brevont
