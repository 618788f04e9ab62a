#include "FakeServerGateway.h"
#include "FakeSessionSettings.h"

#include "core/session/ClientCapabilitiesSender.h"
#include "core/session/MyUserInfo.h"
#include "domain/session/MyRoomInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/support/TestNames.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <optional>

using brevont::domain::MyUserInfoData;
using core::MyUserInfo;
using sessiontest::FakeServerGateway;
using sessiontest::FakeSessionSettings;

namespace {

class MyUserInfoTest : public ::testing::Test
{
protected:
    std::shared_ptr<FakeServerGateway> gateway_ = std::make_shared<FakeServerGateway>();
    std::shared_ptr<FakeSessionSettings> settings_ = std::make_shared<FakeSessionSettings>();
    MyUserInfo info_ { gateway_, settings_ };
    QStringList events_;

    void SetUp() override
    {
        QObject::connect(&info_, &MyUserInfo::loaded, [this] { events_ << QStringLiteral("loaded"); });
        QObject::connect(&info_, &MyUserInfo::reloaded, [this] { events_ << QStringLiteral("reloaded"); });
        QObject::connect(&info_, &MyUserInfo::changed, [this] { events_ << QStringLiteral("changed"); });
    }

    static MyUserInfoData full()
    {
        MyUserInfoData data;
        data.uid = 42;
        data.nickname = QStringLiteral("Alice");
        data.nameColor = QColor(Qt::red);
        data.pictureName = QStringLiteral("pic.jpg");
        data.loginKey = QStringLiteral("k+y&1=2");
        data.subscriptionLevel = 0;
        data.freeTierVideoLimited = true;
        data.adminLevel = 3;
        data.roomDirectoryFlag = true;
        data.myRoomId = brevont::domain::RoomId::fromTableId(1234);
        data.stickerPackIds = QStringList({ "a", "b" });
        return data;
    }
};

TEST_F(MyUserInfoTest, FirstUpdateLoadsLaterOnesReloadAndMergeKeepsAbsentFields)
{
    emit gateway_->myInfoChanged(full());
    EXPECT_TRUE(info_.isLoaded());
    EXPECT_EQ(events_, QStringList({ "loaded", "changed" }));
    EXPECT_EQ(info_.uid(), 42);
    EXPECT_EQ(info_.nickname(), QStringLiteral("Alice"));
    EXPECT_TRUE(info_.isServiceStaff());
    EXPECT_TRUE(info_.isFreeTierVideoLimited());
    EXPECT_TRUE(info_.adsEnabled());
    EXPECT_TRUE(info_.roomDirectoryFlag());
    EXPECT_EQ(info_.myRoomId().tableId(), 1234);

    events_.clear();
    MyUserInfoData patch;
    patch.isPartialUpdate = true;
    patch.credits = 500;
    patch.subscriptionLevel = 3;
    patch.pictureName = QString(); // present and empty: the picture was removed
    emit gateway_->myInfoChanged(patch);
    EXPECT_EQ(events_, QStringList({ "reloaded", "changed" }));
    EXPECT_EQ(info_.nickname(), QStringLiteral("Alice"));
    EXPECT_EQ(info_.credits(), 500);
    EXPECT_EQ(info_.serviceTier(), 3);
    EXPECT_FALSE(info_.isFreeTierVideoLimited());
    ASSERT_TRUE(info_.profilePictureName().has_value());
    EXPECT_TRUE(info_.profilePictureName()->isEmpty());
}

TEST_F(MyUserInfoTest, ResetForgetsTheUserAndTheNextRecordLoadsAgain)
{
    emit gateway_->myInfoChanged(full());
    emit gateway_->myStatusMessageChanged(QStringLiteral("busy"));
    events_.clear();
    info_.reset();
    EXPECT_EQ(events_, QStringList({ "changed" }));
    EXPECT_FALSE(info_.isLoaded());
    EXPECT_EQ(info_.uid(), 0);
    EXPECT_TRUE(info_.nickname().isEmpty());
    EXPECT_TRUE(info_.loginKey().isEmpty());
    EXPECT_TRUE(info_.statusMessage().isEmpty());
    EXPECT_FALSE(info_.profilePictureName().has_value());
    EXPECT_TRUE(info_.myRoomId().isEmpty());
    events_.clear();
    emit gateway_->myInfoChanged(full());
    EXPECT_EQ(events_, QStringList({ "loaded", "changed" }));
}

TEST_F(MyUserInfoTest, RoomFlagSignalsFollowEveryUpdateCarryingThem)
{
    QSignalSpy adult(&info_, &MyUserInfo::adultRoomsAllowedChanged);
    MyUserInfoData data;
    data.adultRoomsAllowed = true;
    emit gateway_->myInfoChanged(data);
    emit gateway_->myInfoChanged(data); // unchanged, still reported
    emit gateway_->myInfoChanged(MyUserInfoData());
    EXPECT_EQ(adult.count(), 2);
}

TEST_F(MyUserInfoTest, OwnAchievementFollowsTheLevelEventsOfTheOwnUserOnly)
{
    using brevont::domain::Achievement;
    using brevont::domain::Gift;
    // Before the own user is known no event is the own one.
    emit gateway_->achievementLevelChanged(0, Achievement(5), Gift(6));
    EXPECT_TRUE(events_.isEmpty());
    EXPECT_EQ(info_.achievementValue(), 0);

    emit gateway_->myInfoChanged(full()); // user 42
    const struct
    {
        int userId;
        int level;
        int gift;
        int expectedLevel;
        int expectedGift;
        bool signalled;
    } cases[] = {
        { 42, 12, 0, 12, 0, true }, // the level's badge
        { 42, 12, 300, 12, 300, true }, // a gift in the slot
        { 7, 99, 5, 12, 300, false }, // another user's event leaves the own values alone
        { 42, 13, 0, 13, 0, true }, // the gift gone again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userId * 1000 + c.level);
        events_.clear();
        emit gateway_->achievementLevelChanged(c.userId, Achievement(c.level), Gift(c.gift));
        EXPECT_EQ(info_.achievementValue(), c.expectedLevel);
        EXPECT_EQ(info_.giftBadgeValue(), c.expectedGift);
        EXPECT_EQ(events_, c.signalled ? QStringList({ "changed" }) : QStringList());
    }
}

struct UrlCase
{
    const char* name;
    const char* url;
    const char* key; // login key in the record; empty for none
    const char* expected;
};

void PrintTo(const UrlCase& c, std::ostream* os)
{
    *os << c.name;
}

class UrlWithLoginKey : public ::testing::TestWithParam<UrlCase>
{
};

TEST_P(UrlWithLoginKey, OnlyTheServicesHostsGetTheKey)
{
    const UrlCase& c = GetParam();
    auto gateway = std::make_shared<FakeServerGateway>();
    MyUserInfo info(gateway, nullptr);
    info.setServiceUrlCheck([](const QUrl& url) {
        return url.scheme() == QLatin1String("https")
            && (url.host() == QLatin1String("svc.example")
                || url.host().endsWith(QLatin1String(".svc.example")));
    });
    MyUserInfoData data;
    if (*c.key)
        data.loginKey = QString::fromUtf8(c.key);
    emit gateway->myInfoChanged(data);
    EXPECT_EQ(info.urlWithLoginKey(QUrl(QString::fromUtf8(c.url))).toString(QUrl::FullyEncoded),
        QString::fromUtf8(c.expected))
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, UrlWithLoginKey,
    ::testing::Values(UrlCase { "placeholder filled", "https://svc.example/p?a=1&key=[LK]", "abc",
                          "https://svc.example/p?a=1&key=abc" },
        UrlCase { "every placeholder", "https://www.svc.example/p?x=[LK]&y=[LK]", "abc",
            "https://www.svc.example/p?x=abc&y=abc" },
        UrlCase { "lk appended", "https://svc.example/p?a=1", "abc", "https://svc.example/p?a=1&lk=abc" },
        UrlCase { "lk added to bare url", "https://svc.example/p", "abc", "https://svc.example/p?lk=abc" },
        UrlCase { "key with delimiters stays one value", "https://svc.example/p", "k+y&1=2",
            "https://svc.example/p?lk=k%2By%261%3D2" },
        UrlCase {
            "no key: unchanged", "https://svc.example/p?key=[LK]", "", "https://svc.example/p?key=[LK]" },
        UrlCase { "foreign host gets nothing", "https://other.example/p?a=1", "abc",
            "https://other.example/p?a=1" },
        UrlCase { "foreign host loses placeholder", "https://other.example/p?a=1&key=[LK]", "abc",
            "https://other.example/p?a=1" },
        UrlCase {
            "look-alike host", "https://svc.example.evil.test/p", "abc", "https://svc.example.evil.test/p" },
        UrlCase { "plain http to the service", "http://svc.example/p", "abc", "http://svc.example/p" }),
    [](const ::testing::TestParamInfo<UrlCase>& info) { return "case" + std::to_string(info.index); });

TEST(MyUserInfoUrl, WithoutServiceCheckNoUrlGetsTheKey)
{
    auto gateway = std::make_shared<FakeServerGateway>();
    MyUserInfo info(gateway, nullptr);
    MyUserInfoData data;
    data.loginKey = QStringLiteral("abc");
    emit gateway->myInfoChanged(data);
    EXPECT_EQ(info.urlWithLoginKey(QUrl(QStringLiteral("https://svc.example/p"))),
        QUrl(QStringLiteral("https://svc.example/p")));
}

TEST_F(MyUserInfoTest, StatusMessagesFollowRoomBroadcast)
{
    emit gateway_->onlineStatusChanged(brevont::domain::UserOnlineStatus::Online);
    info_.setStatusMessage(QStringLiteral("hi"));
    info_.setStatus(3);
    info_.setRoomBroadcast(true);
    info_.setStatus(1);
    info_.setRoomBroadcast(false);
    const std::vector<std::pair<int, QString>> expected { { 1, "hi" }, { 3, "hi" }, { 3, "<<room>>" },
        { 1, "<<room>>" }, { 1, "<<clear>>" } };
    EXPECT_EQ(gateway_->modeChanges, expected);
    EXPECT_EQ(gateway_->showGroupsImIn, std::vector<bool>({ true, false }));
}

struct AutoAwayCase
{
    int status;
    bool alreadyAutoAway;
    bool set;
    int expectedStatus;
    bool expectedAutoAway;
    size_t sends;
    const char* label;
};

void PrintTo(const AutoAwayCase& c, std::ostream* os)
{
    *os << c.label;
}

class AutoAway : public ::testing::TestWithParam<AutoAwayCase>
{
};

TEST_P(AutoAway, Table)
{
    const AutoAwayCase& c = GetParam();
    auto gateway = std::make_shared<FakeServerGateway>();
    MyUserInfo info(gateway, nullptr);
    emit gateway->onlineStatusChanged(static_cast<brevont::domain::UserOnlineStatus>(c.status));
    if (c.alreadyAutoAway)
        info.setAutoAway(true);
    gateway->modeChanges.clear();
    info.setAutoAway(c.set);
    EXPECT_EQ(info.status(), c.expectedStatus);
    EXPECT_EQ(info.isAutoAway(), c.expectedAutoAway);
    EXPECT_EQ(gateway->modeChanges.size(), c.sends);
}

INSTANTIATE_TEST_SUITE_P(Table, AutoAway,
    ::testing::Values(AutoAwayCase { 1, false, true, 2, true, 1, "online goes away" },
        AutoAwayCase { 3, false, true, 3, false, 0, "busy stays" },
        AutoAwayCase { 1, true, true, 2, true, 0, "already away: no change" },
        AutoAwayCase { 1, true, false, 1, false, 1, "back online" },
        AutoAwayCase { 4, false, false, 4, false, 0, "not away stays as it is" }),
    testsupport::rowNamedBy(&AutoAwayCase::label));

TEST_F(MyUserInfoTest, UserAgentFollowsTheServersModeAndFillsThePlatform)
{
    struct Case
    {
        std::optional<int> mode;
        const char* sent;
        const char* expected;
    };
    const Case cases[] = {
        { std::nullopt, "Chat/none", "" },
        { 2, "Chat/2 ([OPERATING_SYSTEM_VERSION]; x64)", "Chat/2 (X11; Linux x86_64; x64)" },
        { 1, "Chat/1", "Chat/1" }, // no user agent of the user's own to prefer
        { 3, "Chat/3", "Chat/3" },
        { 0, "Chat/0", "" },
        { 4, "Chat/4", "" },
    };
    for (const Case& c : cases) {
        MyUserInfoData data;
        data.userAgent = QString::fromLatin1(c.sent);
        data.userAgentMode = c.mode;
        emit gateway_->myInfoChanged(data);
        EXPECT_EQ(info_.userAgent(), QString::fromLatin1(c.expected)) << c.sent;
    }
}

TEST_F(MyUserInfoTest, DerivedValues)
{
    MyUserInfoData data;
    data.userAgent = QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) Chat/1");
    data.userAgentMode = 2;
    data.autoPublishWebcamDefault = true;
    emit gateway_->myInfoChanged(data);
    EXPECT_EQ(info_.userAgent(), QStringLiteral("Mozilla/5.0 (X11; Linux x86_64; Win64; x64) Chat/1"));
    EXPECT_TRUE(info_.autoPublishWebcamInRoom());
    EXPECT_TRUE(info_.autoPublishWebcamUndecided());
    settings_->autoPublish = false;
    EXPECT_FALSE(info_.autoPublishWebcamInRoom());
    EXPECT_FALSE(info_.autoPublishWebcamUndecided());
    EXPECT_EQ(info_.restrictedVideoBlurDelaySec(), 0);
    EXPECT_EQ(info_.restrictedVideoStopDelaySec(), -1);
}

TEST_F(MyUserInfoTest, StickerPackOverrideWinsAndAlwaysReloads)
{
    emit gateway_->myInfoChanged(full());
    QSignalSpy reloaded(&info_, &MyUserInfo::reloaded);
    info_.setStickerPackIds({ "dev" });
    EXPECT_EQ(info_.stickerPackIds(), QStringList({ "dev" }));
    info_.setStickerPackIds({ "dev" });
    EXPECT_EQ(reloaded.count(), 2);
    info_.setStickerPackIds({});
    EXPECT_EQ(info_.stickerPackIds(), QStringList({ "a", "b" }));
}

TEST_F(MyUserInfoTest, OwnRoomCreatedAndDeleted)
{
    QStringList roomEvents;
    QObject::connect(&info_, &MyUserInfo::myRoomCreated, [&] {
        roomEvents << QStringLiteral("created %1 %2").arg(info_.myRoomId().tableId()).arg(info_.myRoomName());
    });
    QObject::connect(&info_, &MyUserInfo::myRoomDeleted, [&](const brevont::domain::RoomId& id) {
        roomEvents << QStringLiteral("deleted %1 %2").arg(id.tableId()).arg(info_.myRoomId().isEmpty());
    });
    brevont::domain::MyRoomInfo room;
    room.roomId = brevont::domain::RoomId::fromTableId(77);
    room.name = QStringLiteral("Lounge");
    emit gateway_->myRoomInfoChanged(room);
    emit gateway_->myRoomInfoChanged(room); // same room again: a refresh, not a creation
    emit gateway_->myRoomInfoChanged(std::nullopt);
    emit gateway_->myRoomInfoChanged(std::nullopt); // no room before: nothing to delete
    EXPECT_EQ(roomEvents, QStringList({ "created 77 Lounge", "deleted 77 1" }));
    EXPECT_TRUE(info_.myRoomName().isEmpty());
}

TEST_F(MyUserInfoTest, PrivacyFollowsTheServerAnswer)
{
    info_.setPrivacyLevel(brevont::domain::PrivacyLevel::High);
    ASSERT_EQ(gateway_->privacyChanges.size(), 1u);
    EXPECT_EQ(info_.privacyLevel(), brevont::domain::PrivacyLevel::Open);
    emit gateway_->myPrivacyLevelChanged(brevont::domain::PrivacyLevel::High);
    EXPECT_EQ(info_.privacyLevel(), brevont::domain::PrivacyLevel::High);
}

TEST_F(MyUserInfoTest, CapabilitiesSentOncePerSignInAsCompactJsonOfElevenTrueKeys)
{
    core::ClientCapabilitiesSender sender(&info_, gateway_);
    EXPECT_TRUE(gateway_->sentCapabilities.isEmpty());
    emit gateway_->myInfoChanged(full());
    emit gateway_->myInfoChanged(full()); // a refresh does not repeat it
    ASSERT_EQ(gateway_->sentCapabilities.size(), 1);

    const QString text = gateway_->sentCapabilities.first();
    EXPECT_FALSE(text.contains(QLatin1Char(' ')));
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    const QStringList keys { "blurred_video", "fb", "2fa", "pvt_invite", "pvt_trans_invite", "chathistory",
        "uploadcarev2", "im_history", "mentions", "colored_text_v1", "waiting_list_reordering" };
    EXPECT_EQ(object.size(), 11);
    for (const QString& key : keys)
        EXPECT_EQ(object.value(key), QJsonValue(true)) << key.toStdString();

    info_.reset();
    emit gateway_->myInfoChanged(full()); // the next sign-in
    EXPECT_EQ(gateway_->sentCapabilities.size(), 2);
}

TEST_F(MyUserInfoTest, CapabilitiesSentAtOnceWhenAlreadyLoaded)
{
    emit gateway_->myInfoChanged(full());
    core::ClientCapabilitiesSender sender(&info_, gateway_);
    EXPECT_EQ(gateway_->sentCapabilities.size(), 1);
}

} // namespace
