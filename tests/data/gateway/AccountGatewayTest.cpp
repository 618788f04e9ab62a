// The own user's state and the client-wide events: what each event emits, what each request
// carries, the colour legend and the server's cache commands.

#include "tests/data/gateway/GatewayHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OutboundBytes.h"
#include "tests/support/TestNames.h"

#include "data/gateway/CacheDataStore.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <array>
#include <optional>

using namespace gatewaytest;
using brevont::data::BvlibGateway;
using brevont::data::CacheDataStore;
using brevont::domain::LoginPreferences;
using brevont::domain::MyRoomInfo;
using brevont::domain::MyUserInfoData;
using brevont::domain::PrivacyLevel;
using brevont::domain::UpgradeStrategy;
using brevont::domain::UserOnlineStatus;
using brevont::domain::ZezBrowserType;

namespace {

// The flag separates a full record (false) from a partial update (true). All other fields stay
// unset, and each test adds the ones it needs.
SvrMyInfoUpdate myInfoEvent(bool partial)
{
    SvrMyInfoUpdate m;
    m.set_is_update(partial);
    return m;
}

// Builds an own-room event whose fixed values (12, "Den", 34) are the ones roomRated() expects
// back. Without a table id the field stays unset, which is a different message from one carrying
// 0.
std::string myRoom(std::optional<int> tableId, const char* rating)
{
    SvrMyRoomInfo m;
    m.set_int_2(12);
    m.set_group_name("Den");
    m.set_rating(rating);
    m.set_int_10(34);
    if (tableId)
        m.set_table_id(*tableId);
    return eventBytes(m, Svr_MyRoomInfo);
}

// A null message leaves the field out, while "" sets it to an empty text. Both spellings occur in
// the rows.
std::string modeChange(int state, const char* message)
{
    SvrModeChange m;
    m.set_state(static_cast<SvrBuddyState>(state));
    if (message)
        m.set_status_message(message);
    return eventBytes(m, Svr_ModeChange);
}

std::string privacy(const char* letter)
{
    SvrPrivacyChange m;
    m.set_privacy_level(letter);
    return eventBytes(m, Svr_PrivacyChange);
}

// The text is passed as a C string and therefore ends at its first NUL. The row that needs a NUL
// inside the JSON builds its message itself.
std::string bootstrap(const char* json, bool fromCache)
{
    SvrBootstrapData m;
    m.set_json(json);
    m.set_from_cache(fromCache);
    return eventBytes(m, Svr_BootstrapData);
}

// Without a strategy the field is absent, so the row can check what the gateway reports in that
// case.
std::string versionCheck(std::optional<int> strategy)
{
    SvrVersionCheck m;
    m.set_message("Please update");
    if (strategy)
        m.set_strategy(*strategy);
    return eventBytes(m, Svr_VersionCheck);
}

std::string updateNag(std::optional<SrvBrowserType> browser)
{
    SvrUpdateNag m;
    m.set_width(640);
    m.set_height(480);
    // The space is left raw on purpose: nagIs() expects it back as %20 in the resulting QUrl.
    m.set_url("https://shop.test/upgrade?a=1 b");
    // Set on request only, so that a message without the field can be told apart from one carrying
    // the schema's default value.
    if (browser)
        m.set_browser_type(*browser);
    return eventBytes(m, Svr_UpdateNag);
}

// Null data leaves the field unset, as in the read and erase commands below.
std::string cacheCommand(SvrUpdateCacheData::CacheOperation operation, const char* key, const char* data)
{
    SvrUpdateCacheData m;
    m.set_operation(operation);
    m.set_key(key);
    if (data)
        m.set_data(data);
    return eventBytes(m, Svr_UpdateCacheData);
}

// The index selects the emission to inspect: onlineStatusChanged comes second after a full
// own-user update but first after a mode change. The value is compared as a plain int, which pins
// the numbers of the enum as well.
std::function<void(const Emissions&)> statusIs(int index, int status)
{
    return [index, status](
               const Emissions& e) { EXPECT_EQ(int(e[index].args[0].value<UserOnlineStatus>()), status); };
}

std::function<void(const Emissions&)> privacyIs(int level)
{
    return [level](const Emissions& e) { EXPECT_EQ(int(e[0].args[0].value<PrivacyLevel>()), level); };
}

// The signal is still emitted when there is no room; it then carries an empty optional, which is
// how listeners learn that the room is gone.
std::function<void(const Emissions&)> noRoom()
{
    return
        [](const Emissions& e) { EXPECT_FALSE(e[0].args[0].value<std::optional<MyRoomInfo>>().has_value()); };
}

// Checks the whole room record, with the rating as the one value that varies between rows. The id
// has to come from table id 5120 alone, without a group id.
std::function<void(const Emissions&)> roomRated(int rating)
{
    return [rating](const Emissions& e) {
        const auto info = e[0].args[0].value<std::optional<MyRoomInfo>>();
        // ASSERT leaves the lambda here, so the lines below never dereference an empty optional.
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->roomId, brevont::domain::RoomId::fromTableId(5120));
        EXPECT_FALSE(info->roomId.hasGroupId());
        EXPECT_EQ(info->name, QStringLiteral("Den"));
        EXPECT_EQ(info->value2, 12);
        EXPECT_EQ(info->value10, 34);
        EXPECT_EQ(info->rating, rating);
    };
}

std::function<void(const Emissions&)> nagIs(int browser)
{
    return [browser](const Emissions& e) {
        EXPECT_EQ(e[0].args[0].value<QUrl>(), QUrl(QStringLiteral("https://shop.test/upgrade?a=1%20b")));
        EXPECT_EQ(e[0].args[1].value<QSize>(), QSize(640, 480));
        EXPECT_EQ(int(e[0].args[2].value<ZezBrowserType>()), browser);
    };
}

std::function<void(const Emissions&)> versionIs(int strategy)
{
    return [strategy](const Emissions& e) {
        EXPECT_EQ(e[0].args[0].toString(), QStringLiteral("Please update"));
        EXPECT_EQ(int(e[0].args[1].value<UpgradeStrategy>()), strategy);
    };
}

// Builds the table of inbound events. A row holds a name, the event type, the serialized bytes,
// the signals expected in order, an optional check of their arguments and an optional step that
// prepares the rig beforehand. Rows with an empty signal list state that the event must stay
// silent.
std::vector<InboundRow> accountRows()
{
    std::vector<InboundRow> rows;

    // Own-user updates: a full one also resets status and status message.
    {
        SvrMyInfoUpdate m = myInfoEvent(false);
        m.set_uid(77);
        m.set_nickname("me");
        m.set_max_achievement_level(200);
        m.set_achievement_level(180);
        // The message brings its own threshold of 200, so level 180 lies below it and is reported
        // as an achievement, with no gift id.
        rows.push_back({ "full own-user update with its own threshold", Svr_MyInfoUpdate,
            eventBytes(m, Svr_MyInfoUpdate),
            { "myInfoChanged", "onlineStatusChanged", "myStatusMessageChanged" }, [](const Emissions& e) {
                const auto data = e[0].args[0].value<MyUserInfoData>();
                EXPECT_FALSE(data.isPartialUpdate);
                EXPECT_EQ(data.uid, 77);
                EXPECT_EQ(data.nickname, QStringLiteral("me"));
                EXPECT_EQ(data.achievement, 180);
                EXPECT_FALSE(data.giftId);
                // The sign-in status, 1 unless the preferences said otherwise.
                EXPECT_EQ(int(e[1].args[0].value<UserOnlineStatus>()), 1);
                EXPECT_TRUE(e[2].args[0].toString().isEmpty());
            } });
        // The same bytes as the row before, but with preferences that signed in with status 4. The
        // second emission must then carry 4 instead of the default 1.
        rows.push_back({ "full own-user update reports the sign-in status unmapped", Svr_MyInfoUpdate,
            eventBytes(m, Svr_MyInfoUpdate),
            { "myInfoChanged", "onlineStatusChanged", "myStatusMessageChanged" }, statusIs(1, 4),
            [](GatewayRig& rig) {
                rig.gateway.setLoginPreferences(LoginPreferences { QStringLiteral("en"), 4 });
            } });
    }
    {
        // Just the level is set. Fields that the message lacks must arrive as empty optionals, not
        // as zeros or empty texts, so a listener can tell "unchanged" from "cleared".
        SvrMyInfoUpdate m = myInfoEvent(true);
        m.set_achievement_level(180);
        rows.push_back({ "partial own-user update emits only the record", Svr_MyInfoUpdate,
            eventBytes(m, Svr_MyInfoUpdate), { "myInfoChanged" }, [](const Emissions& e) {
                const auto data = e[0].args[0].value<MyUserInfoData>();
                EXPECT_TRUE(data.isPartialUpdate);
                EXPECT_FALSE(data.uid);
                EXPECT_FALSE(data.pictureName);
                // Above the default threshold of 150: a gift, not an achievement.
                EXPECT_EQ(data.giftId, 180);
                EXPECT_FALSE(data.achievement);
            } });
        // The threshold is gateway state. Delivering 200 first turns the same 180 that counted as
        // a gift against the default 150 into an achievement.
        SvrMyInfoUpdate threshold = myInfoEvent(true);
        threshold.set_max_achievement_level(200);
        rows.push_back({ "a threshold from an earlier update applies to later ones", Svr_MyInfoUpdate,
            eventBytes(m, Svr_MyInfoUpdate), { "myInfoChanged" },
            [](const Emissions& e) {
                const auto data = e[0].args[0].value<MyUserInfoData>();
                EXPECT_EQ(data.achievement, 180);
                EXPECT_FALSE(data.giftId);
            },
            [threshold](GatewayRig& rig) { rig.deliver(eventBytes(threshold, Svr_MyInfoUpdate)); } });
    }

    // The own room.
    rows.push_back({ "own room", Svr_MyRoomInfo, myRoom(5120, "R"), { "myRoomInfoChanged" }, roomRated(1) });
    // The rating is a single letter: "R" gives 1 and "A" gives 2. The next row sends a lower-case
    // "a" and expects 0, so matching is case-sensitive and an unknown letter does not suppress the
    // event.
    rows.push_back(
        { "own room rated adult", Svr_MyRoomInfo, myRoom(5120, "A"), { "myRoomInfoChanged" }, roomRated(2) });
    rows.push_back({ "own room with an unknown rating", Svr_MyRoomInfo, myRoom(5120, "a"),
        { "myRoomInfoChanged" }, roomRated(0) });
    rows.push_back({ "no own room without a table id", Svr_MyRoomInfo, myRoom(std::nullopt, "G"),
        { "myRoomInfoChanged" }, noRoom() });
    // Table id 0 means the same as a missing one: no room, although name and rating are filled in.
    rows.push_back(
        { "no own room with table id 0", Svr_MyRoomInfo, myRoom(0, "G"), { "myRoomInfoChanged" }, noRoom() });

    // Mode changes.
    rows.push_back({ "mode online with a message", Svr_ModeChange, modeChange(3, "at lunch"),
        { "onlineStatusChanged", "myStatusMessageChanged" }, [](const Emissions& e) {
            EXPECT_EQ(int(e[0].args[0].value<UserOnlineStatus>()), 1);
            EXPECT_EQ(e[1].args[0].toString(), QStringLiteral("at lunch"));
        } });
    // The numbers sent and the numbers reported belong to different enums. Over these rows 2
    // becomes 0, 3 becomes 1, 5 becomes 2, 6 becomes 3 and 7 becomes 4. The message here is empty
    // but present, and its signal is still expected.
    rows.push_back({ "mode dnd reads as busy", Svr_ModeChange, modeChange(6, ""),
        { "onlineStatusChanged", "myStatusMessageChanged" }, statusIs(0, 3) });
    rows.push_back({ "mode offline", Svr_ModeChange, modeChange(2, "x"),
        { "onlineStatusChanged", "myStatusMessageChanged" }, statusIs(0, 0) });
    // Invisible stays visible as status 4 because this event concerns the own user.
    rows.push_back({ "mode invisible is kept for the own user", Svr_ModeChange, modeChange(7, "x"),
        { "onlineStatusChanged", "myStatusMessageChanged" }, statusIs(0, 4) });
    rows.push_back({ "mode without a message still reports an empty one", Svr_ModeChange,
        modeChange(5, nullptr), { "onlineStatusChanged", "myStatusMessageChanged" }, [](const Emissions& e) {
            EXPECT_EQ(int(e[0].args[0].value<UserOnlineStatus>()), 2);
            EXPECT_TRUE(e[1].args[0].toString().isEmpty());
        } });
    // The exact text "(show room)" is a marker, not a status message, so myStatusMessageChanged
    // must stay out and the message shown so far remains.
    rows.push_back({ "mode with the show-room marker keeps the message", Svr_ModeChange,
        modeChange(3, "(show room)"), { "onlineStatusChanged" }, statusIs(0, 1) });
    // One trailing space is enough to make it an ordinary message again. The null check leaves the
    // expected signal names as the point of this row.
    rows.push_back({ "mode with a longer show-room text is a message", Svr_ModeChange,
        modeChange(3, "(show room) "), { "onlineStatusChanged", "myStatusMessageChanged" }, nullptr });

    // Privacy letters.
    rows.push_back(
        { "privacy B", Svr_PrivacyChange, privacy("B"), { "myPrivacyLevelChanged" }, privacyIs(1) });
    rows.push_back(
        { "privacy T", Svr_PrivacyChange, privacy("T"), { "myPrivacyLevelChanged" }, privacyIs(2) });
    rows.push_back(
        { "privacy P", Svr_PrivacyChange, privacy("P"), { "myPrivacyLevelChanged" }, privacyIs(3) });
    // An unknown letter ends at the same level 3 as "P", so the fallback is the value of a known
    // letter and not an error. Lower-case "a" below takes the same path.
    rows.push_back(
        { "privacy X", Svr_PrivacyChange, privacy("X"), { "myPrivacyLevelChanged" }, privacyIs(3) });
    rows.push_back({ "privacy letters are case-sensitive", Svr_PrivacyChange, privacy("a"),
        { "myPrivacyLevelChanged" }, privacyIs(3) });

    // Bootstrap answers.
    rows.push_back({ "bootstrap document", Svr_BootstrapData, bootstrap("{\"a\":1,\"b\":\"x\"}", true),
        { "bootstrapReceived" }, [](const Emissions& e) {
            const QJsonObject o = e[0].args[0].toJsonObject();
            EXPECT_EQ(o.value(QStringLiteral("a")).toInt(), 1);
            EXPECT_EQ(o.value(QStringLiteral("b")).toString(), QStringLiteral("x"));
            EXPECT_TRUE(e[0].args[1].toBool());
        } });
    rows.push_back({ "bootstrap text ends at its first NUL", Svr_BootstrapData,
        [] {
            // The length 12 has to be given, since the literal holds a NUL: seven characters for
            // the first object, the NUL itself and four characters of the rest. Parsing must stop
            // at the NUL and still yield the first object.
            SvrBootstrapData m;
            m.set_json(std::string("{\"a\":2}\0{\"b\"", 12));
            return eventBytes(m, Svr_BootstrapData);
        }(),
        { "bootstrapReceived" }, [](const Emissions& e) {
            const QJsonObject o = e[0].args[0].toJsonObject();
            EXPECT_EQ(o.value(QStringLiteral("a")).toInt(), 2);
            EXPECT_FALSE(o.contains(QStringLiteral("b")));
        } });
    // Broken JSON, a valid array and an empty text all have to produce the signal with an empty
    // object. A listener waiting for the bootstrap answer therefore hears back in each of these
    // cases.
    for (const char* notAnObject : { "{broken", "[1,2]", "" }) {
        rows.push_back(
            { QStringLiteral("bootstrap text that is no object: %1").arg(QLatin1String(notAnObject)),
                Svr_BootstrapData, bootstrap(notAnObject, false), { "bootstrapReceived" },
                [](const Emissions& e) {
                    EXPECT_TRUE(e[0].args[0].toJsonObject().isEmpty());
                    EXPECT_FALSE(e[0].args[1].toBool());
                } });
    }
    {
        // The three values travel in a fixed order: HTTP code, curl code, curl message. The two
        // integers differ, so swapping them would be noticed.
        SvrBootstrapDataFailure m;
        m.set_http_code(503);
        m.set_curl_code(28);
        m.set_curl_message("timed out");
        rows.push_back(
            { "bootstrap failure details", Svr_BootstrapDataFailure, eventBytes(m, Svr_BootstrapDataFailure),
                { "bootstrapLoadFailureDetails" }, [](const Emissions& e) {
                    EXPECT_EQ(e[0].args[0].toInt(), 503);
                    EXPECT_EQ(e[0].args[1].toInt(), 28);
                    EXPECT_EQ(e[0].args[2].toString(), QStringLiteral("timed out"));
                } });
    }

    // Events that only change state.
    {
        // These events feed values that are asked for later or start work in the cache, so no
        // signal is expected. What they change is checked in the AccountState and AccountCache
        // tests.
        SvrStartupData m;
        m.set_startup_value(145);
        rows.push_back({ "start-up value", Svr_StartupData, eventBytes(m, Svr_StartupData), {}, nullptr });
        SvrColorLegend legend;
        SvrColorLegendItem* item = legend.add_items();
        item->set_color_code("c1");
        item->set_display_color("(1,2,3,4)");
        rows.push_back(
            { "colour legend", Svr_ColorLegend, eventBytes(legend, Svr_ColorLegend), {}, nullptr });
        rows.push_back({ "cache write", Svr_UpdateCacheData,
            cacheCommand(SvrUpdateCacheData::Write, "row", "v"), {}, nullptr });
    }

    // Version check and upgrade nag.
    rows.push_back({ "version check at sign-out", Svr_VersionCheck, versionCheck(2), { "zezVersionCheck" },
        versionIs(1) });
    // The wire value and the reported one are offset: 2 arrives as 1 and 1 as 0. A message without
    // a strategy is reported like value 1.
    rows.push_back({ "version check recurring", Svr_VersionCheck, versionCheck(1), { "zezVersionCheck" },
        versionIs(0) });
    rows.push_back({ "version check without strategy", Svr_VersionCheck, versionCheck(std::nullopt),
        { "zezVersionCheck" }, versionIs(0) });
    rows.push_back({ "nag in a new window", Svr_UpdateNag, updateNag(SrvBrowserType_ForceExternalWindow),
        { "zezUpgradeSubscriptionNag" }, nagIs(1) });
    rows.push_back({ "nag in the system browser", Svr_UpdateNag,
        updateNag(SrvBrowserType_ForceDefaultBrowser), { "zezUpgradeSubscriptionNag" }, nagIs(2) });
    // An absent field must give 0 and not the default that the generated getter would return, so
    // presence has to be tested before the value is read.
    rows.push_back({ "nag without browser type is not the schema default", Svr_UpdateNag,
        updateNag(std::nullopt), { "zezUpgradeSubscriptionNag" }, nagIs(0) });
    {
        // Built without updateNag(), which always sets an address. The type is therefore set by
        // hand, and SerializePartialAsString is needed because it accepts a message whose required
        // fields are not all set.
        SvrUpdateNag m;
        m.set_type(Svr_UpdateNag);
        m.set_width(1);
        m.set_height(1);
        rows.push_back({ "nag without its address is dropped", Svr_UpdateNag, m.SerializePartialAsString(),
            {}, nullptr });
    }
    return rows;
}

// Registration happens in the constructor of this namespace-scope object, so no test body has to
// call it. The function's address is passed rather than a finished table.
RegisterInboundRows accountRowsRegistered(&accountRows);

// ---- requests

class AccountOutbound : public ::testing::Test, protected testsupport::OutboundRecorder<BvlibGateway>
{
};

// The two bytes are field 1 as a varint with the value 32 (hex 20), the message type. Nothing
// follows, so a field set by accident would make the comparison fail.
TEST_F(AccountOutbound, OwnRoomRequestIsTheBareEnvelope)
{
    gateway.getMyRoomInfo();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::string("\x08\x20", 2));
}

TEST_F(AccountOutbound, StartupAnnouncesTheLoadBeforeSending)
{
    brevont::domain::StartupDataRequest r;
    r.buildNumber = QStringLiteral("4711");
    r.advc = QStringLiteral("12");
    r.roomHistoryWs = QStringLiteral("wss://history.test");
    // Stores how many messages had been sent at each announcement. A single 0 proves two things:
    // the signal came once, and it came before the request left.
    std::vector<size_t> sentWhenAnnounced;
    QObject::connect(
        &gateway, &BvlibGateway::bootstrapLoadStarted, [&] { sentWhenAnnounced.push_back(sent.size()); });
    gateway.startupData(r);
    EXPECT_EQ(sentWhenAnnounced, std::vector<size_t> { 0 });
    const auto m = only<CliStartupData>();
    // The build number and advc are texts in the request but numbers on the wire, so "4711" must
    // arrive as 4711.
    EXPECT_EQ(m.device_info().build_number(), 4711);
    EXPECT_EQ(m.device_info().advc(), 12);
    // Values not given in the request have to be absent from the message instead of being sent as
    // 0 or as an empty text.
    EXPECT_FALSE(m.device_info().has_refc());
    EXPECT_FALSE(m.has_server_pinger_interval_ms());
    EXPECT_EQ(m.room_history_ws(), "wss://history.test");
    EXPECT_TRUE(m.flag_6());
    EXPECT_TRUE(m.flag_16());
}

TEST_F(AccountOutbound, StatCounterCarriesTheText)
{
    gateway.clientStatCounter(QStringLiteral("uuid=42ab"));
    const auto m = only<CliClientStatCounter>();
    EXPECT_EQ(m.type(), Cli_ClientStatCounter);
    EXPECT_EQ(m.counter(), "uuid=42ab");
}

TEST_F(AccountOutbound, CacheConfirmationsNameOperationKeyAndData)
{
    gateway.confirmWriteCacheData(QStringLiteral("k"));
    // Type 204, operation Write set explicitly (10 00), key "k".
    ASSERT_EQ(sent.size(), 1u);
    // CC 01 is the varint for 204: 76 from the low seven bits plus 1 times 128. 1A opens field 3
    // as a length-delimited value and 01 is its length. The explicit size 8 is needed because the
    // literal contains a zero byte.
    EXPECT_EQ(sent[0], std::string("\x08\xCC\x01\x10\x00\x1A\x01k", 8));
    // Emptied after each step, so the next check looks at one message alone.
    sent.clear();

    gateway.confirmEraseCacheData(QStringLiteral("gone"));
    auto erase = only<CliUpdateCacheData>();
    EXPECT_EQ(erase.operation(), Erase);
    EXPECT_EQ(erase.key(), "gone");
    // An erase has nothing to report back, so the data field is absent and not merely empty.
    EXPECT_FALSE(erase.has_data());
    sent.clear();

    gateway.confirmReadCacheData(QStringLiteral("r"), QStringLiteral("caf\u00e9"));
    auto read = only<CliUpdateCacheData>();
    EXPECT_EQ(read.operation(), Read);
    EXPECT_EQ(read.key(), "r");
    // The accented letter U+00E9 leaves as the two UTF-8 bytes C3 A9.
    EXPECT_EQ(read.data(), "caf\xC3\xA9");
}

TEST_F(AccountOutbound, CacheConfirmationsLogKeyAndLengthButNotTheData)
{
    QStringList lines;
    {
        testsupport::LogCapture log(QStringLiteral("data.gateway.debug=true"));
        gateway.confirmWriteCacheData(QStringLiteral("w-key"));
        gateway.confirmEraseCacheData(QStringLiteral("e-key"));
        gateway.confirmReadCacheData(QStringLiteral("r-key"), QStringLiteral("payload-7u6y"));
        // Copied out while the capture is alive, because the checks come after its scope has
        // ended.
        lines = log.messages();
    }
    // An ASSERT, since the lines are indexed below. It also fixes one log line per confirmation.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("confirmWriteCacheData"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("w-key")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("confirmEraseCacheData")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("e-key")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("confirmReadCacheData")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("r-key")));
    // "payload-7u6y" has 12 characters. The log has to give this length, and the last check makes
    // sure the text itself does not appear.
    EXPECT_TRUE(lines[2].contains(QStringLiteral("12")));
    EXPECT_FALSE(lines[2].contains(QStringLiteral("payload-7u6y")));
}

// ---- state kept from events

TEST(AccountState, StartupValueIsReplacedByEachEvent)
{
    GatewayRig rig;
    // The value reported before any event has arrived.
    EXPECT_EQ(rig.gateway.startupDataValue(), 130);
    // 0 is a value like the others and must not be taken for "not set". Going from 145 to 0 and up
    // to 131 also rules out that the largest or the first value is kept.
    for (int value : { 145, 0, 131 }) {
        SvrStartupData m;
        m.set_startup_value(value);
        rig.deliver(eventBytes(m, Svr_StartupData));
        EXPECT_EQ(rig.gateway.startupDataValue(), value);
    }
    EXPECT_TRUE(rig.recorder.emissions.isEmpty());
}

// Each triple is in the order colour code, alternative code, display colour. Lookups may use
// either of the first two.
std::string legend(const std::vector<std::array<const char*, 3>>& items)
{
    SvrColorLegend m;
    for (const auto& texts : items) {
        SvrColorLegendItem* item = m.add_items();
        item->set_color_code(texts[0]);
        item->set_alt_color_code(texts[1]);
        item->set_display_color(texts[2]);
    }
    return eventBytes(m, Svr_ColorLegend);
}

// Well-formed and malformed entries together in one legend, so a bad entry is also shown not to
// spoil its neighbours. "red" is the first text of one entry and the second text of the next,
// which makes the choice between two matches observable.
std::string sampleLegend()
{
    return legend({ { "red", "r", "(200,10,20,255)" }, { "red2", "red", "(1,1,1,1)" },
        { "teal", "t", "( 0 , 128,128 ,64)" }, { "odd", "o", "((x,,20,30,40))" }, { "three", "3", "(1,2,3)" },
        { "five", "5", "(1,2,3,4,5)" }, { "", "empty-first", "(9,9,9,9)" } });
}

// A name to look up and the colour expected for it. Black stands both for a name that is not in
// the legend and for an entry whose numbers cannot be used.
struct ColourCase
{
    const char* label;
    const char* name;
    QColor expected;
};

void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.label;
}

class ColourLegendLookup : public ::testing::TestWithParam<ColourCase>
{
};

TEST_P(ColourLegendLookup, FindsTheColourOfAName)
{
    // Each row gets a new gateway, so no legend is carried over from another row.
    GatewayRig rig;
    rig.deliver(sampleLegend());
    EXPECT_EQ(rig.gateway.colorLegendColor(QLatin1String(GetParam().name)), GetParam().expected);
}

// For "red" the earlier entry wins over the later one that has it as second text.
// "((x,,20,30,40))" loses its empty part, and x counts as 0, which leaves exactly four parts: 0,
// 20, 30, 40. "(1,2,3)" and "(1,2,3,4,5)" do not come to four and give black.
INSTANTIATE_TEST_SUITE_P(Names, ColourLegendLookup,
    ::testing::Values(ColourCase { "first text", "red", QColor(200, 10, 20, 255) },
        ColourCase { "the second text matches too", "r", QColor(200, 10, 20, 255) },
        ColourCase { "a name that is another's second text", "red2", QColor(1, 1, 1, 1) },
        ColourCase { "spaces around numbers are fine", "t", QColor(0, 128, 128, 64) },
        ColourCase { "not a number counts 0, empty parts dropped", "odd", QColor(0, 20, 30, 40) },
        ColourCase { "three parts are not four", "three", QColor(Qt::black) },
        ColourCase { "five parts are not four", "five", QColor(Qt::black) },
        ColourCase { "names match exactly", "Red", QColor(Qt::black) },
        ColourCase { "empty first text", "empty-first", QColor(9, 9, 9, 9) },
        ColourCase { "unknown name", "nowhere", QColor(Qt::black) }),
    testsupport::rowNamedBy(&ColourCase::label));

TEST(AccountState, ColourLegendIsBlackBeforeAndReplacedAsAWhole)
{
    GatewayRig rig;
    EXPECT_EQ(rig.gateway.colorLegendColor(QStringLiteral("red")), QColor(Qt::black));
    rig.deliver(sampleLegend());
    EXPECT_EQ(rig.gateway.colorLegendColor(QStringLiteral("red")), QColor(200, 10, 20, 255));

    // A new legend replaces the old one as a whole.
    rig.deliver(legend({ { "blue", "b", "(0,0,255,255)" } }));
    // Were legends merged, "red" would still be found here. Black shows that the earlier entries
    // are gone.
    EXPECT_EQ(rig.gateway.colorLegendColor(QStringLiteral("red")), QColor(Qt::black));
    EXPECT_EQ(rig.gateway.colorLegendColor(QStringLiteral("b")), QColor(0, 0, 255, 255));
}

TEST(AccountState, UnknownColourLogsOneDebugLine)
{
    BvlibGateway gateway;
    // A default QColor is invalid and does not equal black, so the comparison below passes only if
    // the lookup really returned black.
    QColor c;
    QStringList lines;
    {
        testsupport::LogCapture log(QStringLiteral("data.gateway.debug=true"));
        c = gateway.colorLegendColor(QStringLiteral("mauve"));
        lines = log.messages();
    }
    EXPECT_EQ(c, QColor(Qt::black));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("colorLegend not found for color: mauve"));
}

// Two views of the same update are kept apart: listeners receive just the fields that changed,
// while the gateway's own record gathers all of them over time.
TEST(AccountState, OwnUserRecordIsMergedButTheUpdateIsEmitted)
{
    GatewayRig rig;
    SvrMyInfoUpdate first = myInfoEvent(false);
    first.set_uid(5);
    first.set_nickname("anna");
    rig.deliver(eventBytes(first, Svr_MyInfoUpdate));
    SvrMyInfoUpdate second = myInfoEvent(true);
    second.set_credits(9);
    // Drops the signals of the full update, so the next comparison sees those of the partial one
    // alone.
    rig.recorder.clear();
    rig.deliver(eventBytes(second, Svr_MyInfoUpdate));
    ASSERT_EQ(rig.recorder.names(), QStringList { "myInfoChanged" });
    const auto emitted = rig.recorder.emissions[0].args[0].value<MyUserInfoData>();
    EXPECT_EQ(emitted.credits, 9);
    EXPECT_FALSE(emitted.nickname); // the update, not the merged record

    // The merged record still knows the own user id: invisible is kept for it alone.
    SvrUIDStateChange own;
    // The user id 5 came with the first update and was absent from the second. Status 4 at the end
    // is possible only if merging the partial update left that id in place.
    own.set_uid(5);
    own.set_state(SvrBuddyState_Invisible);
    rig.recorder.clear();
    rig.deliver(eventBytes(own, Svr_UIDStateChange));
    ASSERT_EQ(rig.recorder.names(), QStringList { "zulOnlineStateChanged" });
    EXPECT_EQ(int(rig.recorder.emissions[0].args[0].value<brevont::domain::ZulOnlineState>().status), 4);
}

// ---- the server's cache commands

CliUpdateCacheData cacheConfirmation(const std::string& bytes)
{
    CliUpdateCacheData m;
    // EXPECT instead of ASSERT, because ASSERT needs a function returning void. If parsing fails,
    // the caller still gets a message and its own checks go on.
    EXPECT_TRUE(m.ParseFromString(bytes));
    return m;
}

TEST(AccountCache, CommandsThroughTheGatewayAreConfirmedAfterTheEvent)
{
    GatewayRig rig;
    // The time in the key keeps entries left by an earlier run from answering for this one.
    const QString key = QStringLiteral("gateway-road-%1").arg(QDateTime::currentMSecsSinceEpoch());
    const std::string k = key.toStdString();

    rig.deliver(cacheCommand(SvrUpdateCacheData::Write, k.c_str(), "stored \xC3\xA9"));
    // The confirmation comes later through the event loop, so the test waits for it. Each command
    // is sent after the previous one was confirmed, which keeps the positions in rig.sent fixed:
    // write, read, erase.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sent.size() == 1; }, 5000));
    auto write = cacheConfirmation(rig.sent[0]);
    EXPECT_EQ(write.operation(), Write);
    EXPECT_EQ(write.key(), k);

    rig.deliver(cacheCommand(SvrUpdateCacheData::Read, k.c_str(), nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sent.size() == 2; }, 5000));
    auto read = cacheConfirmation(rig.sent[1]);
    EXPECT_EQ(read.operation(), Read);
    // The text comes back byte for byte in UTF-8 after passing through the store.
    EXPECT_EQ(read.data(), "stored \xC3\xA9");

    rig.deliver(cacheCommand(SvrUpdateCacheData::Erase, k.c_str(), nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sent.size() == 3; }, 5000));
    EXPECT_EQ(cacheConfirmation(rig.sent[2]).operation(), Erase);
    // The server's cache commands are answered by requests alone; no signal reaches the listeners.
    EXPECT_TRUE(rig.recorder.emissions.isEmpty());
}

// Drives the store directly, with a temporary folder and a clock that moves only when a test
// changes now_. The gateway is there to carry the confirmations, which end up in sent.
class AccountCacheStore : public ::testing::Test, protected testsupport::OutboundRecorder<BvlibGateway>
{
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // Runs the commands and waits for them: a final erase of a marker key is always
    // confirmed, so once it is, every earlier command has run.
    void runAll(const std::vector<std::tuple<int, QString, QByteArray>>& commands)
    {
        // Operations are plain numbers here: 0 writes, 1 reads and 2 erases.
        for (const auto& [operation, key, data] : commands)
            store_->handle(&gateway, operation, key, data);
        const size_t before = sent.size();
        store_->handle(&gateway, 2, QStringLiteral("marker"), QByteArray());
        // The size is tested first, so sent.back() is never taken from an empty list. The key has
        // to match too, because confirmations of the earlier commands also make the list grow.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return sent.size() > before && cacheConfirmation(sent.back()).key() == "marker"; }, 5000));
        // Removes the marker's own confirmation, so callers count just the answers to their
        // commands.
        sent.pop_back();
    }

    // The order of these three members matters. The store is built from the folder's path and
    // reads the clock through this, so both must exist before it; being declared last, it is also
    // destroyed first, while the folder and the clock are still there.
    QTemporaryDir folder_;
    quint64 now_ = 1000000;
    std::unique_ptr<CacheDataStore> store_ = std::make_unique<CacheDataStore>(
        folder_.path() + QStringLiteral("/cache/vesk/"), 10, [this] { return now_; });
};

TEST_F(AccountCacheStore, NothingRunsInsideTheCall)
{
    // Erasing a key that was never written is confirmed all the same, which makes it a handy
    // command for showing that the answer arrives only after the call has returned.
    store_->handle(&gateway, 2, QStringLiteral("k"), QByteArray());
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.size() == 1; }, 5000));
}

TEST_F(AccountCacheStore, ReadOfAnUnknownKeySendsNothing)
{
    // The marker in runAll() proves that the read has run, so an empty list means "no answer" and
    // not "not yet answered".
    runAll({ { 1, QStringLiteral("never"), QByteArray() } });
    EXPECT_TRUE(sent.empty());
}

TEST_F(AccountCacheStore, WriteReadEraseRead)
{
    // Six commands lead to four confirmations: write, write, read and erase. The read after the
    // erase finds nothing, and operation 7 is unknown; both pass without an answer and without
    // stopping the queue.
    runAll(
        { { 0, QStringLiteral("a"), QByteArray("first") }, { 0, QStringLiteral("a"), QByteArray("second") },
            { 1, QStringLiteral("a"), QByteArray() }, { 2, QStringLiteral("a"), QByteArray() },
            { 1, QStringLiteral("a"), QByteArray() }, { 7, QStringLiteral("a"), QByteArray("ignored") } });
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(cacheConfirmation(sent[0]).operation(), Write);
    EXPECT_EQ(cacheConfirmation(sent[1]).operation(), Write);
    const auto read = cacheConfirmation(sent[2]);
    EXPECT_EQ(read.operation(), Read);
    // The second write replaces the first one under the same key.
    EXPECT_EQ(read.data(), "second");
    EXPECT_EQ(cacheConfirmation(sent[3]).operation(), Erase);
    EXPECT_FALSE(store_->read(QStringLiteral("a")));
}

TEST_F(AccountCacheStore, EntriesSurviveARestartAndKeysStayInsideTheFolder)
{
    // A key with parent steps has to be treated as a mere name and must not act as a path when the
    // entry is stored.
    const QString hostile = QStringLiteral("../../escape/../../x");
    runAll({ { 0, hostile, QByteArray("kept") } });
    ASSERT_EQ(sent.size(), 1u);
    store_.reset(); // writes the index
    // Built after the explicit reset above. Assigning directly would construct the new store
    // first, before the old one had written its index.
    store_ = std::make_unique<CacheDataStore>(
        folder_.path() + QStringLiteral("/cache/vesk/"), 10, [this] { return now_; });
    EXPECT_EQ(store_->read(hostile), QByteArray("kept"));
    // Lists the top level of the temporary folder. "cache" as the single entry shows that the key
    // created nothing beside it.
    const QStringList outside = QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_EQ(outside, QStringList { "cache" });
}

TEST_F(AccountCacheStore, EntriesExpireAfterThreeDaysUnused)
{
    // Counts the files on disk, so expiry is observed as a deletion and not through read(), which
    // might hide an entry without removing it.
    const auto entryFiles
        = [this] { return QDir(store_->folder()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(); };
    ASSERT_TRUE(store_->write(QStringLiteral("old"), QByteArray("x")));
    // With L as the lifetime, "old" is written at time 0 and "fresh" at L - 1. The later step of 2
    // brings the clock to L + 1, where "old" is one second over its limit and "fresh" is 2 seconds
    // old.
    now_ += CacheDataStore::kLifetimeSeconds - 1;
    ASSERT_TRUE(store_->write(QStringLiteral("fresh"), QByteArray("y")));
    ASSERT_EQ(entryFiles(), 2);
    // Past the first entry's lifetime only: it goes, the later one stays.
    now_ += 2;
    // No call is made on the store while waiting, so the file has to be removed by work the store
    // does on its own in the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return entryFiles() == 1; }, 5000));
    EXPECT_FALSE(store_->read(QStringLiteral("old")));
    EXPECT_EQ(store_->read(QStringLiteral("fresh")), QByteArray("y"));
}

TEST_F(AccountCacheStore, ReadsDoNotExtendAnEntrysLifetime)
{
    const auto entryFiles
        = [this] { return QDir(store_->folder()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(); };
    runAll({ { 0, QStringLiteral("polled"), QByteArray("v") } });
    ASSERT_EQ(sent.size(), 1u);
    sent.clear();
    // The service reads the entry every day, as it does before its commands: each read is still
    // answered, and none of them moves the entry's end.
    for (int day = 1; day < 3; ++day) {
        now_ += 86400;
        runAll({ { 1, QStringLiteral("polled"), QByteArray() } });
        // The list is not emptied inside the loop, so it holds one answer after the first day and
        // two after the second.
        ASSERT_EQ(sent.size(), size_t(day));
        EXPECT_EQ(cacheConfirmation(sent.back()).data(), "v");
    }
    // Together with the two days from the loop this makes 259201 seconds, one more than three
    // days. Had either read renewed the entry, its file would still be there.
    now_ += 86400 + 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return entryFiles() == 0; }, 5000))
        << "three days after its write the entry is gone however often it was read";
    sent.clear();
    runAll({ { 1, QStringLiteral("polled"), QByteArray() } });
    EXPECT_TRUE(sent.empty());
}

TEST_F(AccountCacheStore, EntryCountIsBoundedButReplacingStillWorks)
{
    store_->setMaxEntries(2);
    // The limit of 2 is used up by "a", whose empty data still makes it an entry, and "b". Writing
    // "c" is refused without an answer, while the second write to "b" adds no entry and goes
    // through. That leaves three confirmations: a, b, b.
    runAll({ { 0, QStringLiteral("a"), QByteArray() }, { 0, QStringLiteral("b"), QByteArray("2") },
        { 0, QStringLiteral("c"), QByteArray("3") }, { 0, QStringLiteral("b"), QByteArray("two") } });
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(cacheConfirmation(sent[2]).key(), "b");
    EXPECT_FALSE(store_->read(QStringLiteral("c")));
    // A full store must still take new data for a key it already holds.
    EXPECT_EQ(store_->read(QStringLiteral("b")), QByteArray("two"));
}

TEST_F(AccountCacheStore, AWriteThatDoesNotReachTheDiskIsNotConfirmed)
{
    runAll({ { 0, QStringLiteral("k"), QByteArray("old") } });
    ASSERT_EQ(sent.size(), 1u);
    sent.clear();
    // A plain file where the folder was: every entry write fails, whoever runs the test.
    const QString folder = QDir::cleanPath(store_->folder());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The failed write must also make the older value unavailable. Answering the read with "old"
    // would hand the server data that it has already replaced.
    runAll({ { 0, QStringLiteral("k"), QByteArray("new") }, { 1, QStringLiteral("k"), QByteArray() } });
    EXPECT_TRUE(sent.empty()) << "neither the write nor a read of the older value is answered";
    EXPECT_FALSE(store_->read(QStringLiteral("k")));

    // With the folder back, the same store object has to work again; a failed write must not leave
    // it disabled.
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    runAll({ { 0, QStringLiteral("k"), QByteArray("again") } });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(cacheConfirmation(sent[0]).operation(), Write);
    EXPECT_EQ(store_->read(QStringLiteral("k")), QByteArray("again"));
}

TEST_F(AccountCacheStore, OversizedDataIsNeitherStoredNorConfirmed)
{
    // One byte more than the limit, the smallest size that has to be refused. The read that
    // follows gets no answer either, so nothing was stored, not even a shortened part.
    const QByteArray big(int(CacheDataStore::kMaxEntryBytes) + 1, 'z');
    runAll({ { 0, QStringLiteral("big"), big }, { 1, QStringLiteral("big"), QByteArray() } });
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(store_->read(QStringLiteral("big")));
}

} // namespace
