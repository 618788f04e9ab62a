#include "data/gateway/BvlibProtocolAdjuster.h"
#include "data/gateway/BvlibProtocolAdjuster_p.h"
#include "data/gateway/converters/ProtocolCodes.h"

#include "ServerEvents.pb.h"

#include <climits>
#include <functional>
#include <random>
#include <unordered_map>

namespace brevont::data {

namespace {

using Payload = BvlibProtocolAdjusterPrivate::Payload;
using Range = BvlibProtocolAdjusterPrivate::Range;

// Parses the payload into a fresh message on construction and encodes the message back over
// the payload on destruction. A payload that does not parse as the message (malformed bytes
// or a missing required field) is left exactly as it came: the handler then drops it as
// usual instead of reading an event the server never sent. The partial parse plus the check
// is the whole parse without protobuf's own log line for every such payload.
template <typename Message> class PayloadEditor
{
public:
    explicit PayloadEditor(Payload& payload)
        : payload_(payload)
        , parsed_(payload.size() <= static_cast<size_t>(INT_MAX)
              && message_.ParsePartialFromArray(payload.data(), static_cast<int>(payload.size()))
              && message_.IsInitialized())
    {
    }

    ~PayloadEditor()
    {
        if (!parsed_)
            return;
        const size_t size = message_.ByteSizeLong();
        if (size > static_cast<size_t>(INT_MAX))
            return;
        Payload encoded(size);
        if (message_.SerializeToArray(encoded.data(), static_cast<int>(size)))
            payload_.swap(encoded);
    }

    PayloadEditor(const PayloadEditor&) = delete;
    PayloadEditor& operator=(const PayloadEditor&) = delete;

    bool parsed() const { return parsed_; }
    Message& message() { return message_; }

private:
    Payload& payload_;
    Message message_;
    bool parsed_;
};

// The messages whose fields are rewritten all name them alike; only the owner differs.
template <typename Target> void setAchievementLevel(Target& target, const Range& range)
{
    target.set_achievement_level(uniform(range.first, range.second));
}

template <typename Target> void setRoyalStatus(Target& target, const Range& range)
{
    target.set_big_spender_tier(uniform(range.first, range.second));
}

template <typename Target> void setProStatus(Target& target, const Range& range)
{
    const std::pair<int, QString> status = badge(uniform(range.first, range.second));
    if (!ServiceTier_IsValid(status.first))
        return;
    target.set_service_tier(static_cast<ServiceTier>(status.first));
    target.set_service_tier_name(status.second.toUtf8().toStdString());
}

// Where each event keeps the fields: the event itself, or its member(s).
template <typename Setter> void forEachTarget(SvrUIDStateChange& message, Setter set)
{
    set(message);
}

template <typename Setter> void forEachTarget(SvrMyInfoUpdate& message, Setter set)
{
    set(message);
}

template <typename Setter> void forEachTarget(SvrGroupMember& message, Setter set)
{
    for (GroupMember& member : *message.mutable_members())
        set(member);
}

template <typename Setter> void forEachTarget(SvrGroupHasNewMember& message, Setter set)
{
    set(*message.mutable_member());
}

} // namespace

int uniform(int low, int high)
{
    if (low > high)
        std::swap(low, high);
    std::random_device device;
    std::mt19937 generator(device());
    return std::uniform_int_distribution<int>(low, high)(generator);
}

std::pair<int, QString> badge(int index)
{
    // The index counts the subscription levels; the server pair of each is the one the server
    // itself would send. An index outside them gives (0, empty), as for an unknown level.
    const ServerSubscriptionTier tier = toServerSubscriptionTier(static_cast<SubscriptionLevel>(index));
    return { tier.tierCode, tier.tierName };
}

template <typename Message> void BvlibProtocolAdjusterPrivate::registerRules(int type)
{
    std::vector<RewriteRule>& list = rules[type];
    list.push_back({ &randomizeAchievementLevels, [this](Payload& payload) {
                        rewrite<Message>(payload,
                            [this](auto& target) { setAchievementLevel(target, achievementLevelRange); });
                    } });
    list.push_back({ &randomizeRoyalStatus, [this](Payload& payload) {
                        rewrite<Message>(
                            payload, [this](auto& target) { setRoyalStatus(target, royalStatusRange); });
                    } });
    list.push_back({ &randomizeProStatus, [this](Payload& payload) {
                        rewrite<Message>(
                            payload, [this](auto& target) { setProStatus(target, proStatusIndexRange); });
                    } });
}

template <typename Message, typename Setter>
void BvlibProtocolAdjusterPrivate::rewrite(Payload& payload, Setter set)
{
    PayloadEditor<Message> editor(payload);
    if (editor.parsed())
        forEachTarget(editor.message(), set);
}

BvlibProtocolAdjuster::BvlibProtocolAdjuster()
    : d(std::make_unique<BvlibProtocolAdjusterPrivate>())
{
    d->registerRules<SvrUIDStateChange>(Svr_UIDStateChange);
    d->registerRules<SvrGroupMember>(Svr_GroupMember);
    d->registerRules<SvrGroupHasNewMember>(Svr_GroupHasNewMember);
    d->registerRules<SvrMyInfoUpdate>(Svr_MyInfoUpdate);
}

BvlibProtocolAdjuster::~BvlibProtocolAdjuster() = default;

void BvlibProtocolAdjuster::adjust(int type, std::vector<char>& payload)
{
    const auto it = d->rules.find(type);
    if (it == d->rules.end())
        return;
    for (const BvlibProtocolAdjusterPrivate::RewriteRule& rule : it->second) {
        if (*rule.enabled)
            rule.rewrite(payload);
    }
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

} // namespace brevont::data
