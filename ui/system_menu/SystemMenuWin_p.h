#pragma once

#include "ui/system_menu/SystemMenuWin.h"

#include "core/session/MyUserInfo.h"
#include "domain/settings/SettingsRepository.h"

#include <QObject>
#include <QPointer>
#include <QVector>

class QAction;

namespace diduda::menu {
class Menu;
} // namespace diduda::menu

namespace ui {

namespace menu_events {
class MenuEvent;
} // namespace menu_events

class SystemMenuWinPrivate : public QObject
{
    Q_OBJECT

public:
    SystemMenuWinPrivate(SystemMenuWin* q, SystemMenuWin::Services services);

    // The entries, made when the menu first opens: most runs never open it.
    void build();
    void onAboutToShow();
    void sendCommand(int command, bool stopAtFirstAcceptor);
    void sendEvent(menu_events::MenuEvent& event, bool stopAtFirstAcceptor);
    void updateOnShow();
    void updateStatusChecks();

    SystemMenuWin* q;
    diduda::menu::Menu* rootMenu = nullptr;
    QAction* compactModeAction = nullptr;
    QAction* fullScreenAction = nullptr;
    QAction* openMyRoomAction = nullptr;
    QAction* editMyRoomAction = nullptr;
    QAction* showAdminConsoleAction = nullptr;
    QVector<QAction*> editActions;
    bool built = false;
    bool adminConsoleEnabled = false;

    // Read when the menu opens; the services may go before the menu does.
    QPointer<brevont::domain::SettingsRepository> settings;
    QPointer<core::MyUserInfo> myUserInfo;
    std::function<QWidget*()> mainWindow;
    QVector<QAction*> statusActions;
};

} // namespace ui
