/*
 * Builds the system menu at its first opening and turns choices into menu events, edit broadcasts
 * or a settings change. The constructor makes a root menu without entries, whose aboutToShow
 * signal leads to onAboutToShow(): build() runs once, then updateOnShow() refreshes enabled and
 * checked states at each opening. Items with a command pass through sendCommand() and sendEvent()
 * to the listeners. The status marks follow the own user's changed signal instead, and the admin
 * flag is stored so that it can be set before its item exists.
 */
#include "ui/system_menu/SystemMenuWin.h"
#include "ui/system_menu/SystemMenuWin_p.h"

#include "core/session/MyUserInfo.h"
#include "diduda/EditEventListener.h"
#include "diduda/menu/Menu.h"
#include "diduda/menu/TextAction.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/StatusName.h"
#include "ui/menu_events/Listener.h"
#include "ui/menu_events/MenuEvent.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace ui {

namespace {

using diduda::menu::Menu;
using namespace ui::menu_events;

// The text arrives as a variable, which Qt's lupdate cannot extract, so callers wrap their
// literals in QT_TRANSLATE_NOOP. The context named there must match the one used here, or the
// lookup finds no translation and shows the source text.
QString systemMenuText(const char* text)
{
    return QCoreApplication::translate("SystemMenu", text);
}

QString generalText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

// Readable names for the stopAtFirstAcceptor argument. The room commands under Discover use
// deliverToAll, so one listener accepting the event does not keep it from the others.
constexpr bool deliverToFirst = true;
constexpr bool deliverToAll = false;

} // namespace

// No parent goes to QObject, because SystemMenuWin already owns this object through its
// unique_ptr. The services are taken by value, so the window callback can be moved out of them.
SystemMenuWinPrivate::SystemMenuWinPrivate(SystemMenuWin* q, SystemMenuWin::Services menuServices)
    : q(q)
    , settings(menuServices.settings)
    , myUserInfo(menuServices.myUserInfo)
    , mainWindow(std::move(menuServices.mainWindow))
{
}

// Must run only once: a second run would append the submenus again and lengthen statusActions,
// whose positions updateStatusChecks() reads as status values.
void SystemMenuWinPrivate::build()
{
    built = true;
    // The inner lambda copies the command and the delivery mode, since these parameters are gone
    // by the time the item is clicked. Using this object as context ends the connection when it is
    // destroyed.
    auto commandItem = [this](Menu* menu, const QString& text, int command, bool stopAtFirstAcceptor) {
        QAction* action = menu->addTextAction(text);
        connect(action, &QAction::triggered, this,
            [this, command, stopAtFirstAcceptor] { sendCommand(command, stopAtFirstAcceptor); });
        return action;
    };
    auto disabledItem = [](Menu* menu, const QString& text) {
        QAction* action = menu->addTextAction(text);
        action->setEnabled(false);
        return action;
    };
    const int submenuIconColumn = helpers::dpiScaledX(8);
    auto appendSubmenu = [this, submenuIconColumn](Menu* submenu, const QString& title) {
        rootMenu->addMenu(submenu, title, submenuIconColumn);
    };

    auto* app = new Menu(rootMenu);
    commandItem(app, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Preferences...")), Preferences, deliverToFirst);
    app->addSeparator();
    commandItem(app, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Account Info...")), AccountInfo, deliverToFirst);
    commandItem(app, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Upgrade Account")), UpgradeAccount, deliverToFirst);
    app->addSeparator();
    commandItem(app, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Log Out")), LogOut, deliverToFirst);
    commandItem(app, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Create a New Nickname")), CreateNickname, deliverToFirst);
    app->addSeparator();
    commandItem(app, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Hide Brevont")), HideApplication, deliverToFirst);
    app->addSeparator();
    commandItem(app, generalText(QT_TRANSLATE_NOOP("General", "Exit Brevont")), Exit, deliverToFirst);
    appendSubmenu(app, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "App")));

    auto* file = new Menu(rootMenu);
    commandItem(file, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Close Conversation")), CloseConversation, deliverToFirst)
        ->setEnabled(false);
    commandItem(file, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Set Custom Message")), SetCustomMessage, deliverToFirst);
    commandItem(file, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Edit Profile")), EditProfile, deliverToFirst);
    Menu* status = file->addMenu(systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Change Status")));
    // Appending in order puts status value 1 at index 0 and value 4 at index 3;
    // updateStatusChecks() depends on that offset of one. A status event carries the value itself,
    // not the index.
    for (int value = 1; value <= 4; ++value) {
        QAction* action = status->addTextAction(helpers::statusName(value));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, value] {
            StatusMenuEvent event(value);
            sendEvent(event, deliverToFirst);
        });
        statusActions << action;
    }
    appendSubmenu(file, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "File")));

    auto* edit = new Menu(rootMenu);
    disabledItem(edit, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Undo")));
    disabledItem(edit, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Redo")));
    edit->addSeparator();
    const struct
    {
        const char* text;
        diduda::EditCommand command;
    } editItems[] = {
        { "Cut", diduda::EditCommand::Cut },
        { "Copy", diduda::EditCommand::Copy },
        { "Paste", diduda::EditCommand::Paste },
        { "Delete", diduda::EditCommand::Delete },
        { "Select All", diduda::EditCommand::SelectAll },
    };
    for (const auto& editItem : editItems) {
        QAction* action = edit->addTextAction(generalText(editItem.text));
        // Copied out of the array so that the lambda holds its own value; editItems is a local and
        // does not outlive build().
        const diduda::EditCommand command = editItem.command;
        connect(
            action, &QAction::triggered, this, [command] { diduda::EditEventListener::broadcast(command); });
        editActions << action;
    }
    edit->addSeparator();
    disabledItem(edit, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Find")));
    appendSubmenu(edit, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Edit")));

    auto* view = new Menu(rootMenu);
    compactModeAction = view->addTextAction(systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Use Compact Mode")));
    compactModeAction->setCheckable(true);
    // triggered carries the state after the click, so clicking an unchecked item stores true. The
    // setChecked() call in updateOnShow() does not emit triggered, so showing the setting never
    // writes it back.
    connect(compactModeAction, &QAction::triggered, this, [this](bool checked) {
        if (!settings)
            return;
        settings->setCompactMode(checked);
        settings->setCompactModeDefaultUsed();
    });
    fullScreenAction = commandItem(view, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Full Screen")), FullScreen, deliverToFirst);
    fullScreenAction->setCheckable(true);
    view->addSeparator();
    commandItem(view, generalText(QT_TRANSLATE_NOOP("General", "Appearance Settings")), AppearanceSettings, deliverToFirst);
    appendSubmenu(view, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "View")));

    auto* zuls = new Menu(rootMenu);
    commandItem(zuls, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Add a New Zul")), AddZul, deliverToFirst);
    zuls->addSeparator();
    disabledItem(zuls, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Block this Member")));
    disabledItem(zuls, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Add this Member as a Zul")));
    disabledItem(zuls, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Delete Zul")));
    disabledItem(zuls, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Manage blocked Zuls")));
    disabledItem(zuls, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Send a Virtual Gift")));
    appendSubmenu(zuls, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Zuls")));

    auto* discover = new Menu(rootMenu);
    commandItem(discover, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Search Rooms")), SearchRooms, deliverToAll);
    discover->addSeparator();
    commandItem(discover, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Featured")), FeaturedRooms, deliverToAll);
    commandItem(discover, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "All Rooms")), AllRooms, deliverToAll);
    commandItem(discover, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "My Rooms")), MyRooms, deliverToAll);
    discover->addSeparator();
    commandItem(discover, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Create Private Chat Room")), CreatePrivateRoom, deliverToAll);
    discover->addSeparator();
    openMyRoomAction = commandItem(discover, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Open my Room")), OpenMyRoom, deliverToAll);
    editMyRoomAction = commandItem(discover, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Edit my Room")), EditMyRoom, deliverToAll);
    appendSubmenu(discover, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Discover")));

    auto* admin = new Menu(rootMenu);
    showAdminConsoleAction
        = commandItem(admin, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Show Admin Console")), ShowAdminConsole, deliverToFirst);
    // Applies a value that setAdminConsoleEnabled() may have stored before this item existed.
    showAdminConsoleAction->setEnabled(adminConsoleEnabled);
    disabledItem(admin, QCoreApplication::translate("AdminConsole", "Clear Mic Queue"));
    disabledItem(admin, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Restrict all Members")));
    appendSubmenu(admin, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Admin")));

    // Sits directly in the root menu, as it is a command of its own and opens no submenu.
    auto* myBrevont
        = new diduda::menu::TextAction(systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "My Brevont")), helpers::dpiScaledX(14), rootMenu);
    myBrevont->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 0, 30, 0)));
    connect(myBrevont, &QAction::triggered, this, [this] { sendCommand(MyBrevontPage, deliverToFirst); });
    rootMenu->addAction(myBrevont);

    auto* help = new Menu(rootMenu);
    commandItem(help, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Go to Support Site")), SupportSite, deliverToFirst);
    commandItem(help, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Report a bug")), ReportBug, deliverToFirst);
    commandItem(
        help, QCoreApplication::translate("Authentication", "Reset password"), ResetPassword, deliverToFirst);
    commandItem(help, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "About Brevont")), About, deliverToFirst);
    appendSubmenu(help, systemMenuText(QT_TRANSLATE_NOOP("SystemMenu", "Help")));

    // Changes of the own user before the first opening found no status items to mark, so the
    // current status is applied now.
    if (myUserInfo)
        updateStatusChecks();
}

void SystemMenuWinPrivate::onAboutToShow()
{
    // The order matters: updateOnShow() uses the item pointers that build() fills in.
    if (!built)
        build();
    updateOnShow();
}

void SystemMenuWinPrivate::sendCommand(int command, bool stopAtFirstAcceptor)
{
    // The event lives on the stack and ends with this call, so a listener must not keep its
    // address.
    MenuEvent event(command);
    sendEvent(event, stopAtFirstAcceptor);
}

void SystemMenuWinPrivate::sendEvent(MenuEvent& event, bool stopAtFirstAcceptor)
{
    deliver(event, stopAtFirstAcceptor);
}

// Refreshes what can change between two openings. Needs build() to have run, since the room and
// full-screen items are used without a null check.
void SystemMenuWinPrivate::updateOnShow()
{
    // Without settings the compact-mode mark and the edit items keep their last state. In
    // multi-window mode the edit items are disabled.
    if (settings) {
        compactModeAction->setChecked(settings->compactMode());
        const bool editable = !settings->multiWindowMode();
        for (QAction* action : qAsConst(editActions))
            action->setEnabled(editable);
    }
    // A missing own user and an empty room id count the same: both room items are disabled.
    const bool hasOwnRoom = myUserInfo && !myUserInfo->myRoomId().isEmpty();
    openMyRoomAction->setEnabled(hasOwnRoom);
    editMyRoomAction->setEnabled(hasOwnRoom);
    // Both the callback and the window it returns may be null; the item is then unchecked.
    // Otherwise the mark follows the window's maximized state.
    QWidget* window = mainWindow ? mainWindow() : nullptr;
    fullScreenAction->setChecked(window && window->windowState().testFlag(Qt::WindowMaximized));
}

// Callers must make sure that myUserInfo is set: build() checks it, and the other call comes from
// that object's own signal. Status 2 checks index 1 and clears the rest; a status outside 1 to 4
// clears all marks. Before build() the list is empty and nothing happens.
void SystemMenuWinPrivate::updateStatusChecks()
{
    const int status = myUserInfo->status();
    for (int i = 0; i < statusActions.size(); ++i)
        statusActions[i]->setChecked(status == i + 1);
}

SystemMenuWin::SystemMenuWin(Services services)
    : d(std::make_unique<SystemMenuWinPrivate>(this, std::move(services)))
{
    // The root menu exists from the start, so menu() can be handed out before any entry is made.
    // Qt emits aboutToShow before the menu appears, which leaves time to fill it.
    d->rootMenu = new Menu(d.get());
    connect(d->rootMenu->menu(), &QMenu::aboutToShow, d.get(), &SystemMenuWinPrivate::onAboutToShow);
    if (d->myUserInfo)
        connect(d->myUserInfo, &core::MyUserInfo::changed, d.get(), &SystemMenuWinPrivate::updateStatusChecks);
}

// Defined here, where the private class is complete, as unique_ptr needs the full type to delete
// it.
SystemMenuWin::~SystemMenuWin() = default;

QMenu* SystemMenuWin::menu() const
{
    return d->rootMenu->menu();
}

// Works before and after the first opening: the flag is kept for build(), and an item that already
// exists is updated at once.
void SystemMenuWin::setAdminConsoleEnabled(bool enabled)
{
    d->adminConsoleEnabled = enabled;
    if (d->showAdminConsoleAction)
        d->showAdminConsoleAction->setEnabled(enabled);
}

} // namespace ui
