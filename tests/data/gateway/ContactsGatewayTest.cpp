// Contacts, blocked users, user search and other users' live state: what each event emits and
// what each request carries.

#include "tests/data/gateway/GatewayHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OutboundBytes.h"
#include "tests/support/TestNames.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

using namespace gatewaytest;
using brevont::data::BvlibGateway;
using brevont::domain::Achievement;
using brevont::domain::Gift;
using brevont::domain::MemberBigSpenderTierChangedData;
using brevont::domain::RoomId;
using brevont::domain::UserGeneralInfo;
using brevont::domain::UserId;
using brevont::domain::UserOnlineStatus;
using brevont::domain::ZulOnlineState;
using testsupport::unhex;

using Pairs = std::vector<std::pair<UserId, QString>>;

namespace {

std::string buddies(const std::vector<std::pair<int, const char*>>& entries)
{
    SvrBuddyList m;
    for (const auto& [uid, nickname] : entries) {
        SvrBuddy* b = m.add_buddies();
        b->set_uid(uid);
        b->set_nickname(nickname);
    }
    return eventBytes(m, Svr_BuddyList);
}

std::function<void(const Emissions&)> pairsAre(Pairs expected)
{
    return [expected](const Emissions& e) { EXPECT_EQ(e[0].args[0].value<Pairs>(), expected); };
}

std::string blockStatus(std::optional<int> uid, std::optional<int> status, const char* message)
{
    SvrBlockUIDStatus m;
    if (uid)
        m.set_uid(*uid);
    if (status)
        m.set_status(*status);
    if (message)
        m.set_message(message);
    return eventBytes(m, Svr_BlockUIDStatus);
}

std::function<void(const Emissions&)> contactUserIs(UserId id)
{
    return [id](const Emissions& e) { EXPECT_EQ(e[0].args[0].value<UserId>(), id); };
}

struct BlockedEntry
{
    std::optional<const char*> nickname;
    std::optional<int> uid;
};

std::string blockedList(const std::vector<BlockedEntry>& entries)
{
    SvrListBlockedUIDs m;
    for (const BlockedEntry& entry : entries) {
        SvrListBlockedUIDsResponse* r = m.add_blocked_users();
        if (entry.nickname)
            r->set_nickname(*entry.nickname);
        if (entry.uid)
            r->set_uid(*entry.uid);
    }
    return eventBytes(m, Svr_ListBlockedUIDs);
}

SvrUIDStateChange stateOf(int uid)
{
    SvrUIDStateChange m;
    m.set_uid(uid);
    m.set_state(SvrBuddyState_Online);
    return m;
}

std::function<void(const Emissions&)> zul(std::function<void(const ZulOnlineState&)> check)
{
    return [check](const Emissions& e) { check(e[0].args[0].value<ZulOnlineState>()); };
}

// Gives the gateway an own user id through an own-user update.
std::function<void(GatewayRig&)> ownUser(int uid)
{
    return [uid](GatewayRig& rig) {
        SvrMyInfoUpdate m;
        m.set_is_update(true);
        m.set_uid(uid);
        rig.deliver(eventBytes(m, Svr_MyInfoUpdate));
    };
}

std::function<void(GatewayRig&)> threshold(int value)
{
    return [value](GatewayRig& rig) {
        SvrMyInfoUpdate m;
        m.set_is_update(true);
        m.set_max_achievement_level(value);
        rig.deliver(eventBytes(m, Svr_MyInfoUpdate));
    };
}

std::string state(const SvrUIDStateChange& m)
{
    return eventBytes(m, Svr_UIDStateChange);
}

void addStateRows(std::vector<InboundRow>& rows)
{
    {
        SvrUIDStateChange m = stateOf(501);
        m.set_group_id(900);
        m.set_state(SvrBuddyState_Away);
        m.set_display_name("Out for lunch");
        m.set_user_kind(44);
        m.set_achievement_level(12);
        m.set_gift_id(160);
        m.set_name_color("#102030");
        m.set_date(1700000000);
        m.set_picture_name("face.jpg");
        m.set_big_spender_tier(3);
        m.add_flair_icons()->set_icon_name("star");
        m.add_flair_icons()->set_icon_name("moon");
        m.set_service_tier(ServiceTier_Plus);
        SvrBroadcastGroupInfo* other = m.add_broadcast_groups();
        other->set_table_id(1);
        other->set_group_id(901);
        other->set_string_3("x");
        for (int table : { 7001, 7002 }) {
            SvrBroadcastGroupInfo* g = m.add_broadcast_groups();
            g->set_table_id(table);
            g->set_group_id(900);
            g->set_string_3("x");
        }
        rows.push_back({ "contact state with every member", Svr_UIDStateChange, state(m),
            { "zulOnlineStateChanged" }, zul([](const ZulOnlineState& s) {
                EXPECT_EQ(s.userId, 501);
                EXPECT_EQ(s.status, UserOnlineStatus::Away);
                EXPECT_EQ(s.statusText, QStringLiteral("Out for lunch"));
                EXPECT_EQ(s.room.groupId(), 900);
                EXPECT_EQ(s.room.tableId(), 7002); // the last matching entry wins
                EXPECT_EQ(s.platform, 1);
                EXPECT_EQ(s.achievementLevel, 12);
                EXPECT_EQ(s.level, 160);
                EXPECT_EQ(s.color, QColor(0x10, 0x20, 0x30));
                EXPECT_EQ(s.since, QDateTime::fromSecsSinceEpoch(1700000000, Qt::LocalTime).date());
                EXPECT_EQ(s.detailText, QStringLiteral("face.jpg"));
                EXPECT_EQ(s.royalStatus, 3);
                EXPECT_EQ(s.iconName, QStringLiteral("star"));
                EXPECT_EQ(s.subscriptionTier, 2);
            }) });
    }
    rows.push_back({ "contact state with nothing but the user", Svr_UIDStateChange, state(stateOf(502)),
        { "zulOnlineStateChanged" }, zul([](const ZulOnlineState& s) {
            EXPECT_EQ(s.status, UserOnlineStatus::Online);
            EXPECT_FALSE(s.room.hasGroupId());
            EXPECT_FALSE(s.room.hasTableId());
            EXPECT_EQ(s.platform, 5);
            EXPECT_EQ(s.level, 0);
            EXPECT_FALSE(s.color.isValid());
            EXPECT_TRUE(s.since.isNull());
            EXPECT_TRUE(s.iconName.isEmpty());
            EXPECT_EQ(s.subscriptionTier, 0);
        }) });
    rows.push_back(
        { "the system account's state is ignored", Svr_UIDStateChange, state(stateOf(11)), {}, nullptr });
    {
        SvrUIDStateChange m = stateOf(503);
        m.set_group_id(901);
        SvrBroadcastGroupInfo* g = m.add_broadcast_groups();
        g->set_table_id(1);
        g->set_group_id(902);
        g->set_string_3("x");
        rows.push_back({ "a room without a matching broadcast entry has only its group id",
            Svr_UIDStateChange, state(m), { "zulOnlineStateChanged" }, zul([](const ZulOnlineState& s) {
                EXPECT_EQ(s.room, RoomId::fromGroupId(901));
                EXPECT_FALSE(s.room.hasTableId());
            }) });
        m.set_group_id(-4);
        rows.push_back(
            { "a negative group id is no room", Svr_UIDStateChange, state(m), { "zulOnlineStateChanged" },
                zul([](const ZulOnlineState& s) { EXPECT_FALSE(s.room.hasGroupId()); }) });
    }
    {
        SvrUIDStateChange m = stateOf(600);
        m.set_state(SvrBuddyState_Invisible);
        const auto statusIs = [](int status) {
            return zul([status](const ZulOnlineState& s) { EXPECT_EQ(int(s.status), status); });
        };
        rows.push_back({ "another user is never invisible", Svr_UIDStateChange, state(m),
            { "zulOnlineStateChanged" }, statusIs(0), ownUser(601) });
        rows.push_back({ "the own user may be invisible", Svr_UIDStateChange, state(m),
            { "zulOnlineStateChanged" }, statusIs(4), ownUser(600) });
        rows.push_back({ "invisible before the own user id is known", Svr_UIDStateChange, state(m),
            { "zulOnlineStateChanged" }, statusIs(0) });
        m.set_state(SvrBuddyState_Dnd);
        rows.push_back(
            { "dnd reads as busy", Svr_UIDStateChange, state(m), { "zulOnlineStateChanged" }, statusIs(3) });
        m.set_state(SvrBuddyState_Idle);
        rows.push_back({ "idle reads as offline", Svr_UIDStateChange, state(m), { "zulOnlineStateChanged" },
            statusIs(0) });
    }
    {
        const auto levelIs
            = [](int level) { return zul([level](const ZulOnlineState& s) { EXPECT_EQ(s.level, level); }); };
        SvrUIDStateChange m = stateOf(700);
        m.set_gift_id(150);
        rows.push_back({ "level at the default threshold is 0", Svr_UIDStateChange, state(m),
            { "zulOnlineStateChanged" }, levelIs(0) });
        m.set_gift_id(151);
        rows.push_back({ "level above the default threshold", Svr_UIDStateChange, state(m),
            { "zulOnlineStateChanged" }, levelIs(151) });
        m.set_gift_id(200);
        rows.push_back({ "level at a threshold set by the server is 0", Svr_UIDStateChange, state(m),
            { "zulOnlineStateChanged" }, levelIs(0), threshold(200) });
        m.set_gift_id(201);
        rows.push_back({ "level above a threshold set by the server", Svr_UIDStateChange, state(m),
            { "zulOnlineStateChanged" }, levelIs(201), threshold(200) });
    }
    {
        struct TierCase
        {
            ServiceTier tier;
            const char* name;
            int expected;
        };
        for (const TierCase& c : { TierCase { ServiceTier_VIP, "rorav", 5 },
                 TierCase { ServiceTier_VIP, "Plus", 4 }, TierCase { ServiceTier_Extreme, "Rorav", 3 },
                 TierCase { ServiceTier_AdFree, "", 1 }, TierCase { ServiceTier_Free, "Rorav", 0 } }) {
            SvrUIDStateChange m = stateOf(800);
            m.set_service_tier(c.tier);
            m.set_service_tier_name(c.name);
            rows.push_back({ QStringLiteral("tier %1 named %2").arg(int(c.tier)).arg(QLatin1String(c.name)),
                Svr_UIDStateChange, state(m), { "zulOnlineStateChanged" },
                zul([c](const ZulOnlineState& s) { EXPECT_EQ(s.subscriptionTier, c.expected); }) });
        }
        for (const auto& [kind, platform] :
            std::vector<std::pair<int, int>> { { 43, 0 }, { 2, 2 }, { 42, 3 }, { 41, 4 }, { 1, 5 } }) {
            SvrUIDStateChange m = stateOf(801);
            m.set_user_kind(kind);
            rows.push_back({ QStringLiteral("client type %1").arg(kind), Svr_UIDStateChange, state(m),
                { "zulOnlineStateChanged" },
                zul([platform = platform](const ZulOnlineState& s) { EXPECT_EQ(s.platform, platform); }) });
        }
    }
    {
        SvrUIDStateChange m = stateOf(900);
        m.set_display_name("n/a");
        m.set_picture_name("hidden.jpg");
        m.set_picture_hidden(true);
        m.set_name_color("not-a-colour");
        rows.push_back({ "placeholder text, hidden picture and a bad colour", Svr_UIDStateChange, state(m),
            { "zulOnlineStateChanged" }, zul([](const ZulOnlineState& s) {
                EXPECT_TRUE(s.statusText.isEmpty());
                EXPECT_TRUE(s.detailText.isEmpty());
                EXPECT_FALSE(s.color.isValid());
            }) });
        m.set_display_name("N/A");
        m.set_picture_hidden(false);
        rows.push_back({ "other placeholder spellings are text; a shown picture is kept", Svr_UIDStateChange,
            state(m), { "zulOnlineStateChanged" }, zul([](const ZulOnlineState& s) {
                EXPECT_EQ(s.statusText, QStringLiteral("N/A"));
                EXPECT_EQ(s.detailText, QStringLiteral("hidden.jpg"));
            }) });
    }
}

std::string generalInfo(const std::vector<SvrUserGeneralInfo>& users)
{
    SvrMultiUsersGeneralInfo m;
    for (SvrUserGeneralInfo user : users) {
        user.set_type(Svr_MultiUsersGeneralInfo);
        *m.add_users() = user;
    }
    return eventBytes(m, Svr_MultiUsersGeneralInfo);
}

std::vector<InboundRow> contactRows()
{
    std::vector<InboundRow> rows;

    rows.push_back({ "contact list leaves out the system accounts", Svr_BuddyList,
        buddies({ { 11, "system" }, { -1, "none" }, { 5, "Eve" }, { 6, "" } }), { "zulsAdded" },
        pairsAre({ { 5, QStringLiteral("Eve") }, { 6, QString() } }) });
    rows.push_back({ "empty contact list", Svr_BuddyList, buddies({}), { "zulsAdded" }, pairsAre({}) });
    rows.push_back({ "only system accounts give an empty list", Svr_BuddyList,
        buddies({ { 11, "a" }, { -1, "b" } }), { "zulsAdded" }, pairsAre({}) });

    {
        SvrForgetUID m;
        m.set_uid(42);
        rows.push_back({ "contact removed", Svr_ForgetUID, eventBytes(m, Svr_ForgetUID), { "zulRemoved" },
            contactUserIs(42) });
    }
    {
        SvrAddBuddyByInviteCodeOut m;
        m.set_int_2(1);
        m.set_string_3("ok");
        rows.push_back({ "invite-code answer emits nothing", Svr_AddBuddyByInviteCodeOut,
            eventBytes(m, Svr_AddBuddyByInviteCodeOut), {}, nullptr });
    }

    rows.push_back(
        { "blocked", Svr_BlockUIDStatus, blockStatus(31, 1, "done"), { "userBlocked" }, contactUserIs(31) });
    rows.push_back({ "unblocked", Svr_BlockUIDStatus, blockStatus(32, 0, nullptr), { "userUnblocked" },
        contactUserIs(32) });
    rows.push_back({ "unknown block state", Svr_BlockUIDStatus, blockStatus(33, 2, nullptr), {}, nullptr });
    rows.push_back({ "block status without user", Svr_BlockUIDStatus, blockStatus(std::nullopt, 1, nullptr),
        {}, nullptr });
    rows.push_back({ "block status without state", Svr_BlockUIDStatus, blockStatus(34, std::nullopt, nullptr),
        {}, nullptr });

    rows.push_back({ "blocked list skips incomplete entries", Svr_ListBlockedUIDs,
        blockedList({ { "ann", 1 }, { std::nullopt, 2 }, { "cid", std::nullopt }, { "", 4 } }),
        { "blockedUsersListReceived" }, pairsAre({ { 1, QStringLiteral("ann") }, { 4, QString() } }) });
    rows.push_back({ "blocked list without a valid entry emits nothing", Svr_ListBlockedUIDs,
        blockedList({ { std::nullopt, 2 }, { "cid", std::nullopt } }), {}, nullptr });
    rows.push_back({ "empty blocked list emits nothing", Svr_ListBlockedUIDs, blockedList({}), {}, nullptr });

    addStateRows(rows);

    {
        SvrSearchForUID m;
        for (const auto& [nickname, state, uid] :
            std::vector<std::tuple<const char*, SvrBuddyState, int>> { { "MiXeD", SvrBuddyState_Online, 3 },
                { "\xC3\x84nne", SvrBuddyState_Invisible, 4 }, { "low", SvrBuddyState_Busy, 5 } }) {
            SvrSearchForUIDResponse* r = m.add_results();
            r->set_nickname(nickname);
            r->set_state(state);
            r->set_uid(uid);
        }
        const auto resultsAre = [](UserOnlineStatus invisibleUsersStatus) {
            return [invisibleUsersStatus](const Emissions& e) {
                const SearchResults expected {
                    { QStringLiteral("mixed"), 3, UserOnlineStatus::Online },
                    { QString::fromUtf8("\xC3\xA4nne"), 4, invisibleUsersStatus },
                    { QStringLiteral("low"), 5, UserOnlineStatus::Busy },
                };
                EXPECT_EQ(e[0].args[0].value<SearchResults>(), expected);
            };
        };
        rows.push_back({ "search results in lower case, another user never invisible", Svr_SearchForUID,
            eventBytes(m, Svr_SearchForUID), { "searchForUsersResultReceived" },
            resultsAre(UserOnlineStatus::Offline), ownUser(3) });
        rows.push_back(
            { "search finds the own user invisible", Svr_SearchForUID, eventBytes(m, Svr_SearchForUID),
                { "searchForUsersResultReceived" }, resultsAre(UserOnlineStatus::Invisible), ownUser(4) });
        rows.push_back(
            { "search before the own user id is known", Svr_SearchForUID, eventBytes(m, Svr_SearchForUID),
                { "searchForUsersResultReceived" }, resultsAre(UserOnlineStatus::Offline) });
        rows.push_back({ "empty search result", Svr_SearchForUID,
            eventBytes(SvrSearchForUID(), Svr_SearchForUID), { "searchForUsersResultReceived" },
            [](const Emissions& e) { EXPECT_TRUE(e[0].args[0].value<SearchResults>().empty()); } });
    }

    {
        SvrUserGeneralInfo full;
        full.set_uid(70);
        full.set_achievement_level(8);
        full.set_nickname("Zed");
        full.set_picture_name("zed.png");
        full.set_name_color("red");
        full.add_flair_icons()->set_icon_name("crown");
        full.add_flair_icons()->set_icon_name("other");
        full.set_status_code(120);
        full.set_big_spender_tier(4);
        SvrUserGeneralInfo hidden;
        hidden.set_uid(71);
        hidden.set_picture_name("secret.png");
        hidden.set_picture_hidden(true);
        hidden.set_name_color("nonsense");
        hidden.set_status_code(50);
        rows.push_back({ "general information of two users", Svr_MultiUsersGeneralInfo,
            generalInfo({ full, hidden }), { "multiUsersGeneralInfoReceived" }, [](const Emissions& e) {
                const auto infos = e[0].args[0].value<std::vector<UserGeneralInfo>>();
                ASSERT_EQ(infos.size(), 2u);
                EXPECT_EQ(infos[0].userId, 70);
                EXPECT_EQ(infos[0].nickname, QStringLiteral("Zed"));
                EXPECT_EQ(infos[0].onlineStatus, UserOnlineStatus::Away);
                EXPECT_EQ(infos[0].value3, 8);
                EXPECT_EQ(infos[0].color, QColor(Qt::red));
                EXPECT_EQ(infos[0].iconName, QStringLiteral("crown"));
                EXPECT_EQ(infos[0].detailText, QStringLiteral("zed.png"));
                EXPECT_EQ(infos[0].value12, 4);
                EXPECT_EQ(infos[1].userId, 71);
                EXPECT_EQ(infos[1].onlineStatus, UserOnlineStatus::Busy);
                EXPECT_TRUE(infos[1].detailText.isEmpty());
                EXPECT_FALSE(infos[1].color.isValid());
                EXPECT_TRUE(infos[1].iconName.isEmpty());
                EXPECT_EQ(infos[1].value12, 0);
            } });
        rows.push_back({ "no general information", Svr_MultiUsersGeneralInfo, generalInfo({}),
            { "multiUsersGeneralInfoReceived" }, [](const Emissions& e) {
                EXPECT_TRUE(e[0].args[0].value<std::vector<UserGeneralInfo>>().empty());
            } });
        // An element without its user id fails the whole event.
        SvrMultiUsersGeneralInfo broken;
        *broken.add_users() = full;
        broken.mutable_users(0)->set_type(Svr_MultiUsersGeneralInfo);
        broken.add_users()->set_type(Svr_MultiUsersGeneralInfo);
        broken.set_type(Svr_MultiUsersGeneralInfo);
        rows.push_back({ "general information with an incomplete user is dropped", Svr_MultiUsersGeneralInfo,
            broken.SerializePartialAsString(), {}, nullptr });
    }

    {
        SvrPrivacyCheckOut m;
        m.set_uid(88);
        m.set_privacy_enabled(true);
        rows.push_back({ "privacy check answer", Svr_PrivacyCheckOut, eventBytes(m, Svr_PrivacyCheckOut),
            { "privacyCheckResultReceived" }, [](const Emissions& e) {
                EXPECT_EQ(e[0].args[0].value<UserId>(), 88);
                EXPECT_TRUE(e[0].args[1].toBool());
            } });
    }

    {
        SvrFlairIconUpdate m;
        m.set_uid(90);
        m.add_flair_icons()->set_icon_name("first");
        m.add_flair_icons()->set_icon_name("second");
        rows.push_back({ "flair icon", Svr_FlairIconUpdate, eventBytes(m, Svr_FlairIconUpdate),
            { "userFlairIconChanged" }, [](const Emissions& e) {
                EXPECT_EQ(e[0].args[0].value<UserId>(), 90);
                EXPECT_EQ(e[0].args[1].toString(), QStringLiteral("first"));
            } });
        m.clear_flair_icons();
        rows.push_back({ "flair update without icons emits nothing", Svr_FlairIconUpdate,
            eventBytes(m, Svr_FlairIconUpdate), {}, nullptr });
    }

    {
        const auto crown = [](int achievement, int gift) {
            SvrCrownLevelChange m;
            m.set_uid(91);
            m.set_achievement_level(achievement);
            m.set_gift_id(gift);
            return eventBytes(m, Svr_CrownLevelChange);
        };
        const auto levelsAre = [](int achievement, int gift) {
            return [achievement, gift](const Emissions& e) {
                EXPECT_EQ(e[0].args[0].value<UserId>(), 91);
                EXPECT_EQ(e[0].args[1].value<Achievement>().value(), achievement);
                EXPECT_EQ(e[0].args[2].value<Gift>().value(), gift);
            };
        };
        rows.push_back({ "crown level with a gift", Svr_CrownLevelChange, crown(7, 170),
            { "achievementLevelChanged" }, levelsAre(7, 170) });
        rows.push_back({ "crown level whose gift repeats the achievement", Svr_CrownLevelChange, crown(7, 7),
            { "achievementLevelChanged" }, levelsAre(7, 0) });
    }

    {
        SvrBigSpenderLevelChange m;
        m.set_uid(92);
        m.set_big_spender_tier(6);
        rows.push_back(
            { "big-spender tier", Svr_BigSpenderLevelChange, eventBytes(m, Svr_BigSpenderLevelChange),
                { "memberBigSpenderTierChangedReceived" }, [](const Emissions& e) {
                    const auto data = e[0].args[0].value<MemberBigSpenderTierChangedData>();
                    EXPECT_EQ(data.userId, 92);
                    EXPECT_EQ(data.tier, 6);
                } });
    }
    return rows;
}

RegisterInboundRows contactRowsRegistered(&contactRows);

// ---- requests

using ContactsRequest = testsupport::OutboundCase<BvlibGateway>;
using ContactsRequestBytes = testsupport::OutboundTest<BvlibGateway>;

std::vector<ContactsRequest> contactsRequests()
{
    return {
        { "watch", [](BvlibGateway& g) { g.watchUID(12345); }, unhex("08 5c 10 b9 60") },
        { "general info",
            [](BvlibGateway& g) {
                g.getMultiUsersGeneralInfo({ 10, 20, 30 });
            },
            unhex("08 70 10 0a 10 14 10 1e") },
        { "general info for nobody", [](BvlibGateway& g) { g.getMultiUsersGeneralInfo({}); },
            unhex("08 70") },
        { "search for the empty text", [](BvlibGateway& g) { g.searchForUser(QString()); },
            unhex("08 49 12 00") },
        { "forget", [](BvlibGateway& g) { g.forgetUID(5); }, unhex("08 1b 10 05") },
        { "block", [](BvlibGateway& g) { g.adminBlockUID(6); }, unhex("08 13 10 06") },
        { "unblock", [](BvlibGateway& g) { g.removeBlock(7); }, unhex("08 5d 10 07") },
        { "privacy check", [](BvlibGateway& g) { g.privacyCheck(8); }, unhex("08 76 10 08") },
        { "privacy check of user 0", [](BvlibGateway& g) { g.privacyCheck(0); }, unhex("08 76 10 00") },
        { "forget user -1", [](BvlibGateway& g) { g.forgetUID(-1); },
            unhex("08 1b 10 ff ff ff ff ff ff ff ff ff 01") },
        { "invite code", [](BvlibGateway& g) { g.addBuddyByInviteCode(QStringLiteral("AB1")); },
            unhex("08 92 01 12 03 41 42 31") },
    };
}

TEST_P(ContactsRequestBytes, SendsExactlyItsBytes)
{
    testsupport::expectSendsExactly(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Requests, ContactsRequestBytes, ::testing::ValuesIn(contactsRequests()),
    testsupport::rowNamedBy(&ContactsRequest::label));

TEST(ContactsOutbound, FieldsParseBack)
{
    testsupport::OutboundRecorder<BvlibGateway> c;
    c.gateway.searchForUser(QString::fromUtf8("J\xC3\xBCrgen"));
    CliSearchForUser search;
    ASSERT_TRUE(search.ParseFromString(c.sent.at(0)));
    EXPECT_EQ(search.type(), Cli_SearchForUser);
    EXPECT_EQ(search.nickname(), "J\xC3\xBCrgen");

    c.gateway.getMultiUsersGeneralInfo({ 3, 1, 2, 1 });
    CliGetMultiUsersGeneralInfo info;
    ASSERT_TRUE(info.ParseFromString(c.sent.at(1)));
    ASSERT_EQ(info.uids_size(), 4);
    EXPECT_EQ(std::vector<int>(info.uids().begin(), info.uids().end()), (std::vector<int> { 3, 1, 2, 1 }));

    c.gateway.watchUID(77);
    c.gateway.forgetUID(77);
    c.gateway.adminBlockUID(77);
    c.gateway.removeBlock(77);
    c.gateway.privacyCheck(77);
    const std::vector<std::pair<int, std::string>> typed { { Cli_WatchUID, c.sent.at(2) },
        { Cli_ForgetUID, c.sent.at(3) }, { Cli_AdminBlockUID, c.sent.at(4) },
        { Cli_RemoveBlock, c.sent.at(5) }, { Cli_PrivacyCheck, c.sent.at(6) } };
    for (const auto& [type, bytes] : typed) {
        CliWatchUID m; // every one of them is type plus target user
        ASSERT_TRUE(m.ParseFromString(bytes));
        EXPECT_EQ(int(m.type()), type);
        EXPECT_EQ(m.target_uid(), 77);
    }
}

TEST(ContactsOutbound, OperationsEmitNothing)
{
    GatewayRig rig;
    rig.gateway.searchForUser(QStringLiteral("a"));
    rig.gateway.getMultiUsersGeneralInfo({ 1 });
    rig.gateway.privacyCheck(1);
    rig.gateway.addBuddyByInviteCode(QStringLiteral("c"));
    rig.gateway.watchUID(1);
    rig.gateway.forgetUID(1);
    rig.gateway.adminBlockUID(1);
    rig.gateway.removeBlock(1);
    EXPECT_EQ(rig.sent.size(), 8u);
    EXPECT_TRUE(rig.recorder.emissions.isEmpty());
}

TEST(ContactsLog, BlockEventsLogWhatTheyDrop)
{
    GatewayRig rig;
    testsupport::LogCapture log(QStringLiteral("data.gateway.debug=true"));
    rig.deliver(blockStatus(std::nullopt, 1, nullptr));
    rig.deliver(blockStatus(31, 1, "by request"));
    rig.deliver(blockedList({ { std::nullopt, 2 } }));
    EXPECT_TRUE(log.contains(QStringLiteral("Block UID status message don't contain UID or Status")));
    EXPECT_TRUE(log.contains(QStringLiteral("by request")));
    EXPECT_TRUE(
        log.contains(QStringLiteral("Item from incoming of blocked list don't contain UID or Nickname.")));
}

} // namespace
