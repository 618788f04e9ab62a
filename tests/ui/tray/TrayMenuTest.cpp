// The tray menu's items for each state, where they send their commands, when it is rebuilt, and
// the tray icon's two signals (also without a tray host, as here).

#include "core/session/MyUserInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "support/NullSessionSettings.h"
#include "support/RecordingMenuListener.h"
#include "support/RecordingServerGateway.h"
#include "ui/menu_events/MenuEvent.h"
#include "ui/tray/TrayIcon.h"
#include "ui/tray/TrayMenuWin.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>

#include <memory>

namespace {

using testsupport::RecordingMenuListener;
namespace menu = ui::menu_events;

// One line per entry, with "-" for a separator and "(off)" after a disabled item. It is a
// snapshot, so it has to be taken again after each change of state.
QStringList describeTrayMenu(QMenu* trayMenu)
{
    QStringList lines;
    for (QAction* action : trayMenu->actions()) {
        if (action->isSeparator())
            lines << QStringLiteral("-");
        else
            lines << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return lines;
}

// Returns the first entry with this text, or null. Null is a useful answer here, as when a test
// checks that "Hide Brevont" has gone.
QAction* trayMenuItem(QMenu* trayMenu, const QString& text)
{
    for (QAction* action : trayMenu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Holds only the own user and its gateway. Each test makes its own tray menu, because some need
// one without a user or one that is destroyed early. A menu local to a test is gone before the
// user it points to.
class TrayMenuTest : public ::testing::Test
{
protected:
    // Each call sends a complete new record, so whatever is not asked for is sent at its default:
    // feed(2003, false) announces a room and no nickname.
    void feed(std::optional<int> ownRoomTableId, bool withNickname)
    {
        brevont::domain::MyUserInfoData data;
        if (ownRoomTableId)
            data.myRoomId = brevont::domain::RoomId::fromTableId(*ownRoomTableId);
        if (withNickname)
            data.nickname = QStringLiteral("alice");
        emit gateway_->myInfoChanged(data);
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    // Takes gateway_ in its initialiser, so it has to stay declared below it.
    core::MyUserInfo myUserInfo_ { gateway_, std::make_shared<testsupport::NullSessionSettings>() };
};

TEST_F(TrayMenuTest, ItemsFollowVisibilityOwnRoomAndOwnUser)
{
    ui::TrayMenuWin tray(&myUserInfo_);
    EXPECT_EQ(describeTrayMenu(tray.menu()),
        QStringList({ "Open my Room (off)", "Edit my Room (off)", "-", "Show Brevont", "My Account (off)",
            "-", "Exit Brevont" }));

    // Visibility swaps the show item for the hide item and leaves the others as they were.
    tray.setApplicationVisible(true);
    EXPECT_EQ(describeTrayMenu(tray.menu()),
        QStringList({ "Open my Room (off)", "Edit my Room (off)", "-", "Hide Brevont", "My Account (off)",
            "-", "Exit Brevont" }));

    // The room enables the two room items and the nickname "My Account". The menu follows at once,
    // without being opened.
    feed(2003, true);
    EXPECT_EQ(describeTrayMenu(tray.menu()),
        QStringList(
            { "Open my Room", "Edit my Room", "-", "Hide Brevont", "My Account", "-", "Exit Brevont" }));

    tray.setApplicationVisible(false);
    EXPECT_EQ(trayMenuItem(tray.menu(), QStringLiteral("Hide Brevont")), nullptr);
    EXPECT_NE(trayMenuItem(tray.menu(), QStringLiteral("Show Brevont")), nullptr);

    // Another window shown or hidden with the same outcome keeps the menu as built (the old items
    // are only deleted later, so a rebuilt menu could not hold the same objects).
    const QList<QAction*> built = tray.menu()->actions();
    tray.setApplicationVisible(false);
    EXPECT_EQ(tray.menu()->actions(), built);
}

TEST_F(TrayMenuTest, EveryItemSendsItsCommandToTheFirstAcceptor)
{
    ui::TrayMenuWin tray(&myUserInfo_);
    // Gives the user both a room and a nickname, so that all the items under test are enabled.
    feed(2003, true);
    const struct
    {
        // Decides which of the two visibility items exists: "Show Brevont" can be found only when
        // this is false.
        bool visible;
        const char* text;
        int command;
    } cases[] = {
        { true, "Open my Room", menu::OpenMyRoom },
        { true, "Edit my Room", menu::EditMyRoom },
        { true, "Hide Brevont", menu::HideApplication },
        { false, "Show Brevont", menu::ShowApplication },
        { true, "My Account", menu::MyAccount },
        { true, "Exit Brevont", menu::Exit },
    };
    for (const auto& c : cases) {
        // Comes before the lookup, because a change of visibility rebuilds the menu and an action
        // found earlier would no longer be in it.
        tray.setApplicationVisible(c.visible);
        RecordingMenuListener first, second;
        first.acceptsAll = second.acceptsAll = true;
        QAction* action = trayMenuItem(tray.menu(), QString::fromLatin1(c.text));
        ASSERT_NE(action, nullptr) << c.text;
        action->trigger();
        EXPECT_EQ(first.commands(), QVector<int>({ c.command })) << c.text;
        // The first listener accepts, so the second is offered nothing. The room commands differ
        // here from the system menu, where "Open my Room" and "Edit my Room" go to all listeners.
        EXPECT_TRUE(second.offered.isEmpty()) << c.text;
    }
}

// The own user's information arriving after the menu was built must not leave "My Account" or the
// room items disabled: the menu follows the own user and is rebuilt whenever it opens.
TEST_F(TrayMenuTest, NoStaleMenuAfterTheOwnUserArrives)
{
    ui::TrayMenuWin tray(&myUserInfo_);
    // A nickname without a room is enough for "My Account".
    feed(std::nullopt, true);
    EXPECT_TRUE(trayMenuItem(tray.menu(), QStringLiteral("My Account"))->isEnabled());

    {
        // A change nobody announced is still shown at the next opening.
        const QSignalBlocker quiet(&myUserInfo_);
        // The blocker silences myUserInfo_, not the gateway: the room is stored but the menu is
        // not told.
        feed(2003, false);
    }
    // The room is known by now, but the menu still shows the state it was built with.
    EXPECT_FALSE(trayMenuItem(tray.menu(), QStringLiteral("Open my Room"))->isEnabled());
    // Opening rebuilds the menu from the stored data. The items are looked up again afterwards,
    // since the old ones have been replaced.
    emit tray.menu()->aboutToShow();
    EXPECT_TRUE(trayMenuItem(tray.menu(), QStringLiteral("Open my Room"))->isEnabled());
    EXPECT_TRUE(trayMenuItem(tray.menu(), QStringLiteral("Edit my Room"))->isEnabled());

    // The blocker has ended, so this change is announced and the menu returns to its starting
    // state without being opened.
    myUserInfo_.reset();
    EXPECT_EQ(describeTrayMenu(tray.menu()),
        QStringList({ "Open my Room (off)", "Edit my Room (off)", "-", "Show Brevont", "My Account (off)",
            "-", "Exit Brevont" }));
}

// A null user must give the same items as a user about whom nothing is known yet.
TEST_F(TrayMenuTest, RefreshRebuildsWithoutAnOwnUser)
{
    ui::TrayMenuWin tray(nullptr);
    tray.refresh();
    EXPECT_EQ(describeTrayMenu(tray.menu()),
        QStringList({ "Open my Room (off)", "Edit my Room (off)", "-", "Show Brevont", "My Account (off)",
            "-", "Exit Brevont" }));
}

TEST_F(TrayMenuTest, IconPassesOnlyClicksAndContextRequests)
{
    ui::TrayMenuWin trayMenu(&myUserInfo_);
    ui::TrayIcon icon(&trayMenu);
    // The platform's icon is a child of TrayIcon, which lets the test reach it and emit its signal
    // in place of a real click.
    auto* platformIcon = icon.findChild<QSystemTrayIcon*>();
    ASSERT_NE(platformIcon, nullptr);
    EXPECT_EQ(platformIcon->contextMenu(), trayMenu.menu());
    EXPECT_TRUE(platformIcon->toolTip().isEmpty());

    // A single click and a context request each raise exactly one of the two signals. The other
    // reasons, a double click included, raise neither.
    const struct
    {
        QSystemTrayIcon::ActivationReason reason;
        int activated;
        int contextRequested;
    } cases[] = {
        { QSystemTrayIcon::Trigger, 1, 0 },
        { QSystemTrayIcon::Context, 0, 1 },
        { QSystemTrayIcon::DoubleClick, 0, 0 },
        { QSystemTrayIcon::MiddleClick, 0, 0 },
        { QSystemTrayIcon::Unknown, 0, 0 },
    };
    for (const auto& c : cases) {
        // New spies for each reason, so the counts start at zero.
        QSignalSpy activated(&icon, &ui::TrayIcon::activated);
        QSignalSpy contextRequested(&icon, &ui::TrayIcon::contextMenuRequested);
        emit platformIcon->activated(c.reason);
        EXPECT_EQ(activated.count(), c.activated) << c.reason;
        EXPECT_EQ(contextRequested.count(), c.contextRequested) << c.reason;
    }
}

TEST_F(TrayMenuTest, IconWithoutATrayHostIsMadeAndRemovedQuietly)
{
    // Both are held by pointer so that the test can choose the order in which they are destroyed.
    auto trayMenu = std::make_unique<ui::TrayMenuWin>(&myUserInfo_);
    auto icon = std::make_unique<ui::TrayIcon>(trayMenu.get());
    QSignalSpy activated(icon.get(), &ui::TrayIcon::activated);
    const QIcon shown = icon->findChild<QSystemTrayIcon*>()->icon();
    ASSERT_FALSE(shown.isNull()) << "the icon file is compiled in";
    // An icon that merely has a file name is not null, so a pixmap is requested to show that the
    // image can really be loaded.
    EXPECT_FALSE(shown.pixmap(QSize(32, 32)).isNull());
    // The menu may go first; the icon must not reach for it afterwards.
    trayMenu.reset();
    icon.reset();
    // The spy keeps its count after the icon is gone, so this also covers a signal sent during
    // destruction.
    EXPECT_EQ(activated.count(), 0);
}

} // namespace
