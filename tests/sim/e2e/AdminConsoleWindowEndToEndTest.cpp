// The public admin console window against the simulated service: alice joins the Lounge as an admin,
// opens the console from the room window, makes dave an admin by typing his nickname, bans the room's
// bot from the recent visitors (the service's ban maximum shows as the counter) and unbans him.
// The system menu and the room menu reach the same console.

#include "EndToEndFixture.h"

#include "ClientRequests.pb.h"

#include "core/helpers/UserInfoQuery.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "data/media/ZulxmediaGateway.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "diduda/CheckBox.h"
#include "diduda/LineEdit.h"
#include "diduda/List.h"
#include "domain/rooms/RoomAdminConsole.h"
#include "testkit/EnginePump.h"
#include "tests/support/WorldIds.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "ui/rooms/admin/AdminConsoleWidget.h"
#include "ui/rooms/admin/BansBouncesWidgetController.h"
#include "ui/rooms/admin/BansBouncesWidgets.h"
#include "ui/rooms/admin/HeaderWidget.h"
#include "ui/menu_events/Listener.h"
#include "ui/menu_events/MenuEvent.h"
#include "ui/rooms/menus/RoomWidgetContextMenu.h"
#include "diduda/menu/Menu.h"

#include "support/NullSettingsRepository.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

using brevont::domain::RoomId;

// Upper bound in milliseconds for one wait in these window tests. Polling stops as soon as the
// condition is met.
constexpr int kConsoleWindowWaitMs = 15000;

// Builds the same client as a user would have, with real room windows over a room manager, so that
// the tests can work through widgets and then check the session or the requests the service
// recorded.
class AdminConsoleWindowEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        EndToEndRoomClient::SetUp();
        // A fatal failure in the base SetUp does not stop this function by itself, and the lines
        // below need the members it creates.
        if (HasFatalFailure())
            return;
        core::rooms::ManagerServices services = e2etest::roomManagerServices(media_, myInfo_.get());
        query_ = std::make_shared<core::helpers::UserInfoQuery>(nullptr, gateway_);
        // Has to be set before the manager is built from these services; the tests wait for a
        // session that has a console.
        services.session.adminConsoleFactory
            = std::make_shared<brevont::data::RoomAdminConsoleFactoryImpl>(gateway_, query_);
        rooms_ = std::make_unique<core::rooms::Manager>(
            state_.get(), gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
        // The windows get raw pointers to the manager and the settings, which is why TearDown
        // drops windows_ before rooms_.
        ui::rooms::RoomWidgetManagerServices windows;
        windows.rooms = rooms_.get();
        windows.settings = &roomSettings_;
        windows_ = e2etest::shownRoomWindows(windows, hotkey_);
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        windows_.reset();
        rooms_.reset();
        // Runs the pending deleteLater deletions now, as no event loop is active to do it, and
        // before the base class takes the client down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EndToEndRoomClient::TearDown();
    }

    // Finds the console among the application's top-level widgets, since the tests hold no pointer
    // to it until it opens. A console that is closed but not yet deleted is skipped as invisible,
    // and null means that none is showing.
    static ui::rooms::AdminConsoleWidget* shownConsole()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* console = qobject_cast<ui::rooms::AdminConsoleWidget*>(w); console && console->isVisible())
                return console;
        return nullptr;
    }

    // Keeps the list's order, so an index in the result is also the row number in the list; the
    // ban and unban steps rely on this. The cast is unchecked, so pass only lists whose rows are
    // all BansUserRow.
    static QStringList rowNames(diduda::List* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << static_cast<ui::rooms::ac::BansUserRow*>(list->item(i))->user().nickname;
        return out;
    }

    // Text for failure messages: the latest requests the service recorded, oldest first.
    QString requestNames()
    {
        QStringList names;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            names << r.name + QLatin1Char(' ') + r.summary;
        // Keeps the last 12 entries. With 30 requests the text starts at index 18; with 5 the
        // difference is negative, max() makes it 0 and all are kept.
        return names.mid(std::max(0, names.size() - 12)).join(QStringLiteral(" | "));
    }

    std::shared_ptr<core::helpers::UserInfoQuery> query_;
    testsupport::NullSettingsRepository roomSettings_;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey_ = std::make_shared<core::rooms::RoomMicHotkey>(nullptr, nullptr);
    std::unique_ptr<core::rooms::Manager> rooms_;
    std::unique_ptr<ui::rooms::RoomWidgetManager> windows_;
};

TEST_F(AdminConsoleWindowEndToEnd, MakeAdminThenBanAndUnbanFromTheWindow)
{
    signIn(QStringLiteral("alice"), QStringLiteral("secret"));
    // The room is joined only after alice's own user information has loaded.
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kConsoleWindowWaitMs));
    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    QSharedPointer<core::rooms::Session> lounge;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            lounge = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
            // The ban maximum comes with the service's admin information, so waiting for 2 shows
            // that the information has arrived and not merely that a console object exists.
            return lounge && lounge->isFullyJoined() && lounge->adminConsole()
                && lounge->adminConsole()->maxBanCount() == 2;
        },
        kConsoleWindowWaitMs))
        << "the admin join and the service's admin information";
    auto console = lounge->adminConsole();
    ui::rooms::RoomWidgetController* room = nullptr;
    // The controller is assigned inside the condition, so a successful wait leaves room pointing
    // at the window's controller.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (room = windows_->controllerForRoom(lounge->id())) != nullptr; }, kConsoleWindowWaitMs));
    room->showAdminConsole();
    // QPointer turns null when the window is destroyed, which the end of the test uses to check
    // that closing really deletes it.
    QPointer<ui::rooms::AdminConsoleWidget> window;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (window = shownConsole()) != nullptr; }, kConsoleWindowWaitMs));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Admin Console: Lounge"));

    // Admins: type the nickname and press Return.
    window->header()->selectAdminsTab();
    // The widgets are looked up by object name and type. A change to either gives null, which the
    // assertion below catches before the pointers are used.
    auto* edit = window->findChild<diduda::LineEdit*>(QStringLiteral("AdminsTab_Nickname"));
    auto* adminRows = window->findChild<diduda::List*>(QStringLiteral("AdminsTab_List"));
    ASSERT_TRUE(edit && adminRows);
    // The count is taken before typing, so the test checks for exactly one more row and does not
    // depend on how many admins the room starts with.
    const int adminsBefore = adminRows->count();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("dave"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return adminRows->count() == adminsBefore + 1; }, kConsoleWindowWaitMs))
        << "the service's answer and its fresh admin information; edit \"" << edit->text().toStdString()
        << "\" enabled " << edit->isEnabled() << "; requests: " << requestNames().toStdString();
    // After a success the field has to be ready for the next nickname: enabled and empty.
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(edit->text().isEmpty());

    // Bans & Bounces: the world's banned user, the bot among the recent visitors.
    window->header()->selectBansTab();
    auto* bans = window->bansController();
    // The counter reads bans in use over the maximum: mallory is the one ban, out of the two
    // allowed.
    EXPECT_EQ(bans->rightWidget()->counterText(), QStringLiteral("1/2"));
    EXPECT_EQ(rowNames(bans->rightWidget()->list()), QStringList { QStringLiteral("mallory") });
    EXPECT_TRUE(rowNames(bans->bouncedTab()->list()).contains(QStringLiteral("grace")));
    // The recent visitors may be filled later than the bans, so this list is polled where the two
    // before it are read at once.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return rowNames(bans->recentsTab()->list()).contains(QStringLiteral("loungebot")); }, kConsoleWindowWaitMs));
    const int botRow = rowNames(bans->recentsTab()->list()).indexOf(QStringLiteral("loungebot"));
    // Emits the row's own signal instead of clicking, so the step does not depend on where the
    // button is drawn or whether it is hovered.
    emit static_cast<ui::rooms::ac::BansUserRow*>(bans->recentsTab()->list()->item(botRow))->banClicked();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bans->rightWidget()->counterText() == QStringLiteral("2/2"); }, kConsoleWindowWaitMs));
    // A banned user moves from one list to the other and must not stay among the recent visitors.
    EXPECT_FALSE(rowNames(bans->recentsTab()->list()).contains(QStringLiteral("loungebot")));

    const int bannedRow = rowNames(bans->rightWidget()->list()).indexOf(QStringLiteral("loungebot"));
    // indexOf gives -1 for a missing name, so the test stops here before using it as a row number.
    ASSERT_GE(bannedRow, 0);
    emit static_cast<ui::rooms::ac::BansUserRow*>(bans->rightWidget()->list()->item(bannedRow))->removeClicked();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bans->rightWidget()->counterText() == QStringLiteral("1/2"); }, kConsoleWindowWaitMs));
    // Lifting the ban puts the bot back among the recent visitors, and the counter returns from
    // 2/2 to 1/2.
    EXPECT_TRUE(rowNames(bans->recentsTab()->list()).contains(QStringLiteral("loungebot")));

    window->close();
    // Hiding the window would not be enough: the pointer clears only once the object is destroyed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kConsoleWindowWaitMs));
    // Covers the whole scenario, from sign-in to closing the window, not just the last step.
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// The Room Mode page's switch: on puts the Lounge in presentation mode; off leaves it, clearing the
// presenter with the host id 0, which the service takes without a word.
TEST_F(AdminConsoleWindowEndToEnd, PresentationModeOnAndOffFromTheRoomModePage)
{
    signIn(QStringLiteral("alice"), QStringLiteral("secret"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kConsoleWindowWaitMs));
    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    QSharedPointer<core::rooms::Session> lounge;
    ui::rooms::RoomWidgetController* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The conditions run from left to right, so the window's controller is looked up only
            // once the session is joined and has its console.
            lounge = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
            return lounge && lounge->isFullyJoined() && lounge->adminConsole()
                && (room = windows_->controllerForRoom(lounge->id())) != nullptr;
        },
        kConsoleWindowWaitMs));
    // The clicks below toggle the box, so the mode has to be off at the start for the first click
    // to mean "on".
    ASSERT_FALSE(lounge->isPresentationMode());
    room->showAdminConsole();
    QPointer<ui::rooms::AdminConsoleWidget> window;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (window = shownConsole()) != nullptr; }, kConsoleWindowWaitMs));
    window->header()->selectRoomModeTab();
    auto* presentation = window->findChild<diduda::CheckBox*>(QStringLiteral("RoomModeTab_Presentation"));
    ASSERT_NE(presentation, nullptr);
    // A mouse click needs the page to be showing, and switching tabs may take a moment.
    ASSERT_TRUE(QTest::qWaitFor([&] { return presentation->isVisible(); }, kConsoleWindowWaitMs));

    QTest::mouseClick(presentation, Qt::LeftButton, {}, presentation->rect().center());
    // Waits on the session's state, not the box, because the box could change on the click alone.
    // The box is then checked against it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->isPresentationMode(); }, kConsoleWindowWaitMs))
        << requestNames().toStdString();
    EXPECT_TRUE(presentation->isChecked());

    // Counted just before switching off, so requests of this type sent earlier do not satisfy the
    // wait below.
    const int newcomersBefore = sim().recorder().requestCount(Cli_GroupNewMemberGetsMike);
    QTest::mouseClick(presentation, Qt::LeftButton, {}, presentation->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lounge->isPresentationMode(); }, kConsoleWindowWaitMs))
        << requestNames().toStdString();
    EXPECT_FALSE(presentation->isChecked());
    // The last of the four requests of leaving the mode.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return sim().recorder().requestCount(Cli_GroupNewMemberGetsMike) > newcomersBefore; },
        kConsoleWindowWaitMs))
        << requestNames().toStdString();
    QStringList hosts;
    // Looks through the requests of the whole test. Exactly one host request is expected, the one
    // with target 0, so switching the mode on must not have sent one.
    for (const sim::RecordedRequest& r : sim().recorder().requests())
        if (r.type == Cli_AdminFeaturedHostUID)
            hosts << r.summary;
    EXPECT_EQ(hosts, QStringList { QStringLiteral("group %1 target 0").arg(world::loungeGroup) });
    // A presenter owes the microphone within the service's window: nobody was named, so nothing comes.
    EXPECT_FALSE(QTest::qWaitFor([&] { return !sim().recorder().violations().isEmpty(); }, 2500))
        << sim().recorder().violationsText().toStdString();
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kConsoleWindowWaitMs));
}

// The system menu's "Show Admin Console" opens the selected room's console and leaves the command
// to the other listeners (with no room selected it opens nothing); the room menu's row opens it too.
TEST_F(AdminConsoleWindowEndToEnd, TheSystemMenuCommandOpensTheSelectedRoomsConsole)
{
    signIn(QStringLiteral("alice"), QStringLiteral("secret"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kConsoleWindowWaitMs));
    ui::menu_events::MenuEvent early(ui::menu_events::ShowAdminConsole);
    ui::menu_events::deliver(early, true);
    // Lets queued events run, so a console opened with a short delay would be noticed by the check
    // that follows.
    QCoreApplication::processEvents();
    EXPECT_EQ(shownConsole(), nullptr);

    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    const RoomId lounge = RoomId::fromTableId(world::loungeTable);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The session is held only during the poll. The command acts on the selected room, so
            // selection and window are part of the condition along with the join.
            auto session = rooms_->findSession(lounge);
            return session && session->isFullyJoined() && session->adminConsole()
                && rooms_->selectedRoomId() == lounge && windows_->controllerForRoom(lounge);
        },
        kConsoleWindowWaitMs))
        << "the admin join, selected, with its window";

    ui::menu_events::MenuEvent command(ui::menu_events::ShowAdminConsole);
    ui::menu_events::deliver(command, true);
    EXPECT_FALSE(command.isAccepted());
    QPointer<ui::rooms::AdminConsoleWidget> window;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (window = shownConsole()) != nullptr; }, kConsoleWindowWaitMs));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Admin Console: Lounge"));
    window->close();
    // The first window has to be gone before the menu is tried, so that the console found later is
    // a new one opened by the menu row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kConsoleWindowWaitMs));

    // The room menu's row opens it again.
    auto* roomMenu = windows_->controllerForRoom(lounge)->findChild<ui::rooms::RoomWidgetContextMenu*>();
    ASSERT_NE(roomMenu, nullptr);
    bool chosen = false;
    // Queued before the menu is shown and run by the event loop while it is open. The check of
    // chosen comes straight after showBelow, so the timer has to fire within that call.
    QTimer::singleShot(0, [&] {
        diduda::menu::Menu* menu = roomMenu->openMenu();
        // With no open menu the lambda returns and chosen stays false, so the test fails at the
        // assertion and not on a null pointer.
        if (!menu)
            return;
        // Triggering the action can lead to the popup being deleted, so it is held by a QPointer
        // and tested again before it is closed.
        QPointer<QMenu> popup = menu->menu();
        for (QAction* action : popup->actions()) {
            // Both the text and the enabled state have to match; a greyed-out row leaves chosen
            // false.
            if (action->text() == QStringLiteral("Show Admin Console") && action->isEnabled()) {
                chosen = true;
                action->trigger();
                break;
            }
        }
        if (popup)
            popup->close();
    });
    QWidget anchor;
    anchor.show();
    ui::rooms::RoomWidgetContextMenu::MenuState state;
    // The menu is given its state by the caller, so the admin flag is set here by hand.
    state.isAdmin = true;
    roomMenu->showBelow(state, QPoint(600, 100), &anchor);
    ASSERT_TRUE(chosen);
    // The pointer was null after the first window closed, so success here means that the menu row
    // opened a console of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (window = shownConsole()) != nullptr; }, kConsoleWindowWaitMs));
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kConsoleWindowWaitMs));
}

} // namespace
