#pragma once

#include <memory>
#include <vector>

namespace brevont
{
namespace data
{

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
    struct Private;
    std::unique_ptr<Private> d;
    bool simulateMessageFailures_ = false;
};

} // namespace data
} // namespace brevont
