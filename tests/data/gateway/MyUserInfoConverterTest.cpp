/*
 * Checks how an update about the user's own account is turned into a record of optional values,
 * and how such records are merged into a stored one. Tests of the conversion start from a minimal
 * partial update, set the fields of interest and convert them with a gift limit. An empty optional
 * means that the update said nothing about a value, which is what lets the merge keep the stored
 * one. The merge tests therefore apply the record with values first and the sparse one second. The
 * mapping of tier, role and status codes is checked directly, without a message.
 */
#include "data/gateway/converters/MyUserInfoConverter.h"
#include "data/gateway/converters/ProtocolCodes.h"
#include "tests/support/TestNames.h"

#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

using brevont::data::toMyUserInfoData;
using brevont::domain::mergeMyUserInfoData;
using brevont::domain::MyUserInfoData;

namespace {

// Returned by value, so each test can change its own copy. Because is_update is true, a missing
// field reads as "unchanged"; the picture test switches it off to get a full update.
SvrMyInfoUpdate partial()
{
    SvrMyInfoUpdate m;
    m.set_type(Svr_MyInfoUpdate);
    m.set_is_update(true);
    return m;
}

TEST(MyUserInfoConverter, PictureRules)
{
    SvrMyInfoUpdate full = partial();
    // In a full update a missing picture means that the user has none, so the result is a present
    // but empty name.
    full.set_is_update(false);
    const MyUserInfoData first = toMyUserInfoData(full, 150);
    // ASSERT ends the test here if the optional is empty, because the next line dereferences it.
    ASSERT_TRUE(first.pictureName);
    EXPECT_TRUE(first.pictureName->isEmpty());

    EXPECT_FALSE(toMyUserInfoData(partial(), 150).pictureName);

    SvrMyInfoUpdate removed = partial();
    removed.set_profile_picture("me.jpg");
    // The hidden flag wins over the file name: the result is present and empty even though
    // "me.jpg" was sent.
    removed.set_profile_picture_hidden(true);
    const MyUserInfoData r = toMyUserInfoData(removed, 150);
    ASSERT_TRUE(r.pictureName);
    EXPECT_TRUE(r.pictureName->isEmpty());

    // The stored picture survives a partial update without one.
    MyUserInfoData stored;
    SvrMyInfoUpdate withPicture = partial();
    withPicture.set_profile_picture("me.jpg");
    // The order matters: the picture has to be stored before the update without one is merged, or
    // there would be nothing to preserve.
    mergeMyUserInfoData(stored, toMyUserInfoData(withPicture, 150));
    mergeMyUserInfoData(stored, toMyUserInfoData(partial(), 150));
    EXPECT_EQ(stored.pictureName, QStringLiteral("me.jpg"));
    EXPECT_TRUE(stored.isPartialUpdate);
}

struct AchievementLimitCase
{
    int value;
    int limit;
    // Tells which of the two optionals, giftId or achievement, must be filled; the other must stay
    // empty.
    bool isGift;
};

class AchievementOrGift : public ::testing::TestWithParam<AchievementLimitCase>
{
};

// The limit itself still counts as an achievement, so 150 against 150 is no gift while 151 is.
// Zero and negative numbers stay achievements, and 151 does too once the limit is 200.
std::vector<AchievementLimitCase> achievementLimitCases()
{
    return { { 150, 150, false }, { 151, 150, true }, { 0, 150, false }, { -4, 150, false },
        { 151, 200, false } };
}

TEST_P(AchievementOrGift, AchievementOrGiftByLimit)
{
    const AchievementLimitCase& c = GetParam();
    SvrMyInfoUpdate m = partial();
    m.set_achievement_level(c.value);
    const MyUserInfoData d = toMyUserInfoData(m, c.limit);
    EXPECT_EQ(bool(d.giftId), c.isGift) << c.value << "/" << c.limit;
    EXPECT_EQ(bool(d.achievement), !c.isGift) << c.value << "/" << c.limit;
    // The number is passed on unchanged: 151 arrives as gift 151, not as its distance from the
    // limit.
    EXPECT_EQ(c.isGift ? *d.giftId : *d.achievement, c.value);
}

INSTANTIATE_TEST_SUITE_P(Values, AchievementOrGift, ::testing::ValuesIn(achievementLimitCases()),
    [](const ::testing::TestParamInfo<AchievementLimitCase>& info) {
        // GoogleTest wants unique names made of letters, digits and underscores, so -4 cannot
        // appear as written. The limit is part of the name because 151 occurs twice.
        return "Value" + testsupport::numberName(info.param.value) + "Limit"
            + testsupport::numberName(info.param.limit);
    });

TEST(MyUserInfoConverter, FieldConversions)
{
    SvrMyInfoUpdate m = partial();
    // Group id 0 stands for no room and leaves myRoomId empty, whereas 77 further down gives a
    // room with that table id.
    m.set_my_group_id(0);
    // Empty parts and repeats are dropped and the order of first appearance is kept, which leaves
    // "a" and "b".
    m.set_sticker_pack_ids("a,,b,a");
    m.mutable_info_flags()->set_video_bar_state("Minimized");
    // The meaning is reversed on conversion: lifted limits give freeTierVideoLimited false.
    m.mutable_info_flags()->mutable_vdf_restrictions()->set_limits_lifted(true);
    m.mutable_info_flags()->set_activity_window_seconds(30);
    // Both delays come out ten lower than sent: 10 becomes 0, and 9 becomes -1 without being
    // raised to zero.
    m.set_video_blur_after_seconds(10);
    m.set_video_stop_after_seconds(9);
    m.set_privacy_level("a");
    m.set_registration_date("not a date");
    m.set_service_tier(ServiceTier_Free);
    m.set_service_tier_name("Rorav");
    m.set_role(RoleBotServer);
    // Here the first flair icon fills flairIconName, while in a member entry the same list fills
    // pictureName.
    m.add_flair_icons()->set_icon_name("star");
    m.add_flair_icons()->set_icon_name("moon");
    const MyUserInfoData d = toMyUserInfoData(m, 150);
    EXPECT_FALSE(d.myRoomId);
    EXPECT_EQ(d.stickerPackIds, QStringList({ "a", "b" }));
    EXPECT_EQ(d.videoBarMinimizedDefault, true);
    EXPECT_EQ(d.freeTierVideoLimited, false);
    EXPECT_EQ(d.giftHighlightSeconds, 30);
    EXPECT_EQ(d.videoBlurDelaySeconds, 0);
    EXPECT_EQ(d.videoStopDelaySeconds, -1);
    EXPECT_EQ(d.privacyLevel, brevont::domain::PrivacyLevel::High);
    // An unreadable date is still a present value, but an invalid one, so callers must check
    // isValid() as well.
    ASSERT_TRUE(d.registrationDate);
    EXPECT_FALSE(d.registrationDate->isValid());
    // The name "Rorav" has no effect on the free tier; it matters only together with tier code 5.
    EXPECT_EQ(d.subscriptionLevel, 0);
    EXPECT_EQ(d.adminLevel, 0);
    EXPECT_EQ(d.flairIconName, QStringLiteral("star"));
    EXPECT_FALSE(d.nickname);
    EXPECT_FALSE(d.uid);

    SvrMyInfoUpdate room = partial();
    room.set_my_group_id(77);
    room.mutable_info_flags()->set_video_bar_state("docked");
    const MyUserInfoData r = toMyUserInfoData(room, 150);
    ASSERT_TRUE(r.myRoomId);
    EXPECT_EQ(r.myRoomId->tableId(), 77);
    EXPECT_EQ(r.videoBarMinimizedDefault, false);
    // The flags are present but hold no restrictions, so the optional is empty. This differs from
    // the present false checked above.
    EXPECT_FALSE(r.freeTierVideoLimited);
}

TEST(ProtocolCodes, TiersAndRoles)
{
    using brevont::data::AdminLevel;
    using brevont::data::SubscriptionLevel;
    // The name is compared without regard to case: "RORAV" works as well as "rorav".
    EXPECT_EQ(brevont::data::toSubscriptionLevel(5, "RORAV"), SubscriptionLevel::Rorav);
    EXPECT_EQ(brevont::data::toSubscriptionLevel(5, "gold"), SubscriptionLevel::Vip);
    EXPECT_EQ(brevont::data::toSubscriptionLevel(2, "Rorav"), SubscriptionLevel::Free);
    EXPECT_EQ(brevont::data::toSubscriptionLevel(6, ""), SubscriptionLevel::AdFree);
    EXPECT_EQ(brevont::data::toAdminLevel(3), AdminLevel::FullRedAdmin);
    EXPECT_EQ(brevont::data::toAdminLevel(4), AdminLevel::RoomSuperAdmin);
    EXPECT_EQ(brevont::data::toAdminLevel(5), AdminLevel::Regular);
    EXPECT_EQ(brevont::data::toUserOnlineStatus(8), brevont::domain::UserOnlineStatus::Offline);
    EXPECT_EQ(brevont::data::toUserOnlineStatus(6), brevont::domain::UserOnlineStatus::Busy);
    // Status 0 is not passed through but becomes 1.
    EXPECT_EQ(brevont::data::toServerInitStatus(0), 1);
}

TEST(MyUserInfoConverter, InvitationLimitsAndCarriedValues)
{
    SvrMyInfoUpdate m = partial();
    m.set_invite_batch_limit(5);
    m.set_invite_window_seconds(5);
    m.set_invite_window_limit(50);
    m.set_web_user_agent_mode(2);
    m.set_qos_number(-1);
    m.set_qos_text("");
    // The value needs 33 bits; cut down to 32 it would arrive as 2.
    m.set_int64_91(0x100000002LL);
    m.set_bool_92(false);
    m.set_int64_93(-7);
    m.set_string_94("x94");
    m.set_string_96("x96");
    m.set_string_97("x97");
    m.mutable_info_flags()->set_gift_store_embedded(true);
    m.mutable_info_flags()->set_compact_mode_default(false);
    m.mutable_info_flags()->set_multi_window_mode_default(true);
    const MyUserInfoData d = toMyUserInfoData(m, 150);
    EXPECT_EQ(d.roomInvitesPerRequestLimit, 5);
    // The window is sent in seconds and kept in milliseconds, hence 5 becomes 5000.
    EXPECT_EQ(d.roomInvitesPeriodMs, 5000);
    EXPECT_EQ(d.roomInvitesPerPeriodLimit, 50);
    EXPECT_EQ(d.userAgentMode, 2);
    EXPECT_EQ(d.qosNumber, -1);
    ASSERT_TRUE(d.qosText); // present even when empty
    EXPECT_TRUE(d.qosText->isEmpty());
    EXPECT_EQ(d.value91, 0x100000002LL);
    EXPECT_EQ(d.flag92, false);
    EXPECT_EQ(d.value93, -7);
    EXPECT_EQ(d.text94, QStringLiteral("x94"));
    EXPECT_EQ(d.text96, QStringLiteral("x96"));
    EXPECT_EQ(d.text97, QStringLiteral("x97"));
    EXPECT_EQ(d.giftStoreEmbedded, true);
    EXPECT_EQ(d.compactModeDefault, false);
    EXPECT_EQ(d.multiWindowModeDefault, true);

    // None of them without their fields.
    const MyUserInfoData none = toMyUserInfoData(partial(), 150);
    EXPECT_FALSE(none.roomInvitesPerRequestLimit);
    EXPECT_FALSE(none.roomInvitesPeriodMs);
    EXPECT_FALSE(none.qosNumber);
    EXPECT_FALSE(none.value91);
    EXPECT_FALSE(none.giftStoreEmbedded);

    // The merge keeps stored values that an update does not carry.
    MyUserInfoData stored;
    mergeMyUserInfoData(stored, d);
    mergeMyUserInfoData(stored, none);
    EXPECT_EQ(stored.roomInvitesPeriodMs, 5000);
    EXPECT_EQ(stored.text97, QStringLiteral("x97"));
    EXPECT_EQ(stored.multiWindowModeDefault, true);
}

TEST(MyUserInfoConverter, ExtremeServerNumbersDoNotOverflow)
{
    const struct
    {
        int seconds;
        // The product is held within the range of int: 2147483 seconds still fit, while 2147484
        // would give 2147484000, which is 353 too many, and so yields the largest int.
        int expectedMs;
    } periods[] = { { 2147483, 2147483000 }, { 2147484, 2147483647 }, { -2147484, -2147483647 - 1 } };
    for (const auto& c : periods) {
        SvrMyInfoUpdate m = partial();
        m.set_invite_window_seconds(c.seconds);
        EXPECT_EQ(toMyUserInfoData(m, 150).roomInvitesPeriodMs, c.expectedMs) << c.seconds;
    }
    SvrMyInfoUpdate m = partial();
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int
    // before the minus sign is applied.
    m.set_video_blur_after_seconds(-2147483647 - 1);
    m.set_video_stop_after_seconds(-2147483640);
    const MyUserInfoData d = toMyUserInfoData(m, 150);
    EXPECT_EQ(d.videoBlurDelaySeconds, -2147483647 - 1);
    // Taking ten from -2147483640 would pass the lower end by two, so the result stops at the
    // smallest int instead of wrapping to a positive delay.
    EXPECT_EQ(d.videoStopDelaySeconds, -2147483647 - 1);
}

} // namespace
