// The composition root: what it builds and where the widgets go, how the intents of the panels,
// the core services, the application events and the menu commands reach the view states and the
// interactor.

#include "MainShellFixture.h"

#include "core/events/CopyQuickJoinRoomCodeEvent.h"
#include "core/events/MainWindowEvents.h"
#include "core/im/Manager.h"
#include "core/rooms/Session.h"
#include "diduda/FlatButton.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidget.h"
#include "ui/main/MainWidgetController.h"
#include "ui/menu_events/Listener.h"
#include "ui/menu_events/MenuEvent.h"
#include "ui/pages/HomeWidget.h"
#include "ui/pages/LeaderboardWidget.h"
#include "ui/pages/RewardsWidget.h"
#include "ui/rooms/browser/RoomBrowserWidget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The position in this array is the category number that settingsCategory() returns, so 0 is
// general, 1 privacy and 6 appearance. Tests compare against those numbers and loop over exactly
// seven entries, so a category that is added or moved changes this list, the loops and the
// expected numbers together.
const char* const kSettingsCategoryButtons[] = { "Settings_General_Category", "Settings_Privacy_Category",
    "Settings_Messaging_Category", "Settings_ChatRoom_Category", "Settings_VideoAudio_Category",
    "Settings_SoundNotification_Category", "Settings_Appearance_Category" };

using brevont::domain::RoomId;

// Each test drives a real controller from one side (a service signal, a bus event, a menu command
// or a click) and reads the result on the other: the view state, the current page, the recorded
// state changes and the fake services' logs.
class MainWidgetControllerTest : public ::testing::Test
{
protected:
    // The spy is attached after the controller exists, so whatever the view states did during
    // construction is not in `changes`; the list starts with what the test itself causes.
    void SetUp() override
    {
        controller = std::make_unique<ui::MainWidgetController>();
        states = controller->mainViewStateController();
        changes = std::make_unique<QSignalSpy>(states.get(), &ui::MainViewStateController::stateChanged);
    }
    // The controller goes first, while the services and the spy are still there. `states` shares
    // ownership of the view states, so the object the spy watches outlives this reset.
    void TearDown() override { controller.reset(); }

    // Looked up afresh on each call through the main widget, so it may only be used while that
    // widget exists. A test that deletes the main widget checks `states` instead.
    QStackedWidget* pageStack() const
    {
        return controller->mainWidget()->findChild<QStackedWidget*>(QStringLiteral("MainWidget_Pages"));
    }
    // The stack index stands for a page: 0 conversations, 1 rooms, 2 room browser, 3 home, 4
    // leaderboard, 5 rewards. PlacesThePagesOfTheControllersInTheirOrder pins this order, and the
    // bare numbers in the other tests depend on it.
    int currentPageIndex() const { return pageStack()->currentIndex(); }
    QAbstractButton* button(const char* name) const
    {
        return controller->mainWidget()->findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
    // Takes a newly allocated event, and callers do not touch it after the call. Settling
    // afterwards lets the expectation that follows look at the finished result rather than at a
    // view still being opened.
    void send(QEvent* event)
    {
        core::events::Bus::send(event);
        fixture.settle();
    }
    // Calls the handler directly instead of going through the listener list. The event lives on
    // the stack, so its accepted flag can still be read after the handler returns; it has to be
    // unaccepted for every command, whether or not the command opened a view.
    void menu(int command)
    {
        ui::menu_events::MenuEvent event(command);
        controller->onMenuEvent(&event);
        EXPECT_FALSE(event.isAccepted()) << "command " << command;
        fixture.settle();
    }
    // The last state change as "state animated".
    std::pair<ui::helpers::MainViewState, bool> lastChange() const
    {
        // Needs at least one recorded change, because last() on an empty list is invalid. Tests
        // that expect no change clear the spy and check count() instead.
        const auto args = changes->last();
        return { args.at(0).value<ui::helpers::MainViewState>(), args.at(1).toBool() };
    }
    diduda::FlatButton* settingsButton(const char* name) const
    {
        return controller->mainWidget()->findChild<diduda::FlatButton*>(QString::fromLatin1(name));
    }
    // Returns the first checked button, or -1 if none is checked. The buttons are used without a
    // null check, so the settings pages must have been built before this is called.
    int settingsCategory() const
    {
        for (int i = 0; i < 7; ++i) {
            if (settingsButton(kSettingsCategoryButtons[i])->isChecked())
                return i;
        }
        return -1;
    }

    // Declared before the controller, so it is constructed earlier and destroyed later: the
    // services are there for the controller's whole life.
    mainshelltest::MainShellServices fixture;
    std::unique_ptr<ui::MainWidgetController> controller;
    std::shared_ptr<ui::MainViewStateController> states;
    std::unique_ptr<QSignalSpy> changes;
};

TEST_F(MainWidgetControllerTest, ListensToTheMenuAndTheBusForItsLifetime)
{
    EXPECT_EQ(ui::menu_events::listeners().count(controller.get()), 1);
    // Reaching the settings view from a bus event shows that the controller subscribed to the bus
    // by itself; nothing in the fixture connects the two.
    send(new core::events::OpenSettings(0));
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::Settings);
    // "Video & Audio" reads as written: no category takes a shortcut from its "&".
    const char* const texts[] = { "General", "Privacy", "Messaging", "Chat Room", "Video & Audio",
        "Sound & Notifications", "Appearance" };
    for (int i = 0; i < 7; ++i) {
        diduda::FlatButton* category = settingsButton(kSettingsCategoryButtons[i]);
        ASSERT_TRUE(category);
        EXPECT_EQ(category->text(), QLatin1String(texts[i]));
    }

    // QPointer turns null when the widget is destroyed, which makes the widget's end observable
    // without reading freed memory.
    QPointer<QWidget> widget = controller->mainWidget();
    // Compared by address only: after the reset the pointer dangles, so it is never read.
    ui::menu_events::IListener* const listener = controller.get();
    controller.reset();
    EXPECT_TRUE(widget.isNull()) << "the main widget goes with the controller";
    EXPECT_EQ(ui::menu_events::listeners().count(listener), 0) << "the controller leaves the menu's list";
    EXPECT_TRUE(ui::menu_events::listeners().isEmpty()) << "and so do the listeners it made";
    // Nobody is left to act on it.
    core::events::Bus::send(new core::events::OpenSettings(0));
}

TEST_F(MainWidgetControllerTest, PlacesThePagesOfTheControllersInTheirOrder)
{
    QStackedWidget* pages = pageStack();
    // A hard stop, because widget(i) returns null for an index past the end and the lines below
    // dereference the pages.
    ASSERT_EQ(pages->count(), 6);
    EXPECT_EQ(pages->widget(0)->objectName(), "ImWidgetManager_Area");
    EXPECT_EQ(pages->widget(1)->objectName(), "ROOM_STACKED_WIDGET");
    auto holds = [](QWidget* page, auto* typed) { return typed || page == nullptr; };
    // The page in the stack may be the feature widget itself or a container around it, so a
    // successful cast and a child found inside both count as the right page.
    EXPECT_TRUE(holds(pages->widget(2), qobject_cast<ui::widgets::RoomBrowserWidget*>(pages->widget(2)))
        || pages->widget(2)->findChild<ui::widgets::RoomBrowserWidget*>());
    EXPECT_TRUE(
        qobject_cast<ui::HomeWidget*>(pages->widget(3)) || pages->widget(3)->findChild<ui::HomeWidget*>());
    EXPECT_TRUE(qobject_cast<ui::widgets::LeaderboardWidget*>(pages->widget(4))
        || pages->widget(4)->findChild<ui::widgets::LeaderboardWidget*>());
    EXPECT_TRUE(qobject_cast<ui::widgets::RewardsWidget*>(pages->widget(5))
        || pages->widget(5)->findChild<ui::widgets::RewardsWidget*>());
    auto* main = static_cast<ui::MainWidget*>(controller->mainWidget());
    EXPECT_EQ(main->currentOuterPage(), main->contentContainer());
    ASSERT_NE(settingsButton("Settings_CategoryBackButton"), nullptr)
        << "the settings pages are the outer second page";
    // The search starts at the content container and not at the main widget, so a contact list
    // placed among the settings pages would not satisfy it.
    EXPECT_NE(main->contentContainer()->findChild<QWidget*>(QStringLiteral("ContactList")), nullptr)
        << "the contact list sits in the left panel";
}

TEST_F(MainWidgetControllerTest, AMainWidgetDeletedElsewhereIsForgotten)
{
    // Stands for a parent or window that destroys the widget before the controller goes. The
    // controller must then report null instead of a stale pointer, and its own destruction in
    // TearDown() must not delete the widget a second time.
    delete controller->mainWidget();
    EXPECT_EQ(controller->mainWidget(), nullptr);
    // Still routed, without a page to switch.
    send(new core::events::OpenSettings(1));
    // Only the view state is checked: the page helpers would search through the main widget, which
    // is null by now.
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::Settings);
}

TEST_F(MainWidgetControllerTest, LeftPanelButtonsSwitchTheMainView)
{
    struct Click
    {
        const char* button;
        ui::helpers::MainViewState state;
        int page;
        // The expected reports joined with commas; an empty text means that nothing may be
        // reported. The number depends on the route: home opened from this panel gives "home 23",
        // while the ShowHome event gives "home 7".
        const char* analytics;
    };
    const Click clicks[] = {
        { "ContactList_HomeButton", ui::helpers::MainViewState::Home, 3, "home 23" },
        { "ContactList_LeaderboardButton", ui::helpers::MainViewState::Leaderboard, 4, "" },
        { "ContactList_RewardsButton", ui::helpers::MainViewState::Rewards, 5, "rewards 23" },
        { "ContactList_RoomsButton", ui::helpers::MainViewState::RoomBrowser, 2, "" },
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.button);
        // Clearing per row keeps an earlier click's report out of the comparison, so the rows with
        // an empty text really prove silence.
        fixture.analytics->events.clear();
        auto* b = controller->mainWidget()->findChild<QWidget*>(QString::fromLatin1(c.button));
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        fixture.settle();
        EXPECT_EQ(states->currentState(), c.state);
        EXPECT_EQ(currentPageIndex(), c.page);
        // A click in the panel asks for an animated change, unlike the start page after signing
        // in, which is expected with false.
        EXPECT_EQ(lastChange(), std::make_pair(c.state, true));
        EXPECT_EQ(fixture.analytics->events.join(','), QString::fromLatin1(c.analytics));
    }
}

TEST_F(MainWidgetControllerTest, SignInOpensTheStartingPage)
{
    struct Start
    {
        int page;
        ui::helpers::MainViewState state;
        int pageIndex;
    };
    // Only the stored value 3 leads to the home page. 0, 1 and 2 open the room browser, and so
    // does 9, which stands for a value outside the known range.
    for (const Start& s : { Start { 0, ui::helpers::MainViewState::RoomBrowser, 2 },
             Start { 1, ui::helpers::MainViewState::RoomBrowser, 2 },
             Start { 2, ui::helpers::MainViewState::RoomBrowser, 2 },
             Start { 3, ui::helpers::MainViewState::Home, 3 },
             Start { 9, ui::helpers::MainViewState::RoomBrowser, 2 } }) {
        SCOPED_TRACE(s.page);
        states->reset();
        // The leaderboard is not the expected result of any row, so ending on the right view
        // proves that signing in moved it there.
        states->openLeaderboard(false);
        fixture.services.settings->starting = s.page;
        fixture.analytics->events.clear();
        // The argument tells a reconnect from a fresh sign-in: false opens the starting page, true
        // (after the loop) must leave the view as it is.
        emit fixture.services.state.loggedIn(false);
        fixture.settle();
        EXPECT_EQ(states->currentState(), s.state);
        EXPECT_EQ(currentPageIndex(), s.pageIndex);
        EXPECT_EQ(lastChange(), std::make_pair(s.state, false)) << "without animation";
        EXPECT_TRUE(fixture.analytics->events.isEmpty()) << "home from the start reports nothing";
    }
    changes->clear();
    emit fixture.services.state.loggedIn(true);
    EXPECT_EQ(changes->count(), 0) << "a reconnect keeps the view";
}

TEST_F(MainWidgetControllerTest, SignOutForgetsTheViewsAndResetsTheSettings)
{
    // Privacy is chosen first so that the reset shows: the category has to go from 1 back to 0.
    // Without this step general would be selected anyway and the last check would prove nothing.
    send(new core::events::OpenSettings(1));
    ASSERT_EQ(settingsCategory(), 1);
    emit fixture.services.state.loggedOut();
    EXPECT_EQ(states->historyTypes().size(), 0);
    EXPECT_EQ(settingsCategory(), 0);
}

TEST_F(MainWidgetControllerTest, WindowModeEntersAndLeavesTheMultiWindowView)
{
    // Gives the history an entry, so that finding it empty after entering the mode means it was
    // dropped and not that it had never been filled.
    states->openHome(false);
    fixture.services.settings->setMultiWindowMode(true);
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::MultiWindow);
    EXPECT_TRUE(states->historyTypes().isEmpty()) << "entering starts a new history";
    changes->clear();
    fixture.services.specifyUser();
    EXPECT_EQ(changes->count(), 0) << "already in the column: nothing starts again";
    auto* home = controller->mainWidget()->findChild<QWidget*>(QStringLiteral("ContactList_HomeButton"));
    QTest::mouseClick(home, Qt::LeftButton, {}, home->rect().center());
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::MultiWindow)
        << "no view opens in the column";

    // Leaving the mode lands on the room browser, with animation, and not on the home page that
    // was shown before entering.
    fixture.services.settings->setMultiWindowMode(false);
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::RoomBrowser);
    EXPECT_EQ(lastChange(), std::make_pair(ui::helpers::MainViewState::RoomBrowser, true));

    // Home differs from the room browser that leaving the mode opens. If the single-window setting
    // were applied again here, the view would jump from home to the browser and the spy would
    // count it.
    states->openHome(false);
    changes->clear();
    fixture.services.specifyUser();
    EXPECT_EQ(changes->count(), 0) << "single-window mode while not in the column changes nothing";
}

TEST_F(MainWidgetControllerTest, MultiWindowSettingsOpenInTheirOwnWindowAndCanLeaveTheMode)
{
    fixture.services.settings->setMultiWindowMode(true);
    ASSERT_EQ(states->currentState(), ui::helpers::MainViewState::MultiWindow);
    // The pages are made when the settings are first opened.
    menu(ui::menu_events::AppearanceSettings);
    QWidget* modeSwitch = nullptr;
    // The tile is searched for among all widgets of the application because the settings pages sit
    // in another window at this point, out of reach of a search below the main widget.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == QStringLiteral("Settings_Appearance_SingleWindowTile"))
            modeSwitch = widget;
    }
    ASSERT_NE(modeSwitch, nullptr);
    QWidget* window = modeSwitch->window();
    EXPECT_NE(window, controller->mainWidget()->window());
    EXPECT_TRUE(window->isVisible()) << "the settings show in a window of their own";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brevont Settings"));
    // isVisibleTo() is true when no ancestor up to the window is hidden. A page that is not
    // current in its stack is hidden, so this also shows which settings page is selected.
    EXPECT_TRUE(modeSwitch->isVisibleTo(window)) << "the Appearance page is current";

    // Clicking the tile changes the setting from inside the window that is about to lose its
    // contents. The same pointer is used again below, which shows that the existing pages were
    // moved into the main window and not built a second time.
    QTest::mouseClick(modeSwitch, Qt::LeftButton, {}, modeSwitch->rect().center());
    fixture.settle();
    EXPECT_FALSE(fixture.services.settings->multiWindowMode());
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::Settings)
        << "the pages move back into the main window";
    EXPECT_EQ(modeSwitch->window(), controller->mainWidget()->window());
}

// The windows of their own that show the conversation pages, the main window's apart.
QList<QWidget*> conversationWindowsBesides(QWidget* mainWindow)
{
    // The main window is left out because it can hold the chat page itself. Hidden windows do not
    // count either, so a conversation window that is kept but no longer shown is treated as
    // closed.
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != mainWindow && window->isVisible()
            && window->findChild<QWidget*>(QStringLiteral("ImWidget_ChatPage")))
            windows << window;
    }
    return windows;
}

TEST_F(MainWidgetControllerTest, LeavingMultiWindowModeDocksTheOpenConversation)
{
    fixture.zuls->addUser(12, QStringLiteral("frank"), core::IZul::ZulRole);
    controller->mainWidget()->resize(1000, 800);
    controller->mainWidget()->show();
    QWidget* mainWindow = controller->mainWidget()->window();
    fixture.services.settings->setMultiWindowMode(true);
    // In multi-window mode, opening a conversation through the interactor is expected to produce
    // exactly one separate window.
    controller->interactor()->openIm(12);
    fixture.settle();
    QTRY_COMPARE(conversationWindowsBesides(mainWindow).size(), 1);

    fixture.services.settings->setMultiWindowMode(false);
    fixture.settle();
    // Two things are checked: the separate window is gone, and conversation 12 is current. The
    // first alone would also hold if the conversation had simply been closed.
    QTRY_VERIFY(conversationWindowsBesides(mainWindow).isEmpty());
    EXPECT_TRUE(states->isCurrentIm(12)) << "the conversation shows in the main window";
}

TEST_F(MainWidgetControllerTest, ADoubleClickedContactGetsItsOwnWindowOnlyWhenTheSettingSaysSo)
{
    fixture.zuls->addUser(12, QStringLiteral("frank"), core::IZul::ZulRole);
    controller->mainWidget()->resize(1000, 800);
    controller->mainWidget()->show();
    QWidget* mainWindow = controller->mainWidget()->window();
    auto* list = controller->mainWidget()->findChild<QWidget*>(QStringLiteral("ContactList"));
    ASSERT_NE(list, nullptr);
    QWidget* frank = nullptr;
    // The row may appear some time after the contact is added, so the search is repeated until it
    // is there and visible. The assignment must stay left of the &&, so that a null result is not
    // dereferenced.
    QTRY_VERIFY((frank = list->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_frank")))
        && frank->isVisible());

    QTest::mouseDClick(frank, Qt::LeftButton, {}, frank->rect().center());
    fixture.settle();
    EXPECT_TRUE(conversationWindowsBesides(mainWindow).isEmpty()) << "the setting is off";

    // Same row and same gesture as before, so the setting is what makes the difference between no
    // separate window and exactly one.
    fixture.services.settings->doubleClickDetaches = true;
    QTest::mouseDClick(frank, Qt::LeftButton, {}, frank->rect().center());
    fixture.settle();
    QTRY_COMPARE(conversationWindowsBesides(mainWindow).size(), 1);
}

TEST_F(MainWidgetControllerTest, LeavingTheShownRoomGoesBack)
{
    const RoomId a = RoomId::fromTableId(11);
    const RoomId b = RoomId::fromTableId(12);
    states->openHome(false);
    send(new core::events::JoinRoom(a, 3));
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::Room);
    EXPECT_EQ(currentPageIndex(), 1);
    send(new core::events::JoinRoom(b, 3));
    ASSERT_TRUE(states->isCurrentRoom(b));

    // A room that is not shown only leaves the history.
    emit fixture.rooms->roomExited(a);
    EXPECT_TRUE(states->isCurrentRoom(b));
    changes->clear();
    // At this point the views visited were home, room a and room b. Leaving a took it out while b
    // stayed on screen, so leaving b must lead to home. If a had been kept in the history, going
    // back would show a room that was already left.
    emit fixture.rooms->roomExited(b);
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::Home);
    EXPECT_EQ(currentPageIndex(), 3);
}

TEST_F(MainWidgetControllerTest, RemovingTheShownContactGoesBack)
{
    fixture.zuls->addUser(5, QStringLiteral("bob"), core::IZul::RecentRole);
    // This is the view underneath both conversations, and so the one to return to when neither is
    // left.
    states->openLeaderboard(false);
    fixture.zuls->addUser(6, QStringLiteral("carol"), core::IZul::RecentRole);
    send(new core::events::OpenImUid(6));
    send(new core::events::OpenImUid(5));
    EXPECT_TRUE(states->isCurrentIm(5));
    EXPECT_EQ(currentPageIndex(), 0);
    // A contact not shown only leaves the history.
    fixture.zuls->removeFromRecents(6);
    EXPECT_TRUE(states->isCurrentIm(5));
    // Contact 6 was opened between the leaderboard and 5 but is already removed, so going back has
    // to pass over it and end on the leaderboard.
    fixture.zuls->removeFromRecents(5);
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::Leaderboard);
}

TEST_F(MainWidgetControllerTest, EveryOtherPageTakesTheConversationOffScreen)
{
    fixture.zuls->addUser(5, QStringLiteral("bob"), core::IZul::RecentRole);
    struct Page
    {
        const char* name;
        std::function<void()> open;
        ui::helpers::MainViewState state;
    };
    // Four of the pages are opened by bus events. The leaderboard is opened on the view states
    // directly, because the ShowLeaderboard event leads to home, as
    // ApplicationEventsOpenTheirViews expects.
    const Page pages[] = {
        { "room", [this] { send(new core::events::JoinRoom(RoomId::fromTableId(11), 3)); },
            ui::helpers::MainViewState::Room },
        { "directory", [this] { send(new QEvent(core::events::types::ShowAllRooms)); },
            ui::helpers::MainViewState::RoomBrowser },
        { "home", [this] { send(new QEvent(core::events::types::ShowHome)); },
            ui::helpers::MainViewState::Home },
        { "leaderboard", [this] { states->openLeaderboard(true); }, ui::helpers::MainViewState::Leaderboard },
        { "rewards", [this] { send(new QEvent(core::events::types::ShowPropsDashboard)); },
            ui::helpers::MainViewState::Rewards },
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        send(new core::events::OpenImUid(5));
        ASSERT_TRUE(states->isCurrentIm(5));
        // Created for each row, and only once conversation 5 is current, so it counts just the
        // signal caused by opening the other page.
        QSignalSpy offScreen(fixture.ims.get(), &core::im::Manager::imSessionDeactivated);
        page.open();
        ASSERT_EQ(states->currentState(), page.state);
        // Exactly one signal is required: none would leave the conversation marked as being read,
        // and the argument read on the next line needs a recorded entry.
        ASSERT_EQ(offScreen.count(), 1) << "its new messages count as unread again";
        EXPECT_EQ(offScreen.at(0).at(0).value<brevont::domain::UserId>(), 5);
    }
}

TEST_F(MainWidgetControllerTest, BackToAConversationThatCannotOpenShowsTheDirectory)
{
    // Keeps the look-up of the unknown user short, so that its failure arrives well within the
    // time QTRY_VERIFY keeps polling.
    fixture.userInfo->setReplyTimeout(std::chrono::milliseconds(5));
    states->openIm(77, true); // a user nobody can look up any more
    states->openHome(false);
    // The entry before home is conversation 77, whose user was not added to the contacts. Going
    // back therefore costs one request for the user's data, and the page goes from 3 (home) to 2
    // (room browser) when that fails.
    states->goBack();
    ASSERT_EQ(fixture.gateway->calls.count(QStringLiteral("getMultiUsersGeneralInfo")), 1);
    // Until the answer comes, no view is current and the old page stays.
    EXPECT_EQ(currentPageIndex(), 3);
    QTRY_VERIFY(lastChange() == std::make_pair(ui::helpers::MainViewState::RoomBrowser, true));
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::RoomBrowser);
    EXPECT_EQ(currentPageIndex(), 2);
}

// One row of the event table: the event to send, the view expected afterwards and the analytics
// text, where an empty text means no report.
struct BusCase
{
    const char* name;
    // A factory and not a ready event, because each event has to be allocated just before it is
    // handed to the bus. A row that is not reached allocates nothing.
    std::function<QEvent*()> event;
    ui::helpers::MainViewState state;
    const char* analytics;
};

TEST_F(MainWidgetControllerTest, ApplicationEventsOpenTheirViews)
{
    // Rows start on the leaderboard, so a row that expects the leaderboard checks that the view is
    // left alone: an OpenIm event without a user and an unknown event type must both change
    // nothing.
    const BusCase cases[] = {
        { "2001 privacy", [] { return new core::events::OpenSettings(1); },
            ui::helpers::MainViewState::Settings, "" },
        { "2008 zul list closes settings", [] { return new QEvent(core::events::types::ShowZulList); },
            ui::helpers::MainViewState::Leaderboard, "" },
        { "2009", [] { return new core::events::CreateRoomRequested(1); },
            ui::helpers::MainViewState::RoomBrowser, "" },
        { "2317", [] { return new QEvent(core::events::types::ShowDiscover); },
            ui::helpers::MainViewState::RoomBrowser, "" },
        { "2318", [] { return new QEvent(core::events::types::ShowAllRooms); },
            ui::helpers::MainViewState::RoomBrowser, "" },
        { "2319", [] { return new core::events::ShowAllRoomsSubcategory(1, 2); },
            ui::helpers::MainViewState::RoomBrowser, "" },
        { "2320", [] { return new QEvent(core::events::types::ShowMyRooms); },
            ui::helpers::MainViewState::RoomBrowser, "" },
        { "2321", [] { return new QEvent(core::events::types::ShowHome); }, ui::helpers::MainViewState::Home,
            "home 7" },
        { "2322", [] { return new QEvent(core::events::types::ShowLeaderboard); },
            ui::helpers::MainViewState::Home, "home 7" },
        { "2325", [] { return new QEvent(core::events::types::ShowPropsDashboard); },
            ui::helpers::MainViewState::Rewards, "rewards 7" },
        { "2003 without a user", [] { return new core::events::OpenIm(-1, QString()); },
            ui::helpers::MainViewState::Leaderboard, "" },
        { "unknown type", [] { return new QEvent(static_cast<QEvent::Type>(2999)); },
            ui::helpers::MainViewState::Leaderboard, "" },
    };
    for (const BusCase& c : cases) {
        SCOPED_TRACE(c.name);
        states->reset();
        states->openLeaderboard(false);
        // The row's name chooses the setup. Just "2008 zul list closes settings" contains the
        // word, so there the settings are opened over the leaderboard and ShowZulList must lead
        // back to it. Using the word in another row's name would change where that row starts.
        if (QString::fromLatin1(c.name).contains("settings"))
            states->openSettings(false);
        fixture.analytics->events.clear();
        send(c.event());
        EXPECT_EQ(states->currentState(), c.state);
        EXPECT_EQ(fixture.analytics->events.join(','), QString::fromLatin1(c.analytics));
    }
}

TEST_F(MainWidgetControllerTest, SettingsEventsSelectPrivacyOnlyForOne)
{
    // Pairs of selector and expected category. Selector 1 runs first, so the 0 after it has to
    // bring the page back from privacy to general; 2 is no privacy selector and gives general as
    // well.
    for (const auto& [selector, category] : { std::pair { 1, 1 }, std::pair { 0, 0 }, std::pair { 2, 0 } }) {
        states->reset();
        send(new core::events::OpenSettings(selector));
        EXPECT_EQ(settingsCategory(), category) << selector;
        EXPECT_EQ(lastChange(), std::make_pair(ui::helpers::MainViewState::Settings, true));
    }
}

TEST_F(MainWidgetControllerTest, RoomEventsJoinLeaveAndGoToMessages)
{
    const RoomId room = RoomId::fromTableId(21);
    send(new core::events::OpenMyRoom(room, true));
    // Opening a room has two effects that are checked apart: a session exists in the room service,
    // and the room is the current view.
    ASSERT_TRUE(fixture.rooms->findSession(room));
    EXPECT_TRUE(states->isCurrentRoom(room));

    // A join token is preferred to a room id, and one that resolves to nothing does nothing.
    const RoomId privateRoom = RoomId::fromPrivateId(5);
    fixture.directory->tokens.insert(QStringLiteral("tok"), privateRoom);
    send(new core::events::JoinPrivateRoomByToken(QStringLiteral("tok")));
    EXPECT_TRUE(states->isCurrentRoom(privateRoom));
    // This token is not in the directory, so the private room joined before has to stay on screen.
    send(new core::events::GoToRoomMessage(QStringLiteral("nothing"), 4));
    EXPECT_TRUE(states->isCurrentRoom(privateRoom));
    send(new core::events::GoToRoomMessage(QStringLiteral("tok"), 4));
    EXPECT_TRUE(states->isCurrentRoom(privateRoom));

    // A gift-store event without a user joins the room it names; with neither nothing happens.
    const RoomId giftRoom = RoomId::fromTableId(22);
    send(new core::events::OpenVGiftStore(giftRoom, 3));
    EXPECT_TRUE(states->isCurrentRoom(giftRoom));
    // A default-constructed id names no room. The room from the previous event stays current, so
    // the event is ignored and does not close anything.
    send(new core::events::OpenVGiftStore(RoomId(), 3));
    EXPECT_TRUE(states->isCurrentRoom(giftRoom));
}

TEST_F(MainWidgetControllerTest, ContactAndPageEventsReachTheServiceAndTheBrowser)
{
    send(new core::events::Invitaion(QStringLiteral("INV1")));
    EXPECT_TRUE(fixture.gateway->calls.contains(QStringLiteral("addBuddyByInviteCode")));
    send(new QEvent(core::events::types::ShowSubscriptionOffer));
    // The log is not cleared in between, so comparing the whole list also shows that the
    // invitation before it reported nothing.
    EXPECT_EQ(fixture.analytics->events, QStringList { "upgrade 7" });
}

TEST_F(MainWidgetControllerTest, MenuCommandsBringTheirViewsAndStayUnclaimed)
{
    struct MenuCase
    {
        int command;
        ui::helpers::MainViewState state;
        int category; // -1: not looked at
    };
    // The order of the first two rows matters. Appearance selects category 6, and Preferences
    // expects 6 because it opens the settings on the page chosen last; states->reset() between the
    // rows does not touch that choice. With Preferences first, the expected category would be a
    // different one.
    const MenuCase cases[] = {
        { ui::menu_events::AppearanceSettings, ui::helpers::MainViewState::Settings, 6 },
        { ui::menu_events::Preferences, ui::helpers::MainViewState::Settings,
            6 }, // keeps the page chosen before
        { ui::menu_events::AccountInfo, ui::helpers::MainViewState::Home, -1 },
        { ui::menu_events::SetCustomMessage, ui::helpers::MainViewState::Leaderboard, -1 },
        { ui::menu_events::FeaturedRooms, ui::helpers::MainViewState::RoomBrowser, -1 },
        { ui::menu_events::AllRooms, ui::helpers::MainViewState::RoomBrowser, -1 },
        { ui::menu_events::MyRooms, ui::helpers::MainViewState::RoomBrowser, -1 },
        { ui::menu_events::CreatePrivateRoom, ui::helpers::MainViewState::RoomBrowser, -1 },
        { ui::menu_events::SearchRooms, ui::helpers::MainViewState::RoomBrowser, -1 },
        { ui::menu_events::About, ui::helpers::MainViewState::Leaderboard, -1 },
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.command);
        states->reset();
        // The rows that expect the leaderboard are commands that open no view in the main window:
        // SetCustomMessage and About leave this starting view in place.
        states->openLeaderboard(false);
        menu(c.command);
        EXPECT_EQ(states->currentState(), c.state);
        if (c.category >= 0) {
            EXPECT_EQ(settingsCategory(), c.category);
        }
    }
    // The custom-message command leaves the settings view.
    menu(ui::menu_events::Preferences);
    // The loop ended on the leaderboard and Preferences opened the settings over it, so leaving
    // the settings returns to the leaderboard.
    menu(ui::menu_events::SetCustomMessage);
    EXPECT_EQ(states->currentState(), ui::helpers::MainViewState::Leaderboard);
}

} // namespace

namespace {

// Chooses `text` in the next menu that opens (menus may open a turn or two after the request).
void chooseInNextMenu(const QString& text)
{
    // Has to be called before the menu is requested: a menu that runs its own event loop keeps the
    // requesting call from returning, and then only a timer that is already running can reach it.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before an action is triggered, because the action may run an event loop in which
        // another tick would handle the same menu again. The timer is deleted later and not at
        // once, since this code runs inside its own signal.
        poll->stop();
        poll->deleteLater();
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                action->trigger();
        }
        // Triggering an action from code does not close its menu. Closing it here also ends the
        // wait when no entry has the wanted text, so the test fails on its next expectation
        // instead of hanging.
        menu->close();
    });
    poll->start();
}

TEST_F(MainWidgetControllerTest, TheContactMenuOfTheListOpensConversationsAndAddsContacts)
{
    fixture.zuls->addUser(12, QStringLiteral("frank"), core::IZul::ZulRole);
    controller->mainWidget()->resize(1000, 800);
    controller->mainWidget()->show();
    auto* list = controller->mainWidget()->findChild<QWidget*>(QStringLiteral("ContactList"));
    ASSERT_NE(list, nullptr);
    // Rows are looked up by nickname and polled for up to two seconds, as the list may add a row
    // some time after its contact is known.
    const auto rowOf = [list](const QString& nickname) {
        QWidget* row = nullptr;
        // A row that never shows is reported by the caller's null check.
        (void)QTest::qWaitFor(
            [&] {
                row = list->findChild<QWidget*>(QStringLiteral("ContactListWidget_Item_") + nickname);
                return row && row->isVisible();
            },
            2000);
        return row;
    };
    QWidget* frank = rowOf(QStringLiteral("frank"));
    ASSERT_NE(frank, nullptr);

    chooseInNextMenu(QStringLiteral("Open IM"));
    // Emits the request signal directly, in the row's own coordinates, so the test does not depend
    // on how the platform turns a right click into a context menu.
    emit frank->customContextMenuRequested(QPoint(5, 5));
    fixture.settle();
    EXPECT_TRUE(states->isCurrentIm(12));

    // Takes frank's conversation off the screen before the second half of the test.
    states->openHome(false);
    // Frank was added with the Zul role, while gina only turns up as a recent contact, so hers is
    // the row whose menu is expected to offer adding her to the list.
    fixture.zuls->touchRecent(13, QStringLiteral("gina"));
    QWidget* gina = rowOf(QStringLiteral("gina"));
    ASSERT_NE(gina, nullptr);
    chooseInNextMenu(QStringLiteral("Add to Zul List"));
    emit gina->customContextMenuRequested(QPoint(5, 5));
    fixture.settle();
    EXPECT_TRUE(fixture.gateway->calls.contains(QStringLiteral("watchUID")));
}

} // namespace
