// The call roads of the signed-in windows against the simulated service, with bob as a second
// client: a call placed from a conversation's header and accepted by bob, and bob's call accepted
// in the incoming window, both end in the call's room in view; the room follows bob's leaving and
// alice leaves it from her list of active rooms. When the other side leaves or its client dies the
// one left is told and the call ends; the call's window ends it by mouse and by keys; an answered
// call leaves its line in the conversation. Calls nobody took, declined or rung out on either side,
// leave the missed-call line in the conversation of both.

#include "MainWindowClient.h"

#include "core/Core.h"
#include "core/IZul.h"
#include "core/UsersInfoCache.h"
#include "core/events/Bus.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/helpers/UserPrivacyChecker.h"
#include "core/im/AnsweredCallStore.h"
#include "core/im/ImSessionImpl.h"
#include "core/im/Manager.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "data/calls/CallRepositoryImpl.h"
#include "data/chathistory/ChatHistoryGatewayImpl.h"
#include "data/gateway/BvlibGateway.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "data/im/UnreadConversationsImpl.h"
#include "data/rooms/RoomDirectoryGateway.h"
#include "diduda/BaseButton.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/base/Clock.h"
#include "sim/core/Recorder.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/Borrowed.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingMediaGateway.h"
#include "tests/support/RecordingSoundPlayer.h"
#include "tests/support/Shots.h"
#include "tests/support/WorldIds.h"
#include "tests/ui/shell/ShellSettings.h"
#include "ui/Application.h"
#include "ui/MainWindowController.h"
#include "ui/chatlog/ChatlogMessageTexts.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/ChatlogView.h"
#include "ui/coach/CoachPopupWidget.h"
#include "ui/helpers/DefaultProfilePictures.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainWidgetController.h"
#include "ui/sounds/Sounds.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using sim::testing::RelayTestClient;

class CallRoadsEndToEnd : public e2etest::MainWindowClient
{
protected:
    void SetUp() override
    {
        MainWindowClient::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(makeRouterAndMe());
        makeWebAndDirectory();
        // The directory's room objects, as the program hands them to the rooms.
        core::rooms::ManagerServices roomServices = e2etest::roomManagerServices(media_, me_.get());
        roomServices.roomInfo
            = [browser = browser_](const core::rooms::Id& id) { return browser->sharedRoomInfo(id); };
        rooms_ = std::make_shared<core::rooms::Manager>(state_.get(), gateway_,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), std::move(roomServices));
        makeContacts();
        privacy_ = std::make_shared<core::helpers::UserPrivacyChecker>(
            gateway_, testsupport::borrowed(state_.get()), nullptr);
        core::im::ImManagerServices imServices = conversationServices(privacy_.get());
        ASSERT_TRUE(answeredCallsFolder_.isValid());
        answeredCalls_ = std::make_shared<core::im::AnsweredCallStore>(answeredCallsFolder_.path());
        imServices.answeredCalls = answeredCalls_;
        if (loadsHistory()) {
            // As start-up wires the conversations to the chat-history service.
            imServices.sessionServices->setChatHistoryToken
                = [](brevont::domain::ChatHistoryGateway& history, const QString& token) {
                      static_cast<brevont::data::ChatHistoryGatewayImpl&>(history).setToken(token);
                  };
            imServices.sessionServices->hasChatHistoryToken
                = [](const brevont::domain::ChatHistoryGateway& history) {
                      return static_cast<const brevont::data::ChatHistoryGatewayImpl&>(history).hasToken();
                  };
        }
        im_ = std::make_shared<core::im::Manager>(zuls_.get(), me_.get(), state_.get(), nullptr, nullptr,
            nullptr, nullptr, recents_, unread_, gateway_, std::move(imServices));
        brevont::data::calls::CallServices callServices;
        callServices.userInfoQuery = userInfo_;
        // The contact list's records, as start-up hands them over.
        callServices.findContact
            = [zuls = zuls_.get()](
                  brevont::domain::UserId userId) -> std::optional<brevont::domain::calls::CallUserInfo> {
            const auto zul = zuls->findZul(userId);
            if (!zul)
                return std::nullopt;
            brevont::domain::calls::CallUserInfo peer;
            peer.userId = userId;
            peer.nickname = zul->nickname();
            return peer;
        };
        callServices.timings = timings_;
        calls_ = std::make_shared<brevont::data::calls::CallRepositoryImpl>(gateway_, callServices);
        core::Core::Services services = mainWindowServices(&settingsRepository_);
        services.userPrivacyChecker = privacy_;
        services.callRepository = calls_;
        openMainWindow(std::move(services));
    }

    // Whether the conversations reach the chat-history service, as in the program.
    virtual bool loadsHistory() const { return false; }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        closeMainWindow();
        calls_.reset();
        im_.reset();
        privacy_.reset();
        zuls_.reset();
        recents_.reset();
        rooms_.reset();
        browser_.reset();
        MainWindowClient::TearDown();
    }

    // Alice signed in with her main window shown, and bob signed in on the relay.
    void signInBoth(RelayTestClient& bob)
    {
        signInAsAlice();
        ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
        app_->mainWindow()->resize(1200, 900);
        signInBob(bob);
    }

    void signInBob(RelayTestClient& bob)
    {
        ASSERT_TRUE(bob.connectTo(sim().relayPort()));
        ASSERT_TRUE(bob.startUp());
        ASSERT_TRUE(bob.signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                const auto zul = zuls_->findZul(world::bob);
                return !zul.isNull() && zul->status() != globals::ZulStatus::Offline;
            },
            kWaitMs));
    }

    // Alice calls bob from their conversation and bob takes it: the call's room in view.
    QSharedPointer<core::rooms::Session> callAcceptedByBob(RelayTestClient& bob, QWidget* callButton)
    {
        click(callButton);
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return visibleTopLevel(QStringLiteral("OutgoingCallWidget")) != nullptr; }, kWaitMs));
        EXPECT_FALSE(bob.until(Svr_InviteToPrivateTransientRoomOut, kWaitMs).empty());
        CliInviteToPrivateTransientRoomReply accept;
        accept.set_type(Cli_InviteToPrivateTransientRoomReply);
        accept.set_inviter_uid(world::alice);
        accept.set_accept(true);
        bob.send(accept);
        const auto session = roomInView(QStringLiteral("alice and bob"));
        if (session) {
            EXPECT_FALSE(bob.until(Svr_GroupJoin, kWaitMs).empty());
            EXPECT_TRUE(QTest::qWaitFor([&] { return session->info()->memberCount() == 2; }, kWaitMs));
        }
        return session;
    }

    // The requests of `name` the service took about `groupId`.
    int recordedAboutGroup(const QString& name, int groupId)
    {
        int n = 0;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            n += r.name == name && r.summary == QStringLiteral("group %1").arg(groupId) ? 1 : 0;
        return n;
    }

    // The chat log of the conversation in view.
    ui::chatlog::ChatlogView* conversationLog() const
    {
        for (auto* view : app_->mainWindow()->findChildren<ui::chatlog::ChatlogView*>())
            if (view->isVisible() && view->model())
                return view;
        return nullptr;
    }

    // The call lines reading `text` (or starting with it) of calls since `since`, newest last.
    QVector<QModelIndex> callLinesSince(
        const QString& text, const QDateTime& since, Qt::MatchFlag match = Qt::MatchExactly) const
    {
        QVector<QModelIndex> lines;
        ui::chatlog::ChatlogView* view = conversationLog();
        if (!view)
            return lines;
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(ui::chatlog::itemTypeRole).toInt() == ui::chatlog::System
                && (match == Qt::MatchStartsWith
                        ? index.data(ui::chatlog::systemTextRole).toString().startsWith(text)
                        : index.data(ui::chatlog::systemTextRole).toString() == text)
                && index.data(ui::chatlog::systemTimeRole).toDateTime() >= since)
                lines.append(index);
        }
        return lines;
    }

    // An ended call's line, up to its length.
    static QString answeredCallText()
    {
        return QStringLiteral("A call was started in this conversation and answered. It lasted ");
    }

    template <typename T = QWidget> static T* visibleTopLevel(const QString& objectName)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->objectName() == objectName)
                return qobject_cast<T*>(top);
        }
        return nullptr;
    }

    // Bob's client leaves the call's group, as its hang-up does.
    static void bobLeaves(RelayTestClient& bob, int groupId)
    {
        CliGroupRemove leave;
        leave.set_type(Cli_GroupRemove);
        leave.set_group_id(groupId);
        bob.send(leave);
    }

    // The main window holds no room widget any more: the call's window went.
    bool roomWidgetGone() const
    {
        return QTest::qWaitFor(
            [&] { return app_->mainWindow()->findChild<QWidget*>(QStringLiteral("RoomWidget")) == nullptr; },
            kWaitMs);
    }

    static void click(QWidget* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // The call's room as the main window shows it: the room page in view, its session selected.
    QSharedPointer<core::rooms::Session> roomInView(const QString& name)
    {
        QSharedPointer<core::rooms::Session> found;
        (void)QTest::qWaitFor(
            [&] {
                const auto session = rooms_->findSession(rooms_->selectedRoomId());
                auto* stack
                    = app_->mainWindow()->findChild<QStackedWidget*>(QStringLiteral("ROOM_STACKED_WIDGET"));
                if (session && session->info() && session->info()->name() == name && session->isFullyJoined()
                    && stack && stack->isVisible() && stack->currentWidget()
                    && stack->currentWidget()->isVisible())
                    found = session;
                return !found.isNull();
            },
            kWaitMs);
        return found;
    }

    // The row of the room in alice's list of active rooms, or null.
    QWidget* activeRoomRow(const QString& name) const
    {
        return app_->mainWindow()->findChild<QWidget*>(QStringLiteral("RoomItem_") + name);
    }

    static QString labelTexts(QWidget* parent)
    {
        QStringList texts;
        for (auto* label : parent->findChildren<diduda::PlainText*>())
            texts << label->text();
        return texts.join(QLatin1Char('|'));
    }

    // The conversation's call button, once the conversation with bob is open in the main window.
    QWidget* openConversationWithBob()
    {
        main_->interactor()->openIm(world::bob, 0);
        QWidget* callButton = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (auto* b : app_->mainWindow()->findChildren<QWidget*>(QStringLiteral("IM_AudioButton")))
                    if (b->isVisible())
                        callButton = b;
                return callButton != nullptr;
            },
            kWaitMs);
        return callButton;
    }

    testsupport::LogCapture log_;
    brevont::data::calls::CallTimings timings_;
    shelltest::ShellSettings settingsRepository_;
    std::shared_ptr<core::helpers::UserPrivacyChecker> privacy_;
    std::shared_ptr<brevont::data::calls::CallRepositoryImpl> calls_;
    QTemporaryDir answeredCallsFolder_;
    std::shared_ptr<core::im::AnsweredCallStore> answeredCalls_;
};

// Alice calls bob from the header of their conversation and bob accepts: the call window closes,
// the call's room is in view on alice's side, bob's client joins the same transient room, and no
// join token is looked for. Bob leaves and alice's room and its row follow; alice then leaves from
// her row and bob hears of it.
TEST_F(CallRoadsEndToEnd, AnAcceptedCallShowsItsRoomAndFollowsEitherSideLeaving)
{
    RelayTestClient bob;
    signInBoth(bob);
    if (HasFatalFailure())
        return;
    QWidget* callButton = openConversationWithBob();
    ASSERT_NE(callButton, nullptr);
    click(callButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return visibleTopLevel(QStringLiteral("OutgoingCallWidget")) != nullptr; }, kWaitMs));
    ASSERT_FALSE(bob.until(Svr_InviteToPrivateTransientRoomOut, kWaitMs).empty());

    CliInviteToPrivateTransientRoomReply accept;
    accept.set_type(Cli_InviteToPrivateTransientRoomReply);
    accept.set_inviter_uid(world::alice);
    accept.set_accept(true);
    bob.send(accept);

    const auto session = roomInView(QStringLiteral("alice and bob"));
    ASSERT_FALSE(session.isNull()) << log_.text().toStdString();
    EXPECT_TRUE(session->info()->id().isTransientPrivate());
    EXPECT_EQ(visibleTopLevel(QStringLiteral("OutgoingCallWidget")), nullptr);
    EXPECT_FALSE(log_.contains(QStringLiteral("We cannot find join token for private room ID")))
        << log_.text().toStdString();
    const auto bobJoined = bob.until(Svr_GroupJoin, kWaitMs);
    ASSERT_FALSE(bobJoined.empty());
    SvrGroupJoin bobsRoom;
    ASSERT_TRUE(bobsRoom.ParseFromString(bobJoined.back().payload));
    EXPECT_EQ(bobsRoom.group_id(), session->info()->id().groupId());
    EXPECT_EQ(bobsRoom.private_kind(), 3);
    EXPECT_FALSE(bobsRoom.has_private_id());

    QWidget* row = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (row = activeRoomRow(QStringLiteral("alice and bob"))) != nullptr; }, kWaitMs));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return labelTexts(row).contains(QStringLiteral("2 chatters")); }, kWaitMs))
        << labelTexts(row).toStdString();
    EXPECT_FALSE(testsupport::saveShot(app_->mainWindow(), QStringLiteral("call_room_in_view")).isEmpty());

    // Bob hangs up: within a second the ended call is out of alice's active rooms, while its
    // window still says how it ended.
    QPointer<QWidget> rowGuard = row;
    bobLeaves(bob, bobsRoom.group_id());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rowGuard || !rowGuard->isVisible(); }, 1000))
        << labelTexts(row).toStdString();
    EXPECT_EQ(activeRoomRow(QStringLiteral("alice and bob")), nullptr);
    EXPECT_EQ(session->info()->memberCount(), 1);
    QWidget* room = app_->mainWindow()->findChild<QWidget*>(QStringLiteral("RoomWidget"));
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(labelTexts(room).split(QLatin1Char('|')).contains(QStringLiteral("bob left the call.")))
        << labelTexts(room).toStdString();

    // The next call: alice leaves it from her row; the room goes out of her list and bob hears it.
    QWidget* again = openConversationWithBob();
    ASSERT_NE(again, nullptr);
    const auto next = callAcceptedByBob(bob, again);
    ASSERT_FALSE(next.isNull()) << log_.text().toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (row = activeRoomRow(QStringLiteral("alice and bob"))) != nullptr; }, kWaitMs));
    QWidget* close
        = app_->mainWindow()->findChild<QWidget*>(QStringLiteral("RoomItem_alice and bob_CloseButton"));
    ASSERT_NE(close, nullptr);
    QTest::mouseMove(row, row->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return close->isVisible(); }, kWaitMs));
    click(close);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rooms_->sessionCount() == 0; }, kWaitMs));
    const auto left = bob.until(Svr_GroupLostMember, kWaitMs);
    ASSERT_FALSE(left.empty());
    SvrGroupLostMember lost;
    ASSERT_TRUE(lost.ParseFromString(left.back().payload));
    EXPECT_EQ(lost.uid(), world::alice);
    EXPECT_EQ(lost.group_id(), next->info()->id().groupId());
}

// Bob calls alice and she accepts in the incoming window: the window closes and the call's room
// is in view; when alice leaves, bob, still there, hears that she left.
TEST_F(CallRoadsEndToEnd, AnIncomingCallAcceptedInItsWindowShowsItsRoom)
{
    RelayTestClient bob;
    signInBoth(bob);
    if (HasFatalFailure())
        return;
    CliInviteToPrivateTransientRoom invite;
    invite.set_type(Cli_InviteToPrivateTransientRoom);
    invite.set_target_uid(world::alice);
    bob.send(invite);
    QWidget* incoming = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (incoming = visibleTopLevel(QStringLiteral("IncomingCallWidget"))) != nullptr; },
        kWaitMs));
    click(incoming->findChild<QWidget*>(QStringLiteral("CallWidgetButtons_Accept")));

    const auto session = roomInView(QStringLiteral("bob and alice"));
    ASSERT_FALSE(session.isNull()) << log_.text().toStdString();
    EXPECT_EQ(visibleTopLevel(QStringLiteral("IncomingCallWidget")), nullptr);
    EXPECT_FALSE(log_.contains(QStringLiteral("We cannot find join token for private room ID")));
    ASSERT_FALSE(bob.until(Svr_GroupJoin, kWaitMs).empty());

    session->close();
    const auto left = bob.until(Svr_GroupLostMember, kWaitMs);
    ASSERT_FALSE(left.empty());
    SvrGroupLostMember lost;
    ASSERT_TRUE(lost.ParseFromString(left.back().payload));
    EXPECT_EQ(lost.uid(), world::alice);
    EXPECT_EQ(lost.group_id(), session->info()->id().groupId());
}

// The other side of a call goes, by leaving its room or with its client killed: alice's call room
// says so in its window and she is out of the room on the service at once, not left alone in it;
// "Close Room" then closes the call's window.
TEST_F(CallRoadsEndToEnd, WhenThePeerGoesTheOtherSideIsToldAndTheCallEnds)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    app_->mainWindow()->resize(1200, 900);
    enum class Goes { Leaves, ProgramEnds, ClientKilled };
    struct Row
    {
        const char* name;
        Goes goes;
    };
    const Row rows[] = { { "bob leaves the room", Goes::Leaves },
        { "bob's program ends, hanging up first", Goes::ProgramEnds },
        { "bob's client is killed", Goes::ClientKilled } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RelayTestClient bob;
        signInBob(bob);
        if (HasFatalFailure())
            return;
        QWidget* callButton = openConversationWithBob();
        ASSERT_NE(callButton, nullptr);
        const auto session = callAcceptedByBob(bob, callButton);
        ASSERT_FALSE(session.isNull()) << log_.text().toStdString();
        const int groupId = session->info()->id().groupId();
        QWidget* room = app_->mainWindow()->findChild<QWidget*>(QStringLiteral("RoomWidget"));
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(recordedAboutGroup(QStringLiteral("CliGroupRemove"), groupId), 0);

        if (row.goes == Goes::Leaves) {
            bobLeaves(bob, groupId);
        } else if (row.goes == Goes::ProgramEnds) {
            // As the program signs out at its end: out of its rooms, then the session.
            bobLeaves(bob, groupId);
            CliShutdownSession shutdown;
            shutdown.set_type(Cli_ShutdownSession);
            bob.send(shutdown);
        } else {
            bob.disconnect();
        }

        // Told in the call's own window, and out of the room on the service: a hang-up as a leave,
        // also when the program ends after it, and a killed program as a lost call.
        const QString told = row.goes == Goes::ClientKilled ? QStringLiteral("The call with bob was lost.")
                                                            : QStringLiteral("bob left the call.");
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return labelTexts(room).split(QLatin1Char('|')).contains(told); }, kWaitMs))
            << labelTexts(room).toStdString();
        diduda::PlainText* notice = nullptr;
        for (auto* label : room->findChildren<diduda::PlainText*>())
            if (label->text() == told)
                notice = label;
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return recordedAboutGroup(QStringLiteral("CliGroupRemove"), groupId)
                    == (row.goes == Goes::ClientKilled ? 1 : 2);
            },
            kWaitMs));
        if (row.goes == Goes::ProgramEnds) {
            // Once bob is offline, the call he hung up still reads as his leaving.
            ASSERT_TRUE(QTest::qWaitFor(
                [this] {
                    const auto zul = zuls_->findZul(world::bob);
                    return zul.isNull() || zul->status() == globals::ZulStatus::Offline;
                },
                kWaitMs));
            EXPECT_TRUE(labelTexts(room).split(QLatin1Char('|')).contains(told))
                << labelTexts(room).toStdString();
        }
        EXPECT_FALSE(session->isFullyJoined());
        auto* endCall = app_->mainWindow()->findChild<QWidget*>(QStringLiteral("Room_Top_EndCallButton"));
        ASSERT_NE(endCall, nullptr);
        EXPECT_FALSE(endCall->isVisible()) << "nothing is left to end";
        if (row.goes == Goes::ClientKilled)
            EXPECT_FALSE(
                testsupport::saveShot(app_->mainWindow(), QStringLiteral("peer_left_the_call")).isEmpty());

        // Its button closes the call's window.
        QWidget* closeRoom = nullptr;
        for (auto* button : room->findChildren<diduda::FlatButton*>())
            if (button->isVisible() && button->text() == QStringLiteral("Close Room"))
                closeRoom = button;
        ASSERT_NE(closeRoom, nullptr);
        click(closeRoom);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rooms_->sessionCount() == 0; }, kWaitMs));
        // The room window of the next call is another one.
        ASSERT_TRUE(roomWidgetGone());
        if (row.goes == Goes::Leaves)
            bob.disconnect();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                const auto zul = zuls_->findZul(world::bob);
                return zul.isNull() || zul->status() == globals::ZulStatus::Offline;
            },
            kWaitMs));
    }
}

// One call, one place: calls that ended and were not closed leave no notice rooms behind once the
// next call's room opens; Active Rooms holds the current call only.
TEST_F(CallRoadsEndToEnd, ANewCallTakesThePlaceOfTheEndedCallsNotice)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    app_->mainWindow()->resize(1200, 900);
    RelayTestClient bob;
    signInBob(bob);
    if (HasFatalFailure())
        return;
    QSharedPointer<core::rooms::Session> previous;
    for (int call = 1; call <= 3; ++call) {
        SCOPED_TRACE(call);
        QWidget* callButton = openConversationWithBob();
        ASSERT_NE(callButton, nullptr);
        const auto session = callAcceptedByBob(bob, callButton);
        ASSERT_FALSE(session.isNull()) << log_.text().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return rooms_->sessionCount() == 1; }, kWaitMs))
            << rooms_->sessionCount() << " rooms";
        EXPECT_TRUE(previous.isNull() || !rooms_->findSession(previous->info()->id()));
        const int groupId = session->info()->id().groupId();
        QWidget* room = app_->mainWindow()->findChild<QWidget*>(QStringLiteral("RoomWidget"));
        ASSERT_NE(room, nullptr);
        bobLeaves(bob, groupId);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return labelTexts(room)
                    .split(QLatin1Char('|'))
                    .contains(QStringLiteral("bob left the call."));
            },
            kWaitMs))
            << labelTexts(room).toStdString();
        previous = session;
    }
    EXPECT_EQ(rooms_->sessionCount(), 1) << "the last call's notice stays until closed";
}

// The service goes away during a call and comes back: the call's window says the call was lost,
// and once signed in again alice is not sent back into a room the service no longer has (no
// "This room does not exist."). The next call takes the notice's place.
TEST_F(CallRoadsEndToEnd, AServiceOutageEndsTheCallWithItsWord)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    app_->mainWindow()->resize(1200, 900);
    RelayTestClient bob;
    signInBob(bob);
    if (HasFatalFailure())
        return;
    QWidget* callButton = openConversationWithBob();
    ASSERT_NE(callButton, nullptr);
    const auto session = callAcceptedByBob(bob, callButton);
    ASSERT_FALSE(session.isNull()) << log_.text().toStdString();
    const int groupId = session->info()->id().groupId();
    QWidget* room = app_->mainWindow()->findChild<QWidget*>(QStringLiteral("RoomWidget"));
    ASSERT_NE(room, nullptr);
    QSignalSpy loggedIn(state_.get(), &core::SessionState::loggedIn);
    ASSERT_GE(sim().goOffline(1500), 1);
    const QString told = QStringLiteral("The call with bob was lost.");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return labelTexts(room).split(QLatin1Char('|')).contains(told); }, kWaitMs))
        << labelTexts(room).toStdString();
    ASSERT_TRUE(loggedIn.count() > 0 || loggedIn.wait(1500 + kWaitMs)) << "not signed in again";
    QTest::qWait(500);
    EXPECT_FALSE(labelTexts(room).contains(QStringLiteral("This room does not exist.")))
        << labelTexts(room).toStdString();
    EXPECT_TRUE(labelTexts(room).split(QLatin1Char('|')).contains(told)) << labelTexts(room).toStdString();
    int rejoins = 0;
    for (const sim::RecordedRequest& r : sim().recorder().requests())
        rejoins
            += r.name.startsWith(QLatin1String("CliJoin")) && r.summary.contains(QString::number(groupId));
    EXPECT_EQ(rejoins, 0) << "the call's room was joined again";
    EXPECT_EQ(rooms_->sessionCount(), 1) << "the notice stays until closed";
    QWidget* row = activeRoomRow(QStringLiteral("alice and bob"));
    EXPECT_TRUE(!row || !row->isVisible())
        << "the ended call is no active room: " << (row ? labelTexts(row).toStdString() : std::string());
}

// Bob's program ends while alice's call rings there: once the service has him offline the ringing
// ends at once with the word why, not 95 s later, and the call is withdrawn at the service.
TEST_F(CallRoadsEndToEnd, ACallToAClientThatEndsStopsRingingWithAWord)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    RelayTestClient bob;
    signInBob(bob);
    if (HasFatalFailure())
        return;
    QWidget* callButton = openConversationWithBob();
    ASSERT_NE(callButton, nullptr);
    click(callButton);
    QPointer<QWidget> window;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (window = visibleTopLevel(QStringLiteral("OutgoingCallWidget"))) != nullptr; },
        kWaitMs));
    ASSERT_FALSE(bob.until(Svr_InviteToPrivateTransientRoomOut, kWaitMs).empty());
    ASSERT_TRUE(labelTexts(window).contains(QStringLiteral("Calling bob...")))
        << labelTexts(window).toStdString();
    QElapsedTimer sinceKilled;
    sinceKilled.start();
    bob.disconnect();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window && labelTexts(window).contains(QStringLiteral("bob went offline.")); }, kWaitMs))
        << (window ? labelTexts(window).toStdString() : std::string("window gone"));
    EXPECT_LT(sinceKilled.elapsed(), 5000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !calls_->outgoingCall(); }, kWaitMs));
    EXPECT_TRUE(sim().recorder().waitForRequest(Cli_InviteToPrivateTransientRoomCancel, kWaitMs));
    if (window)
        click(window->findChild<QWidget*>(QStringLiteral("CallWidgetButtons_Decline")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window; }, kWaitMs));
}

// The call's window ends the call with its own control: a click, or Tab to it and Return or Space.
// Bob hears that alice left and her call's room closes.
TEST_F(CallRoadsEndToEnd, TheCallsWindowEndsTheCallByMouseAndByKeys)
{
    RelayTestClient bob;
    signInBoth(bob);
    if (HasFatalFailure())
        return;
    enum class How { Click, TabAndReturn, TabAndSpace };
    struct Row
    {
        const char* name;
        How how;
    };
    const Row rows[] = {
        { "a click", How::Click },
        { "Tab to it and Return", How::TabAndReturn },
        { "Tab to it and Space", How::TabAndSpace },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* callButton = openConversationWithBob();
        ASSERT_NE(callButton, nullptr);
        const auto session = callAcceptedByBob(bob, callButton);
        ASSERT_FALSE(session.isNull()) << log_.text().toStdString();
        const int groupId = session->info()->id().groupId();
        QWidget* room = app_->mainWindow()->findChild<QWidget*>(QStringLiteral("RoomWidget"));
        ASSERT_NE(room, nullptr);
        auto* endCall
            = app_->mainWindow()->findChild<diduda::FlatButton*>(QStringLiteral("Room_Top_EndCallButton"));
        ASSERT_NE(endCall, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return endCall->isVisible(); }, kWaitMs));
        EXPECT_EQ(endCall->text(), QStringLiteral("End Call"));
        if (row.how == How::Click && &row == &rows[0])
            EXPECT_FALSE(
                testsupport::saveShot(app_->mainWindow(), QStringLiteral("end_call_control")).isEmpty());

        if (row.how == How::Click) {
            click(endCall);
        } else {
            // A hint card the room put up takes the keys until it is closed, as the user would.
            for (ui::widgets::CoachPopupWidget* card : ui::widgets::CoachPopupWidget::shownCards())
                card->close();
            app_->mainWindow()->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor(
                [this] { return QApplication::activeWindow() == app_->mainWindow(); }, kWaitMs));
            // Tab is what brings it there, not a focus left on it.
            if (QApplication::focusWidget() == endCall)
                endCall->clearFocus();
            // Reached with Tab alone, from wherever the focus is, within a bounded number of steps.
            QStringList trail;
            for (int step = 0; step < 200 && QApplication::focusWidget() != endCall; ++step) {
                QWidget* from
                    = QApplication::focusWidget() ? QApplication::focusWidget() : app_->mainWindow();
                QTest::keyClick(from, Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                trail << (now ? QString::fromLatin1(now->metaObject()->className()) + QLatin1Char(':')
                            + now->objectName()
                              : QStringLiteral("null"));
            }
            ASSERT_EQ(QApplication::focusWidget(), endCall) << trail.join(QLatin1Char(' ')).toStdString();
            std::printf("End Call reached in %d Tabs: %s\n", int(trail.size()),
                qPrintable(trail.join(QLatin1Char(' '))));
            QTest::keyClick(endCall, row.how == How::TabAndReturn ? Qt::Key_Return : Qt::Key_Space);
        }

        const auto left = bob.until(Svr_GroupLostMember, kWaitMs);
        ASSERT_FALSE(left.empty());
        SvrGroupLostMember lost;
        ASSERT_TRUE(lost.ParseFromString(left.back().payload));
        EXPECT_EQ(lost.uid(), world::alice);
        EXPECT_EQ(lost.group_id(), groupId);
        EXPECT_EQ(recordedAboutGroup(QStringLiteral("CliGroupRemove"), groupId), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rooms_->sessionCount() == 0; }, kWaitMs));
        // Bob leaves his side too, as his client would once told.
        bobLeaves(bob, groupId);
        ASSERT_TRUE(roomWidgetGone());
    }
}

// A call answered on either side leaves its line at the bottom of alice's conversation with bob,
// as a missed one does.
TEST_F(CallRoadsEndToEnd, AnAnsweredCallLeavesItsLineInTheConversation)
{
    RelayTestClient bob;
    signInBoth(bob);
    if (HasFatalFailure())
        return;
    enum class Caller { Alice, Bob };
    const std::pair<const char*, Caller> rows[] = { { "alice's call taken by bob", Caller::Alice },
        { "bob's call taken in alice's window", Caller::Bob } };
    for (const auto& [name, caller] : rows) {
        SCOPED_TRACE(name);
        QWidget* callButton = openConversationWithBob();
        ASSERT_NE(callButton, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return conversationLog() != nullptr; }, kWaitMs));
        const QDateTime since = duzi::base::currentDateTimeUtc();
        QSharedPointer<core::rooms::Session> session;
        if (caller == Caller::Alice) {
            session = callAcceptedByBob(bob, callButton);
        } else {
            CliInviteToPrivateTransientRoom invite;
            invite.set_type(Cli_InviteToPrivateTransientRoom);
            invite.set_target_uid(world::alice);
            bob.send(invite);
            QWidget* incoming = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return (incoming = visibleTopLevel(QStringLiteral("IncomingCallWidget"))) != nullptr; },
                kWaitMs));
            click(incoming->findChild<QWidget*>(QStringLiteral("CallWidgetButtons_Accept")));
            session = roomInView(QStringLiteral("bob and alice"));
        }
        ASSERT_FALSE(session.isNull()) << log_.text().toStdString();
        session->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return rooms_->sessionCount() == 0; }, kWaitMs));

        ASSERT_NE(openConversationWithBob(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !callLinesSince(answeredCallText(), since, Qt::MatchStartsWith).isEmpty(); },
            kWaitMs));
        const QVector<QModelIndex> lines = callLinesSince(answeredCallText(), since, Qt::MatchStartsWith);
        EXPECT_EQ(lines.size(), 1);
        ui::chatlog::ChatlogView* view = conversationLog();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(lines.last().row(), view->model()->rowCount() - 1) << "the newest row";
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->visibleIndexes().contains(lines.last()); }, kWaitMs))
            << "the line is on screen";
    }
    EXPECT_FALSE(testsupport::saveShot(app_->mainWindow(), QStringLiteral("answered_call_lines")).isEmpty());
}

// Calls that ring out within seconds here, where the program's ring times are 90 and 95 s.
class MissedCallRoadsEndToEnd : public CallRoadsEndToEnd
{
protected:
    MissedCallRoadsEndToEnd() { timings_ = { 2500, 2500 }; }

    static QString missedCallText()
    {
        return QStringLiteral("A call was started in this conversation, but it wasn't answered.");
    }

    // The missed-call lines of calls made since `since`, newest last.
    QVector<QModelIndex> missedLinesSince(const QDateTime& since) const
    {
        return callLinesSince(missedCallText(), since);
    }
};

// Each call nobody took ends with one missed-call line at the bottom of alice's conversation with
// bob, on screen, and with the missed call on bob's client: declined by bob, declined by alice in
// her incoming window, rung out at alice, rung out at bob.
TEST_F(MissedCallRoadsEndToEnd, ACallNobodyTookLeavesTheMissedLineAtBothEnds)
{
    RelayTestClient bob;
    signInBoth(bob);
    if (HasFatalFailure())
        return;
    QWidget* callButton = openConversationWithBob();
    ASSERT_NE(callButton, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return conversationLog() != nullptr; }, kWaitMs));

    enum class Caller { Alice, Bob };
    enum class End { BobDeclines, AliceDeclines, RingsOut };
    struct Row
    {
        const char* name;
        Caller caller;
        End end;
    };
    const Row rows[] = {
        { "alice's call declined by bob", Caller::Alice, End::BobDeclines },
        { "bob's call declined in alice's window", Caller::Bob, End::AliceDeclines },
        { "bob's call rung out at alice", Caller::Bob, End::RingsOut },
        { "alice's call rung out at bob", Caller::Alice, End::RingsOut },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The service stamps the call when it ends, on this machine's clock.
        const QDateTime since = duzi::base::currentDateTimeUtc();
        QPointer<QWidget> window;
        if (row.caller == Caller::Alice) {
            click(callButton);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return (window = visibleTopLevel(QStringLiteral("OutgoingCallWidget"))) != nullptr; },
                kWaitMs));
            ASSERT_FALSE(bob.until(Svr_InviteToPrivateTransientRoomOut, kWaitMs).empty());
            if (row.end == End::BobDeclines) {
                CliInviteToPrivateTransientRoomReply decline;
                decline.set_type(Cli_InviteToPrivateTransientRoomReply);
                decline.set_inviter_uid(world::alice);
                decline.set_accept(false);
                bob.send(decline);
            }
        } else {
            CliInviteToPrivateTransientRoom invite;
            invite.set_type(Cli_InviteToPrivateTransientRoom);
            invite.set_target_uid(world::alice);
            bob.send(invite);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return (window = visibleTopLevel(QStringLiteral("IncomingCallWidget"))) != nullptr; },
                kWaitMs));
            if (row.end == End::AliceDeclines)
                click(window->findChild<QWidget*>(QStringLiteral("CallWidgetButtons_Decline")));
        }

        // Alice's end: the line, once, as the newest row of the conversation, and on screen.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !missedLinesSince(since).isEmpty(); }, kWaitMs));
        const QVector<QModelIndex> lines = missedLinesSince(since);
        EXPECT_EQ(lines.size(), 1);
        ui::chatlog::ChatlogView* view = conversationLog();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(lines.last().row(), view->model()->rowCount() - 1) << "the newest row";
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->visibleIndexes().contains(lines.last()); }, kWaitMs))
            << "the line is on screen";

        // Bob's end: the service told his client of it (read after alice's end: reading bob's
        // socket blocks the event loop that rings alice's calls out).
        const auto missedByBob = bob.until(Svr_OneToOneCallMissed, kWaitMs);
        ASSERT_FALSE(missedByBob.empty()) << log_.text().toStdString();
        SvrOneToOneCallMissed missed;
        ASSERT_TRUE(missed.ParseFromString(missedByBob.back().payload));
        EXPECT_EQ(missed.sender_uid(), row.caller == Caller::Alice ? world::alice : world::bob);
        EXPECT_EQ(missed.receiver_uid(), row.caller == Caller::Alice ? world::bob : world::alice);

        // The call's window: the incoming one closed itself, the outgoing one offers "Call Again"
        // until alice cancels it.
        if (row.caller == Caller::Alice) {
            ASSERT_TRUE(window);
            click(window->findChild<QWidget*>(QStringLiteral("CallWidgetButtons_Decline")));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window; }, kWaitMs));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !calls_->outgoingCall() && !calls_->incomingCall(); }, kWaitMs));
    }
    EXPECT_FALSE(testsupport::saveShot(app_->mainWindow(), QStringLiteral("missed_call_lines")).isEmpty());
}

// The call roads with the conversations' history read from the service, as in the program.
class AnsweredCallHistoryEndToEnd : public CallRoadsEndToEnd
{
protected:
    bool loadsHistory() const override { return true; }

    // Bob writes to alice and her conversation holds the line.
    void bobWrites(RelayTestClient& bob, const char* text)
    {
        CliInstantMessage message;
        message.set_type(Cli_InstantMessage);
        message.set_target_uid(world::alice);
        message.set_text(text);
        bob.send(message);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowOfText(QString::fromLatin1(text)) >= 0; }, kWaitMs))
            << text;
    }

    // The row of the conversation in view whose text is `text`, or -1.
    int rowOfText(const QString& text) const
    {
        ui::chatlog::ChatlogView* view = conversationLog();
        if (!view)
            return -1;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            if (index.data(ui::chatlog::itemTypeRole).toInt() == ui::chatlog::Text
                && index.data(ui::chatlog::messageTextRole).toString() == text)
                return row;
        }
        return -1;
    }

    // The answered line of a call that lasted `seconds`, as the user reads it.
    static QString answeredLineText(int seconds)
    {
        return QStringLiteral("A call was started in this conversation and answered. It lasted ")
            + QChar(0x2068) + QStringLiteral("0:%1").arg(seconds, 2, 10, QLatin1Char('0')) + QChar(0x2069)
            + QLatin1Char('.');
    }

    // The rows of the conversation in view reading `text`.
    QVector<int> systemRows(const QString& text) const
    {
        QVector<int> rows;
        for (const QModelIndex& index : callLinesSince(text, QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)))
            rows.append(index.row());
        return rows;
    }

    QString rowsText() const
    {
        QStringList rows;
        ui::chatlog::ChatlogView* view = conversationLog();
        for (int row = 0; view && row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            rows << QStringLiteral("%1:%2%3")
                        .arg(index.data(ui::chatlog::itemTypeRole).toInt())
                        .arg(index.data(ui::chatlog::messageTextRole).toString(),
                            index.data(ui::chatlog::systemTextRole).toString());
        }
        return rows.join(QLatin1String(" | "));
    }

    void signInWithHistory()
    {
        QSignalSpy token(gateway_.get(), &brevont::domain::ServerGateway::imChatHistoryTokenReceived);
        signInAsAlice();
        ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return token.count() > 0; }, kWaitMs));
        app_->mainWindow()->resize(1200, 900);
    }
};

// Calls answered on either side and ended by either side: each leaves its line with its length
// when it ends, each is kept by alice's side with who called, and after alice signs out and in
// again her conversation with bob, loaded from the service, shows each line once with its length
// between the lines said before and after it.
TEST_F(AnsweredCallHistoryEndToEnd, AnAnsweredCallComesBackWithItsLengthAtItsPlaceAfterSigningInAgain)
{
    RelayTestClient bob;
    signInWithHistory();
    if (HasFatalFailure())
        return;
    signInBob(bob);
    if (HasFatalFailure())
        return;
    struct Row
    {
        const char* name;
        bool aliceCalls;
        bool aliceEnds;
        const char* before;
        const char* after;
    };
    const Row rows[] = {
        { "alice's call taken by bob, ended by alice", true, true, "before the first call",
            "after the first call" },
        { "bob's call taken by alice, ended by bob", false, false, "before the second call",
            "after the second call" },
    };
    QVector<int> lengths;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* callButton = openConversationWithBob();
        ASSERT_NE(callButton, nullptr);
        ASSERT_NO_FATAL_FAILURE(bobWrites(bob, row.before));
        QSharedPointer<core::rooms::Session> session;
        if (row.aliceCalls) {
            session = callAcceptedByBob(bob, callButton);
        } else {
            CliInviteToPrivateTransientRoom invite;
            invite.set_type(Cli_InviteToPrivateTransientRoom);
            invite.set_target_uid(world::alice);
            bob.send(invite);
            QWidget* incoming = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return (incoming = visibleTopLevel(QStringLiteral("IncomingCallWidget"))) != nullptr; },
                kWaitMs));
            click(incoming->findChild<QWidget*>(QStringLiteral("CallWidgetButtons_Accept")));
            session = roomInView(QStringLiteral("bob and alice"));
        }
        ASSERT_FALSE(session.isNull()) << log_.text().toStdString();
        const int groupId = session->info()->id().groupId();
        ASSERT_TRUE(QTest::qWaitFor([&] { return session->info()->memberCount() == 2; }, kWaitMs));
        // Kept at once, as under way: a program killed during the call still has it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return answeredCalls_->calls(world::alice, world::bob).size() == lengths.size() + 1; },
            kWaitMs));
        EXPECT_TRUE(answeredCalls_->calls(world::alice, world::bob).last().underWay);
        // They talk for a while.
        QTest::qWait(1200);
        if (row.aliceEnds) {
            auto* endCall = app_->mainWindow()->findChild<diduda::FlatButton*>(
                QStringLiteral("Room_Top_EndCallButton"));
            ASSERT_NE(endCall, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return endCall->isVisible(); }, kWaitMs));
            click(endCall);
            ASSERT_FALSE(bob.until(Svr_GroupLostMember, kWaitMs).empty());
            bobLeaves(bob, groupId);
        } else {
            bobLeaves(bob, groupId);
            ASSERT_TRUE(QTest::qWaitFor([&] { return session->info()->memberCount() == 1; }, kWaitMs));
            session->close();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return rooms_->sessionCount() == 0; }, kWaitMs));

        // Kept once, with who called and how long it lasted.
        const QVector<core::im::AnsweredCall> kept = answeredCalls_->calls(world::alice, world::bob);
        ASSERT_EQ(kept.size(), lengths.size() + 1);
        EXPECT_FALSE(kept.last().underWay);
        EXPECT_EQ(kept.last().caller, row.aliceCalls ? world::alice : world::bob);
        EXPECT_GE(kept.last().lengthSeconds(), 1);
        EXPECT_LT(kept.last().lengthSeconds(), 30);
        lengths.append(kept.last().lengthSeconds());

        // The line in the open conversation says so too.
        ASSERT_NE(openConversationWithBob(), nullptr);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !systemRows(answeredLineText(lengths.last())).isEmpty(); }, kWaitMs));
        ASSERT_NO_FATAL_FAILURE(bobWrites(bob, row.after));
    }

    // Alice signs out and in again: the conversation comes from the service and this machine.
    QSignalSpy loggedOut(state_.get(), &core::SessionState::loggedOut);
    controller_->logout();
    ASSERT_TRUE(loggedOut.count() > 0 || loggedOut.wait(kWaitMs));
    ASSERT_NO_FATAL_FAILURE(signInWithHistory());
    ASSERT_NE(openConversationWithBob(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowOfText(QString::fromLatin1(rows[1].after)) >= 0; }, kWaitMs))
        << log_.text().toStdString();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].name);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !systemRows(answeredLineText(lengths.at(i))).isEmpty(); }, kWaitMs));
        const int before = rowOfText(QString::fromLatin1(rows[i].before));
        const int after = rowOfText(QString::fromLatin1(rows[i].after));
        const QVector<int> lines = systemRows(answeredLineText(lengths.at(i)));
        // Two calls of the same length read alike: each is one of them.
        const auto line
            = std::find_if(lines.begin(), lines.end(), [&](int r) { return r > before && r < after; });
        ASSERT_NE(line, lines.end()) << "between the lines said before and after it";
        // Nothing else between them but the log's spacing.
        ui::chatlog::ChatlogView* view = conversationLog();
        ASSERT_NE(view, nullptr);
        for (int r = before + 1; r < after; ++r) {
            if (r != *line)
                EXPECT_EQ(view->model()->index(r, 0).data(ui::chatlog::itemTypeRole).toInt(),
                    ui::chatlog::SpacerBetweenMessageGroups)
                    << rowsText().toStdString();
        }
    }
    int answered = 0;
    ui::chatlog::ChatlogView* view = conversationLog();
    ASSERT_NE(view, nullptr);
    for (int row = 0; row < view->model()->rowCount(); ++row)
        answered += view->model()
                        ->index(row, 0)
                        .data(ui::chatlog::systemTextRole)
                        .toString()
                        .startsWith(QStringLiteral("A call was started in this conversation and answered"))
            ? 1
            : 0;
    EXPECT_EQ(answered, 2) << "each call once";
    EXPECT_FALSE(
        testsupport::saveShot(app_->mainWindow(), QStringLiteral("answered_calls_after_sign_in")).isEmpty());
}

// Alice's program is killed during a call: what it leaves on this machine is what the store held
// then. Signed in again, her conversation with bob has the call's line once, and the call is no
// longer kept as under way.
TEST_F(AnsweredCallHistoryEndToEnd, ACallOfAKilledProgramHasItsLineOnceSignedInAgain)
{
    RelayTestClient bob;
    signInWithHistory();
    if (HasFatalFailure())
        return;
    signInBob(bob);
    if (HasFatalFailure())
        return;
    QWidget* callButton = openConversationWithBob();
    ASSERT_NE(callButton, nullptr);
    const auto session = callAcceptedByBob(bob, callButton);
    ASSERT_FALSE(session.isNull()) << log_.text().toStdString();
    const int groupId = session->info()->id().groupId();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !answeredCalls_->calls(world::alice, world::bob).isEmpty(); }, kWaitMs))
        << "the call is kept from its answer";
    // The file as a kill -9 leaves it.
    QFile file(answeredCalls_->filePath(world::alice));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray leftByTheKill = file.readAll();
    file.close();

    // This process ends the call, signs out and comes back with the file the kill left.
    bobLeaves(bob, groupId);
    session->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rooms_->sessionCount() == 0; }, kWaitMs));
    QSignalSpy loggedOut(state_.get(), &core::SessionState::loggedOut);
    controller_->logout();
    ASSERT_TRUE(loggedOut.count() > 0 || loggedOut.wait(kWaitMs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(leftByTheKill), leftByTheKill.size());
    file.close();
    const QVector<core::im::AnsweredCall> left = answeredCalls_->calls(world::alice, world::bob);
    ASSERT_EQ(left.size(), 1);
    ASSERT_TRUE(left.first().underWay);

    ASSERT_NO_FATAL_FAILURE(signInWithHistory());
    ASSERT_NE(openConversationWithBob(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !callLinesSince(answeredCallText(), left.first().start, Qt::MatchStartsWith).isEmpty();
        },
        kWaitMs))
        << rowsText().toStdString();
    EXPECT_EQ(callLinesSince(answeredCallText(), left.first().start, Qt::MatchStartsWith).size(), 1)
        << rowsText().toStdString();
    const QVector<core::im::AnsweredCall> ended = answeredCalls_->calls(world::alice, world::bob);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_FALSE(ended.first().underWay);
    EXPECT_EQ(ended.first().id, left.first().id);
}

} // namespace
