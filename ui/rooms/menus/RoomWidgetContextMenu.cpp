/*
 * Builds and runs the menu of a room window. The constructor creates the actions once and connects
 * them to interactor calls or to signals of the public object. showBelow() and showAbove() first
 * call buildMenu(), which puts the actions that fit the given state into a new Menu, and then
 * run(), which places that menu, waits in its event loop and deletes it. As the actions outlive
 * each menu, their checks and hover looks carry over to the next opening unless buildMenu() resets
 * them.
 */
#include "ui/rooms/menus/RoomWidgetContextMenu.h"

#include "diduda/menu/Menu.h"
#include "diduda/menu/TextAction.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/menus/RoomWidgetContextMenu_p.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QPoint>

namespace ui::rooms {

namespace {

using helpers::dpiScaledMargins;
using helpers::dpiScaledX;

// The Appearance page of the settings view.
constexpr int appearanceSettingsPage = 6;

// Translates at run time from variables, which the text extraction tool cannot read. The literals
// have to be marked with QT_TRANSLATE_NOOP somewhere, as retranslate() does.
QString roomMenuText(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

diduda::menu::TextAction* roomMenuIconAction(
    const char* context, const char* text, const char* icon, RoomWidgetContextMenu* owner)
{
    auto* action = new diduda::menu::TextAction(roomMenuText(context, text),
        QStringLiteral(":/resources/images/common/") + QLatin1String(icon), owner);
    action->setContentsMargins(dpiScaledMargins(QMargins(10, 5, 10, 5)));
    return action;
}

diduda::menu::TextAction* roomMenuCheckAction(const char* text, RoomWidgetContextMenu* owner)
{
    auto* action = new diduda::menu::TextAction(roomMenuText("General", text), dpiScaledX(14), owner);
    action->setContentsMargins(dpiScaledMargins(QMargins(10, 5, 10, 5)));
    action->setCheckable(true);
    return action;
}

} // namespace

RoomWidgetContextMenuPrivate::RoomWidgetContextMenuPrivate(RoomWidgetContextMenu* q)
    : q(q)
{
}

void RoomWidgetContextMenuPrivate::buildMenu(const RoomWidgetContextMenu::MenuState& state, QWidget* parent)
{
    // The actions are reused, so an entry hovered when the last menu closed would otherwise start
    // out highlighted. The cast holds only while everything in the list is an IItemMenu.
    for (QAction* action : qAsConst(actions))
        static_cast<diduda::menu::IItemMenu*>(action)->hoverLeave();

    menu = new diduda::menu::Menu(parent);
    menu->setBorderRadius(dpiScaledX(4));
    // Being an admin is not enough: in a transient private room even an admin gets the disabled
    // entry. One of the two actions is added in either case, so the entry keeps its place at the
    // top.
    const bool adminConsoleAllowed = state.isAdmin && !state.isTransientPrivateRoom;
    menu->addAction(adminConsoleAllowed ? adminConsoleAction : adminConsoleDisabledAction);
    menu->addModernSeparator();
    menu->addAction(appearanceSettingsAction);
    // An optional group brings its own separator. In a private, transient room without service
    // staff rights the menu therefore goes from Appearance Settings straight to the separator
    // above Room Notifications, with no empty group between.
    if (state.isServiceStaff) {
        menu->addModernSeparator();
        menu->addAction(copyGidAction);
    }
    if (!state.isTransientPrivateRoom) {
        menu->addModernSeparator();
        menu->addAction(copyQuickJoinCodeAction);
    }
    if (!state.isPrivateRoom)
        menu->addAction(howToAction);
    if (!state.isAdmin && !state.isPrivateRoom)
        menu->addAction(reportAction);
    menu->addModernSeparator();
    menu->addModernSeparatorTitle(roomMenuText("General", QT_TRANSLATE_NOOP("General", "Room Notifications")));
    menu->addAction(notificationsNoneAction);
    menu->addAction(notificationsMentionsAction);
    // The exclusive group unchecks the other entry. setChecked() emits toggled but not triggered,
    // so showing the current level here does not send a notification signal.
    if (state.notificationLevel == 0)
        notificationsNoneAction->setChecked(true);
    else if (state.notificationLevel == 1)
        notificationsMentionsAction->setChecked(true);
}

bool RoomWidgetContextMenuPrivate::run(const QPoint& anchor, bool above)
{
    // The menu runs its own event loop: the room window, and this object with it, may be closed
    // by the service meanwhile.
    const QPointer<RoomWidgetContextMenu> alive(q);
    diduda::menu::Menu* shown = menu;
    // Moves the menu left by its margin and its widest entry, so that the entries end at the
    // anchor. With the anchor at 500, a left margin of 8 and entries 200 wide, the menu starts at
    // 292 and its entries run from 300 to 500.
    const int x = anchor.x() - shown->contentsMargins().left() - shown->maxActionWidth();
    // Nothing is laid out on screen yet, so the height comes from the size hint: an anchor at 400
    // and a hint of 250 put the top at 150.
    const int y = above ? anchor.y() - shown->menu()->sizeHint().height() : anchor.y();
    shown->exec(QPoint(x, y));
    // This object is owned by q, so once q is gone no member may be read, not even `menu`.
    if (!alive)
        return false;
    // The parent widget may have destroyed the menu already; the QPointer is then null and the
    // delete does nothing. Afterwards openMenu() returns null.
    delete menu.data();
    return true;
}

RoomWidgetContextMenu::RoomWidgetContextMenu(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<RoomWidgetContextMenuPrivate>(this))
{
    d->adminConsoleAction
        = roomMenuIconAction("SystemMenu", "Show Admin Console", "menu_room_admin_enabled", this);
    d->adminConsoleAction->setAccessibleText(QStringLiteral("Show Admin Console"));
    d->adminConsoleDisabledAction
        = roomMenuIconAction("SystemMenu", "Show Admin Console", "menu_room_admin_disabled", this);
    // This twin has no connection to a handler; it only shows the entry greyed out.
    d->adminConsoleDisabledAction->setEnabled(false);
    d->appearanceSettingsAction
        = roomMenuIconAction("General", "Appearance Settings", "menu_appearance_settings", this);
    d->appearanceSettingsAction->setAccessibleText(QStringLiteral("Show Appearance Settings"));
    d->copyQuickJoinCodeAction
        = roomMenuIconAction("General", "Copy Room Quick Join Code", "menu_room_copy_quick_join_code", this);
    d->howToAction = roomMenuIconAction("General", "Show Tutorial Videos", "menu_room_how_to", this);
    d->reportAction = roomMenuIconAction("General", "Report Room", "menu_report", this);
    d->notificationsNoneAction = roomMenuCheckAction("None (muted)", this);
    d->notificationsMentionsAction = roomMenuCheckAction("All Mentions", this);
    // No icon, but its text lines up with the others.
    d->copyGidAction = new diduda::menu::TextAction(QStringLiteral("Copy GID"), QString(), this);
    d->copyGidAction->setContentsMargins(dpiScaledMargins(QMargins(10 + 24, 5, 10, 5)));
    // buildMenu() clears the hover look of what is listed here, so a new action has to be added to
    // this list too.
    d->actions = { d->adminConsoleAction, d->adminConsoleDisabledAction, d->appearanceSettingsAction,
        d->copyQuickJoinCodeAction, d->howToAction, d->reportAction, d->notificationsNoneAction,
        d->notificationsMentionsAction, d->copyGidAction };

    // Keeps at most one of the two levels checked. Choosing the entry that is already checked
    // leaves it checked and still emits its signal.
    auto* notificationGroup = new QActionGroup(this);
    notificationGroup->setExclusive(true);
    notificationGroup->addAction(d->notificationsNoneAction);
    notificationGroup->addAction(d->notificationsMentionsAction);

    // The connections are made once, as the actions stay the same for every menu. The interactors
    // are looked up at the moment of the click, so they can be set or replaced later, and an entry
    // whose interactor is null does nothing.
    connect(d->appearanceSettingsAction, &QAction::triggered, this, [this] {
        if (d->mainInteractor)
            d->mainInteractor->openSettings(appearanceSettingsPage, true, false);
    });
    connect(d->copyGidAction, &QAction::triggered, this, [this] {
        if (d->roomInteractor)
            d->roomInteractor->copyRoomId();
    });
    connect(d->copyQuickJoinCodeAction, &QAction::triggered, this, [this] {
        if (d->roomInteractor)
            d->roomInteractor->copyQuickJoinRoomCode();
    });
    connect(d->adminConsoleAction, &QAction::triggered, this, [this] {
        if (d->roomInteractor)
            d->roomInteractor->showAdminConsole();
    });
    connect(d->howToAction, &QAction::triggered, this, [this] { emit showHowToTriggered(); });
    connect(d->reportAction, &QAction::triggered, this, [this] { emit reportTriggered(); });
    connect(d->notificationsNoneAction, &QAction::triggered, this,
        [this] { emit disableNotificationsTriggered(); });
    connect(d->notificationsMentionsAction, &QAction::triggered, this,
        [this] { emit enableMentionsNotificationsTriggered(); });
}

RoomWidgetContextMenu::~RoomWidgetContextMenu()
{
    // The menu was created with the caller's widget as its parent, not this object. Deleting it
    // here, before the base destructor removes the actions, keeps it from outliving the entries it
    // shows.
    delete d->menu.data();
}

void RoomWidgetContextMenu::setMainInteractor(QPointer<RoomHost> mainInteractor)
{
    d->mainInteractor = std::move(mainInteractor);
}

void RoomWidgetContextMenu::setRoomInteractor(QPointer<RoomInteractor> roomInteractor)
{
    d->roomInteractor = std::move(roomInteractor);
}

void RoomWidgetContextMenu::showBelow(const MenuState& state, const QPoint& anchor, QWidget* parent)
{
    // The state is read only here, so changes to it while the menu is open show at the next
    // opening. run() needs the menu that this call creates. It comes last because this object may
    // no longer exist when it returns.
    d->buildMenu(state, parent);
    d->run(anchor, false);
}

void RoomWidgetContextMenu::showAbove(const MenuState& state, const QPoint& anchor, QWidget* parent)
{
    d->buildMenu(state, parent);
    d->run(anchor, true);
}

// Renames the lasting actions in place; the notifications title is translated anew in each
// buildMenu(). Copy GID is missing because its text is a fixed literal.
void RoomWidgetContextMenu::retranslate()
{
    d->adminConsoleAction->setText(roomMenuText("SystemMenu", QT_TRANSLATE_NOOP("SystemMenu", "Show Admin Console")));
    d->adminConsoleDisabledAction->setText(roomMenuText("SystemMenu", QT_TRANSLATE_NOOP("SystemMenu", "Show Admin Console")));
    d->appearanceSettingsAction->setText(roomMenuText("General", QT_TRANSLATE_NOOP("General", "Appearance Settings")));
    d->copyQuickJoinCodeAction->setText(roomMenuText("General", QT_TRANSLATE_NOOP("General", "Copy Room Quick Join Code")));
    d->howToAction->setText(roomMenuText("General", QT_TRANSLATE_NOOP("General", "Show Tutorial Videos")));
    d->reportAction->setText(roomMenuText("General", QT_TRANSLATE_NOOP("General", "Report Room")));
    d->notificationsNoneAction->setText(roomMenuText("General", QT_TRANSLATE_NOOP("General", "None (muted)")));
    d->notificationsMentionsAction->setText(roomMenuText("General", QT_TRANSLATE_NOOP("General", "All Mentions")));
}

// Null before the first opening and after a menu has been deleted.
diduda::menu::Menu* RoomWidgetContextMenu::openMenu() const
{
    return d->menu;
}

} // namespace ui::rooms
