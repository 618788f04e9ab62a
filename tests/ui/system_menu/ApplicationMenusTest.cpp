// The menus, the tray and the menu handler as the application object wires them: commands reach
// the windows, the tray menu follows the current window, the admin entry follows the selected room.

#include "ui/ApplicationMenus.h"
#include "support/RecordingMenuListener.h"
#include "support/TestRoomsManager.h"
#include "tests/ui/shell/ShellFixture.h"
#include "ui/AuthWindowController.h"
#include "ui/MainWindowController.h"
#include "ui/menu_events/MenuEvent.h"
#include "ui/widgets/AboutWidget.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>

namespace {

namespace menu = ui::menu_events;

// The shown menus are the program's own widgets; found by what they offer.
QMenu* menuOffering(const QString& text)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* candidate = qobject_cast<QMenu*>(widget);
        if (!candidate)
            continue;
        for (QAction* action : candidate->actions())
            if (action->text() == text)
                return candidate;
    }
    return nullptr;
}

// The system menu makes its entries when it first opens: every menu still empty is opened.
void openEmptyMenus()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->actions().isEmpty())
            emit menu->aboutToShow();
    }
}

QAction* actionOf(QMenu* menu, const QString& text)
{
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

class ApplicationMenusTest : public shelltest::ShellFixture
{
protected:
    void deliver(int command)
    {
        menu::MenuEvent event(command);
        menu::deliver(event, true);
    }
};

TEST_F(ApplicationMenusTest, MenuCommandsActOnTheCurrentWindow)
{
    publish({ true });
    ui::Application* app = startShell();
    QWidget* signInWindow = app->authWindowController()->window();
    ASSERT_TRUE(signInWindow->isVisible());

    // Into the tray where there is one; minimized where nothing could bring it back.
    for (bool tray : { true, false }) {
        ui::initMenusAndTray(*app, nullptr, [tray] { return tray; });
        deliver(menu::HideApplication);
        EXPECT_EQ(signInWindow->isVisible(), !tray) << tray;
        EXPECT_EQ(signInWindow->isMinimized(), !tray) << tray;
        deliver(menu::ShowApplication);
        EXPECT_TRUE(signInWindow->isVisible()) << tray;
        EXPECT_FALSE(signInWindow->isMinimized()) << tray;
    }

    deliver(menu::About);
    QPointer<ui::widgets::AboutWidget> about = ui::aboutWidget();
    ASSERT_FALSE(about.isNull());
    // Closed as its user would: the next test finds no card left open.
    about->reject();
    QTRY_VERIFY(about.isNull());

    deliver(menu::Exit);
    EXPECT_EQ(quits_, 1);
}

TEST_F(ApplicationMenusTest, TrayMenuOffersHideOrShowForTheCurrentWindow)
{
    publish({ true });
    ui::Application* app = startShell();
    QTest::qWait(0);
    QMenu* tray = menuOffering(QStringLiteral("My Account"));
    ASSERT_NE(actionOf(tray, QStringLiteral("Hide Brevont")), nullptr);

    app->authWindowController()->window()->hide();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return actionOf(tray, QStringLiteral("Show Brevont")) != nullptr; }, 2000));

    // Its items go to the listeners like the system menu's.
    testsupport::RecordingMenuListener last;
    actionOf(tray, QStringLiteral("Show Brevont"))->trigger();
    EXPECT_TRUE(app->authWindowController()->window()->isVisible());
    EXPECT_TRUE(last.offered.isEmpty()) << "claimed by the handler";
}

TEST_F(ApplicationMenusTest, AdminConsoleEntryFollowsTheSelectedAdminRoom)
{
    publish();
    ui::Application* app = startShell();
    testsupport::TestRoomsManager rooms;
    ui::initMenusAndTray(*app, rooms.manager.get());
    openEmptyMenus();
    QAction* console
        = actionOf(menuOffering(QStringLiteral("Show Admin Console")), QStringLiteral("Show Admin Console"));
    ASSERT_NE(console, nullptr);
    auto id = [](int table) { return brevont::domain::RoomId::fromTableId(table); };

    ASSERT_TRUE(rooms.startJoin(6));
    rooms.answer(6, false);
    ASSERT_TRUE(rooms.startJoin(5));
    // The admin room's answer comes while another room is selected: the entry stays as it was.
    rooms.manager->selectRoom(id(6), true);
    rooms.answer(5, true);
    EXPECT_FALSE(console->isEnabled());

    rooms.manager->selectRoom(id(5), true);
    EXPECT_TRUE(console->isEnabled());
    rooms.manager->selectRoom(id(6), true);
    EXPECT_FALSE(console->isEnabled());
    rooms.manager->selectRoom(id(5), true);
    rooms.manager->deselectAllRooms();
    EXPECT_FALSE(console->isEnabled());

    // Answered while selected: enabled at once; gone again with the room.
    rooms.manager->selectRoom(id(5), true);
    rooms.session(5)->leave();
    EXPECT_FALSE(console->isEnabled());
    ASSERT_TRUE(rooms.startJoin(7));
    rooms.answer(7, true);
    EXPECT_EQ(rooms.manager->selectedRoomId(), id(7));
    EXPECT_TRUE(console->isEnabled());
}

} // namespace
