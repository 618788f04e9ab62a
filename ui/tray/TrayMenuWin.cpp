#include "ui/tray/TrayMenuWin.h"
#include "ui/tray/TrayMenuWin_p.h"

#include "core/session/MyUserInfo.h"
#include "diduda/menu/Menu.h"
#include "ui/menu_events/Listener.h"
#include "ui/menu_events/MenuEvent.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace ui {

TrayMenuWinPrivate::TrayMenuWinPrivate(TrayMenuWin* q, core::MyUserInfo* ownUser)
    : q(q)
    , myUserInfo(ownUser)
{
}

void TrayMenuWinPrivate::rebuild()
{
    menu->clear();
    auto commandItem = [this](const QString& text, int command) {
        QAction* action = menu->addTextAction(text);
        connect(action, &QAction::triggered, this, [command] {
            menu_events::MenuEvent event(command);
            menu_events::deliver(event, true);
        });
        return action;
    };

    QAction* openMyRoom
        = commandItem(QCoreApplication::translate("SystemMenu", "Open my Room"), menu_events::OpenMyRoom);
    QAction* editMyRoom
        = commandItem(QCoreApplication::translate("SystemMenu", "Edit my Room"), menu_events::EditMyRoom);
    const bool hasOwnRoom = myUserInfo && !myUserInfo->myRoomId().isEmpty();
    openMyRoom->setEnabled(hasOwnRoom);
    editMyRoom->setEnabled(hasOwnRoom);
    menu->addSeparator();
    if (applicationVisible)
        commandItem(QCoreApplication::translate("SystemMenu", "Hide Brevont"), menu_events::HideApplication);
    else
        commandItem(QCoreApplication::translate("SystemMenu", "Show Brevont"), menu_events::ShowApplication);
    commandItem(QCoreApplication::translate("TrayMenu", "My Account"), menu_events::MyAccount)
        ->setEnabled(myUserInfo && myUserInfo->isLoaded());
    menu->addSeparator();
    commandItem(QCoreApplication::translate("TrayMenu", "Exit Brevont"), menu_events::Exit);
}

TrayMenuWin::TrayMenuWin(core::MyUserInfo* myUserInfo)
    : d(std::make_unique<TrayMenuWinPrivate>(this, myUserInfo))
{
    d->menu = new diduda::menu::Menu(d.get());
    d->rebuild();
    // Some tray hosts open the menu without a context request first, and the own user's information
    // can arrive while the menu is already built: rebuild at both, so nothing shown is stale.
    connect(d->menu->menu(), &QMenu::aboutToShow, d.get(), [this] { d->rebuild(); });
    if (myUserInfo)
        connect(myUserInfo, &core::MyUserInfo::changed, d.get(), [this] { d->rebuild(); });
}

TrayMenuWin::~TrayMenuWin() = default;

QMenu* TrayMenuWin::menu() const
{
    return d->menu->menu();
}

void TrayMenuWin::setApplicationVisible(bool visible)
{
    // Each window shown or hidden reports here; a menu built anew for the same state would only
    // move in memory (every context request rebuilds it anyway).
    if (visible == d->applicationVisible)
        return;
    d->applicationVisible = visible;
    d->rebuild();
}

void TrayMenuWin::refresh()
{
    d->rebuild();
}

} // namespace ui
