// The room menu: which items each kind of room and user gets, the notification checks, its signals,
// re-translation, and a menu whose owner goes away while it runs.

#include "ui/rooms/menus/RoomWidgetContextMenu.h"

#include "diduda/menu/Menu.h"
#include "diduda/menu/SeparatorAction.h"
#include "diduda/menu/SeparatorTitleAction.h"
#include "support/PseudoTranslator.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace {

using ui::rooms::RoomWidgetContextMenu;

// Flattens a menu into one string per action, so that a whole menu compares as a list, order
// included. Titles are tested before plain separators, so a title stays "[title]" even if it would
// also pass the second cast.
QStringList describeRoomMenu(diduda::menu::Menu* menu)
{
    QStringList items;
    for (QAction* action : menu->menu()->actions()) {
        if (dynamic_cast<diduda::menu::SeparatorTitleAction*>(action)) {
            items << QStringLiteral("[title]");
        } else if (dynamic_cast<diduda::menu::SeparatorAction*>(action)) {
            items << QStringLiteral("-");
        } else {
            QString item = action->text();
            if (!action->isEnabled())
                item += QStringLiteral(" (off)");
            if (action->isChecked())
                item += QStringLiteral(" (checked)");
            items << item;
        }
    }
    return items;
}

// Opens the menu, lets `whileOpen` look at it, then closes it (choosing `choose` when given).
QStringList runRoomMenu(RoomWidgetContextMenu& roomMenu, const RoomWidgetContextMenu::MenuState& state,
    QWidget* parent, const QString& choose = QString(), std::function<void()> whileOpen = {})
{
    QStringList items;
    // The zero timer can only fire once an event loop runs, and that happens inside showBelow()
    // further down, which does not return while the menu is open. The lambda therefore finds the
    // open menu, and the locals it captures by reference are still alive.
    QTimer::singleShot(0, [&] {
        diduda::menu::Menu* menu = roomMenu.openMenu();
        // openMenu() gives null while no menu is open. The marker turns that into a readable list
        // mismatch instead of a null dereference.
        if (!menu) {
            items << QStringLiteral("<no menu>");
            return;
        }
        items = describeRoomMenu(menu);
        if (whileOpen)
            whileOpen();
        // A handler run by trigger() may take the menu down, so the window is tracked before
        // anything is chosen. If it is still there afterwards, it has to be closed, or showBelow()
        // would not return.
        QPointer<QMenu> window = menu->menu();
        for (QAction* action : menu->menu()->actions()) {
            // The empty check keeps a run without a choice from triggering actions that have no
            // text. `choose` is the bare action text, without the suffixes describeRoomMenu()
            // adds.
            if (!choose.isEmpty() && action->text() == choose)
                action->trigger();
        }
        if (window)
            window->close();
    });
    roomMenu.showBelow(state, QPoint(600, 100), parent);
    return items;
}

// `name` becomes the test's suffix through the generator at the end of the instantiation, so it
// has to be unique and made of letters, digits or underscores.
struct RoomMenuRow
{
    const char* name;
    RoomWidgetContextMenu::MenuState state;
    QStringList expected;
};

class RoomWidgetContextMenuItems : public ::testing::TestWithParam<RoomMenuRow>
{
};

TEST_P(RoomWidgetContextMenuItems, ItemsFollowTheRoomAndTheUser)
{
    const RoomMenuRow& row = GetParam();
    QWidget parent;
    parent.show();
    RoomWidgetContextMenu roomMenu;
    EXPECT_EQ(runRoomMenu(roomMenu, row.state, &parent), row.expected);
    EXPECT_EQ(roomMenu.openMenu(), nullptr);
}

// Builds the four entries that end every expected menu: level 1 gives "-", "[title]", "None
// (muted)", "All Mentions (checked)". A level other than 0 or 1 checks nothing here, so the result
// does not describe a menu that remembers an earlier choice.
QStringList roomMenuTail(int level)
{
    return { QStringLiteral("-"), QStringLiteral("[title]"),
        QStringLiteral("None (muted)") + (level == 0 ? QStringLiteral(" (checked)") : QString()),
        QStringLiteral("All Mentions") + (level == 1 ? QStringLiteral(" (checked)") : QString()) };
}

RoomWidgetContextMenu::MenuState roomMenuState(
    bool admin, bool staff, bool privateRoom, bool transient, int level)
{
    RoomWidgetContextMenu::MenuState state;
    state.isAdmin = admin;
    state.isServiceStaff = staff;
    state.isPrivateRoom = privateRoom;
    state.isTransientPrivateRoom = transient;
    state.notificationLevel = level;
    return state;
}

// Comparing rows shows what each flag changes. Admin rights enable the console and drop "Report
// Room"; staff adds "Copy GID" with a separator of its own; a private room loses "Show Tutorial
// Videos"; a transient private room turns the console off even for its admin and drops the join
// code together with its separator.
INSTANTIATE_TEST_SUITE_P(Rows, RoomWidgetContextMenuItems,
    ::testing::Values(RoomMenuRow { "memberOfAPublicRoom", roomMenuState(false, false, false, false, 0),
                          QStringList { "Show Admin Console (off)", "-", "Appearance Settings", "-",
                              "Copy Room Quick Join Code", "Show Tutorial Videos", "Report Room" }
                              + roomMenuTail(0) },
        RoomMenuRow { "adminOfAPublicRoom", roomMenuState(true, false, false, false, 1),
            QStringList { "Show Admin Console", "-", "Appearance Settings", "-", "Copy Room Quick Join Code",
                "Show Tutorial Videos" }
                + roomMenuTail(1) },
        RoomMenuRow { "staffMember", roomMenuState(false, true, false, false, 0),
            QStringList { "Show Admin Console (off)", "-", "Appearance Settings", "-", "Copy GID", "-",
                "Copy Room Quick Join Code", "Show Tutorial Videos", "Report Room" }
                + roomMenuTail(0) },
        RoomMenuRow { "privateRoomAdmin", roomMenuState(true, false, true, false, 0),
            QStringList { "Show Admin Console", "-", "Appearance Settings", "-", "Copy Room Quick Join Code" }
                + roomMenuTail(0) },
        RoomMenuRow { "transientPrivateRoomAdmin", roomMenuState(true, false, true, true, 1),
            QStringList { "Show Admin Console (off)", "-", "Appearance Settings" } + roomMenuTail(1) }),
    [](const ::testing::TestParamInfo<RoomMenuRow>& info) { return std::string(info.param.name); });

TEST(RoomWidgetContextMenuTest, NotificationChecksStayUntilALevelOfZeroOrOneComes)
{
    QWidget parent;
    parent.show();
    RoomWidgetContextMenu roomMenu;
    QSignalSpy disable(&roomMenu, &RoomWidgetContextMenu::disableNotificationsTriggered);
    QSignalSpy mentions(&roomMenu, &RoomWidgetContextMenu::enableMentionsNotificationsTriggered);
    // Level 1 opens with "All Mentions" checked, so choosing "None (muted)" is a real change. The
    // mentions count of 0 also shows that setting the check from the state emits nothing.
    runRoomMenu(
        roomMenu, roomMenuState(false, false, false, false, 1), &parent, QStringLiteral("None (muted)"));
    EXPECT_EQ(disable.count(), 1);
    EXPECT_EQ(mentions.count(), 0);
    // An unknown level keeps what the last choice checked.
    const QStringList items = runRoomMenu(roomMenu, roomMenuState(false, false, false, false, 7), &parent);
    EXPECT_TRUE(items.contains(QStringLiteral("None (muted) (checked)"))) << items.join('|').toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("All Mentions"))) << items.join('|').toStdString();
}

TEST(RoomWidgetContextMenuTest, ItemsAnsweredBySignalsEmitOnceEach)
{
    QWidget parent;
    parent.show();
    RoomWidgetContextMenu roomMenu;
    QSignalSpy howTo(&roomMenu, &RoomWidgetContextMenu::showHowToTriggered);
    QSignalSpy report(&roomMenu, &RoomWidgetContextMenu::reportTriggered);
    QSignalSpy mentions(&roomMenu, &RoomWidgetContextMenu::enableMentionsNotificationsTriggered);
    const auto state = roomMenuState(false, false, false, false, 0);
    runRoomMenu(roomMenu, state, &parent, QStringLiteral("Show Tutorial Videos"));
    runRoomMenu(roomMenu, state, &parent, QStringLiteral("Report Room"));
    runRoomMenu(roomMenu, state, &parent, QStringLiteral("All Mentions"));
    // The counts run over all three openings, so a 1 also proves that the other two choices did
    // not emit that signal.
    EXPECT_EQ(howTo.count(), 1);
    EXPECT_EQ(report.count(), 1);
    EXPECT_EQ(mentions.count(), 1);
    // Without interactors the other items do nothing.
    runRoomMenu(roomMenu, state, &parent, QStringLiteral("Appearance Settings"));
    // Only the staff state offers "Copy GID"; with the plain state no action would match and the
    // run would test nothing. These runs have no expectation of their own: getting through them
    // without a crash is the result.
    runRoomMenu(roomMenu, roomMenuState(false, true, false, false, 0), &parent, QStringLiteral("Copy GID"));
    runRoomMenu(roomMenu, state, &parent, QStringLiteral("Copy Room Quick Join Code"));
}

TEST(RoomWidgetContextMenuTest, EveryOpeningBuildsItsOwnMenuAndLeavesNone)
{
    QWidget parent;
    parent.show();
    RoomWidgetContextMenu roomMenu;
    QPointer<diduda::menu::Menu> first;
    QPointer<diduda::menu::Menu> second;
    bool twoMenus = false;
    const auto state = roomMenuState(false, false, false, false, 0);
    // The pointer is taken while the menu is open and checked straight after showBelow() returns.
    // The test delivers no deferred deletes in between, so the menu has to be gone by then.
    runRoomMenu(roomMenu, state, &parent, QString(), [&] { first = roomMenu.openMenu(); });
    EXPECT_FALSE(first);
    runRoomMenu(roomMenu, state, &parent, QString(), [&] {
        second = roomMenu.openMenu();
        // The first is gone already, so the second is another object whatever its address.
        twoMenus = second && !first;
    });
    EXPECT_TRUE(twoMenus);
    EXPECT_FALSE(second);
    EXPECT_TRUE(parent.findChildren<diduda::menu::Menu*>().isEmpty());
}

TEST(RoomWidgetContextMenuTest, TheMenuEndsAtTheAnchorBelowOrAbove)
{
    QWidget parent;
    parent.show();
    RoomWidgetContextMenu roomMenu;
    // Geometry is copied while the menu is open, because the menu no longer exists afterwards. If
    // the lambda's ASSERT fails, `below` stays empty with a top of 0, and the check against 100
    // fails as well.
    QRect below;
    QTimer::singleShot(0, [&] {
        diduda::menu::Menu* menu = roomMenu.openMenu();
        ASSERT_TRUE(menu);
        below = QRect(menu->menu()->pos(), menu->menu()->size());
        menu->menu()->close();
    });
    // Inside the screen, which would otherwise push the menu back onto itself.
    roomMenu.showBelow(roomMenuState(false, false, false, false, 0), QPoint(450, 100), &parent);
    QRect above;
    int expectedLeft = 0;
    QTimer::singleShot(0, [&] {
        diduda::menu::Menu* menu = roomMenu.openMenu();
        ASSERT_TRUE(menu);
        above = QRect(menu->menu()->pos(), menu->menu()->size());
        // The anchor's x marks the right end of the action column, not of the window. With a left
        // margin of 10 and a widest action of 200, the window would start at 450 - 10 - 200 = 240.
        expectedLeft = 450 - menu->contentsMargins().left() - menu->maxActionWidth();
        menu->menu()->close();
    });
    roomMenu.showAbove(roomMenuState(false, false, false, false, 0), QPoint(450, 500), &parent);
    EXPECT_EQ(below.top(), 100);
    EXPECT_EQ(above.left(), expectedLeft);
    // The value was computed from the second menu but holds for the first: both open with the same
    // state and the same x, so their items and widths agree.
    EXPECT_EQ(below.left(), expectedLeft);
    // QRect::bottom() is top + height - 1. A menu 300 high that starts at 200 has bottom 499, and
    // adding 1 gives the edge that touches the anchor.
    EXPECT_EQ(above.bottom() + 1, 500);
}

TEST(RoomWidgetContextMenuTest, RetranslationChangesEveryTextButCopyGid)
{
    QWidget parent;
    parent.show();
    RoomWidgetContextMenu roomMenu;
    testsupport::PseudoTranslator translator(testsupport::PseudoTranslator::Long);
    QCoreApplication::installTranslator(&translator);
    roomMenu.retranslate();
    const QStringList items = runRoomMenu(roomMenu, roomMenuState(false, true, false, false, 0), &parent);
    QCoreApplication::removeTranslator(&translator);
    roomMenu.retranslate();
    for (const QString& item : items) {
        if (item == QStringLiteral("-") || item == QStringLiteral("[title]"))
            continue;
        if (item == QStringLiteral("Copy GID"))
            continue;
        // Pseudo-translated text opens with a bracket. "[title]" does too without being a
        // translation, which is why it is skipped above. The " (off)" and " (checked)" suffixes
        // sit at the end and do not disturb the test.
        EXPECT_TRUE(item.startsWith(QLatin1Char('['))) << item.toStdString();
    }
    EXPECT_TRUE(items.contains(QStringLiteral("Copy GID")));
}

TEST(RoomWidgetContextMenuTest, AnOwnerDeletedWhileTheMenuRunsEndsQuietly)
{
    QWidget parent;
    parent.show();
    // A raw pointer, because the lambda deletes the object while its own showBelow() is still on
    // the call stack. Once the inner loop ends, that method must not touch its members again.
    auto* roomMenu = new RoomWidgetContextMenu;
    QPointer<RoomWidgetContextMenu> alive(roomMenu);
    QTimer::singleShot(0, [&] {
        diduda::menu::Menu* menu = roomMenu->openMenu();
        ASSERT_TRUE(menu);
        // The room window closes under the open menu.
        delete roomMenu;
    });
    roomMenu->showBelow(roomMenuState(false, false, false, false, 0), QPoint(100, 100), &parent);
    EXPECT_FALSE(alive);
    // No event loop is running here any more, so pending deferred deletes are carried out by hand
    // before looking for leftover menus.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(parent.findChildren<diduda::menu::Menu*>().isEmpty());
}

} // namespace
