// The developer rewrites of inbound events: which fields change, within which ranges, and
// that everything else (other fields, other types, unparsable bytes) passes unchanged.

#include "data/gateway/BvlibProtocolAdjuster.h"
#include "data/gateway/converters/ProtocolCodes.h"

#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using brevont::data::BvlibProtocolAdjuster;

namespace {

using Payload = std::vector<char>;

Payload toPayload(const std::string& bytes)
{
    return Payload(bytes.begin(), bytes.end());
}

template <typename M> M decode(const Payload& payload)
{
    M message;
    EXPECT_TRUE(message.ParseFromArray(payload.data(), static_cast<int>(payload.size())));
    return message;
}

// Field 500, varint 7: a field no message defines; a rewrite must keep it.
const std::string kUnknownField("\xA0\x1F\x07", 3);

enum Switch {
    Achievement = 1,
    Royal = 2,
    Pro = 4,
    AllSwitches = Achievement | Royal | Pro,
};

void setSwitches(BvlibProtocolAdjuster& adjuster, int switches)
{
    adjuster.setRandomizeAchievementLevels(switches & Achievement);
    adjuster.setRandomizeRoyalStatus(switches & Royal);
    adjuster.setRandomizeProStatus(switches & Pro);
}

// The four rewritten fields as one target holds them.
struct View
{
    bool hasAchievement;
    int achievement;
    bool hasRoyal;
    int royal;
    bool hasTier;
    int tier;
    bool hasLabel;
    std::string label;
};

template <typename T> View viewOf(const T& t)
{
    return { t.has_achievement_level(), t.achievement_level(), t.has_big_spender_tier(), t.big_spender_tier(),
        t.has_service_tier(), int(t.service_tier()), t.has_service_tier_name(), t.service_tier_name() };
}

// Values no draw can give, so a rewrite always shows.
const int kSentinelAchievement = 999;
const int kSentinelRoyal = 99;
const ServiceTier kSentinelTier = ServiceTier_Extreme;
const std::string kSentinelLabel = "Sentinel";

template <typename T> void fillSentinels(T& t)
{
    t.set_achievement_level(kSentinelAchievement);
    t.set_big_spender_tier(kSentinelRoyal);
    t.set_service_tier(kSentinelTier);
    t.set_service_tier_name(kSentinelLabel);
}

const std::set<std::pair<int, std::string>> kProStatuses
    = { { 2, "" }, { 6, "" }, { 3, "" }, { 4, "" }, { 5, "" }, { 5, "Rorav" } };

// One rewritten event type: an event with sentinel values in every target, the targets read
// back, and the bytes the event would have with the targets reset to the sentinels.
struct Subject
{
    const char* name;
    int type;
    Payload payload;
    std::function<std::vector<View>(const Payload&)> views;
    std::function<std::string(const Payload&)> withSentinels;
};

template <typename M, typename Targets>
Subject makeSubject(const char* name, SvrMsgType type, M message, Targets targets)
{
    message.set_type(type);
    targets(message, [](auto& t) { fillSentinels(t); });
    Subject s { name, type, toPayload(message.SerializeAsString() + kUnknownField), {}, {} };
    s.views = [targets](const Payload& p) {
        M m = decode<M>(p);
        std::vector<View> views;
        targets(m, [&views](auto& t) { views.push_back(viewOf(t)); });
        return views;
    };
    s.withSentinels = [targets](const Payload& p) {
        M m = decode<M>(p);
        targets(m, [](auto& t) { fillSentinels(t); });
        return m.SerializeAsString();
    };
    return s;
}

GroupMember member(int uid)
{
    GroupMember m;
    m.set_uid(uid);
    m.set_nickname("member" + std::to_string(uid));
    m.set_name_color("red");
    m.set_gift_id(3);
    m.set_publishing(true);
    m.set_role(RoleRegularUser);
    m.set_mike_request_stamp(1234567890123LL);
    return m;
}

SvrGroupMember memberList(int count)
{
    SvrGroupMember list;
    list.set_type(Svr_GroupMember);
    list.set_group_id(77);
    for (int i = 0; i < count; ++i)
        *list.add_members() = member(100 + i);
    list.set_list_complete(true);
    return list;
}

std::vector<Subject> subjects()
{
    const auto itself = [](auto& message, auto set) { set(message); };

    SvrUIDStateChange state;
    state.set_uid(42);
    state.set_group_id(7);
    state.set_state(SvrBuddyState_Offline);
    state.set_display_name("Someone");
    state.add_flair_icons();
    state.set_user_kind(3);

    SvrGroupHasNewMember joined;
    joined.set_group_id(7);
    *joined.mutable_member() = member(5);
    joined.set_bool_4(true);

    SvrMyInfoUpdate mine;
    mine.set_is_update(true);
    mine.set_nickname("me");
    mine.set_uid(9);
    mine.set_login_key("key");
    mine.set_int_18(18);

    return {
        makeSubject("state change", Svr_UIDStateChange, state, itself),
        makeSubject("member list", Svr_GroupMember, memberList(3),
            [](SvrGroupMember& m, auto set) {
                for (GroupMember& x : *m.mutable_members())
                    set(x);
            }),
        makeSubject("new member", Svr_GroupHasNewMember, joined,
            [](SvrGroupHasNewMember& m, auto set) { set(*m.mutable_member()); }),
        makeSubject("my info", Svr_MyInfoUpdate, mine, itself),
    };
}

std::string typeField(int type)
{
    std::string bytes("\x08");
    auto value = static_cast<unsigned>(type);
    while (value >= 0x80) {
        bytes.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    bytes.push_back(static_cast<char>(value));
    return bytes;
}

// Bytes with field 1 (the type) after everything else: any re-encoding moves it first.
Payload typeLast(const std::string& withoutType, SvrMsgType type)
{
    return toPayload(withoutType + typeField(type));
}

} // namespace

TEST(ProtocolAdjuster, SwitchesOffLeaveEveryPayloadUntouchedAndUnparsed)
{
    // Out-of-order fields would be reordered by any parse and re-encode.
    std::vector<std::pair<int, Payload>> cases;
    for (const Subject& s : subjects()) {
        cases.push_back({ s.type, s.payload });
        const size_t typeLength = typeField(s.type).size();
        const std::string body(s.payload.begin() + typeLength, s.payload.end());
        cases.push_back({ s.type, typeLast(body, static_cast<SvrMsgType>(s.type)) });
    }
    cases.push_back({ Svr_GroupIM,
        toPayload(std::string("\x08\x10\x12\x03"
                              "abc",
            7)) });
    cases.push_back({ Svr_GroupMember, toPayload("\xff\xff garbage") });
    cases.push_back({ 9999, toPayload(memberList(2).SerializeAsString()) });

    BvlibProtocolAdjuster fresh;
    BvlibProtocolAdjuster switchedBackOff;
    setSwitches(switchedBackOff, AllSwitches);
    setSwitches(switchedBackOff, 0);
    for (BvlibProtocolAdjuster* adjuster : { &fresh, &switchedBackOff }) {
        for (const auto& [type, bytes] : cases) {
            Payload payload = bytes;
            adjuster->adjust(type, payload);
            EXPECT_EQ(payload, bytes) << "type " << type;
        }
    }
}

TEST(ProtocolAdjuster, EachRuleSetsOnlyItsFieldsWithinRange)
{
    for (const Subject& s : subjects()) {
        for (const int sw : { int(Achievement), int(Royal), int(Pro) }) {
            SCOPED_TRACE(std::string(s.name) + " switch " + std::to_string(sw));
            BvlibProtocolAdjuster adjuster;
            setSwitches(adjuster, sw);
            Payload payload = s.payload;
            adjuster.adjust(s.type, payload);

            const std::vector<View> views = s.views(payload);
            ASSERT_FALSE(views.empty());
            for (const View& v : views) {
                ASSERT_TRUE(v.hasAchievement && v.hasRoyal && v.hasTier && v.hasLabel);
                if (sw == Achievement) {
                    EXPECT_GE(v.achievement, 0);
                    EXPECT_LE(v.achievement, 150);
                } else {
                    EXPECT_EQ(v.achievement, kSentinelAchievement);
                }
                if (sw == Royal) {
                    EXPECT_GE(v.royal, 0);
                    EXPECT_LE(v.royal, 4);
                } else {
                    EXPECT_EQ(v.royal, kSentinelRoyal);
                }
                if (sw == Pro) {
                    EXPECT_EQ(kProStatuses.count({ v.tier, v.label }), 1u)
                        << v.tier << " '" << v.label << "'";
                } else {
                    EXPECT_EQ(v.tier, int(kSentinelTier));
                    EXPECT_EQ(v.label, kSentinelLabel);
                }
            }
            // Every other field, the unknown one included, keeps its value.
            const std::string restored = s.withSentinels(payload);
            EXPECT_EQ(restored, std::string(s.payload.begin(), s.payload.end()));
        }
    }
}

TEST(ProtocolAdjuster, AllSwitchesOnRewriteAllThreeFieldsOfEveryTarget)
{
    for (const Subject& s : subjects()) {
        SCOPED_TRACE(s.name);
        BvlibProtocolAdjuster adjuster;
        setSwitches(adjuster, AllSwitches);
        Payload payload = s.payload;
        adjuster.adjust(s.type, payload);
        for (const View& v : s.views(payload)) {
            EXPECT_TRUE(v.achievement >= 0 && v.achievement <= 150) << v.achievement;
            EXPECT_TRUE(v.royal >= 0 && v.royal <= 4) << v.royal;
            EXPECT_EQ(kProStatuses.count({ v.tier, v.label }), 1u) << v.tier << " '" << v.label << "'";
        }
        EXPECT_EQ(s.withSentinels(payload), std::string(s.payload.begin(), s.payload.end()));
    }
}

TEST(ProtocolAdjuster, ARewriteReencodesCanonicallyAndKeepsUnknownFields)
{
    SvrUIDStateChange state;
    state.set_uid(42);
    state.set_display_name("Someone");
    const Payload payload0 = typeLast(state.SerializePartialAsString() + kUnknownField, Svr_UIDStateChange);

    BvlibProtocolAdjuster adjuster;
    adjuster.setRandomizeRoyalStatus(true);
    Payload payload = payload0;
    adjuster.adjust(Svr_UIDStateChange, payload);

    const auto result = decode<SvrUIDStateChange>(payload);
    ASSERT_TRUE(result.has_big_spender_tier());
    EXPECT_FALSE(result.has_achievement_level());
    EXPECT_FALSE(result.has_service_tier());
    EXPECT_EQ(result.uid(), 42);
    EXPECT_EQ(result.display_name(), "Someone");
    // Canonical order: the type first, the unknown field last.
    EXPECT_EQ(std::string(payload.begin(), payload.begin() + 2), typeField(Svr_UIDStateChange));
    EXPECT_EQ(std::string(payload.end() - 3, payload.end()), kUnknownField);
}

TEST(ProtocolAdjuster, DrawsReachBothBoundsAndNothingOutside)
{
    // 60 lists of 100 members: 6000 draws per rule. Missing a bound of 0..150 has a
    // chance of about 1e-17.
    const Payload list = toPayload(memberList(100).SerializeAsString());
    BvlibProtocolAdjuster adjuster;
    setSwitches(adjuster, AllSwitches);
    std::map<int, int> achievements, royals;
    std::set<std::pair<int, std::string>> pros;
    for (int event = 0; event < 60; ++event) {
        Payload payload = list;
        adjuster.adjust(Svr_GroupMember, payload);
        const auto result = decode<SvrGroupMember>(payload);
        ASSERT_EQ(result.members_size(), 100);
        std::set<int> inThisEvent;
        for (const GroupMember& m : result.members()) {
            ++achievements[m.achievement_level()];
            ++royals[m.big_spender_tier()];
            pros.insert({ int(m.service_tier()), m.service_tier_name() });
            inThisEvent.insert(m.achievement_level());
        }
        // Each member gets a draw of its own.
        EXPECT_GT(inThisEvent.size(), 1u);
    }
    EXPECT_EQ(achievements.begin()->first, 0);
    EXPECT_EQ(achievements.rbegin()->first, 150);
    EXPECT_EQ(royals.begin()->first, 0);
    EXPECT_EQ(royals.rbegin()->first, 4);
    EXPECT_EQ(royals.size(), 5u);
    EXPECT_EQ(pros, kProStatuses);
}

TEST(ProtocolAdjuster, ListWithoutMembersKeepsItsContent)
{
    const SvrGroupMember empty = memberList(0);
    const Payload bytes = toPayload(empty.SerializeAsString() + kUnknownField);
    BvlibProtocolAdjuster adjuster;
    setSwitches(adjuster, AllSwitches);
    Payload payload = bytes;
    adjuster.adjust(Svr_GroupMember, payload);
    EXPECT_EQ(payload, bytes);
}

TEST(ProtocolAdjuster, PayloadsThatDoNotParseStayUntouched)
{
    SvrGroupHasNewMember noMember;
    noMember.set_type(Svr_GroupHasNewMember);
    noMember.set_group_id(7);
    SvrMyInfoUpdate noType;
    noType.set_uid(9);
    const std::string full = memberList(3).SerializeAsString();

    struct Case
    {
        const char* label;
        int type;
        Payload bytes;
    };
    const std::vector<Case> cases = {
        // Required member missing: rewriting would invent a member that never joined.
        { "new member without its member", Svr_GroupHasNewMember,
            toPayload(noMember.SerializePartialAsString()) },
        { "required type missing", Svr_MyInfoUpdate, toPayload(noType.SerializePartialAsString()) },
        { "truncated list", Svr_GroupMember, toPayload(full.substr(0, full.size() / 2)) },
        { "garbage", Svr_UIDStateChange, toPayload("\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff") },
        { "member longer than the payload", Svr_GroupMember,
            toPayload(std::string("\x08\x13\x1a\x10\x08\x01", 6)) },
        { "empty", Svr_GroupHasNewMember, Payload() },
        { "empty", Svr_UIDStateChange, Payload() },
    };
    BvlibProtocolAdjuster adjuster;
    setSwitches(adjuster, AllSwitches);
    for (const Case& c : cases) {
        Payload payload = c.bytes;
        adjuster.adjust(c.type, payload);
        EXPECT_EQ(payload, c.bytes) << c.label;
    }
}

TEST(ProtocolAdjuster, NewMemberWithAnEmptyMemberGetsOnlyTheDrawnField)
{
    SvrGroupHasNewMember joined;
    joined.set_type(Svr_GroupHasNewMember);
    joined.mutable_member();
    Payload payload = toPayload(joined.SerializeAsString());

    BvlibProtocolAdjuster adjuster;
    adjuster.setRandomizeAchievementLevels(true);
    adjuster.adjust(Svr_GroupHasNewMember, payload);

    const auto result = decode<SvrGroupHasNewMember>(payload);
    ASSERT_TRUE(result.has_member());
    GroupMember expected;
    expected.set_achievement_level(result.member().achievement_level());
    EXPECT_TRUE(result.member().has_achievement_level());
    EXPECT_EQ(result.member().SerializeAsString(), expected.SerializeAsString());
}

TEST(ProtocolAdjuster, OtherTypesStayUntouchedWithEverySwitchOn)
{
    // Bytes that would parse as a member list, under types that have no rules.
    const Payload list = toPayload(memberList(2).SerializeAsString());
    BvlibProtocolAdjuster adjuster;
    setSwitches(adjuster, AllSwitches);
    for (const int type : { int(Svr_UserID), int(Svr_GroupIM), int(Svr_GroupJoin), 0, -19, 9999 }) {
        Payload payload = list;
        adjuster.adjust(type, payload);
        EXPECT_EQ(payload, list) << type;
    }
}

TEST(ProtocolAdjuster, ASwitchTurnedOffActsFromTheNextEvent)
{
    SvrMyInfoUpdate mine;
    mine.set_uid(9);
    const Payload bytes = typeLast(mine.SerializePartialAsString(), Svr_MyInfoUpdate);

    BvlibProtocolAdjuster adjuster;
    adjuster.setRandomizeProStatus(true);
    Payload first = bytes;
    adjuster.adjust(Svr_MyInfoUpdate, first);
    const auto rewritten = decode<SvrMyInfoUpdate>(first);
    EXPECT_TRUE(rewritten.has_service_tier());
    EXPECT_TRUE(rewritten.has_service_tier_name());
    EXPECT_FALSE(rewritten.has_achievement_level());

    adjuster.setRandomizeProStatus(false);
    Payload second = bytes;
    adjuster.adjust(Svr_MyInfoUpdate, second);
    EXPECT_EQ(second, bytes);
}

TEST(ProtocolAdjuster, BadgeGivesTheWireFormOfEachProStatusIndex)
{
    using brevont::data::SubscriptionLevel;
    struct Case
    {
        int index;
        int level;
        QString label;
    };
    const Case cases[] = {
        { 0, 2, QString() },
        { 1, 6, QString() },
        { 2, 3, QString() },
        { 3, 4, QString() },
        { 4, 5, QString() },
        { 5, 5, "Rorav" },
        { -1, 0, QString() },
        { 6, 0, QString() },
    };
    for (const Case& c : cases) {
        const auto [level, label] = brevont::data::badge(c.index);
        EXPECT_EQ(level, c.level) << c.index;
        EXPECT_EQ(label, c.label) << c.index;
        // Reading the wire form back gives the index again.
        if (c.index >= 0 && c.index <= 5) {
            EXPECT_EQ(int(brevont::data::toSubscriptionLevel(level, label)), c.index);
        }
    }
}

TEST(ProtocolAdjuster, UniformTakesTheBoundsInEitherOrder)
{
    EXPECT_EQ(brevont::data::uniform(3, 3), 3);
    EXPECT_EQ(brevont::data::uniform(-7, -7), -7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int forward = brevont::data::uniform(-1, 2);
        const int backward = brevont::data::uniform(2, -1);
        ASSERT_TRUE(forward >= -1 && forward <= 2) << forward;
        ASSERT_TRUE(backward >= -1 && backward <= 2) << backward;
        seen.insert(forward);
        seen.insert(backward);
    }
    EXPECT_EQ(seen, (std::set<int> { -1, 0, 1, 2 }));
}

TEST(ProtocolAdjuster, SimulateMessageFailuresStartsOffAndFollowsItsSetter)
{
    BvlibProtocolAdjuster adjuster;
    EXPECT_FALSE(adjuster.simulateMessageFailures());
    adjuster.setSimulateMessageFailures(true);
    EXPECT_TRUE(adjuster.simulateMessageFailures());
    // The randomize switches are separate.
    setSwitches(adjuster, 0);
    EXPECT_TRUE(adjuster.simulateMessageFailures());
    adjuster.setSimulateMessageFailures(false);
    EXPECT_FALSE(adjuster.simulateMessageFailures());
}
