// Room member entries, shared videos and featured-content codes as the room records hold them.

#include "data/gateway/converters/MemberConverters.h"
#include "data/gateway/converters/RoomFeatureConverters.h"

#include "ChatShared.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using brevont::data::toFeaturedMode;
using brevont::data::toMemberData;
using brevont::data::toYouTubeVideo;
using namespace brevont::domain;

namespace {

// The strings set here all differ, so a text read from a neighbouring field shows up as a wrong
// value. The limit of 150 passed below lies under the gift id 300; an id at or under the limit
// would come back as 0 and the test would no longer prove that the gift field is read.
TEST(MemberConverter, EveryFieldFromItsOwnNumber)
{
    GroupMember m;
    m.set_uid(4711);
    // The literal is split because a hex escape takes every hex digit that follows it: unsplit,
    // the "c" of "ck" would be read as part of \xA4.
    m.set_nickname("n\xC3\xA4"
                   "ck");
    m.set_display_name("Display");
    m.set_name_color("#102030");
    m.set_achievement_level(42);
    m.set_gift_id(300);
    m.set_role(RoleRoomSuperAdmin);
    m.set_service_tier(ServiceTier_Extreme);
    m.set_service_tier_name("extreme");
    // This stamp needs more than 32 bits, so a conversion that passes through an int would change
    // it.
    m.set_mike_request_stamp(1234567890123LL);
    // The converter turns this flag round: 1 grants the right to speak and gives isRestricted
    // false, while 0 or an unset field gives true.
    m.set_mike_owner(1);
    m.set_publishing(true);
    m.set_publishes_h264(true);
    m.set_member_text_hidden(true);
    // This text ends up in flairIconName, although the message also has a flair icon list. The
    // list feeds pictureName instead.
    m.set_member_text("flair-7");
    m.set_muted(true);
    m.set_user_kind(3);
    // Two icons are added so that the test can tell which one counts: pictureName takes the first,
    // "pic-1", and ignores the second.
    m.add_flair_icons()->set_icon_name("pic-1");
    m.add_flair_icons()->set_icon_name("pic-2");
    m.set_big_spender_tier(4);
    // Fields the member record does not read: they must not leak into any member.
    m.set_string_4("x4");
    m.set_int_8(88);
    m.set_int_13(13);
    m.set_int_16(16);

    const MemberData d = toMemberData(m, 150);
    EXPECT_EQ(d.uid, 4711);
    EXPECT_EQ(d.nickname,
        QString::fromUtf8("n\xC3\xA4"
                          "ck"));
    EXPECT_EQ(d.displayName, "Display");
    EXPECT_EQ(d.nameColor, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(d.achievement, 42);
    EXPECT_EQ(d.giftId, 300);
    EXPECT_EQ(d.adminLevel, AdminLevel::RoomSuperAdmin);
    EXPECT_EQ(d.subscriptionLevel, SubscriptionLevel::Extreme);
    EXPECT_EQ(d.micRequestTime, 1234567890123LL);
    EXPECT_FALSE(d.isRestricted);
    EXPECT_TRUE(d.isPublishing);
    EXPECT_TRUE(d.publishingOption);
    EXPECT_TRUE(d.flairHidden);
    EXPECT_EQ(d.flairIconName, "flair-7");
    EXPECT_TRUE(d.isMuted);
    EXPECT_EQ(d.clientType, 3);
    EXPECT_EQ(d.pictureName, "pic-1");
    EXPECT_EQ(d.bigSpenderTier, 4);
}

TEST(MemberConverter, AnEmptyEntryGivesTheDefaultsAndIsRestricted)
{
    // Nothing is set in this entry, so what follows is the converter's answer to missing fields.
    const MemberData d = toMemberData(GroupMember(), 150);
    EXPECT_EQ(d.uid, 0);
    EXPECT_TRUE(d.nickname.isEmpty());
    EXPECT_TRUE(d.displayName.isEmpty());
    // A missing colour gives an invalid QColor, not black, so callers can tell "no colour" from a
    // real one by isValid().
    EXPECT_FALSE(d.nameColor.isValid());
    EXPECT_EQ(d.achievement, 0);
    EXPECT_EQ(d.giftId, 0);
    EXPECT_EQ(d.adminLevel, AdminLevel::Regular);
    EXPECT_EQ(d.subscriptionLevel, SubscriptionLevel::Free);
    EXPECT_EQ(d.micRequestTime, 0);
    // The one flag that is true by default: without an explicit speaking right a member counts as
    // restricted.
    EXPECT_TRUE(d.isRestricted);
    EXPECT_FALSE(d.isPublishing);
    EXPECT_FALSE(d.publishingOption);
    EXPECT_FALSE(d.flairHidden);
    EXPECT_TRUE(d.flairIconName.isEmpty());
    EXPECT_FALSE(d.isMuted);
    EXPECT_EQ(d.clientType, 0);
    EXPECT_TRUE(d.pictureName.isEmpty());
    EXPECT_EQ(d.bigSpenderTier, 0);
}

// Each row fills a message, names the gift limit for toMemberData and checks only the result its
// label speaks of. A new rule needs just one more row.
TEST(MemberConverter, SingleRules)
{
    const struct
    {
        const char* label;
        std::function<void(GroupMember&)> fill;
        // Passed on as the second argument of toMemberData. A gift id counts only when it is
        // strictly greater: 151 survives a limit of 150 but becomes 0 with a limit of 200.
        int limit;
        std::function<void(const MemberData&)> check;
    } cases[] = {
        { "speaking right granted", [](GroupMember& m) { m.set_mike_owner(1); }, 150,
            [](const MemberData& d) { EXPECT_FALSE(d.isRestricted); } },
        { "speaking right 0 explicitly", [](GroupMember& m) { m.set_mike_owner(0); }, 150,
            [](const MemberData& d) { EXPECT_TRUE(d.isRestricted); } },
        { "gift 7 below the limit", [](GroupMember& m) { m.set_gift_id(7); }, 150,
            [](const MemberData& d) { EXPECT_EQ(d.giftId, 0); } },
        { "gift equal to the limit", [](GroupMember& m) { m.set_gift_id(150); }, 150,
            [](const MemberData& d) { EXPECT_EQ(d.giftId, 0); } },
        { "gift above the limit, achievement only from its own field",
            [](GroupMember& m) { m.set_gift_id(151); }, 150,
            [](const MemberData& d) {
                EXPECT_EQ(d.giftId, 151);
                // A gift id never fills in the achievement here, because member entries carry the
                // two in separate fields. The user's own info update differs: there one number is
                // sorted into either value by the limit.
                EXPECT_EQ(d.achievement, 0);
            } },
        { "gift against a raised limit", [](GroupMember& m) { m.set_gift_id(151); }, 200,
            [](const MemberData& d) { EXPECT_EQ(d.giftId, 0); } },
        { "no pictures", [](GroupMember&) {}, 150,
            [](const MemberData& d) { EXPECT_TRUE(d.pictureName.isEmpty()); } },
        { "tier 5 named rorav",
            [](GroupMember& m) {
                // Two subscription levels share this tier code, and the tier name decides between
                // them: "rorav" gives Rorav.
                m.set_service_tier(ServiceTier_VIP);
                m.set_service_tier_name("rorav");
            },
            150, [](const MemberData& d) { EXPECT_EQ(d.subscriptionLevel, SubscriptionLevel::Rorav); } },
        { "tier 5 named otherwise",
            [](GroupMember& m) {
                // With any name other than the special one, here "gold", the shared code falls
                // back to Vip.
                m.set_service_tier(ServiceTier_VIP);
                m.set_service_tier_name("gold");
            },
            150, [](const MemberData& d) { EXPECT_EQ(d.subscriptionLevel, SubscriptionLevel::Vip); } },
        { "tier name alone counts for nothing", [](GroupMember& m) { m.set_service_tier_name("rorav"); }, 150,
            [](const MemberData& d) { EXPECT_EQ(d.subscriptionLevel, SubscriptionLevel::Free); } },
        { "ad-free tier", [](GroupMember& m) { m.set_service_tier(ServiceTier_AdFree); }, 150,
            [](const MemberData& d) { EXPECT_EQ(d.subscriptionLevel, SubscriptionLevel::AdFree); } },
        { "role 3 is full red admin", [](GroupMember& m) { m.set_role(RoleFullRedAdmin); }, 150,
            [](const MemberData& d) { EXPECT_EQ(d.adminLevel, AdminLevel::FullRedAdmin); } },
        { "role 2 is zulhelp red admin", [](GroupMember& m) { m.set_role(RoleZulhelpRedAdmin); }, 150,
            [](const MemberData& d) { EXPECT_EQ(d.adminLevel, AdminLevel::ZulhelpRedAdmin); } },
        { "bot server role is regular", [](GroupMember& m) { m.set_role(RoleBotServer); }, 150,
            [](const MemberData& d) { EXPECT_EQ(d.adminLevel, AdminLevel::Regular); } },
        { "owner", [](GroupMember& m) { m.set_role(RoleRoomOwner); }, 150,
            [](const MemberData& d) { EXPECT_EQ(d.adminLevel, AdminLevel::RoomOwner); } },
        { "colour by name", [](GroupMember& m) { m.set_name_color("red"); }, 150,
            [](const MemberData& d) { EXPECT_EQ(d.nameColor, QColor(Qt::red)); } },
        { "unreadable colour is none", [](GroupMember& m) { m.set_name_color("not a colour"); }, 150,
            [](const MemberData& d) { EXPECT_FALSE(d.nameColor.isValid()); } },
        { "flair shown when the hidden flag is false",
            [](GroupMember& m) { m.set_member_text_hidden(false); }, 150,
            [](const MemberData& d) { EXPECT_FALSE(d.flairHidden); } },
        { "big-spender tier 0 sent", [](GroupMember& m) { m.set_big_spender_tier(0); }, 150,
            [](const MemberData& d) { EXPECT_EQ(d.bigSpenderTier, 0); } },
        { "publishing option without publishing is still carried",
            [](GroupMember& m) { m.set_publishes_h264(true); }, 150,
            [](const MemberData& d) {
                // The two flags are converted independently, so the option may be true while
                // nothing is being published. Code that reads publishingOption has to look at
                // isPublishing as well.
                EXPECT_FALSE(d.isPublishing);
                EXPECT_TRUE(d.publishingOption);
            } },
        { "negative stamp is kept", [](GroupMember& m) { m.set_mike_request_stamp(-5); }, 150,
            [](const MemberData& d) { EXPECT_EQ(d.micRequestTime, -5); } },
    };
    for (const auto& c : cases) {
        // The expectations sit inside the lambdas, so the label is attached here to name the
        // failing row in the output.
        SCOPED_TRACE(c.label);
        // A new message for each row keeps fields set by an earlier row from reaching a later one.
        GroupMember m;
        c.fill(m);
        c.check(toMemberData(m, c.limit));
    }
}

// Apart from videoId, the fields are optionals that are filled when the message carries the field,
// whatever its value.
TEST(YouTubeVideoConverter, OptionalsFollowPresence)
{
    YouTubeVideoDesc onlyId;
    onlyId.set_video_id("abc");
    const YouTubeVideo bare = toYouTubeVideo(onlyId);
    EXPECT_EQ(bare.videoId, "abc");
    EXPECT_FALSE(bare.title);
    EXPECT_FALSE(bare.position);
    // This tests that the optional is empty, not that the video is playing. A present false would
    // make the check fail.
    EXPECT_FALSE(bare.paused);
    EXPECT_FALSE(bare.elapsedSeconds);
    EXPECT_FALSE(bare.userId);

    YouTubeVideoDesc full;
    full.set_video_id("xyz");
    full.set_title("T\xC3\xADtle");
    full.set_position(12.75);
    full.set_flag(true);
    // The two fields with neutral names are told apart by their values: value_a becomes
    // elapsedSeconds (9) and value_b becomes userId (4711).
    full.set_value_a(9);
    full.set_value_b(4711);
    const YouTubeVideo v = toYouTubeVideo(full);
    EXPECT_EQ(v.videoId, "xyz");
    EXPECT_EQ(v.title, QString::fromUtf8("T\xC3\xADtle"));
    EXPECT_EQ(v.position, 12.75);
    EXPECT_EQ(v.paused, true);
    EXPECT_EQ(v.elapsedSeconds, 9);
    EXPECT_EQ(v.userId, 4711);

    // Present at their defaults still counts as present.
    YouTubeVideoDesc zeros;
    zeros.set_video_id("");
    zeros.set_title("");
    zeros.set_position(0.0);
    zeros.set_flag(false);
    zeros.set_value_a(0);
    zeros.set_value_b(0);
    const YouTubeVideo z = toYouTubeVideo(zeros);
    // An empty optional does not equal QString(), so this passes only if the title is present.
    // QString treats null and empty strings as equal, so either form is accepted.
    EXPECT_EQ(z.title, QString());
    EXPECT_EQ(z.position, 0.0);
    // Comparing with false, unlike EXPECT_FALSE, demands a present value; a missing flag would
    // fail here.
    EXPECT_EQ(z.paused, false);
    EXPECT_EQ(z.elapsedSeconds, 0);
    EXPECT_EQ(z.userId, 0);

    // Without a position only the position is missing.
    YouTubeVideoDesc noPosition = full;
    // Clearing removes the presence as well as the number, so the result is an empty optional and
    // not 0.0. The message is a copy, so the other fields keep the values of the full one.
    noPosition.clear_position();
    const YouTubeVideo np = toYouTubeVideo(noPosition);
    EXPECT_FALSE(np.position);
    EXPECT_EQ(np.paused, true);
}

TEST(FeaturedModeConverter, ServerCodes)
{
    // Of the codes listed, only 2 and 4 have a mode of their own. Code 3 lies between them but
    // still gives Standard, as do 0, 5 and -1, so unknown codes need no check by the caller.
    const struct
    {
        int code;
        FeaturedMode mode;
    } cases[] = {
        { 1, FeaturedMode::Standard },
        { 2, FeaturedMode::WebCam },
        { 3, FeaturedMode::Standard },
        { 4, FeaturedMode::YouTube },
        { 0, FeaturedMode::Standard },
        { 5, FeaturedMode::Standard },
        { -1, FeaturedMode::Standard },
    };
    // The code is added to the failure text because all rows share this one expectation.
    for (const auto& c : cases)
        EXPECT_EQ(toFeaturedMode(c.code), c.mode) << c.code;
}

} // namespace
