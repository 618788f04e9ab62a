// Server codes to domain values and back, each table with its default.

#include "data/gateway/converters/ProtocolCodes.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

using namespace brevont::data;
using brevont::domain::AuthFlow;
using brevont::domain::ContentRating;
using brevont::domain::PrivacyLevel;
using brevont::domain::RoomNotificationLevel;
using brevont::domain::UserOnlineStatus;

namespace {

TEST(ProtocolCodesMapping, OnlineStatusFromBuddyState)
{
    const std::pair<int, UserOnlineStatus> cases[] = {
        { 1, UserOnlineStatus::Offline },
        { 2, UserOnlineStatus::Offline },
        { 3, UserOnlineStatus::Online },
        { 4, UserOnlineStatus::Busy },
        { 5, UserOnlineStatus::Away },
        { 6, UserOnlineStatus::Busy },
        { 7, UserOnlineStatus::Invisible },
        { 8, UserOnlineStatus::Offline },
        { 0, UserOnlineStatus::Offline },
        { -3, UserOnlineStatus::Offline },
    };
    for (const auto& [code, status] : cases)
        EXPECT_EQ(toUserOnlineStatus(code), status) << code;
}

TEST(ProtocolCodesMapping, OnlineStatusFromWebCode)
{
    const std::pair<int, UserOnlineStatus> cases[] = {
        { 30, UserOnlineStatus::Online },
        { 50, UserOnlineStatus::Busy },
        { 90, UserOnlineStatus::Busy },
        { 70, UserOnlineStatus::Away },
        { 80, UserOnlineStatus::Away },
        { 120, UserOnlineStatus::Away },
        { 110, UserOnlineStatus::Invisible },
        { 0, UserOnlineStatus::Offline },
        { 31, UserOnlineStatus::Offline },
        { 3, UserOnlineStatus::Offline },
    };
    for (const auto& [code, status] : cases)
        EXPECT_EQ(onlineStatusFromWebCode(code), status) << code;
}

TEST(ProtocolCodesMapping, OnlineStatusToServer)
{
    const std::tuple<int, int, int> cases[] = {
        // status, mode-change state, sign-in state
        { 0, 2, 1 },
        { 1, 3, 1 },
        { 2, 5, 2 },
        { 3, 6, 3 },
        { 4, 7, 4 },
        { 9, 3, 1 },
        { -1, 3, 1 },
    };
    for (const auto& [status, mode, init] : cases) {
        EXPECT_EQ(toServerBuddyState(static_cast<UserOnlineStatus>(status)), mode) << status;
        EXPECT_EQ(toServerInitStatus(status), init) << status;
    }
}

TEST(ProtocolCodesMapping, PrivacyLettersBothWays)
{
    const std::pair<const char*, int> letters[]
        = { { "A", 0 }, { "B", 1 }, { "T", 2 }, { "P", 3 }, { "a", 3 }, { "", 3 }, { "AB", 3 }, { "X", 3 } };
    for (const auto& [letter, level] : letters)
        EXPECT_EQ(int(toPrivacyLevel(QLatin1String(letter))), level) << letter;
    const std::pair<int, const char*> back[]
        = { { 0, "A" }, { 1, "B" }, { 2, "T" }, { 3, "P" }, { 5, "P" }, { -1, "P" } };
    for (const auto& [level, letter] : back)
        EXPECT_EQ(toServerPrivacyCode(static_cast<PrivacyLevel>(level)), QLatin1String(letter)) << level;
    // Lower case "a" is unknown: it goes back as "P".
    EXPECT_EQ(toServerPrivacyCode(toPrivacyLevel(QStringLiteral("a"))), QStringLiteral("P"));
}

TEST(ProtocolCodesMapping, SubscriptionTiersBothWays)
{
    const std::tuple<int, const char*, SubscriptionLevel> in[] = {
        { 2, "", SubscriptionLevel::Free },
        { 2, "Rorav", SubscriptionLevel::Free },
        { 3, "", SubscriptionLevel::Plus },
        { 4, "", SubscriptionLevel::Extreme },
        { 5, "", SubscriptionLevel::Vip },
        { 5, "RORAV", SubscriptionLevel::Rorav },
        { 5, "rorav", SubscriptionLevel::Rorav },
        { 5, "Rorav+", SubscriptionLevel::Vip },
        { 6, "", SubscriptionLevel::AdFree },
        { 0, "", SubscriptionLevel::Free },
        { 9, "Rorav", SubscriptionLevel::Free },
    };
    for (const auto& [code, name, level] : in)
        EXPECT_EQ(toSubscriptionLevel(code, QLatin1String(name)), level) << code << name;

    const std::tuple<SubscriptionLevel, int, const char*> out[] = {
        { SubscriptionLevel::Free, 2, "" },
        { SubscriptionLevel::AdFree, 6, "" },
        { SubscriptionLevel::Plus, 3, "" },
        { SubscriptionLevel::Extreme, 4, "" },
        { SubscriptionLevel::Vip, 5, "" },
        { SubscriptionLevel::Rorav, 5, "Rorav" },
        { static_cast<SubscriptionLevel>(17), 0, "" },
    };
    for (const auto& [level, code, name] : out) {
        const ServerSubscriptionTier tier = toServerSubscriptionTier(level);
        EXPECT_EQ(tier.tierCode, code) << int(level);
        EXPECT_EQ(tier.tierName, QLatin1String(name)) << int(level);
    }
    // Every level survives the round trip.
    for (int level = 0; level <= 5; ++level) {
        const ServerSubscriptionTier tier = toServerSubscriptionTier(static_cast<SubscriptionLevel>(level));
        EXPECT_EQ(int(toSubscriptionLevel(tier.tierCode, tier.tierName)), level);
    }
}

TEST(ProtocolCodesMapping, AdminLevelFromRole)
{
    const std::pair<int, AdminLevel> cases[] = {
        { 0, AdminLevel::Regular },
        { 1, AdminLevel::RoomAdmin },
        { 2, AdminLevel::ZulhelpRedAdmin },
        { 3, AdminLevel::FullRedAdmin },
        { 4, AdminLevel::RoomSuperAdmin },
        { 5, AdminLevel::Regular },
        { 10, AdminLevel::RoomOwner },
        { 11, AdminLevel::Regular },
        { -1, AdminLevel::Regular },
    };
    for (const auto& [code, level] : cases)
        EXPECT_EQ(toAdminLevel(code), level) << code;
}

TEST(ProtocolCodesMapping, NotificationLevelsBothWays)
{
    const std::pair<int, RoomNotificationLevel> in[] = {
        { 0, RoomNotificationLevel::MentionsOnly },
        { 10, RoomNotificationLevel::None },
        { 20, RoomNotificationLevel::All },
        { 1, RoomNotificationLevel::None },
        { -5, RoomNotificationLevel::None },
    };
    for (const auto& [code, level] : in)
        EXPECT_EQ(toRoomNotificationLevel(code), level) << code;
    const std::pair<int, int> out[] = { { 0, 10 }, { 1, 0 }, { 2, 20 }, { 7, 10 } };
    for (const auto& [level, code] : out)
        EXPECT_EQ(toServerNotificationLevel(static_cast<RoomNotificationLevel>(level)), code) << level;
}

TEST(ProtocolCodesMapping, ContentRatingLetters)
{
    const std::pair<const char*, ContentRating> cases[] = {
        { "G", ContentRating::General },
        { "R", ContentRating::Restricted },
        { "A", ContentRating::Adult },
        { "a", ContentRating::General },
        { "r", ContentRating::General },
        { "", ContentRating::General },
        { "AR", ContentRating::General },
    };
    for (const auto& [letter, rating] : cases)
        EXPECT_EQ(toContentRating(QLatin1String(letter)), rating) << letter;
}

TEST(ProtocolCodesMapping, AuthFlowWords)
{
    EXPECT_EQ(authFlowWord(AuthFlow::Registration), QStringLiteral("registration"));
    EXPECT_EQ(authFlowWord(AuthFlow::Login), QStringLiteral("login"));
    EXPECT_TRUE(authFlowWord(static_cast<AuthFlow>(2)).isEmpty());
}

} // namespace
