// The system menu's entries, where each command goes and how, and what it shows when it opens.

#include "ui/system_menu/SystemMenuWin.h"
#include "core/session/MyUserInfo.h"
#include "diduda/EditEventListener.h"
#include "domain/session/MyUserInfoData.h"
#include "support/NullSessionSettings.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingMenuListener.h"
#include "support/RecordingServerGateway.h"
#include "ui/menu_events/MenuEvent.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <memory>

namespace {

using testsupport::RecordingMenuListener;
namespace menu = ui::menu_events;

// Settings double whose public fields a test changes directly. Such a change sends no signal, so
// the menu can learn of it only by asking again. The setters keep a log of their calls in order.
class SystemMenuTestSettings : public testsupport::NullSettingsRepository
{
public:
    bool compact = false;
    bool multiWindow = false;
    QStringList writes;

    bool compactMode() const override { return compact; }
    void setCompactMode(bool enabled) override
    {
        // The value is stored as well as logged, so the next opening reads back what the item
        // wrote and a second trigger turns the mode off again.
        compact = enabled;
        // QString::arg formats the bool as a number: true is logged as "setCompactMode(1)", false
        // as "setCompactMode(0)".
        writes << QStringLiteral("setCompactMode(%1)").arg(enabled);
    }
    void setCompactModeDefaultUsed() override { writes << QStringLiteral("setCompactModeDefaultUsed"); }
    bool multiWindowMode() const override { return multiWindow; }
};

// Collects edit commands. A test only has to construct it: being alive while an item is triggered
// is enough to receive the command.
class SystemMenuEditRecorder : public diduda::EditEventListener
{
public:
    QVector<int> commands;
    // Stored as plain integers so that a test can compare the whole sequence with a list of
    // numbers.
    void onEditCommand(const diduda::EditCommand& command) override { commands << static_cast<int>(command); }
};

// One line per entry: "-" for a separator, the text, "(off)" when disabled, "[ ]"/"[x]" when checkable.
QStringList describeSystemMenu(QMenu* menu)
{
    QStringList lines;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            lines << QStringLiteral("-");
            continue;
        }
        QString line = action->text();
        // The suffixes are added in a fixed order: "(off)", then the check mark, then ">" for a
        // submenu. A disabled, unchecked item "X" would read "X (off) [ ]", and expected lists
        // must be written that way.
        if (!action->isEnabled())
            line += QStringLiteral(" (off)");
        if (action->isCheckable())
            line += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        if (action->menu())
            line += QStringLiteral(" >");
        lines << line;
    }
    return lines;
}

// Walks down one menu level per step: { "File", "Change Status", "Away" } finds "File" in the
// root, "Change Status" in its submenu and "Away" in the next. The result is null if a step is
// missing or the path is empty.
QAction* systemMenuAction(QMenu* root, const QStringList& path)
{
    QMenu* current = root;
    QAction* found = nullptr;
    for (const QString& step : path) {
        found = nullptr;
        // The step before was an entry without a submenu, so the rest of the path leads nowhere.
        if (!current)
            return nullptr;
        // The loop does not stop at a match, so of two entries with the same text the last one is
        // returned.
        for (QAction* action : current->actions())
            if (!action->isSeparator() && action->text() == step)
                found = action;
        if (!found)
            return nullptr;
        // Null for a plain item. That is fine on the last step, where only the found action is
        // returned.
        current = found->menu();
    }
    return found;
}

class SystemMenuWinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::SystemMenuWin::Services services;
        services.settings = &settings_;
        services.myUserInfo = &myUserInfo_;
        // The window is handed over as a function rather than a pointer, so a test can destroy it
        // later and the menu then gets null instead of a dangling pointer.
        services.mainWindow = [this] { return mainWindow_.get(); };
        menu_ = std::make_unique<ui::SystemMenuWin>(services);
    }

    // The entries exist once the menu has opened: the first look opens it.
    QMenu* root()
    {
        // Only the first look opens the menu. Later looks leave it alone, so a test can check that
        // something has not been refreshed yet and must call open() itself to see the refresh.
        if (!opened_)
            open();
        return menu_->menu();
    }
    // Levels are separated by "/", as in "File/Change Status", so an entry whose own text holds a
    // slash could not be found this way.
    QAction* item(const QString& path) { return systemMenuAction(root(), path.split(QLatin1Char('/'))); }
    // The path must name an existing entry that has a submenu, because neither pointer is checked
    // here.
    QStringList submenu(const QString& title) { return describeSystemMenu(item(title)->menu()); }
    void open()
    {
        opened_ = true;
        // Emitting the signal by hand stands for a real popup: the menu does its opening work
        // without anything appearing on screen.
        emit menu_->menu()->aboutToShow();
    }

    // The room arrives as a gateway signal that myUserInfo_ takes in, so the menu sees it through
    // the own user's information rather than from the test directly.
    void giveOwnRoom(int tableId)
    {
        brevont::domain::MyUserInfoData data;
        data.myRoomId = brevont::domain::RoomId::fromTableId(tableId);
        emit gateway_->myInfoChanged(data);
    }

    SystemMenuTestSettings settings_;
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    // Built from gateway_, which therefore has to be declared before it.
    core::MyUserInfo myUserInfo_ { gateway_, std::make_shared<testsupport::NullSessionSettings>() };
    std::unique_ptr<QWidget> mainWindow_ = std::make_unique<QWidget>();
    // Declared after the settings, user information and window it was given access to, so it is
    // destroyed before them.
    std::unique_ptr<ui::SystemMenuWin> menu_;
    bool opened_ = false;
};

// Most runs never open the menu: its entries are made when it first opens, not with it.
TEST_F(SystemMenuWinTest, EntriesAreMadeWhenTheMenuFirstOpens)
{
    EXPECT_TRUE(menu_->menu()->actions().isEmpty());
    open();
    EXPECT_EQ(menu_->menu()->actions().size(), 9);
    // Opening again must reuse the entries. Adding them a second time would give 18.
    open();
    EXPECT_EQ(menu_->menu()->actions().size(), 9);
}

// The expected lists describe a first opening with everything at its default: compact mode off,
// window not maximised, no own room, no status announced and no admin console. A changed default
// in the fixture shows up here.
TEST_F(SystemMenuWinTest, NineTopEntriesAndTheirItems)
{
    EXPECT_EQ(describeSystemMenu(root()),
        QStringList({ "App >", "File >", "Edit >", "View >", "Zuls >", "Discover >", "Admin >", "My Brevont",
            "Help >" }));
    const struct
    {
        const char* title;
        QStringList lines;
    } submenus[] = {
        { "App",
            { "Preferences...", "-", "Account Info...", "Upgrade Account", "-", "Log Out",
                "Create a New Nickname", "-", "Hide Brevont", "-", "Exit Brevont" } },
        { "File", { "Close Conversation (off)", "Set Custom Message", "Edit Profile", "Change Status >" } },
        { "File/Change Status", { "Online [ ]", "Away [ ]", "Do-Not-Disturb [ ]", "Invisible [ ]" } },
        { "Edit",
            { "Undo (off)", "Redo (off)", "-", "Cut", "Copy", "Paste", "Delete", "Select All", "-",
                "Find (off)" } },
        { "View", { "Use Compact Mode [ ]", "Full Screen [ ]", "-", "Appearance Settings" } },
        { "Zuls",
            { "Add a New Zul", "-", "Block this Member (off)", "Add this Member as a Zul (off)",
                "Delete Zul (off)", "Manage blocked Zuls (off)", "Send a Virtual Gift (off)" } },
        { "Discover",
            { "Search Rooms", "-", "Featured", "All Rooms", "My Rooms", "-", "Create Private Chat Room", "-",
                "Open my Room (off)", "Edit my Room (off)" } },
        { "Admin", { "Show Admin Console (off)", "Clear Mic Queue (off)", "Restrict all Members (off)" } },
        { "Help", { "Go to Support Site", "Report a bug", "Reset password", "About Brevont" } },
    };
    for (const auto& s : submenus)
        EXPECT_EQ(submenu(QString::fromLatin1(s.title)), s.lines) << s.title;
}

// Each command item with its command and delivery mode: two listeners that accept everything tell
// "first" (only the first is offered it) from "all" (both, each with the flag cleared).
TEST_F(SystemMenuWinTest, EveryCommandItemSendsItsCommandInItsMode)
{
    const struct
    {
        const char* path;
        int command;
        bool toAll;
    } cases[] = {
        { "App/Preferences...", menu::Preferences, false },
        { "App/Account Info...", menu::AccountInfo, false },
        { "App/Upgrade Account", menu::UpgradeAccount, false },
        { "App/Log Out", menu::LogOut, false },
        { "App/Create a New Nickname", menu::CreateNickname, false },
        { "App/Hide Brevont", menu::HideApplication, false },
        { "App/Exit Brevont", menu::Exit, false },
        { "File/Close Conversation", menu::CloseConversation, false },
        { "File/Set Custom Message", menu::SetCustomMessage, false },
        { "File/Edit Profile", menu::EditProfile, false },
        { "View/Full Screen", menu::FullScreen, false },
        { "View/Appearance Settings", menu::AppearanceSettings, false },
        { "Zuls/Add a New Zul", menu::AddZul, false },
        { "Discover/Search Rooms", menu::SearchRooms, true },
        { "Discover/Featured", menu::FeaturedRooms, true },
        { "Discover/All Rooms", menu::AllRooms, true },
        { "Discover/My Rooms", menu::MyRooms, true },
        { "Discover/Create Private Chat Room", menu::CreatePrivateRoom, true },
        { "Discover/Open my Room", menu::OpenMyRoom, true },
        { "Discover/Edit my Room", menu::EditMyRoom, true },
        { "Admin/Show Admin Console", menu::ShowAdminConsole, false },
        { "My Brevont", menu::MyBrevontPage, false },
        { "Help/Go to Support Site", menu::SupportSite, false },
        { "Help/Report a bug", menu::ReportBug, false },
        { "Help/Reset password", menu::ResetPassword, false },
        { "Help/About Brevont", menu::About, false },
    };
    for (const auto& c : cases) {
        // Made anew for each case, so both start with empty lists, and in this order, because the
        // one made first is offered the command first.
        RecordingMenuListener first, second;
        first.acceptsAll = second.acceptsAll = true;
        QAction* action = item(QString::fromLatin1(c.path));
        ASSERT_NE(action, nullptr) << c.path;
        // Some of these entries are disabled in this state, such as "File/Close Conversation" and
        // "Discover/Open my Room". The test expects trigger() to send their commands all the same.
        action->trigger();
        ASSERT_EQ(first.offered.size(), 1) << c.path;
        EXPECT_EQ(first.offered[0].command, c.command) << c.path;
        // Ordinary commands carry -1 as their status; only the entries under "Change Status" send
        // a real one.
        EXPECT_EQ(first.offered[0].status, -1) << c.path;
        // For "Discover/Featured" the second listener must hold FeaturedRooms as well; for
        // "App/Log Out" its list must be empty, and the loop below then has nothing to check.
        EXPECT_EQ(second.commands(), c.toAll ? QVector<int>({ c.command }) : QVector<int>()) << c.path;
        for (const auto& offered : second.offered)
            EXPECT_FALSE(offered.arrivedAccepted) << c.path;
    }
}

TEST_F(SystemMenuWinTest, StatusItemsSendStatusEventsToTheFirstAcceptor)
{
    const char* names[] = { "Online", "Away", "Do-Not-Disturb", "Invisible" };
    // Statuses count from 1 and the names from 0, so "Away" at index 1 must send status 2.
    for (int status = 1; status <= 4; ++status) {
        RecordingMenuListener first, second;
        first.acceptsAll = second.acceptsAll = true;
        item(QStringLiteral("File/Change Status/") + QLatin1String(names[status - 1]))->trigger();
        ASSERT_EQ(first.offered.size(), 1) << status;
        EXPECT_EQ(first.offered[0].command, menu::ChangeStatus);
        EXPECT_EQ(first.offered[0].status, status);
        EXPECT_TRUE(second.offered.isEmpty());
    }
}

TEST_F(SystemMenuWinTest, StatusChecksFollowTheOwnStatus)
{
    using brevont::domain::UserOnlineStatus;
    // Offline has no entry of its own, so it must clear the mark that Invisible set before it. The
    // Online row then checks that a mark can come back.
    const struct
    {
        UserOnlineStatus status;
        QStringList lines;
    } cases[] = {
        { UserOnlineStatus::Away, { "Online [ ]", "Away [x]", "Do-Not-Disturb [ ]", "Invisible [ ]" } },
        { UserOnlineStatus::Invisible, { "Online [ ]", "Away [ ]", "Do-Not-Disturb [ ]", "Invisible [x]" } },
        { UserOnlineStatus::Offline, { "Online [ ]", "Away [ ]", "Do-Not-Disturb [ ]", "Invisible [ ]" } },
        { UserOnlineStatus::Online, { "Online [x]", "Away [ ]", "Do-Not-Disturb [ ]", "Invisible [ ]" } },
    };
    for (const auto& c : cases) {
        // Only the first case opens the menu, through submenu(). From the second on, the marks
        // have to follow the signal without another opening.
        emit gateway_->onlineStatusChanged(c.status);
        EXPECT_EQ(submenu(QStringLiteral("File/Change Status")), c.lines) << static_cast<int>(c.status);
    }
}

TEST_F(SystemMenuWinTest, OpeningRefreshesCompactModeEditItemsOwnRoomAndFullScreen)
{
    open();
    EXPECT_FALSE(item(QStringLiteral("Discover/Open my Room"))->isEnabled());
    EXPECT_FALSE(item(QStringLiteral("Discover/Edit my Room"))->isEnabled());

    // Four sources change at once while the menu stays closed: compact mode, multi-window mode,
    // the own room and the window state. One opening has to pick up all of them.
    settings_.compact = true;
    settings_.multiWindow = true;
    giveOwnRoom(4711);
    // The maximised state is what puts the check mark on "Full Screen". The window need not be
    // shown for its state to be set.
    mainWindow_->setWindowState(Qt::WindowMaximized);
    // Nothing changes until the menu opens again.
    EXPECT_FALSE(item(QStringLiteral("View/Use Compact Mode"))->isChecked());
    open();
    EXPECT_EQ(submenu(QStringLiteral("View")),
        QStringList({ "Use Compact Mode [x]", "Full Screen [x]", "-", "Appearance Settings" }));
    // Multi-window mode switches off the five clipboard and selection items, which were enabled at
    // the default state. Undo, Redo and Find are off in both modes.
    EXPECT_EQ(submenu(QStringLiteral("Edit")),
        QStringList({ "Undo (off)", "Redo (off)", "-", "Cut (off)", "Copy (off)", "Paste (off)",
            "Delete (off)", "Select All (off)", "-", "Find (off)" }));
    EXPECT_TRUE(item(QStringLiteral("Discover/Open my Room"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("Discover/Edit my Room"))->isEnabled());

    // Full screen without the maximised flag is not shown as "Full Screen".
    settings_.multiWindow = false;
    // setWindowState replaces the whole state, so the maximised flag set earlier is gone.
    mainWindow_->setWindowState(Qt::WindowFullScreen);
    open();
    EXPECT_FALSE(item(QStringLiteral("View/Full Screen"))->isChecked());
    EXPECT_TRUE(item(QStringLiteral("Edit/Cut"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("Edit/Select All"))->isEnabled());

    // From here the window function returns null, and opening the menu has to cope with that.
    mainWindow_.reset();
    open();
    EXPECT_FALSE(item(QStringLiteral("View/Full Screen"))->isChecked());
}

TEST_F(SystemMenuWinTest, CompactModeIsWrittenDirectlyWithoutAMenuEvent)
{
    RecordingMenuListener listener;
    listener.acceptsAll = true;
    // Triggering a checkable action flips it first, so an unchecked item asks for compact mode on.
    item(QStringLiteral("View/Use Compact Mode"))->trigger();
    EXPECT_EQ(settings_.writes, QStringList({ "setCompactMode(1)", "setCompactModeDefaultUsed" }));
    // Opening reads the stored value, now true, so the item is checked and the next trigger writes
    // 0. The log is cleared so that the second expectation sees only the second pair of calls.
    open();
    settings_.writes.clear();
    item(QStringLiteral("View/Use Compact Mode"))->trigger();
    EXPECT_EQ(settings_.writes, QStringList({ "setCompactMode(0)", "setCompactModeDefaultUsed" }));
    // The listener would have accepted anything, so an empty list shows that no menu event was
    // sent.
    EXPECT_TRUE(listener.offered.isEmpty());
}

TEST_F(SystemMenuWinTest, EditItemsBroadcastEditCommands)
{
    SystemMenuEditRecorder recorder;
    RecordingMenuListener listener;
    for (const char* text : { "Cut", "Copy", "Paste", "Delete", "Select All" })
        item(QStringLiteral("Edit/") + QLatin1String(text))->trigger();
    // Read in the order of the loop: Cut gives 2, Copy 0, Paste 1, Delete 3 and Select All 4. The
    // numbers are those of EditCommand, not positions in the menu.
    EXPECT_EQ(recorder.commands, QVector<int>({ 2, 0, 1, 3, 4 }));
    EXPECT_TRUE(listener.offered.isEmpty());
}

TEST_F(SystemMenuWinTest, AdminConsoleItemFollowsTheAdminState)
{
    // The menu has not been opened yet, so the entry does not exist. The state has to be
    // remembered until the first opening creates it.
    menu_->setAdminConsoleEnabled(true);
    EXPECT_EQ(submenu(QStringLiteral("Admin")),
        QStringList({ "Show Admin Console", "Clear Mic Queue (off)", "Restrict all Members (off)" }));
    // A later opening must not set the entry back to disabled.
    open();
    EXPECT_TRUE(item(QStringLiteral("Admin/Show Admin Console"))->isEnabled());
    // With the entries in place, the change applies at once, without another opening.
    menu_->setAdminConsoleEnabled(false);
    EXPECT_FALSE(item(QStringLiteral("Admin/Show Admin Console"))->isEnabled());
}

// With nothing in Services, opening has no settings, user or window to read, yet the entries must
// be made and commands must still reach a listener.
TEST(SystemMenuWinServicesTest, WithoutServicesTheMenuStillOpensAndSends)
{
    ui::SystemMenuWin menu { ui::SystemMenuWin::Services() };
    RecordingMenuListener listener;
    emit menu.menu()->aboutToShow();
    QAction* exit = systemMenuAction(menu.menu(), { QStringLiteral("App"), QStringLiteral("Exit Brevont") });
    ASSERT_NE(exit, nullptr);
    exit->trigger();
    EXPECT_EQ(listener.commands(), QVector<int>({ menu::Exit }));
    // Nothing is compared here: it is enough that toggling compact mode without settings does not
    // crash.
    systemMenuAction(menu.menu(), { QStringLiteral("View"), QStringLiteral("Use Compact Mode") })->trigger();
}

} // namespace
