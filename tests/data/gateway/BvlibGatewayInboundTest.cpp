// Server events fed through the engine wrapper's real delivery into the gateway's handlers.

#include "data/gateway/BvlibGateway.h"
#include "data/gateway/BvlibProtocolAdjuster.h"
#include "testkit/EnginePump.h"
#include "tests/data/gateway/GatewayHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestNames.h"
#include "vesk/IMessageListener.h"

#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <QJsonDocument>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

using brevont::data::BvlibGateway;
using brevont::domain::LogoutReason;
using brevont::domain::MyUserInfoData;
using gatewaytest::connectionStatusEvent;
using gatewaytest::eventBytes;

namespace {

// Every sign-in signal in the order it fires, as "name(args)".
class SignInSignalLog
{
public:
    explicit SignInSignalLog(BvlibGateway& g)
    {
        using G = BvlibGateway;
        auto add = [this](const QString& s) { lines << s; };
        QObject::connect(&g, &G::loginStarted, [add] { add("loginStarted"); });
        QObject::connect(&g, &G::loginSucceeded, [add] { add("loginSucceeded"); });
        QObject::connect(&g, &G::passwordWrong, [add] { add("passwordWrong"); });
        QObject::connect(&g, &G::invalidToken, [add] { add("invalidToken"); });
        QObject::connect(&g, &G::bootstrapFail, [add] { add("bootstrapFail"); });
        QObject::connect(&g, &G::reconnectStarted, [add] { add("reconnectStarted"); });
        QObject::connect(&g, &G::secretAnswerDeclined, [add] { add("secretAnswerDeclined"); });
        QObject::connect(&g, &G::clientControl3Requested, [add] { add("clientControl3Requested"); });
        QObject::connect(
            &g, &G::loginRelatedStatusChangesCompleted, [add] { add("loginRelatedStatusChangesCompleted"); });
        QObject::connect(&g, &G::nicknameNotAllowedToLogin,
            [add](const QString& m) { add("nicknameNotAllowedToLogin(" + m + ")"); });
        QObject::connect(
            &g, &G::serverMaintenance, [add](const QString& m) { add("serverMaintenance(" + m + ")"); });
        QObject::connect(&g, &G::otpValidationFailedDueToMaxAttemptsReached,
            [add](const QString& m) { add("otpMaxAttempts(" + m + ")"); });
        QObject::connect(&g, &G::secretQuestionReceived,
            [add](const QString& q) { add("secretQuestionReceived(" + q + ")"); });
        QObject::connect(
            &g, &G::userIdForMyNicknameReceived, [add](brevont::domain::UserId id, const QString& n) {
                add(QStringLiteral("userIdForMyNicknameReceived(%1,%2)").arg(id).arg(n));
            });
        QObject::connect(&g, &G::logoutStarted, [add](LogoutReason r, const std::optional<QString>& text) {
            add(QStringLiteral("logoutStarted(%1,%2)").arg(int(r)).arg(text ? "'" + *text + "'" : "none"));
        });
        QObject::connect(&g, &G::analyticsConnectionStateChanged,
            [add](const QString& s, const QString& r, const QString& m) {
                add("analytics(" + s + "," + r + "," + m + ")");
            });
        QObject::connect(&g, &G::bootstrapReceived, [add](const QJsonObject& o, bool fromCache) {
            add(QStringLiteral("bootstrapReceived(%1,%2)")
                    .arg(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)))
                    .arg(fromCache));
        });
        QObject::connect(&g, &G::bootstrapLoadFailureDetails, [add](int http, int curl, const QString& m) {
            add(QStringLiteral("bootstrapLoadFailureDetails(%1,%2,%3)").arg(http).arg(curl).arg(m));
        });
        QObject::connect(&g, &G::myInfoChanged, [this, add](const MyUserInfoData& d) {
            infos << d;
            add("myInfoChanged");
        });
        QObject::connect(&g, &G::onlineStatusChanged, [add](brevont::domain::UserOnlineStatus s) {
            add(QStringLiteral("onlineStatus(%1)").arg(int(s)));
        });
        QObject::connect(
            &g, &G::myStatusMessageChanged, [add](const QString& m) { add("statusMessage(" + m + ")"); });
        QObject::connect(
            &g, &G::myRoomInfoChanged, [add](const std::optional<brevont::domain::MyRoomInfo>& r) {
                add(r ? QStringLiteral("myRoom(%1,%2,%3,%4,%5)")
                            .arg(r->roomId.tableId())
                            .arg(r->name)
                            .arg(r->value2)
                            .arg(r->value10)
                            .arg(r->rating)
                      : QStringLiteral("myRoom(none)"));
            });
        QObject::connect(&g, &G::myPrivacyLevelChanged,
            [add](brevont::domain::PrivacyLevel l) { add(QStringLiteral("privacy(%1)").arg(int(l))); });
    }

    QStringList lines;
    QVector<MyUserInfoData> infos;
};

struct InboundCase
{
    const char* name;
    std::function<std::string()> bytes;
    QStringList expected;
};

void PrintTo(const InboundCase& c, std::ostream* os)
{
    *os << c.name;
}

template <typename Base> class BvlibGatewayEvents : public Base
{
protected:
    // Feeds one event, then a marker event, and waits for the marker: everything the first
    // event caused has then been emitted.
    void deliverAndSettle(const std::string& bytes)
    {
        QSignalSpy marker(&gateway_, &BvlibGateway::loginRelatedStatusChangesCompleted);
        testkit::EnginePump::engineDelivers(bytes);
        SvrMsg done;
        testkit::EnginePump::engineDelivers(eventBytes(done, Svr_LoginRelatedStatusChangesCompleted));
        ASSERT_TRUE(marker.wait(5000));
        ASSERT_FALSE(log_.lines.isEmpty());
        log_.lines.removeLast();
    }

    testkit::EnginePump pump_;
    QStringList sent_;
    BvlibGateway gateway_ { [this](const std::string& b) { sent_ << QString::fromStdString(b); } };
    SignInSignalLog log_ { gateway_ };
};

using BvlibGatewayInbound = BvlibGatewayEvents<::testing::Test>;
using BvlibGatewayStartupEvents = BvlibGatewayEvents<::testing::TestWithParam<InboundCase>>;

std::vector<InboundCase> startupAndOwnStateEvents()
{
    return {
        { "bootstrap document",
            [] {
                SvrBootstrapData m;
                m.set_json("{\"a\":1}");
                m.set_from_cache(true);
                return eventBytes(m, Svr_BootstrapData);
            },
            { "bootstrapReceived({\"a\":1},1)" } },
        { "bootstrap not an object",
            [] {
                SvrBootstrapData m;
                m.set_json("[1,2");
                return eventBytes(m, Svr_BootstrapData);
            },
            { "bootstrapReceived({},0)" } },
        { "bootstrap failure",
            [] {
                SvrBootstrapDataFailure m;
                m.set_http_code(503);
                m.set_curl_code(22);
                m.set_curl_message("HTTP error");
                return eventBytes(m, Svr_BootstrapDataFailure);
            },
            { "bootstrapLoadFailureDetails(503,22,HTTP error)" } },
        { "bootstrap failure missing a required field",
            [] {
                SvrBootstrapDataFailure m;
                m.set_type(Svr_BootstrapDataFailure);
                m.set_http_code(503);
                return m.SerializePartialAsString();
            },
            {} },
        { "mode change",
            [] {
                SvrModeChange m;
                m.set_state(SvrBuddyState_Dnd);
                m.set_status_message("busy");
                return eventBytes(m, Svr_ModeChange);
            },
            { "onlineStatus(3)", "statusMessage(busy)" } },
        { "mode change showing the room",
            [] {
                SvrModeChange m;
                m.set_state(SvrBuddyState_Away);
                m.set_status_message("(show room)");
                return eventBytes(m, Svr_ModeChange);
            },
            { "onlineStatus(2)" } },
        { "privacy letter",
            [] {
                SvrPrivacyChange m;
                m.set_privacy_level("T");
                return eventBytes(m, Svr_PrivacyChange);
            },
            { "privacy(2)" } },
        { "own room",
            [] {
                SvrMyRoomInfo m;
                m.set_table_id(812);
                m.set_group_name("Lounge");
                m.set_int_2(4);
                m.set_int_10(9);
                m.set_rating("A");
                return eventBytes(m, Svr_MyRoomInfo);
            },
            { "myRoom(812,Lounge,4,9,2)" } },
        { "own room with an unknown rating",
            [] {
                SvrMyRoomInfo m;
                m.set_table_id(5);
                m.set_rating("X");
                return eventBytes(m, Svr_MyRoomInfo);
            },
            { "myRoom(5,,0,0,0)" } },
        { "no own room",
            [] {
                SvrMyRoomInfo m;
                m.set_group_name("gone");
                return eventBytes(m, Svr_MyRoomInfo);
            },
            { "myRoom(none)" } },
        { "malformed bytes", [] { return std::string("\x08\x63\x12\xff", 4); }, {} },
    };
}

TEST_P(BvlibGatewayStartupEvents, EmitExactlyTheirSignals)
{
    deliverAndSettle(GetParam().bytes());
    EXPECT_EQ(log_.lines, GetParam().expected) << log_.lines.join(" | ").toStdString();
    EXPECT_TRUE(sent_.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Events, BvlibGatewayStartupEvents, ::testing::ValuesIn(startupAndOwnStateEvents()),
    testsupport::rowNamedBy(&InboundCase::name));

TEST_F(BvlibGatewayInbound, OwnUserUpdatesAreConvertedAndFollowedByStatusForFullDescriptions)
{
    gateway_.setLoginPreferences({ QStringLiteral("en"), 2 });
    SvrMyInfoUpdate full;
    full.set_is_update(false);
    full.set_nickname("alice");
    full.set_uid(1001);
    full.set_max_achievement_level(200);
    full.set_achievement_level(180);
    full.set_service_tier(ServiceTier_VIP);
    full.set_service_tier_name("RORAV");
    full.set_role(RoleFullRedAdmin);
    deliverAndSettle(eventBytes(full, Svr_MyInfoUpdate));
    EXPECT_EQ(log_.lines, QStringList({ "myInfoChanged", "onlineStatus(2)", "statusMessage()" }));
    ASSERT_EQ(log_.infos.size(), 1);
    const MyUserInfoData& first = log_.infos.at(0);
    EXPECT_FALSE(first.isPartialUpdate);
    EXPECT_EQ(first.nickname, QStringLiteral("alice"));
    EXPECT_EQ(first.uid, 1001);
    EXPECT_EQ(first.achievement, 180); // within this event's own limit
    EXPECT_FALSE(first.giftId);
    EXPECT_EQ(first.subscriptionLevel, 5);
    EXPECT_EQ(first.adminLevel, 4);
    ASSERT_TRUE(first.pictureName);
    EXPECT_TRUE(first.pictureName->isEmpty());

    // A partial update carries only its own fields, and the limit set earlier still holds.
    log_.lines.clear();
    SvrMyInfoUpdate partial;
    partial.set_is_update(true);
    partial.set_achievement_level(201);
    deliverAndSettle(eventBytes(partial, Svr_MyInfoUpdate));
    EXPECT_EQ(log_.lines, QStringList({ "myInfoChanged" }));
    ASSERT_EQ(log_.infos.size(), 2);
    EXPECT_EQ(log_.infos.at(1).giftId, 201);
    EXPECT_FALSE(log_.infos.at(1).nickname);
    EXPECT_FALSE(log_.infos.at(1).pictureName);
}

TEST_F(BvlibGatewayInbound, StartupValueFollowsTheServer)
{
    EXPECT_EQ(gateway_.protocolVersion(), 130);
    EXPECT_EQ(gateway_.startupDataValue(), 130);
    SvrStartupData m;
    m.set_startup_value(131);
    deliverAndSettle(eventBytes(m, Svr_StartupData));
    EXPECT_TRUE(log_.lines.isEmpty());
    EXPECT_EQ(gateway_.startupDataValue(), 131);
}

TEST_F(BvlibGatewayInbound, UnhandledTypeIsLoggedAndDropped)
{
    auto* listener = dynamic_cast<brevont::vesk::bvlib::IMessageListener*>(
        gateway_.findChild<QObject*>(QStringLiteral("BvlibGatewayImpl")));
    ASSERT_NE(listener, nullptr);
    const std::vector<int> types = listener->handledTypes();
    EXPECT_EQ(std::count(types.begin(), types.end(), int(Svr_HLConnectionStatus)), 1);
    EXPECT_EQ(types.size(), 132u);
    EXPECT_EQ(std::set<int>(types.begin(), types.end()).size(), 132u);
    const int unhandled = 3; // no server event of this number is handled
    EXPECT_EQ(std::count(types.begin(), types.end(), unhandled), 0);

    // The wrapper never delivers a type that is not registered...
    deliverAndSettle(eventBytes(SvrMsg(), SvrMsgType(unhandled)));
    EXPECT_TRUE(log_.lines.isEmpty());

    // ...and a direct delivery of one (a table mismatch) is logged and dropped.
    const std::string bytes = eventBytes(SvrMsg(), SvrMsgType(unhandled));
    QStringList lines;
    {
        testsupport::LogCapture capture;
        listener->onMessage(
            unhandled, reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
        lines = capture.messages();
    }
    EXPECT_TRUE(lines.contains(QStringLiteral("Unhandled message: 3"))) << lines.join('|').toStdString();
    EXPECT_TRUE(log_.lines.isEmpty());
}

TEST_F(BvlibGatewayInbound, HandlersReadTheBytesTheAdjusterRewrote)
{
    std::vector<brevont::domain::ZulOnlineState> states;
    QObject::connect(&gateway_, &BvlibGateway::zulOnlineStateChanged,
        [&states](const brevont::domain::ZulOnlineState& s) { states.push_back(s); });
    // Values no rewrite can give: the achievement range ends at 150, the royal one at 4.
    SvrUIDStateChange m;
    m.set_uid(42);
    m.set_state(SvrBuddyState_Online);
    m.set_achievement_level(999);
    m.set_big_spender_tier(99);
    const std::string bytes = eventBytes(m, Svr_UIDStateChange);

    deliverAndSettle(bytes);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].achievementLevel, 999);
    EXPECT_EQ(states[0].royalStatus, 99);

    auto adjuster = std::make_shared<brevont::data::BvlibProtocolAdjuster>();
    adjuster->setRandomizeAchievementLevels(true);
    adjuster->setRandomizeRoyalStatus(true);
    gateway_.setProtocolAdjuster(adjuster);
    deliverAndSettle(bytes);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1].userId, 42);
    EXPECT_GE(states[1].achievementLevel, 0);
    EXPECT_LE(states[1].achievementLevel, 150);
    EXPECT_GE(states[1].royalStatus, 0);
    EXPECT_LE(states[1].royalStatus, 4);
}

TEST_F(BvlibGatewayInbound, DestroyedGatewayNoLongerListens)
{
    int seenByGone = 0;
    {
        BvlibGateway gone { [](const std::string&) {} };
        QObject::connect(&gone, &BvlibGateway::loginSucceeded, [&seenByGone] { ++seenByGone; });
    }
    deliverAndSettle(connectionStatusEvent(3, 0));
    EXPECT_EQ(log_.lines, QStringList({ "loginSucceeded", "analytics(SUCCESS,NONE,)" }));
    EXPECT_EQ(seenByGone, 0);
}

} // namespace
