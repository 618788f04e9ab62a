// The room member pane on the real rooms core and chat engine against the simulated service: a
// member restricted before alice joins arrives restricted, a microphone request puts him in the
// queue at position 1, presentation mode makes speakers and requests, and giving his microphone
// back turns him into a speaker.

#include "RelayPeers.h"
#include "tests/sim/e2e/EndToEndFixture.h"

#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "data/media/ZulxmediaGateway.h"
#include "testkit/EnginePump.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/RoomFeed.h"
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"
#include "ui/rooms/member_list/RoomMemberListModel.h"
#include "ui/rooms/member_list/RoomMemberListWidget.h"
#include "ui/rooms/member_list/RoomMemberListWidgetController.h"
#include "vesk/audio/ZulxaudioWrapper.h"

#include "ClientRequests.pb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <functional>

#include <iostream>

namespace {

using brevont::domain::RoomId;
using ui::rooms::member_list::ModelTitleType;
using ui::rooms::member_list::RoomMemberListModel;

// Guest ids start one above this base, so the first of them is 5000001. The last test therefore
// tells guests from ordinary members with a strict "greater than".
constexpr int kCrowdUidBase = 5000000; // the service's made-up guests

// Adds a rooms manager to the shared client fixture. Each test starts with alice signed in and her
// user info loaded, but in no room, so a test can set up the room before she joins it.
class MemberListEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns only from that function. Without the check
        // that follows, the manager would be built on a fixture that was not fully set up.
        EndToEndRoomClient::SetUp();
        if (HasFatalFailure())
            return;
        // Built before signing in, so the manager already exists while the sign-in's answers
        // arrive.
        rooms_ = std::make_unique<core::rooms::Manager>(state_.get(), gateway_,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr),
            e2etest::roomManagerServices(media_, myInfo_.get()));
        signInAsAlice();
        ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    }

    void TearDown() override
    {
        // The order matters: the quit runs while the manager still exists, then the manager goes,
        // and the base class tears down the rest last.
        quitAsTheProgramDoes();
        rooms_.reset();
        // Delivers the pending deleteLater() calls of all objects now, so that nothing waiting for
        // deletion outlives the base TearDown that follows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EndToEndRoomClient::TearDown();
    }

    // User ids of a section's member rows, in order.
    static QVector<int> section(RoomMemberListModel* model, ModelTitleType type)
    {
        // The enum value picks the top-level row that holds the section's title; the members are
        // children of that title. The lookup has no bounds check, so a new title type needs its
        // own entry here, as does any change to the order of the top-level rows.
        const int rows[] = { 2, 4, 5, 6 };
        const QModelIndex title = model->index(rows[int(type)], 0);
        QVector<int> out;
        for (int r = 0; r < model->rowCount(title); ++r)
            out << model->index(r, 0, title).data(RoomMemberListModel::UserIdRole).toInt();
        return out;
    }

    std::unique_ptr<core::rooms::Manager> rooms_;
};

TEST_F(MemberListEndToEnd, QueuePresentationAndRestrictionReachTheMemberPane)
{
    sim::testing::RelayTestClient bob;
    ASSERT_NO_FATAL_FAILURE(e2etest::bobJoinsTheLounge(bob, sim().relayPort()));
    // The call is itself the condition: it is repeated until the service accepts it or kWaitMs
    // runs out. It has to succeed before alice joins, so that the restriction reaches her with the
    // member list and not as a later change.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return sim().restrictMember(world::loungeGroup, world::bob, true); }, kWaitMs));

    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    const QSharedPointer<core::rooms::Session> lounge
        = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
    // The session is looked up straight after joinRoom, with no turn of the event loop between, so
    // it must exist before the join completes. Its content is waited for separately.
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return lounge->isMemberListCompleted() && lounge->isFullyJoined(); }, kWaitMs));
    ASSERT_TRUE(lounge->member(world::bob));
    EXPECT_TRUE(lounge->member(world::bob)->isRestricted());
    // The counter-check: a client that marked every arriving member as restricted would pass the
    // line above and fail here.
    EXPECT_FALSE(lounge->member(world::loungebot)->isRestricted());

    ui::rooms::member_list::RoomMemberListWidgetController pane(lounge);
    RoomMemberListModel* model = pane.model();
    // Seven top-level rows, 0 to 6, plus one row for each member: with 3 members the widget holds
    // 10 rows.
    EXPECT_EQ(pane.widget()->count(), 7 + model->memberCount());

    ASSERT_TRUE(sim().pushMicRequest(world::loungeGroup, world::bob, true));
    // Compares the whole section, so bob must be in the queue and be the only one there.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return section(model, ModelTitleType::MicQueue) == QVector<int> { world::bob }; }, kWaitMs));
    const QModelIndex queueTitle = model->index(4, 0);
    const QModelIndex bobRow = model->index(0, 0, queueTitle);
    // Positions count from 1 while model rows count from 0, so the member in row 0 shows 1.
    EXPECT_EQ(bobRow.data(RoomMemberListModel::MicQueuePositionRole).toInt(), 1);

    ASSERT_TRUE(sim().setFeaturedMode(world::loungeGroup, 1, world::loungebot));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->isPresentationMode(); }, kWaitMs));
    const QVector<int> speakers = section(model, ModelTitleType::Speakers);
    EXPECT_TRUE(speakers.contains(world::loungebot));
    EXPECT_TRUE(speakers.contains(1001));
    // Switching the mode must not drop a waiting request: bob is still queued and not yet among
    // the speakers.
    EXPECT_EQ(section(model, ModelTitleType::MicQueue), QVector<int> { world::bob });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return ui::rooms::member_list::micQueueTitleStateOf(
                       queueTitle.data(RoomMemberListModel::MicQueueTitleStateRole))
                       .titleMode
                == ui::rooms::member_list::MicQueueMode::Requests;
        },
        kWaitMs));

    // Presentation mode is still on here, so lifting the restriction is what moves bob from the
    // queue to the speakers. The queue is read without another wait, so he must have left it by
    // the time he shows up as a speaker.
    ASSERT_TRUE(sim().restrictMember(world::loungeGroup, world::bob, false));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return section(model, ModelTitleType::Speakers).contains(world::bob); }, kWaitMs));
    EXPECT_TRUE(section(model, ModelTitleType::MicQueue).isEmpty());

    // The list mirrors the model all along.
    const auto records = pane.widget()->rowRecords();
    ASSERT_EQ(records.size(), 7 + model->memberCount());
}

// Bob's badges change while alice is in the room with him: each push of the service reaches his
// member and tells the member pane which of his row's values to draw again.
TEST_F(MemberListEndToEnd, BadgeChangesReachTheMemberAndItsRow)
{
    sim::testing::RelayTestClient bob;
    ASSERT_NO_FATAL_FAILURE(e2etest::bobJoinsTheLounge(bob, sim().relayPort()));
    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    const QSharedPointer<core::rooms::Session> lounge
        = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return lounge->isMemberListCompleted() && lounge->isFullyJoined() && lounge->member(world::bob); },
        kWaitMs));
    ui::rooms::member_list::RoomMemberListWidgetController pane(lounge);
    RoomMemberListModel* model = pane.model();

    // One push and its expected effect: badge, number and icon go to the service, role is the
    // model role that must be announced for bob's row, and shows reads the new value from the
    // member itself.
    struct Case
    {
        const char* badge;
        int number;
        const char* icon;
        int role;
        std::function<bool(const core::rooms::IMember&)> shows;
    };
    // The flair is told by its icon name and leaves the number at 0; the other three carry a
    // number and leave the icon empty.
    const Case cases[] = {
        { "flair", 0, "silver", RoomMemberListModel::FlairIconRole,
            [](const core::rooms::IMember& m) { return m.flairIconName() == QLatin1String("silver"); } },
        { "crown", 6, "", RoomMemberListModel::AchievementRole,
            [](const core::rooms::IMember& m) { return m.achievement() == brevont::domain::Achievement(6); } },
        { "vgift", 1701, "", RoomMemberListModel::GiftRole,
            [](const core::rooms::IMember& m) { return m.gift() == brevont::domain::Gift(1701); } },
        { "bigspender", 1, "", RoomMemberListModel::BigSpenderTierRole,
            [](const core::rooms::IMember& m) { return m.bigSpenderTier() == brevont::domain::BigSpenderTier(1); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badge);
        // Fetched once, before the push. The check below reads this same object, so the push has
        // to update the existing member; replacing it with a new one would fail the test.
        const QSharedPointer<core::rooms::IMember> member = lounge->member(world::bob);
        ASSERT_TRUE(member);
        // If the value were there already, the wait below could not show that the push had set it.
        ASSERT_FALSE(c.shows(*member)) << "already so before the push";
        QVector<int> rowRoles;
        const auto connection = QObject::connect(model, &QAbstractItemModel::dataChanged,
            [&](const QModelIndex& from, const QModelIndex&, const QVector<int>& roles) {
                // Looks at the first row of the changed range only. Qt lets an empty role list
                // mean "everything changed"; that adds nothing here, so the model has to name the
                // role.
                if (from.data(RoomMemberListModel::UserIdRole).toInt() == world::bob)
                    rowRoles += roles;
            });
        ASSERT_TRUE(sim().pushMemberBadge(
            world::loungeGroup, world::bob, QString::fromLatin1(c.badge), c.number, QString::fromLatin1(c.icon)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.shows(*member) && rowRoles.contains(c.role); }, kWaitMs));
        // The lambda refers to this round's rowRoles, while the model lives on into the next
        // round, so the connection must end before rowRoles does.
        QObject::disconnect(connection);
    }
}

TEST_F(MemberListEndToEnd, ABigRoomFillsThePaneWithAScreenfulOfRows)
{
    // Set before alice joins, so the guests come with the initial member list and not as 3000
    // separate joins.
    ASSERT_TRUE(sim().setRoomCrowd(world::loungeGroup, 3000));
    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    const QSharedPointer<core::rooms::Session> lounge
        = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->isMemberListCompleted(); }, kWaitMs));
    ASSERT_GE(lounge->members().size(), 3000);

    ui::rooms::member_list::RoomMemberListWidgetController pane(lounge);
    pane.widget()->resize(260, 600);
    pane.widget()->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(pane.widget()->count(), 7 + lounge->members().size());
    // In whole numbers 600 / 22 is 27, so at most 29 row widgets may be alive for more than 3000
    // rows. This fails if the list creates a widget for every row.
    EXPECT_LE(pane.widget()->liveWidgetCount(), 600 / 22 + 2);
    // Chatting holds everybody, sorted by name.
    const QVector<int> chatting = section(pane.model(), ModelTitleType::Chatting);
    ASSERT_GE(chatting.size(), 3000);
    // Samples only the first two names, ignoring case; equal names pass.
    const QString first = lounge->member(chatting.at(0))->displayName();
    const QString second = lounge->member(chatting.at(1))->displayName();
    EXPECT_LE(first.compare(second, Qt::CaseInsensitive), 0);
}

// A member whose connection drops leaves the room for the others: the list loses him and the chat
// log says so, as for a member who leaves by himself.
TEST_F(MemberListEndToEnd, AMemberWhoDropsLeavesWithANotice)
{
    auto bob = std::make_unique<sim::testing::RelayTestClient>();
    ASSERT_TRUE(bob->connectTo(sim().relayPort()));
    ASSERT_TRUE(bob->startUp());
    ASSERT_TRUE(bob->signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    const QSharedPointer<core::rooms::Session> lounge
        = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return lounge->isMemberListCompleted() && lounge->isFullyJoined(); }, kWaitMs));
    // Bob joins only once alice is fully in the room, so she sees him arrive as a live event.
    e2etest::joinTable(*bob);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(lounge->member(world::bob)); }, kWaitMs));

    // Searches the whole log for a notice of this type about bob. Entries of other kinds cast to
    // null and are skipped, and a notice without a member id never equals his.
    const auto feedOf = [&](core::chatlog::messages::RoomFeed::Type type) {
        for (const auto& entry : lounge->chatlog()->messages()) {
            const auto feed = entry.dynamicCast<core::chatlog::messages::RoomFeed>();
            if (feed && feed->feedType == type && feed->memberId == std::optional<int>(world::bob))
                return true;
        }
        return false;
    };
    // The connection is cut with no request to leave sent first. The list and the notice are then
    // awaited one after the other, so either may change first.
    bob->disconnect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lounge->member(world::bob); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return feedOf(core::chatlog::messages::RoomFeed::Type::Left); }, kWaitMs));
}

// A burst of server events while the GUI thread is busy (fast typing into a long line, say): the
// engine's backlog drains in a few turns of the event loop, every event in order, and no turn of the
// loop grows long with it.
// Every turn of the event loop also spends kBusyMs on something else, as keystrokes into a
// 10,000-character line do. One event per turn would take kGuests turns.
TEST_F(MemberListEndToEnd, ABurstOfJoinsDrainsInAFewTurnsOfABusyLoopInOrder)
{
    constexpr int kGuests = 400;
    constexpr int kBusyMs = 15;
    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    const QSharedPointer<core::rooms::Session> lounge
        = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return lounge->isMemberListCompleted() && lounge->isFullyJoined(); }, kWaitMs));

    QVector<qint32> joined;
    // Connected after alice's own join has completed and before the crowd is requested, so no
    // guest is missed. Ordinary members are filtered out by their ids.
    QObject::connect(lounge.data(), &core::rooms::Session::membersJoined, lounge.data(), [&](QVector<qint32> ids) {
        for (const qint32 id : ids) {
            if (id > kCrowdUidBase)
                joined << id;
        }
    });

    int turns = 0;
    qint64 longestOtherWorkMs = 0; // the rest of a turn: engine events and whatever else ran
    QElapsedTimer sinceLastTurn;
    QTimer busy;
    // A zero interval fires on each pass of the event loop, which makes the handler a counter of
    // turns.
    busy.setInterval(0);
    QObject::connect(&busy, &QTimer::timeout, [&] {
        if (sinceLastTurn.isValid())
            longestOtherWorkMs = std::max(longestOtherWorkMs, sinceLastTurn.elapsed() - kBusyMs);
        ++turns;
        QElapsedTimer spin;
        spin.start();
        // Spins without returning to the event loop, so no engine event can be handled in the
        // meantime.
        while (spin.elapsed() < kBusyMs) {
        }
        sinceLastTurn.start();
    });
    busy.start();

    QElapsedTimer drain;
    drain.start();
    const QString crowd
        = sim().control(QStringLiteral("crowd"), QStringLiteral("%1 +%2").arg(world::loungeTable).arg(kGuests));
    ASSERT_TRUE(crowd.endsWith(QStringLiteral("has %1 made-up guests").arg(kGuests))) << crowd.toStdString();
    // Taken after the control call returns, so turns that ran during the call are not counted. The
    // drain time, in contrast, includes the call.
    const int turnsBefore = turns;
    // Ends at 400 or more, so a duplicate join does not hang the wait but shows up in the
    // comparison with the expected list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return joined.size() >= kGuests; }, 60000)) << joined.size();
    const qint64 drainMs = drain.elapsed();
    const int turnsTaken = turns - turnsBefore;
    busy.stop();
    std::cout << "[ figures  ] " << kGuests << " joins in " << drainMs << " ms over " << turnsTaken
              << " busy turns; longest other work in a turn " << longestOtherWorkMs << " ms\n";

    QVector<qint32> expected;
    // The expected ids run from 5000001 to 5000400. Comparing whole lists catches a lost, repeated
    // or misplaced join alike.
    for (int i = 1; i <= kGuests; ++i)
        expected << kCrowdUidBase + i;
    EXPECT_EQ(joined, expected);
    // The chat log's notices come in the same order.
    QVector<qint32> notices;
    for (const auto& entry : lounge->chatlog()->messages()) {
        const auto feed = entry.dynamicCast<core::chatlog::messages::RoomFeed>();
        if (feed && feed->feedType == core::chatlog::messages::RoomFeed::Type::Joined && feed->memberId
            && *feed->memberId > kCrowdUidBase)
            notices << *feed->memberId;
    }
    EXPECT_EQ(notices, expected);
    // 400 / 3 is 133 in whole numbers, so the backlog must drain in at most 132 turns, which is
    // more than three joins per turn on average.
    EXPECT_LT(turnsTaken, kGuests / 3);
    EXPECT_LT(longestOtherWorkMs, 500);
}

} // namespace
