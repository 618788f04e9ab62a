#pragma once

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brevont::data {

class BvlibProtocolAdjusterPrivate
{
public:
    using Payload = std::vector<char>;
    using Range = std::pair<int, int>;

    struct RewriteRule
    {
        const bool* enabled;
        std::function<void(Payload&)> rewrite;
    };

    // The three rules of one event type (`Message` its message class), in switch order.
    template <typename Message> void registerRules(int type);

    template <typename Message, typename Setter> static void rewrite(Payload& payload, Setter set);

    std::unordered_map<int, std::vector<RewriteRule>> rules;
    bool randomizeAchievementLevels = false;
    bool randomizeRoyalStatus = false;
    bool randomizeProStatus = false;
    const Range achievementLevelRange { 0, 150 };
    const Range royalStatusRange { 0, 4 };
    const Range proStatusIndexRange { 0, 5 };
};

} // namespace brevont::data
