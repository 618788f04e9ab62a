// Roads through the room window against the simulated service with a second, bare client: alice joins
// the Lounge from the slider of carol's mention and follows carol chatting, talking, queueing and
// leaving; alice invites bob from the invite window and bob is asked to join.

#include "RelayPeers.h"
#include "EndToEndFixture.h"

#include "data/gateway/BvlibGateway.h"

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/rooms/Session.h"
#include "core/rooms/WaitingList.h"
#include "core/session/MyUserInfo.h"
#include "data/media/ZulxmediaGateway.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "data/rooms/RoomInvitesRepositoryImpl.h"
#include "diduda/FlatButton.h"
#include "domain/rooms/RoomAdminConsole.h"
#include "testkit/EnginePump.h"
#include "tests/support/WorldIds.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "ui/rooms/invite/InviteList.h"
#include "ui/rooms/invite/RoomInviteWidget.h"
#include "ui/rooms/invite/RoomInviteWidgetController.h"
#include "ui/sliders/Manager.h"
#include "vesk/audio/ZulxaudioWrapper.h"

#include "support/FakeAchievementsManager.h"
#include "support/NullSettingsRepository.h"
#include "tests/sim/service/RelayTestClient.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QStackedWidget>
#include <QTest>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;

// Sliders kept as a list: title and text by id.
class RoadSliders : public ui::sliders::Manager
{
public:
    int showNotification(const QString& title, const QString& text, const QPixmap&, const QPixmap&) override
    {
        // Ids start at 1 and are not reused after a removal, because lastId only grows. Title and
        // text share one string, so a test can check the title at its start and the text at its
        // end.
        shown.insert(++lastId, title + QLatin1Char('|') + text);
        return lastId;
    }
    void removeNotification(int sliderId) override { shown.remove(sliderId); }
    // Tells whether the slider is still listed; the new text is dropped, so shown keeps what was
    // first displayed.
    bool updateNotification(int sliderId, const QString&) override { return shown.contains(sliderId); }

    // Sorted by id, so first() and firstKey() give the oldest slider still shown.
    QMap<int, QString> shown;
    int lastId = 0;
};

// Runs alice's side with the real room manager and window manager, while bob and carol are bare
// protocol clients on the same relay. A test acts on one side and waits until the effect shows on
// the other. Sliders are recorded by RoadSliders instead of being drawn, and activating one is
// simulated by emitting its signal.
class RoomRoadsEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        EndToEndRoomClient::SetUp();
        if (HasFatalFailure())
            return;
        core::rooms::ManagerServices services = e2etest::roomManagerServices(media_, myInfo_.get());
        // Lets a session offer an admin console, which the queue test needs to clear the queue and
        // silence members.
        services.session.adminConsoleFactory
            = std::make_shared<brevont::data::RoomAdminConsoleFactoryImpl>(gateway_);
        rooms_ = std::make_unique<core::rooms::Manager>(
            state_.get(), gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
        browser_ = std::make_unique<core::rooms::RoomBrowser>(gateway_);
        // The window services take plain pointers to objects the fixture owns, so windows_ has to
        // be released before browser_ and rooms_, as TearDown does.
        ui::rooms::RoomWidgetManagerServices windows;
        windows.rooms = rooms_.get();
        windows.roomBrowser = browser_.get();
        windows.settings = &roomSettings_;
        windows_ = e2etest::shownRoomWindows(windows, hotkey_, sliders_);
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        windows_.reset();
        browser_.reset();
        rooms_.reset();
        // Delivers pending deleteLater() deletions now, before the base class takes down what
        // those objects may still refer to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EndToEndRoomClient::TearDown();
    }

    // A second user on a bare protocol client, signed in; in the Lounge when asked.
    void secondUser(
        sim::testing::RelayTestClient& client, const char* nickname, const char* password, bool inLounge)
    {
        // The helper's own ASSERTs return only from the helper; this wrapper makes a failed
        // sign-in end this method as well.
        ASSERT_NO_FATAL_FAILURE(e2etest::signInOnRelay(
            client, sim().relayPort(), QString::fromLatin1(nickname), QString::fromLatin1(password)));
        if (!inLounge)
            return;
        e2etest::joinTable(client);
        // Waiting for this message confirms that the service has answered the join, so the test
        // does not go on with a user who is still on the way in.
        ASSERT_FALSE(client.until(Svr_GroupStaticMessage).empty());
    }

    std::unique_ptr<core::rooms::Manager> rooms_;
    std::unique_ptr<core::rooms::RoomBrowser> browser_;
    testsupport::NullSettingsRepository roomSettings_;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey_
        = std::make_shared<core::rooms::RoomMicHotkey>(nullptr, nullptr);
    std::shared_ptr<RoadSliders> sliders_ = std::make_shared<RoadSliders>();
    std::unique_ptr<ui::rooms::RoomWidgetManager> windows_;
};

TEST_F(RoomRoadsEndToEnd, AliceJoinsFromCarolsMentionAndFollowsHerChatTalkQueueAndLeave)
{
    signInAsAlice();
    sim::testing::RelayTestClient carol;
    // Carol is in the Lounge before alice, so alice must find her in the member list she receives
    // on joining.
    secondUser(carol, "carol", "carol-sings", true);

    EXPECT_TRUE(sim()
                    .control(QStringLiteral("mention"), QStringLiteral("5001 carol \"@alice hi\""))
                    .contains(QLatin1String("1 session")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sliders_->shown.isEmpty(); }, kWaitMs));
    // The title comes before the bar and the text after it. The room's name at the end of the
    // title is left unchecked.
    EXPECT_TRUE(sliders_->shown.first().startsWith(QLatin1String("carol mentioned you in ")))
        << sliders_->shown.first().toStdString();
    EXPECT_TRUE(sliders_->shown.first().endsWith(QLatin1String("|@alice hi")));

    // Stands in for a click on the slider. The test never calls joinRoom itself, so the session
    // awaited below must come from the window manager's reaction.
    emit sliders_->notificationActivated(sliders_->shown.firstKey(), true);
    QSharedPointer<Session> lounge;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The session does not exist until the join has begun, so it is looked up again on
            // each poll, and the null check comes before any use.
            lounge = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
            return lounge && lounge->isFullyJoined() && lounge->isMemberListCompleted();
        },
        kWaitMs));
    // A session alone is not enough: the room's window must have been opened too.
    ASSERT_TRUE(windows_->controllerForRoom(RoomId::fromTableId(world::loungeTable)));
    EXPECT_TRUE(lounge->member(world::carol)) << "alice sees carol in the room";

    ASSERT_TRUE(sim().say(world::loungeGroup, world::carol, QStringLiteral("welcome, alice")));
    sim().setTalker(world::loungeGroup, world::carol, true);
    // The talker is switched off only after alice has seen carol talking; otherwise both changes
    // could arrive between two polls and go unnoticed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->currentTalkers()->contains(world::carol); }, kWaitMs))
        << "carol talks";
    sim().setTalker(world::loungeGroup, world::carol, false);

    // The bare client has no room logic of its own, so the test fills in the message type and the
    // group by hand.
    CliGroupVoiceMikeRequest ask;
    ask.set_type(Cli_GroupVoiceMikeRequest);
    ask.set_group_id(world::loungeGroup);
    carol.send(ask);
    // Carol must be seen in the queue before she leaves, or the last check would also pass if she
    // had never queued.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->waitingList()->contains(world::carol); }, kWaitMs))
        << "carol queues";

    CliGroupRemove leave;
    leave.set_type(Cli_GroupRemove);
    leave.set_group_id(world::loungeGroup);
    carol.send(leave);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lounge->member(world::carol); }, kWaitMs)) << "carol leaves";
    // Checked without a wait: once carol is gone from the members, she must be gone from the queue
    // as well.
    EXPECT_FALSE(lounge->waitingList()->contains(world::carol));
    (void)takeViolations();
}

TEST_F(RoomRoadsEndToEnd, AliceReordersAndClearsTheQueueSilencesNewcomersAndNamesAPresenter)
{
    signInAsAlice();
    // Joins straight through the manager, since the way in is not what this test is about.
    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    QSharedPointer<Session> lounge;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            lounge = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
            return lounge && lounge->isFullyJoined() && lounge->isMemberListCompleted();
        },
        kWaitMs));
    ASSERT_TRUE(lounge->adminConsole()) << "alice administers the Lounge";
    sim::testing::RelayTestClient bob;
    sim::testing::RelayTestClient carol;
    secondUser(bob, "bob", "builder7", true);
    secondUser(carol, "carol", "carol-sings", true);
    // The request names no user, so the same message serves both clients; the service tells them
    // apart by connection.
    CliGroupVoiceMikeRequest ask;
    ask.set_type(Cli_GroupVoiceMikeRequest);
    ask.set_group_id(world::loungeGroup);
    bob.send(ask);
    // Bob must be in the queue before carol asks. The two use separate connections, so without
    // this wait their order would be open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->waitingList()->contains(world::bob); }, kWaitMs));
    carol.send(ask);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->waitingList()->contains(world::carol); }, kWaitMs));
    EXPECT_LT(lounge->waitingList()->position(world::bob), lounge->waitingList()->position(world::carol));

    // The two actions used here, moving a member up and naming a presenter, need only the session;
    // the other collaborators are left null.
    ui::rooms::RoomInteractor interactor(lounge, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    interactor.moveToTopOfMicQueue(world::carol);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // A smaller position is nearer the front. Bob was ahead of carol above, so the
            // comparison has to flip.
            return lounge->waitingList()->position(world::carol)
                < lounge->waitingList()->position(world::bob);
        },
        kWaitMs))
        << "carol first after the move";

    lounge->adminConsole()->removeAllHands();
    EXPECT_TRUE(QTest::qWaitFor([&] { return lounge->waitingList()->isEmpty(); }, kWaitMs));

    // The effect is not limited to newcomers: bob and carol are already in the room and become
    // restricted too, while alice, the admin, does not.
    lounge->adminConsole()->disableNewMemberGetsMic();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return lounge->member(world::bob)->isRestricted() && lounge->member(world::carol)->isRestricted();
        },
        kWaitMs));
    EXPECT_FALSE(lounge->member(world::alice)->isRestricted()) << "the admin keeps the microphone";

    // Carol is still restricted from the step before, so becoming presenter has to lift that. The
    // restriction is awaited on its own because it changes later than the presenter id.
    interactor.setPresenter(world::carol);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lounge->presenterId() == world::carol; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lounge->member(world::carol)->isRestricted(); }, kWaitMs))
        << "the presenter gets the microphone half a second later";
}

TEST_F(RoomRoadsEndToEnd, AliceInvitesBobFromTheInviteWindow)
{
    auto userInfo = std::make_shared<core::helpers::UserInfoQuery>(state_.get(), gateway_);
    core::Core::Services services;
    // The manager gets userInfo as a plain pointer. The local shared pointer is declared before
    // services and so outlives it.
    services.zulManager
        = std::make_shared<core::managers::ZulManager>(myInfo_.get(), state_.get(), gateway_, userInfo.get());
    services.blockedUsers = std::make_shared<core::BlockedUsers>(gateway_);
    services.userInfoQuery = userInfo;
    auto invites = std::make_shared<brevont::data::RoomInvitesRepositoryImpl>(gateway_);
    // Publishes the services for code that reaches them through Core. Locals are destroyed in
    // reverse order, so the invite controller declared further down goes before they are
    // withdrawn.
    testsupport::PublishedCore published(services);
    signInAsAlice();
    sim::testing::RelayTestClient bob;
    // Bob is signed in but stays outside the Lounge, which makes him a candidate for the invite
    // list.
    secondUser(bob, "bob", "builder7", false);
    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    QSharedPointer<Session> lounge;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            lounge = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
            return lounge && lounge->isFullyJoined() && lounge->isMemberListCompleted();
        },
        kWaitMs));

    ui::rooms::RoomInviteWidgetController controller(lounge, controller_.get(), invites);
    controller.show();
    ASSERT_TRUE(controller.window());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Called again on each poll, so the list gets a fresh chance to include bob until he
            // turns up.
            controller.show();
            return controller.window()->userIds().contains(world::bob);
        },
        kWaitMs))
        << "bob is online and not in the Lounge";
    ui::rooms::RoomInviteWidget* window = controller.window();
    for (auto* row : window->findChildren<ui::rooms::itr::Item*>()) {
        if (row->userId() == world::bob) {
            // A row is selected by a press and a release sent straight to it, as a user's click
            // would do.
            QTest::mousePress(row, Qt::LeftButton);
            QTest::mouseRelease(row, Qt::LeftButton);
        }
    }
    // Compares the whole selection, so it also shows that nobody else was selected beforehand or
    // by the click.
    ASSERT_EQ(window->selectedUserIds(), QVector<int> { world::bob });
    diduda::FlatButton* invite = nullptr;
    for (auto* button : window->findChildren<diduda::FlatButton*>()) {
        // The button is found by its visible label; with another label invite stays null and the
        // ASSERT below stops the test.
        if (button->text() == QLatin1String("Invite"))
            invite = button;
    }
    ASSERT_TRUE(invite && invite->isEnabled());
    invite->click();
    const auto asked = bob.until(Svr_GroupAskToJoin, kWaitMs);
    ASSERT_FALSE(asked.empty());
    SvrGroupAskToJoin ask;
    // Parses the newest message received, and reads the invitation as bob's client sees it rather
    // than from alice's side.
    ASSERT_TRUE(ask.ParseFromString(asked.back().payload));
    EXPECT_EQ(ask.inviter_uid(), world::alice);
    EXPECT_EQ(ask.group_id(), world::loungeGroup);
    EXPECT_EQ(ask.table_id(), world::loungeTable) << "the invitee looks the room up by its table";
    EXPECT_GE(ask.member_count(), 1) << "alice at least";
    // Three minus the one just sent leaves two. There is no wait, so the count must be up to date
    // by the time bob has been asked.
    EXPECT_EQ(invites->remainingInvites(), 2) << "the service's window of three, one used";
}

} // namespace
