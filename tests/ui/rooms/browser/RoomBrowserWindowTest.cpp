// The directory window: its room context menu (rows per room and user kind, read while the menu
// runs, and what a chosen row sends), the staff's join-invisible box and the 18+ switch.
#include "ui/rooms/browser/PrivateRoomOwnerAction.h"
#include "ui/rooms/browser/RoomBrowserWidget.h"

#include "core/events/Bus.h"
#include "core/events/RoomBrowserContextMenuRequested.h"
#include "core/rooms/IFilter.h"
#include "core/rooms/RoomBrowser.h"
#include "diduda/BaseButton.h"
#include "core/session/MyUserInfo.h"
#include "diduda/PlainText.h"
#include "diduda/menu/Menu.h"
#include "diduda/menu/SeparatorTitleAction.h"
#include "domain/gateway/RoomListRecords.h"
#include "domain/session/MyUserInfoData.h"
#include "support/FakePageViews.h"
#include "support/NullSessionSettings.h"
#include "support/ShellServices.h"
#include "support/TestRoomsManager.h"
#include "ui/zez/ConfirmationMessageBox.h"
#include "ui/zez/LayeredWidget.h"

#include <QApplication>
#include <QJsonObject>
#include <QCheckBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using brevont::domain::RoomId;
using brevont::domain::RoomInfoModel;
using ui::widgets::RoomBrowserWidget;

namespace {

// The own user's id. The private room 700001 has it as owner, which makes that room the user's
// own, while the other rooms belong to 1003 and 1004.
constexpr int kMenuUid = 1001;

// Builds a room record for the lists the gateway announces. With no token given, joinToken keeps
// its default and is not set to an empty string.
RoomInfoModel menuRoom(RoomId id, const QString& name, int owner, const QString& nick, const QString& token = {})
{
    RoomInfoModel room;
    room.id = id;
    room.name = name;
    room.ownerUid = owner;
    room.ownerNick = nick;
    if (!token.isEmpty())
        room.joinToken = token;
    return room;
}

// Gives every test a browser widget for the user "alice", who owns private room 700001 and follows
// public room 5002 and private room 700002. Public room 5001 is in neither list, so it stands for
// a room the user has nothing to do with. Tests change the user through setUser and read the menu
// through rowsWhileRunning.
class RoomBrowserWindowTest : public ::testing::Test
{
protected:
    // The own user and the room browser hear the shell's gateway, which exists once the services'
    // members are made, before they publish.
    RoomBrowserWindowTest()
        : services([this](core::Core::Services& s) {
            // This runs while `services` is being built. `me`, `browser` and `rooms` are declared
            // before it, so they can already be used and assigned here.
            me = std::make_unique<core::MyUserInfo>(
                services.gateway, std::make_shared<testsupport::NullSessionSettings>());
            browser = std::make_shared<core::rooms::RoomBrowser>(services.gateway, nullptr, me.get());
            s.myUserInfo = me.get();
            s.roomBrowser = browser;
            // The pointer only borrows the manager: `rooms` owns it, and the empty deleter
            // prevents a second deletion.
            s.roomManager = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](auto*) {});
        })
    {
        setUser(0);
        emit services.gateway->administeredRoomsReceived(
            { menuRoom(RoomId::fromPrivateId(700001), "Mine", kMenuUid, "alice", "tok1") });
        emit services.gateway->followedRoomsReceived({ menuRoom(RoomId::fromTableId(5002), "Carol's", 1003, "carol"),
            menuRoom(RoomId::fromPrivateId(700002), "Bob's", 1004, "bob", "tok2") });
        // Made last, so that the user and both room lists are already known when the widget first
        // reads them.
        widget = std::make_unique<RoomBrowserWidget>();
    }

    // The widget goes first, while the services and the room browser it works with still exist.
    ~RoomBrowserWindowTest() override { widget.reset(); }

    // Announces a complete user record, so each call replaces both settings: setUser(3) also takes
    // away a permission for adult rooms given earlier. Level 0 is an ordinary user, and the tests
    // use 3 for staff.
    void setUser(int adminLevel, bool adultAllowed = false)
    {
        brevont::domain::MyUserInfoData data;
        data.adultRoomsAllowed = adultAllowed;
        data.uid = kMenuUid;
        data.nickname = QStringLiteral("alice");
        data.adminLevel = adminLevel;
        emit services.gateway->myInfoChanged(data);
    }

    // Opens the menu for the room, lets `inside` act while it runs, and returns its rows.
    QStringList rowsWhileRunning(const RoomId& roomId, const std::function<void(diduda::menu::Menu*)>& inside = {})
    {
        QStringList rows;
        // Showing the menu blocks in the menu's own event loop, so the work is queued beforehand
        // and runs inside that loop. Capturing locals by reference holds because this function
        // does not return until the menu has closed.
        QTimer::singleShot(0, widget.get(), [&] {
            auto* menu = widget->findChild<diduda::menu::Menu*>();
            if (!menu)
                return;
            // The rows are read before `inside` acts, so the result shows the menu as it opened,
            // even when `inside` triggers a row.
            rows = rowsOf(menu);
            if (inside)
                inside(menu);
            // Something has to close the menu, or showContextMenu would not return. The active
            // popup is tried first, and the menu itself is the fallback.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            else
                menu->menu()->close();
        });
        QSignalSpy closed(widget.get(), &RoomBrowserWidget::contextMenuClosed);
        widget->showContextMenu(roomId);
        // The signal must have come exactly once by the time the call returns, whatever `inside`
        // did.
        EXPECT_EQ(closed.count(), 1);
        return rows;
    }

    // Turns a menu into strings that can be compared: the owner row becomes "owner", a titled
    // separator its title, a row without text "-", and a checked row gets " *" at its end, as in
    // "None (muted) *".
    static QStringList rowsOf(diduda::menu::Menu* menu)
    {
        QStringList rows;
        for (QAction* action : menu->menu()->actions()) {
            // A title's words are in a label inside its widget, not in the action's text. Both the
            // widget and the label may be absent, and such an action is then judged by its own
            // text.
            auto* title = qobject_cast<diduda::menu::SeparatorTitleAction*>(action);
            auto* titleText
                = title && title->defaultWidget() ? title->defaultWidget()->findChild<diduda::PlainText*>() : nullptr;
            if (qobject_cast<ui::rooms::PrivateRoomOwnerAction*>(action))
                rows << QStringLiteral("owner");
            else if (titleText)
                rows << titleText->text();
            else if (action->text().isEmpty())
                rows << QStringLiteral("-");
            else
                rows << action->text() + (action->isChecked() ? QStringLiteral(" *") : QString());
        }
        return rows;
    }

    // Compares the action's plain text, without the " *" that rowsOf adds. It returns null when
    // nothing matches, so callers test the result before triggering it.
    static QAction* rowNamed(diduda::menu::Menu* menu, const QString& text)
    {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // Provides the page views that the signing-out test counts. It is declared first, so it
    // outlives the widget and the services.
    testsupport::FakePageViews views;
    std::unique_ptr<core::MyUserInfo> me;
    std::shared_ptr<core::rooms::RoomBrowser> browser;
    testsupport::TestRoomsManager rooms;
    testsupport::ShellServices services;
    std::unique_ptr<RoomBrowserWidget> widget;
};

TEST_F(RoomBrowserWindowTest, RowsFollowTheRoomAndTheUser)
{
    // A room that is not followed still offers both levels, but neither is checked.
    const QStringList notifications { "-", "Room Notifications", "None (muted)", "All Mentions" };
    // A followed room's level (0 until the service says otherwise) is checked.
    const QStringList followedNotifications { "-", "Room Notifications", "None (muted) *", "All Mentions" };
    struct Case
    {
        const char* what;
        RoomId room;
        int adminLevel;
        QStringList rows;
    };
    // The lists are exact, so an extra or misplaced row fails too. The own private room adds the
    // delete row, private rooms end with the owner row, and staff get "Copy GID" on a public room.
    const Case cases[] = {
        { "public, not followed", RoomId::fromTableId(5001), 0,
            QStringList { "Copy Room Quick Join Code", "Follow Chat Room" } + notifications },
        { "public, followed", RoomId::fromTableId(5002), 0,
            QStringList { "Copy Room Quick Join Code", "Unfollow Chat Room" } + followedNotifications },
        { "foreign private", RoomId::fromPrivateId(700002), 0,
            QStringList { "Copy Room Quick Join Code", "Unfollow Chat Room" } + followedNotifications
                + QStringList { "-", "owner" } },
        { "own private", RoomId::fromPrivateId(700001), 0,
            QStringList { "Copy Room Quick Join Code", "Follow Chat Room", "Delete this room" } + notifications
                + QStringList { "-", "owner" } },
        { "staff, public", RoomId::fromTableId(5001), 3,
            QStringList { "Copy Room Quick Join Code", "Follow Chat Room" } + notifications
                + QStringList { "-", "Copy GID" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, so that no case depends on the level left by the one before.
        setUser(c.adminLevel);
        EXPECT_EQ(rowsWhileRunning(c.room), c.rows);
    }
}

TEST_F(RoomBrowserWindowTest, LevelOfAFollowedRoomIsCheckedAndSentAtOnce)
{
    brevont::domain::RoomUpdateNotificationLevelData level;
    level.tableId = 5002;
    level.level = brevont::domain::RoomNotificationLevel::MentionsOnly;
    // The level arrives from the service before the menu opens, so the menu must check "All
    // Mentions" in place of the default muted row.
    emit services.gateway->roomUpdateNotificationLevelDataRecieved(level);
    const QStringList rows = rowsWhileRunning(RoomId::fromTableId(5002), [](diduda::menu::Menu* menu) {
        if (QAction* muted = rowNamed(menu, "None (muted)"))
            muted->trigger();
    });
    // The list search matches whole strings, so "All Mentions *" proves the check mark, and "None
    // (muted)" on the next line proves that the muted row has none. Both were read before the
    // trigger.
    EXPECT_TRUE(rows.contains("All Mentions *"));
    EXPECT_TRUE(rows.contains("None (muted)"));
    // Triggering the muted row must send exactly one update, with no further confirmation.
    EXPECT_EQ(services.gateway->calls.count("groupUpdateNotificationLevel"), 1);
}

TEST_F(RoomBrowserWindowTest, FollowRowFollowsAndStaleEntriesGoWithTheNextShowing)
{
    // A QPointer turns null when its object is deleted, so it can show when the owner row goes
    // away without keeping it alive.
    QPointer<QAction> owner;
    rowsWhileRunning(RoomId::fromPrivateId(700002), [&](diduda::menu::Menu* menu) {
        for (QAction* action : menu->menu()->actions()) {
            if (qobject_cast<ui::rooms::PrivateRoomOwnerAction*>(action))
                owner = action;
        }
    });
    // The row must outlive its own menu's closing, and the second showing is what removes it.
    ASSERT_TRUE(owner);
    rowsWhileRunning(RoomId::fromTableId(5001), [](diduda::menu::Menu* menu) {
        if (QAction* follow = rowNamed(menu, "Follow Chat Room"))
            follow->trigger();
    });
    EXPECT_FALSE(owner) << "the owner row of the earlier showing";
    EXPECT_EQ(services.gateway->calls.count("groupFavoriteAdd"), 1);
}

// A page's request through the bus opens the room's menu, once the request's delivery is over.
TEST_F(RoomBrowserWindowTest, ABusRequestOpensTheRoomsMenuAfterItsDelivery)
{
    core::events::Bus::init();
    // A browser made while the bus runs, so that it listens.
    widget = std::make_unique<RoomBrowserWidget>();
    QStringList rows;
    QSignalSpy closed(widget.get(), &RoomBrowserWidget::contextMenuClosed);
    // Polls from inside the menu's own loop: it reads the rows of the shown menu and closes it.
    QTimer poll;
    // The menu opens at a moment the test does not control, so a repeating timer looks for it. The
    // visibility check matters because a menu object may exist before it is on the screen.
    QObject::connect(&poll, &QTimer::timeout, widget.get(), [&] {
        auto* menu = widget->findChild<diduda::menu::Menu*>();
        if (!menu || !menu->menu()->isVisible())
            return;
        rows = rowsOf(menu);
        // Stopped before closing, so that no later tick acts on a menu that is already going away.
        poll.stop();
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        else
            menu->menu()->close();
    });
    poll.start(10);
    core::events::Bus::send(new core::events::RoomBrowserContextMenuRequested(nullptr, 0, 0, RoomId::fromTableId(5002)));
    // The menu's loop would have held send until the poll closed the menu, so a signal counted
    // here would mean it had opened during the delivery.
    EXPECT_EQ(closed.count(), 0) << "the menu's loop ran inside the delivery";
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 5000);
    EXPECT_EQ(rows.mid(0, 2), (QStringList { "Copy Room Quick Join Code", "Unfollow Chat Room" }));
    // The widget listens to the bus, so it is destroyed before the bus is torn down.
    widget.reset();
    core::events::Bus::teardown();
}

// The box is the staff's only; everybody's box still follows the manager, and a click sets it.
TEST_F(RoomBrowserWindowTest, JoinInvisibleIsForStaffAndMirrorsTheManager)
{
    QCheckBox* box = widget->joinInvisibleBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "Join invisible");
    // isHidden tells whether the box itself was hidden, even though the window is not shown yet.
    // isVisible would be false for any child at this point.
    EXPECT_TRUE(box->isHidden());
    rooms.manager->setJoinAsInvisible(true);
    // The box stays hidden from an ordinary user but its check mark already follows the manager,
    // so it is right at the moment it appears.
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->isHidden());

    setUser(3);
    rooms.manager->setJoinAsInvisible(false);
    EXPECT_FALSE(box->isHidden());
    EXPECT_FALSE(box->isChecked());
    widget->show();
    // A check box reacts on its mark and text, not on empty space beside them. Clicking 5 pixels
    // from the left hits the mark however wide the box is laid out.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_TRUE(rooms.manager->joinAsInvisible());
    EXPECT_TRUE(box->isChecked());
}

// Finds a confirmation that still waits for an answer. An answered box can remain among the
// layered widgets for a while, so finished ones are skipped, and null means nothing is being
// asked.
ui::zez::ConfirmationMessageBox* openConfirmation()
{
    for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
        if (auto* box = qobject_cast<ui::zez::ConfirmationMessageBox*>(w); box && !box->isFinished())
            return box;
    }
    return nullptr;
}

// Shown adult rooms hide at a click; hidden ones show only after the warning says so.
TEST_F(RoomBrowserWindowTest, AdultSwitchAsksBeforeShowingAndFollowsEveryAnswer)
{
    diduda::BaseButton* adult = widget->adultSwitch();
    ASSERT_TRUE(adult);
    EXPECT_TRUE(adult->isHidden()) << "not allowed adult rooms";
    setUser(0, true);
    EXPECT_FALSE(adult->isHidden());
    // The switch is the opposite of the filter: checked means adult rooms are shown, which is when
    // the filter is off.
    EXPECT_FALSE(adult->isChecked());
    widget->resize(1000, 700);
    widget->show();
    core::rooms::IFilter* filter = browser->adultFilter();

    QTest::mouseClick(adult, Qt::LeftButton);
    ui::zez::ConfirmationMessageBox* box = openConfirmation();
    ASSERT_TRUE(box);
    box->reject();
    QTRY_VERIFY_WITH_TIMEOUT(!openConfirmation(), 5000);
    // Rejecting leaves the filter on, and the switch must return to unchecked, possibly a moment
    // later, hence the wait that follows.
    EXPECT_TRUE(filter->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!adult->isChecked(), 5000);

    QTest::mouseClick(adult, Qt::LeftButton);
    box = openConfirmation();
    ASSERT_TRUE(box);
    box->accept();
    // Accepting turns the filter off, and the switch then stays checked.
    QTRY_VERIFY_WITH_TIMEOUT(!filter->isEnabled(), 5000);
    EXPECT_TRUE(adult->isChecked());

    QTest::mouseClick(adult, Qt::LeftButton);
    EXPECT_FALSE(openConfirmation()) << "hiding asks nothing";
    // Turning the filter on needs no answer, so it is checked straight after the click without
    // waiting.
    EXPECT_TRUE(filter->isEnabled());
    EXPECT_FALSE(adult->isChecked());
}

} // namespace

namespace {

// Signing out gives up the featured page: at once, or once a running room menu has closed.
TEST_F(RoomBrowserWindowTest, SigningOutClosesTheFeaturedPageAfterARunningMenu)
{
    // Counts page views that exist and are not hidden, so a view that was either deleted or merely
    // hidden counts as closed.
    auto featuredViews = [this] {
        int n = 0;
        for (testsupport::FakePageView* view : views.factory->alive())
            n += view->isHidden() ? 0 : 1;
        return n;
    };
    // Supplies the address of the featured page before any widget in the loop is made, so there is
    // a page to open.
    services.bootstrap(QJsonObject { { QStringLiteral("discover_url"), QStringLiteral("https://www.brevont.test/discover") } });
    for (bool menuRunning : { false, true }) {
        SCOPED_TRACE(menuRunning);
        widget = std::make_unique<RoomBrowserWidget>();
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        widget->showTab(RoomBrowserWidget::Featured);
        QTRY_COMPARE_WITH_TIMEOUT(featuredViews(), 1, 5000);
        // Starts at -1, a count that cannot occur, so a callback that did not run cannot be
        // mistaken for a result.
        int whileOpen = -1;
        if (menuRunning) {
            rowsWhileRunning(RoomId::fromTableId(5002), [&](diduda::menu::Menu*) {
                services.signOut();
                // Carries out pending deleteLater calls before counting. Otherwise a view already
                // marked for deletion would still be counted, and the test would pass without the
                // page having been kept.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                whileOpen = featuredViews();
            });
            EXPECT_EQ(whileOpen, 1) << "kept while the menu runs";
        } else {
            services.signOut();
        }
        // In the second round the menu has closed by now, so the sign-out held back during it must
        // take effect here.
        QTRY_COMPARE_WITH_TIMEOUT(featuredViews(), 0, 5000);
        // Removes this round's widget before the next one is made, so its views cannot add to the
        // next count.
        widget.reset();
    }
}

} // namespace
