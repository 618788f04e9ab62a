/*
 * Checks a room Member: what it derives from its MemberData record, which setters signal, and how
 * it follows the shared IgnoreList. A change made on a member goes out twice, first to the room's
 * MemberChanges stream, if one was given, and then as the member's own signal. Ignoring takes
 * another path: the list holds the state and its signals reach the members of that user, whichever
 * member or caller made the change. The last tests cover flair icon replies, which need the Core
 * services, and the choice of icon size.
 */
#include "tests/support/LogCapture.h"

#include "core/Core.h"
#include "core/gifts/FlairManager.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Member.h"
#include "core/rooms/MemberChanges.h"
#include "duzi/base/Reply.h"

#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using brevont::domain::MemberData;
using core::rooms::ClientPlatform;
using core::rooms::IgnoreList;
using core::rooms::IMember;
using core::rooms::Member;
using core::rooms::MemberChange;
using core::rooms::MemberChanges;

namespace {

// Leaves the display name empty and the other fields at their defaults, so a case sets only what
// it is about.
MemberData memberTestRecord(int uid = 7)
{
    MemberData data;
    data.uid = uid;
    data.nickname = QStringLiteral("bob");
    return data;
}

// One record field and what the member reads from it.
struct MemberRecordCase
{
    const char* name;
    // Runs on the record before the member is built, since these cases test what the constructor
    // reads.
    std::function<void(MemberData&)> fill;
    std::function<bool(const Member&)> holds;
};

class MemberRecordTest : public ::testing::TestWithParam<MemberRecordCase>
{
};

TEST_P(MemberRecordTest, ReadsTheRecord)
{
    MemberData data = memberTestRecord();
    GetParam().fill(data);
    // The list has no settings behind it; these tests only add, remove and look up users, which
    // works without them.
    Member member(data, QSharedPointer<IgnoreList>::create(nullptr));
    EXPECT_TRUE(GetParam().holds(member));
}

// The pairs mark the limits. Pure black means no colour, while #010000, one step away, is kept. A
// mic request time counts only above zero: 0 and -5 do not ask, 1 does. Client numbers with no
// platform of their own, such as 40 and 0, become Other.
INSTANTIATE_TEST_SUITE_P(Construction, MemberRecordTest,
    ::testing::Values(MemberRecordCase { "EmptyDisplayNameGivesNickname", [](MemberData&) {},
                          [](const Member& m) { return m.displayName() == "bob"; } },
        MemberRecordCase { "DisplayNameWins", [](MemberData& d) { d.displayName = "carol"; },
            [](const Member& m) { return m.displayName() == "carol" && m.nickname() == "bob"; } },
        MemberRecordCase { "BlackIsNoColour", [](MemberData& d) { d.nameColor = QColor("#000000"); },
            [](const Member& m) { return !m.nameColor().isValid(); } },
        MemberRecordCase { "OtherColourKept", [](MemberData& d) { d.nameColor = QColor("#010000"); },
            [](const Member& m) { return m.nameColor() == QColor("#010000"); } },
        MemberRecordCase { "MicTimeZero", [](MemberData& d) { d.micRequestTime = 0; },
            [](const Member& m) { return !m.isAskingForMic(); } },
        MemberRecordCase { "MicTimeNegative", [](MemberData& d) { d.micRequestTime = -5; },
            [](const Member& m) { return !m.isAskingForMic(); } },
        MemberRecordCase { "MicTimeOne", [](MemberData& d) { d.micRequestTime = 1; },
            [](const Member& m) { return m.isAskingForMic(); } },
        MemberRecordCase { "H264WithoutPublishing", [](MemberData& d) { d.publishingOption = true; },
            [](const Member& m) { return !m.isPublishingH264() && !m.isPublishing(); } },
        MemberRecordCase { "H264WhilePublishing",
            [](MemberData& d) {
                // Both flags are needed: the row above sets publishingOption alone and gets
                // neither publishing nor H264.
                d.isPublishing = true;
                d.publishingOption = true;
            },
            [](const Member& m) { return m.isPublishingH264() && m.isPublishing(); } },
        MemberRecordCase { "HiddenPictureHasNoName",
            [](MemberData& d) {
                // The hidden flag wins over a name that is present, so a caller gets an empty name
                // and can't show the picture by mistake.
                d.flairHidden = true;
                d.pictureName = "p.jpg";
            },
            [](const Member& m) { return m.isProfilePictureHidden() && m.profilePictureName().isEmpty(); } },
        MemberRecordCase { "PictureName", [](MemberData& d) { d.pictureName = "p.jpg"; },
            [](const Member& m) {
                return !m.isProfilePictureHidden() && m.profilePictureName() == "p.jpg";
            } },
        MemberRecordCase { "Client43", [](MemberData& d) { d.clientType = 43; },
            [](const Member& m) { return m.clientPlatform() == ClientPlatform::KvWindows; } },
        MemberRecordCase { "Client44", [](MemberData& d) { d.clientType = 44; },
            [](const Member& m) { return m.clientPlatform() == ClientPlatform::KvMacOs; } },
        MemberRecordCase { "Client2", [](MemberData& d) { d.clientType = 2; },
            [](const Member& m) { return m.clientPlatform() == ClientPlatform::Qx; } },
        MemberRecordCase { "Client42", [](MemberData& d) { d.clientType = 42; },
            [](const Member& m) { return m.clientPlatform() == ClientPlatform::Android; } },
        MemberRecordCase { "Client41", [](MemberData& d) { d.clientType = 41; },
            [](const Member& m) { return m.clientPlatform() == ClientPlatform::Ios; } },
        MemberRecordCase { "Client40", [](MemberData& d) { d.clientType = 40; },
            [](const Member& m) { return m.clientPlatform() == ClientPlatform::Other; } },
        MemberRecordCase { "Client0", [](MemberData&) {},
            [](const Member& m) { return m.clientPlatform() == ClientPlatform::Other; } },
        MemberRecordCase { "CopiedValues",
            [](MemberData& d) {
                d.achievement = 12;
                d.giftId = 200;
                d.adminLevel = brevont::domain::AdminLevel::RoomAdmin;
                d.subscriptionLevel = brevont::domain::SubscriptionLevel::Vip;
                d.isRestricted = true;
                d.isMuted = true;
                d.flairIconName = "star";
                d.bigSpenderTier = 3;
            },
            [](const Member& m) {
                // The room id and the viewed state are not filled in by this record: a new member
                // starts without a room and not viewed.
                return m.achievement().value() == 12 && m.gift().value() == 200
                    && m.adminLevel() == brevont::domain::AdminLevel::RoomAdmin && m.role() == 1
                    && m.subscriptionLevel() == brevont::domain::SubscriptionLevel::Vip && m.isRestricted()
                    && m.isMuted() && m.flairIconName() == "star" && m.bigSpenderTier().value() == 3
                    && m.roomId().isEmpty() && !m.isViewedNow();
            } }),
    [](const ::testing::TestParamInfo<MemberRecordCase>& info) { return std::string(info.param.name); });

// One setter called twice with the value the member already holds after the first call.
struct MemberSetterCase
{
    const char* name;
    // These signals carry the uid, so one slot can serve many members.
    void (IMember::*signal)(int);
    MemberChange change;
    std::function<void(Member&)> setSame;
    // The total over both calls: 0 if the value equals the default, 1 if only the first call
    // changes it, 2 if the setter emits without comparing.
    int emissions;
};

class MemberSetterTest : public ::testing::TestWithParam<MemberSetterCase>
{
};

// The room's change stream hears every emission, as the change it names, before the member's own
// signal goes out, so a list listening only to the stream misses nothing.
TEST_P(MemberSetterTest, EmitsWithTheUidAndReportsToTheRoom)
{
    const MemberSetterCase& c = GetParam();
    auto changes = QSharedPointer<MemberChanges>::create();
    Member member(memberTestRecord(), QSharedPointer<IgnoreList>::create(nullptr), changes);
    // Both listeners write to one list, which makes the order between the stream and the signal
    // visible; two spies would give only counts.
    QStringList order;
    QObject::connect(changes.data(), &MemberChanges::memberChanged,
        [&](int uid, MemberChange what) { order << QStringLiteral("report %1 %2").arg(uid).arg(int(what)); });
    QObject::connect(&member, c.signal, [&](int uid) { order << QStringLiteral("signal %1").arg(uid); });
    c.setSame(member);
    c.setSame(member);
    QStringList expected;
    // With two emissions this expects report, signal, report, signal: each report comes right
    // before its own signal, not both reports first.
    for (int i = 0; i < c.emissions; ++i)
        expected << QStringLiteral("report 7 %1").arg(int(c.change)) << QStringLiteral("signal 7");
    EXPECT_EQ(order, expected);
}

// Achievement, gift, mic and mute setters compare with the held value first. The rows ending in
// Always emit twice although the value passed is the one a new member already has, so listeners to
// those signals must cope with repeats.
INSTANTIATE_TEST_SUITE_P(Setters, MemberSetterTest,
    ::testing::Values(
        MemberSetterCase { "AchievementCurrentValue", &IMember::achievementChanged, MemberChange::Achievement,
            [](Member& m) { m.setAchievement(brevont::domain::Achievement(0)); }, 0 },
        MemberSetterCase { "AchievementNewValue", &IMember::achievementChanged, MemberChange::Achievement,
            [](Member& m) { m.setAchievement(brevont::domain::Achievement(4)); }, 1 },
        MemberSetterCase { "GiftCurrentValue", &IMember::giftIdChanged, MemberChange::GiftId,
            [](Member& m) { m.setGift(brevont::domain::Gift(0)); }, 0 },
        MemberSetterCase { "AskingForMic", &IMember::askingForMicChanged, MemberChange::AskingForMic,
            [](Member& m) { m.setAskingForMic(true); }, 1 },
        MemberSetterCase { "Muted", &IMember::muteStateChanged, MemberChange::MuteState,
            [](Member& m) { m.setMuted(true); }, 1 },
        MemberSetterCase { "PublishingAlways", &IMember::publishingChanged, MemberChange::Publishing,
            [](Member& m) { m.setPublishing(false); }, 2 },
        MemberSetterCase { "RestrictedAlways", &IMember::restrictedChanged, MemberChange::Restricted,
            [](Member& m) { m.setRestricted(false); }, 2 },
        MemberSetterCase { "ViewedNowAlways", &IMember::viewedNowChanged, MemberChange::ViewedNow,
            [](Member& m) { m.setViewedNow(false); }, 2 },
        MemberSetterCase { "TierAlways", &IMember::bigSpenderTierChanged, MemberChange::BigSpenderTier,
            [](Member& m) { m.setBigSpenderTier(brevont::domain::BigSpenderTier(0)); }, 2 },
        MemberSetterCase { "FlairAlways", &IMember::flairIconChanged, MemberChange::FlairIcon,
            [](Member& m) { m.setFlairIconName(QString()); }, 2 }),
    [](const ::testing::TestParamInfo<MemberSetterCase>& info) { return std::string(info.param.name); });

TEST(MemberTest, SettersStoreBeforeEmitting)
{
    Member member(memberTestRecord(), QSharedPointer<IgnoreList>::create(nullptr));
    bool seen = false;
    // Reads the member from inside the signal: were the signal sent before the value was stored,
    // this would see the old gift and seen would stay false.
    QObject::connect(&member, &IMember::giftIdChanged, [&] { seen = member.gift().value() == 300; });
    member.setGift(brevont::domain::Gift(300));
    EXPECT_TRUE(seen);

    // Turning the camera on does not say which codec it sends.
    member.setPublishing(true);
    EXPECT_FALSE(member.isPublishingH264());
    // The codec flag is set apart from publishing, so code that turns a camera on has to make both
    // calls to report H264.
    member.setPublishingH264(true);
    EXPECT_TRUE(member.isPublishingH264());

    member.setRoomOwner();
    EXPECT_EQ(member.adminLevel(), brevont::domain::AdminLevel::RoomOwner);
    member.setRoomId(core::rooms::Id::fromTableId(5));
    EXPECT_EQ(member.roomId(), core::rooms::Id::fromTableId(5));
}

// Two members with uid 7 stand for one user in two rooms, and uid 8 is the control that must stay
// silent. All three share one list, which is what links them. The spies come last because they
// attach to members already built.
class MemberIgnoreTest : public ::testing::Test
{
protected:
    QSharedPointer<IgnoreList> list = QSharedPointer<IgnoreList>::create(nullptr);
    Member bob { memberTestRecord(7), list };
    Member bobInOtherRoom { memberTestRecord(7), list };
    Member carol { memberTestRecord(8), list };
    QSignalSpy bobSpy { &bob, &IMember::ignoredChanged };
    QSignalSpy otherRoomSpy { &bobInOtherRoom, &IMember::ignoredChanged };
    QSignalSpy carolSpy { &carol, &IMember::ignoredChanged };
};

TEST_F(MemberIgnoreTest, IgnoringThroughTheMemberEmitsOnceAndTwiceLogs)
{
    bob.setIgnored(true);
    EXPECT_TRUE(list->contains(7));
    EXPECT_TRUE(bob.isIgnored());
    EXPECT_EQ(bobSpy.count(), 1);
    // The setter was called on bob only; the news reached this member through the shared list.
    EXPECT_EQ(otherRoomSpy.count(), 1);
    EXPECT_EQ(carolSpy.count(), 0);

    {
        // The inner block limits the capture to the repeated call, which must log a message and
        // leave the signal count unchanged.
        testsupport::LogCapture log;
        bob.setIgnored(true);
        EXPECT_TRUE(log.text().contains("you can't ignore/unignore member twice"));
    }
    EXPECT_EQ(bobSpy.count(), 1);

    bob.setIgnored(false);
    EXPECT_FALSE(list->contains(7));
    EXPECT_EQ(bobSpy.count(), 2);
    // Never touched directly, this member follows because it looks at the same list.
    EXPECT_FALSE(bobInOtherRoom.isIgnored());
}

TEST_F(MemberIgnoreTest, ListChangesReachEveryMemberOfThatUser)
{
    list->add(7);
    EXPECT_EQ(bobSpy.count(), 1);
    EXPECT_EQ(otherRoomSpy.count(), 1);
    EXPECT_EQ(carolSpy.count(), 0);

    // A repeated signal for a state the member already has changes nothing.
    emit list->userIgnored(7);
    // The list still holds 7 and bob has already announced it, so the bare signal adds nothing to
    // the count.
    EXPECT_EQ(bobSpy.count(), 1);
}

// A member gone before the change hears nothing; one removed while the news goes round is skipped.
TEST_F(MemberIgnoreTest, GoneMembersAreNotTold)
{
    auto gone = std::make_unique<Member>(memberTestRecord(7), list);
    // Becomes null when the member is destroyed, which shows that the list does not keep its
    // members alive.
    QPointer<Member> goneWatch = gone.get();
    gone.reset();
    auto removedOnTheWay = std::make_unique<Member>(memberTestRecord(7), list);
    // Destroys another member of the same user while add() is still notifying. The delivery must
    // therefore cope with a receiver that disappears halfway through, and not call it from an
    // earlier snapshot.
    QObject::connect(&bob, &IMember::ignoredChanged, [&] { removedOnTheWay.reset(); });
    list->add(7);
    EXPECT_TRUE(goneWatch.isNull());
    EXPECT_EQ(bobSpy.count(), 1);
    EXPECT_EQ(otherRoomSpy.count(), 1);
    EXPECT_FALSE(removedOnTheWay);
    // Shows that the remaining members still hear changes after one was lost mid-delivery; the
    // reset() in the lambda now finds nothing to delete.
    list->remove(7);
    EXPECT_EQ(bobSpy.count(), 2);
    EXPECT_EQ(carolSpy.count(), 0);
}

// Ignoring, by the list or through the member, reaches the room's stream for that user only.
TEST(MemberTest, IgnoreChangesReachTheRoomStream)
{
    auto list = QSharedPointer<IgnoreList>::create(nullptr);
    auto changes = QSharedPointer<MemberChanges>::create();
    // Both members report to the same stream, so the uid in a report is the only way to tell them
    // apart.
    Member bob(memberTestRecord(7), list, changes);
    Member carol(memberTestRecord(8), list, changes);
    QVector<std::pair<int, MemberChange>> reports;
    QObject::connect(changes.data(), &MemberChanges::memberChanged, [&](int uid, MemberChange what) {
        reports.append({ uid, what });
    });
    list->add(7);
    carol.setIgnored(true);
    list->remove(7);
    // Ignoring and unignoring give the same change value: the first and last entries are identical
    // although one was an add and the other a remove. A listener has to ask for the current state.
    const QVector<std::pair<int, MemberChange>> expected { { 7, MemberChange::Ignored },
        { 8, MemberChange::Ignored }, { 7, MemberChange::Ignored } };
    EXPECT_EQ(reports, expected);
}

// Another listener of the list may run before the member's own slot. isIgnored() has to be right
// even then, so it must answer from the list and not from a flag the member updates later.
TEST(MemberTest, IgnoredStateAnswersFromTheListBeforeTheMemberSignals)
{
    auto list = QSharedPointer<IgnoreList>::create(nullptr);
    // Stays null until the member is built, so nothing may change the list before the assignment
    // below; the lambda dereferences it.
    Member* bob = nullptr;
    bool sawIgnoredEarly = false;
    // Starts at -1 so that a lambda that never ran can't pass for the expected 0.
    int signalsBefore = -1;
    int bobSignals = 0;
    // Connected before the member exists, so it runs before the member's own slot.
    QObject::connect(list.data(), &IgnoreList::userIgnored, [&] {
        sawIgnoredEarly = bob->isIgnored();
        signalsBefore = bobSignals;
    });
    Member member(memberTestRecord(7), list);
    bob = &member;
    QObject::connect(&member, &IMember::ignoredChanged, [&] { ++bobSignals; });
    // Qt runs directly connected slots in the order they were connected: first the lambda above,
    // which sees 0 member signals, then the member's slot, which raises the count to 1.
    list->add(7);
    EXPECT_TRUE(sawIgnoredEarly);
    EXPECT_EQ(signalsBefore, 0);
    EXPECT_EQ(bobSignals, 1);
}

// A member built after its user was ignored takes that state from the list. The first
// setIgnored(false) is then a real change and signals once, not a repeat that only logs.
TEST(MemberTest, StartsIgnoredWhenTheListHoldsTheUser)
{
    auto list = QSharedPointer<IgnoreList>::create(nullptr);
    list->add(7);
    Member bob(memberTestRecord(7), list);
    QSignalSpy spy(&bob, &IMember::ignoredChanged);
    EXPECT_TRUE(bob.isIgnored());
    bob.setIgnored(false);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(list->contains(7));
}

TEST(MemberTest, FlairIconGivesANewReplyEveryCall)
{
    // flairIcon() goes through the published services, so Core has to exist and hold a
    // FlairManager before the call; destroy() at the end takes the instance down for later tests.
    core::Core::init();
    core::Core::Services services;
    services.flairManager = std::make_shared<core::gifts::FlairManager>(nullptr, nullptr);
    core::Core::instance()->publish(services);

    Member member(memberTestRecord(), QSharedPointer<IgnoreList>::create(nullptr));
    auto* first = member.flairIcon(QSize(16, 16));
    auto* second = member.flairIcon(QSize(16, 16));
    // The first reply still exists here, so different addresses prove two separate objects and not
    // a reused one.
    EXPECT_NE(first, second);
    // Both spies are attached before the event loop runs, so a reply that finishes on a later turn
    // can't be missed.
    QSignalSpy done(second, &duzi::base::BaseReply::ready);
    QSignalSpy gone(first, &QObject::destroyed);
    ASSERT_TRUE(done.wait(1000));
    // This member has no flair icon name, and its reply still becomes ready, only without a value.
    // Callers must check hasValue() before using the result.
    EXPECT_FALSE(second->hasValue());
    // The first reply may already have gone during the wait above. wait() reacts only to a new
    // signal, so the count is checked first.
    ASSERT_TRUE(gone.count() > 0 || gone.wait(1000));
    core::Core::destroy();
}

// The longer side times the pixel ratio is rounded up to the next of 20, 32 and 64. A 20 by 20
// icon at ratio 2 needs 40 and gets 64, while 16 at 1.25 needs exactly 20 and gets 20.
TEST(MemberTest, FlairIconSizes)
{
    const struct
    {
        QSize logical;
        double ratio;
        int size;
    } cases[] = {
        { { 16, 16 }, 1, 20 },
        { { 20, 20 }, 1, 20 },
        { { 21, 10 }, 1, 32 },
        { { 33, 10 }, 1, 64 },
        { { 10, 33 }, 1, 64 },
        { { 30, 30 }, 1, 32 },
        { { 16, 16 }, 2, 32 },
        { { 20, 20 }, 2, 64 },
        { { 16, 16 }, 1.25, 20 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::gifts::FlairManager::iconSizeFor(c.logical, c.ratio), c.size)
            << c.logical.width() << "x" << c.logical.height() << " @" << c.ratio;
}

} // namespace
