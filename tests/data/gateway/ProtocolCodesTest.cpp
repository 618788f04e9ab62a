// Server codes to domain values and back, each table with its default.

#include "data/gateway/converters/ProtocolCodes.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

using namespace brevont::data;
using brevont::domain::AuthFlow;
using brevont::domain::ContentRating;
using brevont::domain::PrivacyLevel;
using brevont::domain::RoomNotificationLevel;
using brevont::domain::UserOnlineStatus;

namespace {

// A name generator for rows whose first member is a server number.
template <typename Row> std::string codeRowName(const ::testing::TestParamInfo<Row>& info)
{
    return "Code" + testsupport::numberName(std::get<0>(info.param));
}

// A name generator for rows whose first member is a server text.
template <typename Row> std::string letterRowName(const ::testing::TestParamInfo<Row>& info)
{
    return "Text" + testsupport::verbatimName(std::get<0>(info.param));
}

class OnlineStatusFromBuddyState : public ::testing::TestWithParam<std::pair<int, UserOnlineStatus>>
{
};

TEST_P(OnlineStatusFromBuddyState, MapsTheCode)
{
    EXPECT_EQ(toUserOnlineStatus(GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Codes, OnlineStatusFromBuddyState,
    ::testing::Values(std::pair { 1, UserOnlineStatus::Offline }, std::pair { 2, UserOnlineStatus::Offline },
        std::pair { 3, UserOnlineStatus::Online }, std::pair { 4, UserOnlineStatus::Busy },
        std::pair { 5, UserOnlineStatus::Away }, std::pair { 6, UserOnlineStatus::Busy },
        std::pair { 7, UserOnlineStatus::Invisible }, std::pair { 8, UserOnlineStatus::Offline },
        std::pair { 0, UserOnlineStatus::Offline }, std::pair { -3, UserOnlineStatus::Offline }),
    (codeRowName<std::pair<int, UserOnlineStatus>>));

class OnlineStatusFromWebCode : public ::testing::TestWithParam<std::pair<int, UserOnlineStatus>>
{
};

TEST_P(OnlineStatusFromWebCode, MapsTheCode)
{
    EXPECT_EQ(onlineStatusFromWebCode(GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Codes, OnlineStatusFromWebCode,
    ::testing::Values(std::pair { 30, UserOnlineStatus::Online }, std::pair { 50, UserOnlineStatus::Busy },
        std::pair { 90, UserOnlineStatus::Busy }, std::pair { 70, UserOnlineStatus::Away },
        std::pair { 80, UserOnlineStatus::Away }, std::pair { 120, UserOnlineStatus::Away },
        std::pair { 110, UserOnlineStatus::Invisible }, std::pair { 0, UserOnlineStatus::Offline },
        std::pair { 31, UserOnlineStatus::Offline }, std::pair { 3, UserOnlineStatus::Offline }),
    (codeRowName<std::pair<int, UserOnlineStatus>>));

// status, mode-change state, sign-in state
class OnlineStatusToServer : public ::testing::TestWithParam<std::tuple<int, int, int>>
{
};

TEST_P(OnlineStatusToServer, GivesBothServerStates)
{
    const auto [status, mode, init] = GetParam();
    EXPECT_EQ(toServerBuddyState(static_cast<UserOnlineStatus>(status)), mode);
    EXPECT_EQ(toServerInitStatus(status), init);
}

INSTANTIATE_TEST_SUITE_P(Statuses, OnlineStatusToServer,
    ::testing::Values(std::tuple { 0, 2, 1 }, std::tuple { 1, 3, 1 }, std::tuple { 2, 5, 2 },
        std::tuple { 3, 6, 3 }, std::tuple { 4, 7, 4 }, std::tuple { 9, 3, 1 }, std::tuple { -1, 3, 1 }),
    (codeRowName<std::tuple<int, int, int>>));

class PrivacyLevelFromLetter : public ::testing::TestWithParam<std::pair<const char*, int>>
{
};

TEST_P(PrivacyLevelFromLetter, MapsTheLetter)
{
    EXPECT_EQ(int(toPrivacyLevel(QLatin1String(GetParam().first))), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Letters, PrivacyLevelFromLetter,
    ::testing::Values(std::pair { "A", 0 }, std::pair { "B", 1 }, std::pair { "T", 2 }, std::pair { "P", 3 },
        std::pair { "a", 3 }, std::pair { "", 3 }, std::pair { "AB", 3 }, std::pair { "X", 3 }),
    (letterRowName<std::pair<const char*, int>>));

class PrivacyLetterToServer : public ::testing::TestWithParam<std::pair<int, const char*>>
{
};

TEST_P(PrivacyLetterToServer, MapsTheLevel)
{
    EXPECT_EQ(
        toServerPrivacyCode(static_cast<PrivacyLevel>(GetParam().first)), QLatin1String(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Levels, PrivacyLetterToServer,
    ::testing::Values(std::pair { 0, "A" }, std::pair { 1, "B" }, std::pair { 2, "T" }, std::pair { 3, "P" },
        std::pair { 5, "P" }, std::pair { -1, "P" }),
    (codeRowName<std::pair<int, const char*>>));

TEST(ProtocolCodesMapping, UnknownPrivacyLetterGoesBackAsP)
{
    // Lower case "a" is unknown: it goes back as "P".
    EXPECT_EQ(toServerPrivacyCode(toPrivacyLevel(QStringLiteral("a"))), QStringLiteral("P"));
}

class SubscriptionTierFromServer
    : public ::testing::TestWithParam<std::tuple<int, const char*, SubscriptionLevel>>
{
};

TEST_P(SubscriptionTierFromServer, MapsCodeAndName)
{
    const auto [code, name, level] = GetParam();
    EXPECT_EQ(toSubscriptionLevel(code, QLatin1String(name)), level);
}

INSTANTIATE_TEST_SUITE_P(Tiers, SubscriptionTierFromServer,
    ::testing::Values(std::tuple { 2, "", SubscriptionLevel::Free },
        std::tuple { 2, "Rorav", SubscriptionLevel::Free }, std::tuple { 3, "", SubscriptionLevel::Plus },
        std::tuple { 4, "", SubscriptionLevel::Extreme }, std::tuple { 5, "", SubscriptionLevel::Vip },
        std::tuple { 5, "RORAV", SubscriptionLevel::Rorav },
        std::tuple { 5, "rorav", SubscriptionLevel::Rorav },
        std::tuple { 5, "Rorav+", SubscriptionLevel::Vip }, std::tuple { 6, "", SubscriptionLevel::AdFree },
        std::tuple { 0, "", SubscriptionLevel::Free }, std::tuple { 9, "Rorav", SubscriptionLevel::Free }),
    [](const ::testing::TestParamInfo<std::tuple<int, const char*, SubscriptionLevel>>& info) {
        return "Code" + testsupport::numberName(std::get<0>(info.param)) + "Name"
            + testsupport::verbatimName(std::get<1>(info.param));
    });

class SubscriptionTierToServer
    : public ::testing::TestWithParam<std::tuple<SubscriptionLevel, int, const char*>>
{
};

TEST_P(SubscriptionTierToServer, GivesCodeAndName)
{
    const auto [level, code, name] = GetParam();
    const ServerSubscriptionTier tier = toServerSubscriptionTier(level);
    EXPECT_EQ(tier.tierCode, code);
    EXPECT_EQ(tier.tierName, QLatin1String(name));
}

INSTANTIATE_TEST_SUITE_P(Levels, SubscriptionTierToServer,
    ::testing::Values(std::tuple { SubscriptionLevel::Free, 2, "" },
        std::tuple { SubscriptionLevel::AdFree, 6, "" }, std::tuple { SubscriptionLevel::Plus, 3, "" },
        std::tuple { SubscriptionLevel::Extreme, 4, "" }, std::tuple { SubscriptionLevel::Vip, 5, "" },
        std::tuple { SubscriptionLevel::Rorav, 5, "Rorav" },
        std::tuple { static_cast<SubscriptionLevel>(17), 0, "" }),
    [](const ::testing::TestParamInfo<std::tuple<SubscriptionLevel, int, const char*>>& info) {
        return "Level" + testsupport::numberName(int(std::get<0>(info.param)));
    });

TEST(ProtocolCodesMapping, EverySubscriptionLevelSurvivesTheRoundTrip)
{
    for (int level = 0; level <= 5; ++level) {
        const ServerSubscriptionTier tier = toServerSubscriptionTier(static_cast<SubscriptionLevel>(level));
        EXPECT_EQ(int(toSubscriptionLevel(tier.tierCode, tier.tierName)), level);
    }
}

class AdminLevelFromRole : public ::testing::TestWithParam<std::pair<int, AdminLevel>>
{
};

TEST_P(AdminLevelFromRole, MapsTheRole)
{
    EXPECT_EQ(toAdminLevel(GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Roles, AdminLevelFromRole,
    ::testing::Values(std::pair { 0, AdminLevel::Regular }, std::pair { 1, AdminLevel::RoomAdmin },
        std::pair { 2, AdminLevel::ZulhelpRedAdmin }, std::pair { 3, AdminLevel::FullRedAdmin },
        std::pair { 4, AdminLevel::RoomSuperAdmin }, std::pair { 5, AdminLevel::Regular },
        std::pair { 10, AdminLevel::RoomOwner }, std::pair { 11, AdminLevel::Regular },
        std::pair { -1, AdminLevel::Regular }),
    (codeRowName<std::pair<int, AdminLevel>>));

class NotificationLevelFromServer : public ::testing::TestWithParam<std::pair<int, RoomNotificationLevel>>
{
};

TEST_P(NotificationLevelFromServer, MapsTheCode)
{
    EXPECT_EQ(toRoomNotificationLevel(GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Codes, NotificationLevelFromServer,
    ::testing::Values(std::pair { 0, RoomNotificationLevel::MentionsOnly },
        std::pair { 10, RoomNotificationLevel::None }, std::pair { 20, RoomNotificationLevel::All },
        std::pair { 1, RoomNotificationLevel::None }, std::pair { -5, RoomNotificationLevel::None }),
    (codeRowName<std::pair<int, RoomNotificationLevel>>));

class NotificationLevelToServer : public ::testing::TestWithParam<std::pair<int, int>>
{
};

TEST_P(NotificationLevelToServer, MapsTheLevel)
{
    EXPECT_EQ(
        toServerNotificationLevel(static_cast<RoomNotificationLevel>(GetParam().first)), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Levels, NotificationLevelToServer,
    ::testing::Values(std::pair { 0, 10 }, std::pair { 1, 0 }, std::pair { 2, 20 }, std::pair { 7, 10 }),
    [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
        return "Level" + testsupport::numberName(info.param.first);
    });

class ContentRatingFromLetter : public ::testing::TestWithParam<std::pair<const char*, ContentRating>>
{
};

TEST_P(ContentRatingFromLetter, MapsTheLetter)
{
    EXPECT_EQ(toContentRating(QLatin1String(GetParam().first)), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Letters, ContentRatingFromLetter,
    ::testing::Values(std::pair { "G", ContentRating::General }, std::pair { "R", ContentRating::Restricted },
        std::pair { "A", ContentRating::Adult }, std::pair { "a", ContentRating::General },
        std::pair { "r", ContentRating::General }, std::pair { "", ContentRating::General },
        std::pair { "AR", ContentRating::General }),
    (letterRowName<std::pair<const char*, ContentRating>>));

TEST(ProtocolCodesMapping, AuthFlowWords)
{
    EXPECT_EQ(authFlowWord(AuthFlow::Registration), QStringLiteral("registration"));
    EXPECT_EQ(authFlowWord(AuthFlow::Login), QStringLiteral("login"));
    EXPECT_TRUE(authFlowWord(static_cast<AuthFlow>(2)).isEmpty());
}

} // namespace
