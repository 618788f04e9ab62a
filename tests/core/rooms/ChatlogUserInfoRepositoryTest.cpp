/*
 * Checks how the per-user records shown in a chat are created, shared and refreshed. For a
 * non-member the record starts from the message's nickname and a lookup goes through the user
 * query to the gateway; for a member it is filled from the Member object. Lookup answers and
 * member signals then update that same record in place, and the change signal fires only if
 * something differs. Records that nobody outside holds are dropped by a timed sweep. Lookup
 * answers need the event loop to run before they show, whereas member changes are visible at once.
 */
#include "tests/support/RecordingServerGateway.h"

#include "core/helpers/UserInfoQuery.h"
#include "core/rooms/ChatlogUserInfoRepository.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Member.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using brevont::domain::MemberData;
using brevont::domain::UserGeneralInfo;
using core::chatlog::ChatlogUserInfo;
using core::rooms::ChatlogUserInfoRepository;
using core::rooms::Member;

namespace {

// Notes the request and sends nothing back. The tests emit the answer signal themselves, so they
// decide when it arrives and what it holds.
class SenderInfoGateway : public testsupport::RecordingServerGateway
{
public:
    void getMultiUsersGeneralInfo(const std::vector<brevont::domain::UserId>& ids) override
    {
        requests.push_back(ids);
    }
    // One entry per call, so its size counts lookups, not users.
    std::vector<std::vector<brevont::domain::UserId>> requests;
};

// Every value differs from the one that member sets, such as green against red and "star" against
// "moon", so a record shows which source filled it. The numbered fields surface in the record as
// achievement (value3, here 4) and big spender tier (value12, here 2).
UserGeneralInfo senderInfoRecord(int uid, const QString& nickname)
{
    UserGeneralInfo info;
    info.userId = uid;
    info.nickname = nickname;
    info.color = QColor(Qt::green);
    info.iconName = QStringLiteral("star");
    info.value3 = 4;
    info.value12 = 2;
    return info;
}

// The order of the members matters: the query needs the gateway, the repository needs the query
// and the spy needs the repository. Destruction runs the other way round, so each goes before what
// it points to.
class ChatlogUserInfoRepositoryTest : public ::testing::Test
{
protected:
    // The two enum values reach the record as plain numbers: Rorav becomes status 5 and RoomAdmin
    // becomes admin level 1.
    QSharedPointer<Member> member(int uid, const QString& nickname)
    {
        MemberData data;
        data.uid = uid;
        data.nickname = nickname;
        data.nameColor = QColor(Qt::red);
        data.flairIconName = QStringLiteral("moon");
        data.giftId = 300;
        data.achievement = 6;
        data.bigSpenderTier = 3;
        data.subscriptionLevel = brevont::domain::SubscriptionLevel::Rorav;
        data.adminLevel = brevont::domain::AdminLevel::RoomAdmin;
        return QSharedPointer<Member>::create(data, ignoreList);
    }

    // Lets the user-information replies complete.
    static void settle() { QTest::qWait(20); }

    std::shared_ptr<SenderInfoGateway> gateway = std::make_shared<SenderInfoGateway>();
    core::helpers::UserInfoQuery users { nullptr, gateway };
    QSharedPointer<core::rooms::IgnoreList> ignoreList
        = QSharedPointer<core::rooms::IgnoreList>::create(nullptr);
    ChatlogUserInfoRepository repository { &users };
    QSignalSpy changed { &repository, &ChatlogUserInfoRepository::chatlogUserInfoChanged };
};

TEST_F(ChatlogUserInfoRepositoryTest, NonMemberGetsTheMessageNicknameAndOneLookup)
{
    const auto record = repository.chatlogUserInfo(7, "bob");
    // Equality of the pointers means one shared record per user. The second nickname is ignored,
    // and no second lookup starts while the first is unanswered.
    EXPECT_EQ(repository.chatlogUserInfo(7, "other"), record);
    ASSERT_EQ(gateway->requests.size(), 1u);
    EXPECT_EQ(record->userId, 7);
    EXPECT_EQ(record->name, "bob");
    EXPECT_FALSE(record->nameColor.isValid());

    emit gateway->multiUsersGeneralInfoReceived({ senderInfoRecord(7, "Bobby") });
    settle();
    // Five fields change, but they are announced by a single signal. The pointer taken before the
    // answer shows the new values, so holders need not ask again.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(record->name, "Bobby");
    EXPECT_EQ(record->nameColor, QColor(Qt::green));
    EXPECT_EQ(record->flairIconName, "star");
    EXPECT_EQ(record->achievement, brevont::domain::Achievement(4));
    EXPECT_EQ(record->bigSpenderTier, 2);
    // The lookup leaves what only members carry.
    EXPECT_EQ(record->flair, brevont::domain::Gift(0));
    EXPECT_EQ(record->status, 0);
    EXPECT_EQ(record->adminLevel, 0);
}

TEST_F(ChatlogUserInfoRepositoryTest, AnAnswerEqualToTheRecordSignalsNothing)
{
    // Apart from id and nickname everything stays at its default, which is also what a fresh
    // non-member record holds, so applying the answer changes no field.
    UserGeneralInfo plain;
    plain.userId = 7;
    plain.nickname = QStringLiteral("bob");
    const auto record = repository.chatlogUserInfo(7, "bob");
    emit gateway->multiUsersGeneralInfoReceived({ plain });
    settle();
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ChatlogUserInfoRepositoryTest, MembersFillAllFieldsWithoutALookup)
{
    repository.addMember(member(7, "bob"));
    // The nickname passed in matters for non-members only; a member's own name, "bob", is used
    // instead.
    const auto record = repository.chatlogUserInfo(7, "ignored");
    EXPECT_TRUE(gateway->requests.empty());
    // Neither adding a member who has no record yet nor creating the record counts as a change.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(record->name, "bob");
    EXPECT_EQ(record->nameColor, QColor(Qt::red));
    EXPECT_EQ(record->flairIconName, "moon");
    EXPECT_EQ(record->flair, brevont::domain::Gift(300));
    EXPECT_EQ(record->achievement, brevont::domain::Achievement(6));
    EXPECT_EQ(record->bigSpenderTier, 3);
    EXPECT_EQ(record->status, 5);
    EXPECT_EQ(record->adminLevel, 1);
}

TEST_F(ChatlogUserInfoRepositoryTest, MemberChangesFollowUntilTheMemberLeaves)
{
    auto bob = member(7, "bob");
    repository.addMember(bob);
    const auto record = repository.chatlogUserInfo(7, "bob");

    bob->setAchievement(brevont::domain::Achievement(9));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(record->achievement, brevont::domain::Achievement(9));
    // Always-emitting setters with the same value change nothing in the record.
    bob->setFlairIconName("moon");
    EXPECT_EQ(changed.count(), 1);
    bob->setGift(brevont::domain::Gift(301));
    EXPECT_EQ(changed.count(), 2);

    // Removal ends the following but keeps the record with its last values: the tier stays at 3
    // although the member object moves on to 5.
    repository.removeMember(7);
    bob->setBigSpenderTier(brevont::domain::BigSpenderTier(5));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(repository.chatlogUserInfo(7, "bob"), record);
    EXPECT_EQ(record->bigSpenderTier, 3);
}

TEST_F(ChatlogUserInfoRepositoryTest, AJoiningMemberRefreshesItsRecordOnlyWhenSomethingDiffers)
{
    const auto record = repository.chatlogUserInfo(7, "bob");
    // The record came from a message, so it lacks the member's colour, flair and levels. Joining
    // fills them all in with one signal.
    repository.addMember(member(7, "bob"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(record->nameColor, QColor(Qt::red));

    // The same member data again (a re-join): nothing differs.
    repository.clearMembers();
    repository.addMember(member(7, "bob"));
    EXPECT_EQ(changed.count(), 1);

    // A member object replaced by a newer one: only the newer one's signals count.
    auto older = member(7, "bob");
    auto newer = member(7, "bob");
    repository.addMember(older);
    repository.addMember(newer);
    // Adding a second object for user 7 replaced the first and cut its connection. If it were
    // still followed, the count would rise to 2 here already.
    older->setAchievement(brevont::domain::Achievement(1));
    EXPECT_EQ(changed.count(), 1);
    newer->setAchievement(brevont::domain::Achievement(2));
    EXPECT_EQ(changed.count(), 2);
}

// Members are followed from the moment their record exists, whichever came first; a record made
// again after the sweep follows as well, and only once.
TEST_F(ChatlogUserInfoRepositoryTest, ChangesReachRecordsMadeBeforeOrAfterTheJoin)
{
    // This record exists before its member joins; carol's below is made after the join. Both
    // orders must end with the member's changes reaching the record.
    const auto early = repository.chatlogUserInfo(7, "bob");
    auto bob = member(7, "bob");
    repository.addMember(bob);
    changed.clear();
    bob->setAchievement(brevont::domain::Achievement(9));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(early->achievement, brevont::domain::Achievement(9));

    auto carol = member(8, "carol");
    repository.addMember(carol);
    carol->setGift(brevont::domain::Gift(302)); // no record yet: nothing to refresh
    EXPECT_EQ(changed.count(), 1);
    // Reads the member's present state: gift 302, set after the join, and not the 300 it joined
    // with.
    auto late = repository.chatlogUserInfo(8, "carol");
    EXPECT_EQ(late->flair, brevont::domain::Gift(302));
    carol->setGift(brevont::domain::Gift(303));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(late->flair, brevont::domain::Gift(303));

    // A weak pointer can watch the record without keeping it alive; a shared one would stop the
    // sweep from dropping it.
    const std::weak_ptr<core::chatlog::ChatlogUserInfo> swept = late;
    late.reset();
    repository.setSweepInterval(std::chrono::milliseconds(5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return swept.expired(); }, 10000));
    late = repository.chatlogUserInfo(8, "carol");
    // Cleared after the record is made again, so the count below covers the gift change alone. A
    // connection left over from the swept record would show up as a second signal.
    changed.clear();
    carol->setGift(brevont::domain::Gift(304));
    EXPECT_EQ(changed.count(), 1); // one connection, not two
    EXPECT_EQ(late->flair, brevont::domain::Gift(304));
}

TEST_F(ChatlogUserInfoRepositoryTest, TheSweepDropsRecordsNobodyHolds)
{
    repository.setSweepInterval(std::chrono::milliseconds(10));
    auto held = repository.chatlogUserInfo(7, "bob");
    // The returned shared pointer is a temporary that ends with this statement, leaving no holder
    // outside the repository, while "held" protects the other record from the same sweep.
    const std::weak_ptr<core::chatlog::ChatlogUserInfo> unheld = repository.chatlogUserInfo(8, "carol");
    ASSERT_EQ(gateway->requests.size(), 2u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return unheld.expired(); }, 10000));

    EXPECT_EQ(repository.chatlogUserInfo(7, "bob"), held);
    // The answer for the swept user finds no record to change.
    emit gateway->multiUsersGeneralInfoReceived({ senderInfoRecord(8, "Carol") });
    settle();
    EXPECT_EQ(changed.count(), 0);
    // Asked again, the swept user gets a fresh record from the message (the user information is cached now).
    const auto fresh = repository.chatlogUserInfo(8, "carol");
    EXPECT_EQ(fresh->name, "carol");
    settle();
    // The cached information is not applied within the call but arrives through the event loop, so
    // the message's spelling shows first. The wait of 20 milliseconds is longer than the sweep
    // interval of 10, and the record survives it because "fresh" holds it.
    EXPECT_EQ(fresh->name, "Carol");
}

} // namespace
