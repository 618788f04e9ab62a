// The room window manager and its windows on the real rooms core, gateways and engines against the
// simulated service: alice opens the Lounge, reads loungebot, writes, talks by the push-to-talk key,
// queues from the member list, moderates bob from the person menu, is banned and closes the room from
// the banned screen; dave gets into a locked room through its password screen.

#include "RelayPeers.h"
#include "EndToEndFixture.h"

#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IMember.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/rooms/Session.h"
#include "core/rooms/WaitingList.h"
#include "core/session/MyUserInfo.h"
#include "data/media/ZulxmediaGateway.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "testkit/EnginePump.h"
#include "tests/support/WorldIds.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/ChatlogView.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"
#include "ui/rooms/member_list/MemberContentWidget.h"
#include "ui/rooms/member_list/RoomMemberListWidget.h"
#include "ui/rooms/menus/RoomMemberContextMenuController.h"
#include "ui/rooms/microphone/TalkerWidget.h"
#include "ui/rooms/microphone/TalkingNowWidget.h"
#include "ui/rooms/overlays/RoomOverlays.h"
#include "vesk/audio/ZulxaudioWrapper.h"

#include "support/NullSettingsRepository.h"
#include "tests/sim/service/RelayTestClient.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QElapsedTimer>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;

class RoomWindowEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        EndToEndRoomClient::SetUp();
        if (HasFatalFailure())
            return;
        core::rooms::ManagerServices services = e2etest::roomManagerServices(media_, myInfo_.get());
        services.session.adminConsoleFactory
            = std::make_shared<brevont::data::RoomAdminConsoleFactoryImpl>(gateway_);
        rooms_ = std::make_unique<core::rooms::Manager>(
            state_.get(), gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
        hotkey_->setHotkey(Qt::Key_F5);
        ui::rooms::RoomWidgetManagerServices windows;
        windows.rooms = rooms_.get();
        windows.settings = &roomSettings_;
        windows_ = e2etest::shownRoomWindows(windows, hotkey_);
    }

    void enterAs(const QString& nickname, const QString& password)
    {
        signIn(nickname, password);
        ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        windows_.reset();
        rooms_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EndToEndRoomClient::TearDown();
    }

    QSharedPointer<Session> openLounge()
    {
        enterAs(QStringLiteral("alice"), QStringLiteral("secret"));
        rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
        QSharedPointer<Session> s = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
        if (s) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return s->isMemberListCompleted() && s->isConnectedToAudioServer(); }, kWaitMs));
        }
        return s;
    }

    // The requests of `type` the service took so far, with their summaries.
    QStringList recorded(int type)
    {
        QStringList summaries;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.type == type)
                summaries << r.summary;
        }
        return summaries;
    }

    int recordedNamed(const QString& name)
    {
        int n = 0;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            n += r.name == name ? 1 : 0;
        return n;
    }

    // The chat-side request types in the order the service took them, of those in `types`.
    QVector<int> recordedOrder(std::initializer_list<int> types)
    {
        QVector<int> order;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.channel == 0 && std::find(types.begin(), types.end(), r.type) != types.end())
                order << r.type;
        }
        return order;
    }

    static diduda::FlatButton* visibleButton(QWidget* in, const QString& accessibleName)
    {
        for (auto* button : in->findChildren<diduda::FlatButton*>()) {
            if ((button->accessibleName() == accessibleName || button->text() == accessibleName)
                && button->isVisibleTo(in))
                return button;
        }
        return nullptr;
    }

    // Opens the person menu for `userId` from the window's member list and chooses `entry` in it.
    static void chooseFromPersonMenu(ui::rooms::RoomWidgetController* window, int userId, const char* entry)
    {
        auto* menu = window->findChild<ui::rooms::RoomMemberContextMenuController*>();
        ASSERT_TRUE(menu);
        QTimer::singleShot(0, [menu, entry] {
            QAction* action = menu->entry(QString::fromLatin1(entry));
            ASSERT_TRUE(action) << entry;
            action->trigger();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (qobject_cast<QMenu*>(w) && w->isVisible())
                    w->close();
            }
        });
        auto* list = window->roomWidget()->findChild<ui::rooms::member_list::RoomMemberListWidget*>();
        ASSERT_TRUE(list);
        emit list->showRoomMemberContextMenuRequested(userId, QPoint(40, 40));
    }

    static void key(QWidget* target, QEvent::Type type, bool autoRepeat)
    {
        QKeyEvent event(type, Qt::Key_F5, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(target, &event);
    }

    std::unique_ptr<core::rooms::Manager> rooms_;
    testsupport::NullSettingsRepository roomSettings_;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey_
        = std::make_shared<core::rooms::RoomMicHotkey>(nullptr, nullptr);
    std::unique_ptr<ui::rooms::RoomWidgetManager> windows_;
};

TEST_F(RoomWindowEndToEnd, AliceTalksByTheKeyWhoseRepeatsDoNotInterrupt)
{
    const QSharedPointer<Session> lounge = openLounge();
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    auto* window = windows_->controllerForRoom(RoomId::fromTableId(world::loungeTable));
    ASSERT_TRUE(window);
    ui::rooms::RoomWidget* room = window->roomWidget();
    EXPECT_EQ(room->currentLayout(), ui::rooms::RoomWidget::Standard);

    auto* strip = room->findChild<ui::rooms::TalkingNowWidget*>();
    ASSERT_TRUE(strip);
    auto ownRows = [strip] {
        int rows = 0;
        for (ui::rooms::TalkerWidget* row : strip->talkers())
            rows += row->content()->displayName() == QLatin1String("alice") ? 1 : 0;
        return rows;
    };
    const int togglesBefore = recordedNamed(QStringLiteral("AudioToggleMic"));
    key(room, QEvent::KeyPress, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->currentTalkers()->contains(world::alice); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ownRows() == 1; }, kWaitMs)) << "her own talking row";
    EXPECT_EQ(recordedNamed(QStringLiteral("AudioToggleMic")), togglesBefore + 1)
        << "one toggle for the press";
    // A held key on X11: release and press pairs marked as repeats.
    for (int i = 0; i < 5; ++i) {
        key(room, QEvent::KeyRelease, true);
        key(room, QEvent::KeyPress, true);
        QTest::qWait(40); // a repeat may toggle nothing: only a wait shows that
    }
    EXPECT_TRUE(lounge->currentTalkers()->contains(world::alice));
    EXPECT_EQ(ownRows(), 1);
    EXPECT_EQ(recordedNamed(QStringLiteral("AudioToggleMic")), togglesBefore + 1)
        << "the repeats toggled nothing";
    key(room, QEvent::KeyRelease, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lounge->currentTalkers()->contains(world::alice); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ownRows() == 0; }, kWaitMs));
}

// Ctrl as the push-to-talk key, typed into the message box: a quick Ctrl+C never opens the
// microphone; Ctrl held until alice talks and then a letter is a slow shortcut, and her talking
// ends at the letter while Ctrl is still down.
TEST_F(RoomWindowEndToEnd, ALetterAfterAHeldCtrlEndsTheTalkingAtOnce)
{
    hotkey_->setHotkey(Qt::CTRL | Qt::Key_Control);
    const QSharedPointer<Session> lounge = openLounge();
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    auto* window = windows_->controllerForRoom(RoomId::fromTableId(world::loungeTable));
    ASSERT_TRUE(window);
    QWidget* box = window->roomWidget()->findChild<QTextEdit*>(QStringLiteral("RoomEditField"));
    ASSERT_TRUE(box);
    const auto send = [box](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers, key == Qt::Key_C ? QStringLiteral("\x03") : QString());
        QApplication::sendEvent(box, &event);
    };
    const auto talks = [&] { return lounge->currentTalkers()->contains(world::alice); };
    const int togglesBefore = recordedNamed(QStringLiteral("AudioToggleMic"));

    // At typing speed: the letter comes before the hold is over.
    send(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    send(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    send(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier);
    send(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);

    // Held: she talks, the service hears it; the letter ends it before Ctrl goes up.
    send(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    ASSERT_TRUE(QTest::qWaitFor(talks, kWaitMs));
    EXPECT_EQ(recordedNamed(QStringLiteral("AudioToggleMic")), togglesBefore + 1)
        << "only the held Ctrl opened the microphone";
    send(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !talks(); }, kWaitMs)) << "the letter ends the talking";
    EXPECT_EQ(recordedNamed(QStringLiteral("AudioToggleMic")), togglesBefore + 2);
    send(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier);
    send(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    QTest::qWait(400); // longer than the hold: only a wait shows that nothing more happens
    EXPECT_FALSE(talks());
    EXPECT_EQ(recordedNamed(QStringLiteral("AudioToggleMic")), togglesBefore + 2);
}

// 4,000 keys delivered at once into the message box (a paste by a key-typing tool, a stuck key):
// every one lands in order, and the box shows its text as it grows, never left unpainted for
// seconds.
TEST_F(RoomWindowEndToEnd, AFloodOfKeysKeepsTheMessageBoxPainted)
{
    const QSharedPointer<Session> lounge = openLounge();
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    auto* window = windows_->controllerForRoom(RoomId::fromTableId(world::loungeTable));
    ASSERT_TRUE(window);
    auto* box = window->roomWidget()->findChild<QTextEdit*>(QStringLiteral("RoomEditField"));
    ASSERT_TRUE(box);
    box->setFocus();
    constexpr int kKeys = 4000;
    struct PaintWatch : QObject
    {
        QElapsedTimer clock;
        qint64 lastPaint = 0;
        qint64 longestUnpainted = 0;
        int keys = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (!clock.isValid())
                return false;
            if (e->type() == QEvent::Paint) {
                longestUnpainted = std::max(longestUnpainted, clock.elapsed() - lastPaint);
                lastPaint = clock.elapsed();
            } else if (e->type() == QEvent::KeyPress) {
                ++keys;
            }
            return false;
        }
    } watch;
    box->viewport()->installEventFilter(&watch);
    box->installEventFilter(&watch);
    QString expected;
    watch.clock.start();
    for (int i = 0; i < kKeys; ++i) {
        const QString letter(QChar('a' + i % 26));
        expected += letter;
        QCoreApplication::postEvent(
            box, new QKeyEvent(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, letter));
        QCoreApplication::postEvent(
            box, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, letter));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.keys == kKeys; }, 120000));
    const qint64 handled = watch.clock.elapsed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.lastPaint >= handled; }, kWaitMs)) << "painted at the end";
    std::fprintf(stderr, "%d keys handled in %lld ms, longest without a paint %lld ms\n", kKeys,
        static_cast<long long>(handled), static_cast<long long>(watch.longestUnpainted));
    EXPECT_EQ(box->toPlainText(), expected);
    EXPECT_LT(watch.longestUnpainted, 1000) << "of " << handled << " ms";
}

TEST_F(RoomWindowEndToEnd, AliceReadsLoungebotWritesAndQueuesFromTheWindow)
{
    const QSharedPointer<Session> lounge = openLounge();
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    auto* window = windows_->controllerForRoom(RoomId::fromTableId(world::loungeTable));
    ASSERT_TRUE(window);
    ui::rooms::RoomWidget* room = window->roomWidget();
    EXPECT_EQ(room->currentLayout(), ui::rooms::RoomWidget::Standard);

    // loungebot's line shows in the window's chat log.
    auto* log = room->findChild<ui::chatlog::ChatlogView*>();
    ASSERT_TRUE(log);
    ASSERT_TRUE(sim().say(world::loungeGroup, world::loungebot, QStringLiteral("Anyone up for a song?")));
    auto shows = [log](const QString& text) {
        for (int row = 0; row < log->model()->rowCount(); ++row) {
            if (log->model()->index(row, 0).data(ui::chatlog::messageTextRole).toString() == text)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(QStringLiteral("Anyone up for a song?")); }, kWaitMs));

    // Her own line goes out from the edit box as a room message.
    auto* box = room->findChild<ui::rooms::RoomEditMessageWidget*>();
    ASSERT_TRUE(box);
    QWidget* field = box->editField();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("hello lounge"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(sim().recorder().waitForRequest(Cli_GroupMessage, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(QStringLiteral("hello lounge")); }, kWaitMs));

    // The member list's queue buttons ask for the microphone and cancel the request.
    auto* list = room->findChild<ui::rooms::member_list::RoomMemberListWidget*>();
    ASSERT_TRUE(list);
    diduda::FlatButton* join = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (join = visibleButton(list, QStringLiteral("Join Queue to Talk"))) != nullptr; },
        kWaitMs));
    join->click();
    ASSERT_TRUE(sim().recorder().waitForRequest(Cli_GroupVoiceMikeRequest, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->waitingList()->contains(world::alice); }, kWaitMs));
    diduda::FlatButton* leave = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (leave = visibleButton(list, QStringLiteral("Leave Queue"))) != nullptr; }, kWaitMs));
    leave->click();
    ASSERT_TRUE(sim().recorder().waitForRequest(Cli_GroupVoiceCancelMikeRequest, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lounge->waitingList()->contains(world::alice); }, kWaitMs));
}

TEST_F(RoomWindowEndToEnd, AliceRestrictsAndBouncesBobFromThePersonMenu)
{
    const QSharedPointer<Session> lounge = openLounge();
    ASSERT_TRUE(lounge && lounge->adminConsole());
    sim::testing::RelayTestClient bob;
    ASSERT_NO_FATAL_FAILURE(e2etest::bobJoinsTheLounge(bob, sim().relayPort()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lounge->member(world::bob).isNull(); }, kWaitMs))
        << "the two clients see each other: alice sees bob";
    const auto bobsList = bob.until(Svr_GroupMember);
    ASSERT_FALSE(bobsList.empty());
    SvrGroupMember members;
    ASSERT_TRUE(members.ParseFromString(bobsList.back().payload));
    bool bobSeesAlice = false;
    for (const auto& member : members.members())
        bobSeesAlice = bobSeesAlice || member.uid() == world::alice;
    EXPECT_TRUE(bobSeesAlice) << "and bob's list has alice";
    auto* window = windows_->controllerForRoom(RoomId::fromTableId(world::loungeTable));
    ASSERT_TRUE(window);

    chooseFromPersonMenu(window, world::bob, "Restrict");
    ASSERT_TRUE(sim().recorder().waitForRequest(Cli_GroupVoiceRemoveMikeOwner, kWaitMs));
    EXPECT_EQ(recorded(Cli_GroupVoiceRemoveMikeOwner),
        QStringList { QStringLiteral("group %1 target %2").arg(world::loungeGroup).arg(world::bob) });
    EXPECT_TRUE(QTest::qWaitFor([&] { return lounge->member(world::bob)->isRestricted(); }, kWaitMs));

    chooseFromPersonMenu(window, world::bob, "Spamming (text)");
    ASSERT_TRUE(sim().recorder().waitForRequest(Cli_GroupComplain, kWaitMs));
    EXPECT_EQ(recordedOrder({ Cli_GroupBounceUID, Cli_GroupComplain }),
        (QVector<int> { Cli_GroupBounceUID, Cli_GroupComplain }));
    EXPECT_EQ(recorded(Cli_GroupComplain),
        QStringList { QStringLiteral("group %1 target %2 reason \"Spamming (text)\"")
                          .arg(world::loungeGroup)
                          .arg(world::bob) });
    EXPECT_FALSE(bob.until(Svr_GroupBounceUid).empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return lounge->member(world::bob).isNull(); }, kWaitMs));
}

TEST_F(RoomWindowEndToEnd, APresenterNamedJustBeforeLeavingGetsNoMicrophoneAfterTheLeave)
{
    const QSharedPointer<Session> lounge = openLounge();
    ASSERT_TRUE(lounge && lounge->adminConsole());
    ASSERT_TRUE(sim().setFeaturedMode(world::loungeGroup, 1, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->isPresentationMode(); }, kWaitMs));
    auto* window = windows_->controllerForRoom(RoomId::fromTableId(world::loungeTable));
    ASSERT_TRUE(window);

    chooseFromPersonMenu(window, world::loungebot, "Set as Presenter");
    ASSERT_TRUE(sim().recorder().waitForRequest(Cli_AdminFeaturedHostUID, kWaitMs));
    lounge->close();
    ASSERT_TRUE(sim().recorder().waitForRequest(Cli_GroupRemove, kWaitMs));
    QTest::qWait(1000); // no microphone grant may follow: only a wait shows that
    EXPECT_EQ(recordedOrder({ Cli_AdminFeaturedHostUID, Cli_GroupVoiceNewMikeOwner, Cli_GroupRemove }),
        (QVector<int> { Cli_AdminFeaturedHostUID, Cli_GroupRemove }));
}

TEST_F(RoomWindowEndToEnd, DaveGetsIntoAlicesPlaceAfterAWrongPassword)
{
    enterAs(QStringLiteral("dave"), QStringLiteral("dave1234"));
    rooms_->joinRoom(RoomId::fromTableId(world::alicesPlaceTable), 1);
    ui::rooms::RoomWidgetController* window = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (window = windows_->controllerForRoom(RoomId::fromTableId(world::alicesPlaceTable))); },
        kWaitMs));
    ui::rooms::RoomWidget* room = window->roomWidget();
    ui::rooms::PasswordRequiredOverlayWidget* prompt = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            prompt = room->findChild<ui::rooms::PasswordRequiredOverlayWidget*>();
            return room->currentLayout() == ui::rooms::RoomWidget::RoomOverlay && prompt;
        },
        kWaitMs));
    auto enter = [&](const QString& password) {
        auto* edit = prompt->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        edit->clear();
        QTest::keyClicks(edit, password);
        QTest::keyClick(edit, Qt::Key_Return);
    };
    auto errorShown = [&] {
        for (auto* label : prompt->findChildren<diduda::PlainText*>()) {
            if (label->text() == QLatin1String("Incorrect password") && label->isVisibleTo(prompt))
                return true;
        }
        return false;
    };
    EXPECT_FALSE(errorShown());
    enter(QStringLiteral("not-the-lockword"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            prompt = room->findChild<ui::rooms::PasswordRequiredOverlayWidget*>();
            return prompt && errorShown();
        },
        kWaitMs));
    enter(QStringLiteral("letmein"));
    const QSharedPointer<Session> place = rooms_->findSession(RoomId::fromTableId(world::alicesPlaceTable));
    ASSERT_TRUE(place);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return place->isFullyJoined() && room->currentLayout() == ui::rooms::RoomWidget::Standard; },
        kWaitMs));
    EXPECT_EQ(recorded(Cli_GroupJoinByTableID).size(), 3) << "asked, refused, let in";
}

TEST_F(RoomWindowEndToEnd, ARefusedJoinShowsTheServicesTextAndClosesFromThere)
{
    enterAs(QStringLiteral("alice"), QStringLiteral("secret"));
    EXPECT_TRUE(sim()
                    .control(QStringLiteral("fail-join"), QStringLiteral("5001 <b>Too busy</b> right now"))
                    .startsWith(QLatin1String("the next join")));
    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    ui::rooms::RoomWidgetController* window = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (window = windows_->controllerForRoom(RoomId::fromTableId(world::loungeTable))); },
        kWaitMs));
    ui::rooms::RoomWidget* room = window->roomWidget();
    ui::rooms::JoinRoomFailedMessageOverlayWidget* failed = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            failed = room->findChild<ui::rooms::JoinRoomFailedMessageOverlayWidget*>();
            return failed && room->currentLayout() == ui::rooms::RoomWidget::RoomOverlay;
        },
        kWaitMs));
    bool shownAsTyped = false;
    for (auto* text : failed->findChildren<diduda::PlainText*>())
        shownAsTyped = shownAsTyped || text->text() == QLatin1String("<b>Too busy</b> right now");
    EXPECT_TRUE(shownAsTyped) << "the service's text, tags and all";
    diduda::FlatButton* close = visibleButton(failed, QStringLiteral("Close Room"));
    ASSERT_TRUE(close);
    close->click();
    EXPECT_EQ(rooms_->sessionCount(), 0);
    EXPECT_EQ(windows_->controllerForRoom(RoomId::fromTableId(world::loungeTable)), nullptr);
}

TEST_F(RoomWindowEndToEnd, BannedAliceClosesTheRoomFromTheBannedScreen)
{
    const QSharedPointer<Session> lounge = openLounge();
    ASSERT_TRUE(lounge && lounge->isFullyJoined());
    QPointer<ui::rooms::RoomWidgetController> window
        = windows_->controllerForRoom(RoomId::fromTableId(world::loungeTable));
    ASSERT_TRUE(window);
    QPointer<ui::rooms::RoomWidget> room = window->roomWidget();

    ASSERT_TRUE(sim().removeFromRoom(
        world::loungeGroup, world::alice, QStringLiteral("ban"), QStringLiteral("carol")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return room->currentLayout() == ui::rooms::RoomWidget::RoomOverlay; }, kWaitMs));
    diduda::FlatButton* close = nullptr;
    for (auto* button : room->findChildren<diduda::FlatButton*>()) {
        if (button->text() == QLatin1String("Close Room") && button->isVisible())
            close = button;
    }
    ASSERT_TRUE(close);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(sim().recorder().waitForRequest(Cli_GroupRemove, kWaitMs))
        << "the room is left on the service";
    EXPECT_EQ(rooms_->sessionCount(), 0);
    EXPECT_EQ(windows_->controllerForRoom(RoomId::fromTableId(world::loungeTable)), nullptr);
    EXPECT_EQ(windows_->stackedWidget()->count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(room.isNull());
}

} // namespace
