// The URLs of the client's own schemes: writers, tests and readers.

#include "core/network/Schemes.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace schemestest {

using namespace core::network::schemes;

TEST(SchemesTest, WritersGiveTheDocumentedText)
{
    const struct
    {
        // Filled by calling the writer while the table is initialised, so every writer has already
        // run before the first comparison.
        QString written;
        const char* expected;
    } rows[] = {
        { achievementLevelUrl(7), "achievements://achievement?level=7" },
        { achievementLevelUrl(0), "" },
        { giftIconUrl(812), "gifts://gift_icon?gift_id=812" },
        { giftIconUrl(0), "" },
        { giftUrl(812, 4), "resources://gift?giftId=812&size=4" },
        { giftAnimationUrl(812), "resources://gift_animation?giftId=812" },
        { myFlairPictureUrl(), "resources://my_flair_picture" },
        { myProfilePictureUrl(QSize(30, 30)), "resources://my_profile_picture?width=30&height=30" },
        { zulFlairPictureUrl(77), "resources://zul_flair_picture?userId=77" },
        { zulProfilePictureUrl(77, QSize(30, 40)), "resources://zul_profile_picture?userId=77&width=30&height=40" },
        { roomMemberFlairUrl(QString()), "resources://room_member_flair?flairIconName=" },
        { roomMemberFlairUrl(QStringLiteral("icon_vip")), "resources://room_member_flair?flairIconName=icon_vip" },
        { roomMemberProfileUrl(core::rooms::Id::fromTableId(305), 77, QSize(30, 30)),
            "resources://room_member_profile?groupId=0&tableId=305&roomMemberId=77&width=30&height=30" },
        { giftAnimationUrl(-3), "resources://gift_animation?giftId=-3" },
    };
    // QString's == treats a null string and an empty one as equal, so the rows expecting "" accept
    // either form from a writer.
    for (const auto& row : rows)
        EXPECT_EQ(row.written, QString::fromUtf8(row.expected));
}

TEST(SchemesTest, KindTestsLookAtSchemeAndHost)
{
    using Test = std::function<bool(const QUrl&)>;
    const struct
    {
        const char* url;
        Test test;
        bool expected;
    } rows[] = {
        { "achievements://anything?level=1", isAchievementUrl, true },
        { "gifts://whatever", isGiftIconUrl, true },
        { "resources://gift_icon", isGiftIconUrl, false },
        { "RESOURCES://GIFT?giftId=1&size=1", isGiftUrl, true },
        { "resources://gift_animation?giftId=1", isGiftUrl, false },
        { "resources://gift_animation?giftId=1", isGiftAnimationUrl, true },
        { "resources://my_flair_picture", isMyFlairPictureUrl, true },
        { "resources://my_profile_picture", isMyProfilePictureUrl, true },
        { "resources://zul_flair_picture", isZulFlairPictureUrl, true },
        { "resources://zul_profile_picture", isZulProfilePictureUrl, true },
        { "resources://room_member_flair", isRoomMemberFlairUrl, true },
        { "resources://room_member_profile", isRoomMemberProfileUrl, true },
        { "https://room_member_profile", isRoomMemberProfileUrl, false },
    };
    // The URL is streamed into the message because a failure would otherwise show just two
    // booleans and not tell which row broke.
    for (const auto& row : rows)
        EXPECT_EQ(row.test(QUrl(QString::fromUtf8(row.url))), row.expected) << row.url;
}

TEST(SchemesTest, ReadersFollowTheirSteps)
{
    // The scheme fits but "x" is no number, so the result is an optional holding 0. An empty
    // optional is kept for URLs of another scheme, as two lines below, where level=9 is present
    // but ignored.
    EXPECT_EQ(achievementLevelFromUrl(QUrl("achievements://anything?level=x")), std::optional<int>(0));
    EXPECT_EQ(achievementLevelFromUrl(QUrl("achievements://a?level=9")), std::optional<int>(9));
    EXPECT_EQ(achievementLevelFromUrl(QUrl("gifts://gift_icon?level=9")), std::nullopt);
    EXPECT_EQ(giftIdFromGiftIconUrl(QUrl("gifts://gift_icon?gift_id=812")), 812);
    // The gift_id is the same as in the line above; the scheme alone turns 812 into 0.
    EXPECT_EQ(giftIdFromGiftIconUrl(QUrl("resources://gift_icon?gift_id=812")), 0);
    // An unreadable id gives -1 here, but -3 in the next line is passed through as a real value,
    // so a caller cannot take every negative result for a failure.
    EXPECT_EQ(giftIdFromGiftAnimationUrl(QUrl("resources://gift_animation?giftId=abc")), -1);
    EXPECT_EQ(giftIdFromGiftAnimationUrl(QUrl("resources://gift_animation?giftId=-3")), -3);

    // Without a giftId the result stays at 0 and 999999, even where the URL names size=3. With a
    // giftId but no size, the id is kept and size becomes 0, still invalid. Keys are
    // case-sensitive, so GiftId=5 counts as missing.
    const struct
    {
        const char* url;
        int giftId;
        int size;
        bool valid;
    } gifts[] = {
        { "resources://gift?giftId=812&size=4", 812, 4, true },
        { "resources://gift?size=3", 0, 999999, false },
        { "resources://gift?giftId=5", 5, 0, false },
        { "resources://gift?GiftId=5&size=1", 0, 999999, false },
    };
    // Id and size are compared for refused URLs as well, so the values left in an invalid result
    // are part of what callers can observe.
    for (const auto& row : gifts) {
        const GiftUrlInfo info = parseGiftUrl(QUrl(QString::fromUtf8(row.url)));
        EXPECT_EQ(info.giftId, row.giftId) << row.url;
        EXPECT_EQ(info.size, row.size) << row.url;
        EXPECT_EQ(info.valid, row.valid) << row.url;
    }

    // Sizes past the bound are refused: a page must not make the client draw 20000 x 20000.
    const struct
    {
        // Appended to two different prefixes below, one of which already has a parameter, so the
        // text carries no leading "?" or "&".
        const char* query;
        // Just a filler where valid is false, since the loop does not compare the size of a
        // refused URL.
        QSize size;
        bool valid;
    } sizes[] = {
        { "width=30&height=40", QSize(30, 40), true },
        { "height=30", QSize(), false },
        { "width=1024&height=1", QSize(1024, 1), true },
        { "width=20000&height=20000", QSize(), false },
        { "width=0&height=30", QSize(), false },
        { "width=-5&height=30", QSize(), false },
    };
    // Both picture readers get the same queries and must agree on validity: a missing, zero or
    // negative dimension is refused, and a width of 1024 still passes.
    for (const auto& row : sizes) {
        const auto mine = parseMyProfilePictureUrl(QUrl(QStringLiteral("resources://my_profile_picture?") + row.query));
        EXPECT_EQ(mine.valid, row.valid) << row.query;
        if (row.valid) {
            EXPECT_EQ(mine.size, row.size) << row.query;
        }
        const auto zul
            = parseZulProfilePictureUrl(QUrl(QStringLiteral("resources://zul_profile_picture?userId=7&") + row.query));
        EXPECT_EQ(zul.valid, row.valid) << row.query;
        // Checked for the refused rows too: a bad size makes the result invalid but does not wipe
        // the user id that was read.
        EXPECT_EQ(zul.userId, 7);
    }
    // The reverse case: a usable size does not make up for a missing userId.
    EXPECT_FALSE(parseZulProfilePictureUrl(QUrl("resources://zul_profile_picture?width=3&height=3")).valid);
    const auto flair = parseZulFlairPictureUrl(QUrl("resources://zul_flair_picture?userId=77"));
    EXPECT_TRUE(flair.valid);
    EXPECT_EQ(flair.userId, 77);
    EXPECT_FALSE(parseZulFlairPictureUrl(QUrl("resources://zul_flair_picture")).valid);

    // The flair name is optional for the reader, which fits the writer's output for a null name.
    const auto bare = parseRoomMemberFlairUrl(QUrl("resources://room_member_flair"));
    EXPECT_TRUE(bare.valid);
    EXPECT_TRUE(bare.flairIconName.isEmpty());

    // A group id other than 0 wins over the table id, so 9 and 305 give group 9, while 0 and 305
    // give table 305. Two zeros name no room and are refused. An unreadable group id is refused as
    // well instead of falling back to table 305. The last row shows that an id from fromPrivateId
    // can be written but not read back.
    const struct
    {
        QString url;
        bool valid;
        core::rooms::Id roomId;
    } members[] = {
        { roomMemberProfileUrl(core::rooms::Id::fromTableId(305), 77, QSize(30, 30)), true,
            core::rooms::Id::fromTableId(305) },
        { QStringLiteral("resources://room_member_profile?groupId=9&tableId=305&roomMemberId=77&width=30&height=30"),
            true, core::rooms::Id::fromGroupId(9) },
        { QStringLiteral("resources://room_member_profile?groupId=0&tableId=0&roomMemberId=77&width=30&height=30"),
            false, core::rooms::Id() },
        { QStringLiteral("resources://room_member_profile?groupId=abc&tableId=305&roomMemberId=77&width=30&height=30"),
            false, core::rooms::Id() },
        { roomMemberProfileUrl(core::rooms::Id::fromPrivateId(4001), 77, QSize(30, 30)), false, core::rooms::Id() },
    };
    for (const auto& row : members) {
        const RoomMemberProfileUrlInfo info = parseRoomMemberProfileUrl(QUrl(row.url));
        EXPECT_EQ(info.valid, row.valid) << row.url.toStdString();
        if (row.valid) {
            EXPECT_EQ(info.roomId, row.roomId) << row.url.toStdString();
            EXPECT_EQ(info.roomMemberId, 77);
            EXPECT_EQ(info.size, QSize(30, 30));
        }
    }
}

// The icon addresses' edge cases, through the names the icon readers use.
TEST(SchemesTest, IconAddressesAndTheirNumbers)
{
    // Only 0 suppresses an icon address; -5 is written like any other id.
    EXPECT_EQ(achievementUrl(7), QStringLiteral("achievements://achievement?level=7"));
    EXPECT_EQ(achievementUrl(0), QString());
    EXPECT_EQ(giftIconUrl(-5), QStringLiteral("gifts://gift_icon?gift_id=-5"));
    EXPECT_EQ(giftIconUrl(0), QString());
    // Every URL goes through both readers, so each row also shows what the reader of the other
    // scheme answers: gift_id=3 gives no level, and level=12 gives gift id 0. A matching scheme
    // with its number missing gives 0 from either reader, so for gifts 0 covers both a foreign URL
    // and an absent id.
    const struct
    {
        const char* url;
        std::optional<int> level;
        int giftId;
    } rows[] = {
        { "gifts://gift_icon?gift_id=3", std::nullopt, 3 },
        { "achievements://anything?level=12", 12, 0 },
        { "achievements://achievement", 0, 0 },
        { "achievements://achievement?level=2", 2, 0 },
        { "gifts://elsewhere", std::nullopt, 0 },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(achievementLevelFromUrl(QUrl(QString::fromLatin1(row.url))), row.level) << row.url;
        EXPECT_EQ(giftIdFromUrl(QUrl(QString::fromLatin1(row.url))), row.giftId) << row.url;
    }
}

} // namespace schemestest
