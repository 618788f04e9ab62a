/*
 * Checks the room Info object and its Id from three sides: how often the setters emit their change
 * signals, what the getters return for fresh and filled objects, and how ids compare and print.
 * The emission rules differ between setters, so they are laid out as a table of cases run by one
 * parameterised test. The remaining tests build their own Info and read it back directly.
 */
#include "core/rooms/Info.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using core::rooms::Id;
using core::rooms::IInfo;
using core::rooms::Info;

namespace {

// One setter call (or a pair) on a fresh object and how often the watched signal fires.
struct InfoEmissionCase
{
    // Becomes part of the generated test's name, so it must be unique in the table and made of
    // letters and digits only.
    const char* name;
    // Points at a signal declared in IInfo, the interface that Info implements, so the spy can
    // attach to an Info through it.
    void (IInfo::*signal)();
    std::function<void(Info&)> act;
    int emissions;
};

class InfoEmissionTest : public ::testing::TestWithParam<InfoEmissionCase>
{
};

// The spy is attached after construction and before the action, so it counts only what the setters
// in the action emit.
TEST_P(InfoEmissionTest, EmitsAsOftenAsTheRuleSays)
{
    const InfoEmissionCase& c = GetParam();
    Info info(Id::fromTableId(5));
    QSignalSpy spy(&info, c.signal);
    c.act(info);
    EXPECT_EQ(spy.count(), c.emissions);
}

// Fixed and in UTC, so results don't depend on the machine's clock or time zone.
const QDateTime infoTestNoon = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);

INSTANTIATE_TEST_SUITE_P(Setters, InfoEmissionTest,
    ::testing::Values(InfoEmissionCase { "OnlineFalseOnNewObject", &IInfo::onlineChanged,
                          [](Info& i) { i.setOnline(false); }, 0 },
        InfoEmissionCase { "OnlineTrueTwice", &IInfo::onlineChanged,
            [](Info& i) {
                // Only this call changes the value; the second finds it already true and stays
                // silent. The row above, false on a new object, is silent for the same reason,
                // while setLocked(false) on a new object does emit.
                i.setOnline(true);
                i.setOnline(true);
            },
            1 },
        InfoEmissionCase {
            "LockedFalseOnNewObject", &IInfo::lockedChanged, [](Info& i) { i.setLocked(false); }, 1 },
        InfoEmissionCase { "MemberCountSameTwice", &IInfo::memberCountChanged,
            [](Info& i) {
                // The member count is announced on each call, changed or not, so a listener can't
                // take the signal as proof of a new value.
                i.setMemberCount(5);
                i.setMemberCount(5);
            },
            2 },
        InfoEmissionCase { "NameSame", &IInfo::nameChanged, [](Info& i) { i.setName(QString()); }, 1 },
        InfoEmissionCase {
            "FollowedSame", &IInfo::followedByMeChanged, [](Info& i) { i.setFollowedByMe(false); }, 1 },
        InfoEmissionCase { "LastActiveInvalid", &IInfo::lastActiveChanged,
            [](Info& i) { i.setLastActive(QDateTime()); }, 0 },
        InfoEmissionCase { "LastActiveSameTimeTwice", &IInfo::lastActiveChanged,
            [](Info& i) {
                // An equal time is accepted and announced again; only an earlier or an invalid one
                // is refused.
                i.setLastActive(infoTestNoon);
                i.setLastActive(infoTestNoon);
            },
            2 },
        InfoEmissionCase { "LastActiveOneSecondEarlier", &IInfo::lastActiveChanged,
            [](Info& i) {
                i.setLastActive(infoTestNoon);
                // One second back is refused without a signal, so the count stays at the 1 from
                // the first call.
                i.setLastActive(infoTestNoon.addSecs(-1));
            },
            1 },
        InfoEmissionCase { "PictureEmptyTwice", &IInfo::profilePictureNameChanged,
            [](Info& i) {
                // A new object holds no picture name at all, which differs from an empty one. This
                // call therefore counts as a change, and the repeat does not.
                i.setProfilePictureName(QString());
                i.setProfilePictureName(QString());
            },
            1 },
        InfoEmissionCase { "PictureChanged", &IInfo::profilePictureNameChanged,
            [](Info& i) {
                i.setProfilePictureName("a.jpg");
                i.setProfilePictureName("b.jpg");
            },
            2 },
        InfoEmissionCase { "SilentSettersEmitNothing", &IInfo::nameChanged,
            [](Info& i) {
                // The spy listens to nameChanged, so the zero says that none of these setters
                // raises that signal.
                i.setRating(2);
                i.setPayType(1);
                i.setCategoryId(3);
                i.setPremium(true);
                i.setOwnerName("x");
                i.setOwnerUserId(4);
                i.setWebcamRequired(true);
                i.setGroupId(9);
            },
            0 }),
    [](const ::testing::TestParamInfo<InfoEmissionCase>& info) { return std::string(info.param.name); });

// A late or out-of-order report must not move the time back: noon minus one second and an invalid
// time both leave noon in place, while noon plus 60 seconds replaces it.
TEST(InfoTest, LastActiveMovesOnlyForward)
{
    Info info(Id::fromTableId(5));
    info.setLastActive(infoTestNoon);
    info.setLastActive(infoTestNoon.addSecs(-1));
    EXPECT_EQ(info.lastActive(), infoTestNoon);
    info.setLastActive(QDateTime());
    EXPECT_EQ(info.lastActive(), infoTestNoon);
    info.setLastActive(infoTestNoon.addSecs(60));
    EXPECT_EQ(info.lastActive(), infoTestNoon.addSecs(60));
}

// Only the exact capitals "A" and "R" give a rating other than 0; lower case, unknown, empty and
// longer texts fall back to 0.
TEST(InfoTest, RatingLetters)
{
    const struct
    {
        const char* letter;
        int rating;
    } cases[] = { { "A", 2 }, { "G", 0 }, { "R", 1 }, { "a", 0 }, { "X", 0 }, { "", 0 }, { "AA", 0 } };
    for (const auto& c : cases) {
        Info info(Id::fromTableId(5));
        // Starts from 1 so that the rows expecting 0 prove the setter wrote a value and did not
        // just leave the default.
        info.setRating(1);
        info.setRatingFromLetter(c.letter);
        EXPECT_EQ(info.rating(), c.rating) << c.letter;
        // The free function must agree with the setter. It also settles the "R" row, where the
        // object already held 1.
        EXPECT_EQ(core::rooms::ratingFromLetter(c.letter), c.rating) << c.letter;
    }
}

TEST(InfoTest, NewObjectReadsAsEmptyAndOwnerIdDefaultsToZero)
{
    Info info(Id::fromTableId(5));
    EXPECT_TRUE(info.name().isEmpty());
    EXPECT_FALSE(info.nameColor().isValid());
    EXPECT_EQ(info.memberCount(), 0);
    // No value means the picture was never set; further down, an empty string that was set reads
    // back as a value that is empty.
    EXPECT_FALSE(info.profilePictureName().has_value());
    EXPECT_FALSE(info.lastJoinedTimestamp().isValid());
    EXPECT_EQ(info.ownerUserId(), 0);
    info.setOwnerUserId(0);
    EXPECT_EQ(info.ownerUserId(), 0);
    info.setOwnerUserId(77);
    EXPECT_EQ(info.ownerUserId(), 77);

    info.setProfilePictureName(QString());
    ASSERT_TRUE(info.profilePictureName().has_value());
    EXPECT_TRUE(info.profilePictureName()->isEmpty());

    info.setLastJoinedTimestamp(infoTestNoon);
    // lastVisited() reads back the time given to setLastJoinedTimestamp().
    EXPECT_EQ(info.lastVisited(), infoTestNoon);
    // Unlike setLastActive(), this setter accepts an invalid time and so can clear the stored one.
    info.setLastJoinedTimestamp(QDateTime());
    EXPECT_FALSE(info.lastJoinedTimestamp().isValid());
}

TEST(InfoTest, ValuesReadBackThroughTheInterface)
{
    Info info(Id::fromTableId(5));
    info.setName("Lounge");
    info.setNameColor(Qt::red);
    info.setPayType(3);
    info.setPremium(true);
    info.setCategoryId(4);
    info.setSubcategoryId(6);
    info.setFollowerCount(12);
    info.setUnreadCount(2);
    info.setHasMentions(true);
    info.setAchievement(8);
    info.setLocked(true);
    info.setTags({ { "music", 1 } });
    info.setOwnerName("alice");
    info.setFollowedByMe(true);
    info.setAdministeredByMe(true);
    info.setWebcamRequired(true);
    info.setNotificationLevel(2);
    info.setPublisherCount(3);

    // Reading through the const interface checks that callers holding only an IInfo get the values
    // set on the Info.
    const IInfo& r = info;
    EXPECT_EQ(r.name(), "Lounge");
    EXPECT_EQ(r.nameColor(), QColor(Qt::red));
    EXPECT_EQ(r.payType(), 3);
    // There is no setter call for this above: it gives the same 3 that setPayType() stored.
    EXPECT_EQ(r.ownerSubscription(), 3);
    EXPECT_TRUE(r.isPremium());
    EXPECT_TRUE(r.hasNameColor());
    EXPECT_EQ(r.categoryId(), 4);
    EXPECT_EQ(r.subcategoryId(), 6);
    EXPECT_EQ(r.followerCount(), 12);
    EXPECT_EQ(r.unreadCount(), 2);
    EXPECT_TRUE(r.hasMentions());
    EXPECT_EQ(r.achievement(), 8);
    EXPECT_TRUE(r.isLocked());
    ASSERT_EQ(r.tags().size(), 1u);
    EXPECT_EQ(r.tags()[0].first, "music");
    EXPECT_EQ(r.ownerName(), "alice");
    EXPECT_TRUE(r.isFollowedByMe());
    EXPECT_TRUE(r.isAdministeredByMe());
    EXPECT_TRUE(r.isWebcamRequired());
    EXPECT_EQ(r.notificationLevel(), 2);
    EXPECT_EQ(r.publisherCount(), 3);
}

TEST(InfoTest, PrivateAndGroupId)
{
    EXPECT_FALSE(Info(Id::fromTableId(5)).isPrivate());
    // A room counts as private either by the transient mark or by having a private id; a table id
    // alone does not make it so.
    EXPECT_TRUE(Info(Id::transientPrivate()).isPrivate());
    EXPECT_TRUE(Info(Id::fromPrivateId(3)).isPrivate());

    Id withBoth = Id::fromTableId(5);
    withBoth.setPrivateId(8);
    Info info(withBoth);
    // Adds the group number to the id the object already holds; the table and private numbers
    // stay, as the comparisons below show.
    info.setGroupId(77);
    EXPECT_EQ(info.id().groupId(), 77);
    EXPECT_TRUE(info.id().hasGroupId());
    // Ids are equal when they share a number of the same kind, even if one lacks the others. The
    // id with table 5, group 77 and private 8 thus equals three ids that carry one number each,
    // and only the different table number 6 fails to match.
    EXPECT_EQ(info.id(), Id::fromGroupId(77));
    EXPECT_EQ(info.id(), Id::fromTableId(5));
    EXPECT_EQ(info.id(), Id::fromPrivateId(8));
    EXPECT_NE(info.id(), Id::fromTableId(6));
}

TEST(InfoTest, IdTextFormNamesAbsentNumbers)
{
    Id id = Id::fromTableId(5);
    id.setGroupId(77);
    // Absent numbers print as nullopt, which keeps them distinct from a real 0.
    EXPECT_EQ(id.toString(), "Id (tableId:5; groupId:77; privateId:nullopt; isTransientPrivate:false)");
    EXPECT_EQ(Id::transientPrivate().toString(),
        "Id (tableId:nullopt; groupId:nullopt; privateId:nullopt; isTransientPrivate:true)");
}

} // namespace
