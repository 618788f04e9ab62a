#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace brevont::data {

class BvlibProtocolAdjusterPrivate;

// Developer tool: rewrites chosen inbound server events before the gateway reads them, and
// holds the switch that makes room-message sends, edits and deletes fail on purpose.
class BvlibProtocolAdjuster
{
public:
    BvlibProtocolAdjuster();
    virtual ~BvlibProtocolAdjuster();

    // Rewrites the payload of one event of the given type in place, per the switched-on rules.
    void adjust(int type, std::vector<char>& payload);

    void setRandomizeAchievementLevels(bool on);
    void setRandomizeRoyalStatus(bool on);
    void setRandomizeProStatus(bool on);

    void setSimulateMessageFailures(bool on);
    bool simulateMessageFailures() const;

private:
    std::unique_ptr<BvlibProtocolAdjusterPrivate> d;
    bool simulateMessageFailures_ = false;
};

// An int drawn uniformly from the closed range between the two bounds, in either order.
// Every call seeds its own generator, so no state is shared between callers.
int uniform(int low, int high);

// The wire form of a pro-status index (0 none, 1 ad-free, 2..4 the paid tiers, 5 the top one):
// the tier level and its label. An unknown index gives level 0 and no label.
std::pair<int, QString> badge(int index);

} // namespace brevont::data
