/*
 * Creates the system menu, the tray icon with its menu and the command handler, hands each to the
 * application, and connects their signals so that a user's choice ends in a call on the
 * application. Service structs are filled from the core locator when the menus are built, while
 * windows and the quit request go through callbacks resolved at call time. The admin-console entry
 * is set anew by room selection and by changes of admin status. The taskbar part is a separate
 * step and needs the main window to exist already.
 */
#include "ui/ApplicationMenus.h"

#include "core/Core.h"
#include "core/rooms/Manager.h"
#include "core/session/SessionController.h"
#include "domain/analytics/Analytics.h"
#include "ui/Application.h"
#include "ui/MainWindowController.h"
#include "ui/system_menu/RoomMyAdminStatusListener.h"
#include "ui/system_menu/SystemMenuHandler.h"
#include "ui/system_menu/SystemMenuWin.h"
#include "ui/taskbar/CreateTaskbarManager.h"
#include "ui/helpers/TaskbarManager.h"
#include "ui/tray/TrayIcon.h"
#include "ui/tray/TrayMenuWin.h"

#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

namespace ui {

namespace {

// The menus read and act on the published services; none (tests, a partial start): nothing.
SystemMenuWin::Services systemMenuServices(Application& application)
{
    SystemMenuWin::Services services;
    if (core::Core* locator = core::Core::instance()) {
        services.settings = locator->applicationSettingsRepository();
        services.myUserInfo = locator->myUserInfo();
    }
    // Looked up at each call through a QPointer, so the menu gets null instead of a dangling
    // window once the application is gone.
    services.mainWindow = [app = QPointer<Application>(&application)]() -> QWidget* {
        return app ? app->mainWindow() : nullptr;
    };
    return services;
}

SystemMenuHandler::Services handlerServices(Application& application)
{
    SystemMenuHandler::Services services;
    if (core::Core* locator = core::Core::instance()) {
        services.router = locator->router();
        services.myUserInfo = locator->myUserInfo();
        services.analytics = locator->analytics().get();
    }
    // The locator is asked again when the command runs, because the core or its session controller
    // may be absent by then; the command then does nothing.
    services.logout = [] {
        core::Core* locator = core::Core::instance();
        if (locator && locator->sessionController())
            locator->sessionController()->logout();
    };
    // Answers false once the application is gone, just as when the user declines to quit.
    services.requestQuit = [app = QPointer<Application>(&application)] { return app && app->requestQuit(); };
    services.mainWindow = [app = QPointer<Application>(&application)]() -> QWidget* {
        return app ? app->mainWindow() : nullptr;
    };
    return services;
}

core::MyUserInfo* myUserInfo()
{
    core::Core* locator = core::Core::instance();
    return locator ? locator->myUserInfo() : nullptr;
}

} // namespace

void initMenusAndTray(
    Application& application, core::rooms::Manager* roomsManager, std::function<bool()> trayAvailable)
{
    auto* systemMenu = new SystemMenuWin(systemMenuServices(application));
    application.setSystemMenu(systemMenu, systemMenu->menu());

    // Lives as long as the menu whose entry it drives.
    auto* adminRooms = new RoomMyAdminStatusListener(roomsManager, systemMenu);
    const QPointer<SystemMenuWin> menu(systemMenu);
    // Becoming admin of a room that is not selected leaves the entry alone: with room 5 selected,
    // a signal for room 7 changes nothing.
    QObject::connect(adminRooms, &RoomMyAdminStatusListener::joinedRoomAsAdmin, systemMenu,
        [menu, rooms = QPointer<core::rooms::Manager>(roomsManager)](const core::rooms::Id& roomId) {
            if (menu && rooms && roomId == rooms->selectedRoomId())
                menu->setAdminConsoleEnabled(true);
        });
    QObject::connect(adminRooms, &RoomMyAdminStatusListener::leftRoomAsAdmin, systemMenu,
        [menu, adminRooms] { menu->setAdminConsoleEnabled(adminRooms->hasAdminRooms()); });
    if (roomsManager) {
        // The entry is computed afresh for the room just selected, so moving from an administered
        // room to a plain one switches it off.
        QObject::connect(roomsManager, &core::rooms::Manager::roomSelected, systemMenu,
            [menu, adminRooms](const core::rooms::Id& roomId) {
                menu->setAdminConsoleEnabled(adminRooms->isAdminIn(roomId));
            });
        QObject::connect(roomsManager, &core::rooms::Manager::allRoomsDeselected, systemMenu,
            [menu] { menu->setAdminConsoleEnabled(false); });
    }

    auto* trayMenu = new TrayMenuWin(myUserInfo());
    auto* trayIcon = new TrayIcon(trayMenu);
    application.setTray(trayIcon, trayMenu);
    QObject::connect(trayIcon, &TrayIcon::activated, &application, &Application::toggleCurrentWindow);
    QObject::connect(trayIcon, &TrayIcon::contextMenuRequested, trayMenu, &TrayMenuWin::refresh);
    // Told at once and again (queued) after every show or hide of either window.
    application.setApplicationVisibilityListener([tray = QPointer<TrayMenuWin>(trayMenu)](bool visible) {
        if (tray)
            tray->setApplicationVisible(visible);
    });

    auto* handler = new SystemMenuHandler(handlerServices(application));
    application.setSystemMenuHandler(handler);
    QObject::connect(
        handler, &SystemMenuHandler::showApplicationRequested, &application, &Application::showCurrentWindow);
    // The application is also the connection's context object, so the connection ends with it and
    // the captured reference is not used afterwards.
    QObject::connect(handler, &SystemMenuHandler::hideApplicationRequested, &application,
        [&application, trayAvailable = std::move(trayAvailable)] {
            // Asked at each hide command instead of once at start-up, because a tray can appear or
            // vanish while the program runs.
            const bool tray = trayAvailable ? trayAvailable() : QSystemTrayIcon::isSystemTrayAvailable();
            // Hidden without a tray to bring it back, the window would be lost until a second start.
            if (tray)
                application.hideCurrentWindow();
            else if (QWidget* window = application.currentWindow())
                window->showMinimized();
        });
    QObject::connect(
        handler, &SystemMenuHandler::showAboutWidgetRequested, &application, &Application::showAboutWindow);
}

// Returns null, with no count callback installed, when there is no main window to attach to.
TaskbarManager* initTaskbar(Application& application)
{
    MainWindowController* controller = application.mainWindowController();
    if (!controller || !controller->window())
        return nullptr;
    TaskbarManager* taskbar = createTaskbarManager(controller->window());
    // The callback stays with the controller while the taskbar manager goes with the window, so a
    // count that arrives after that is dropped by the QPointer test.
    controller->setTaskbarOverlayCount([manager = QPointer<TaskbarManager>(taskbar)](int count) {
        if (manager)
            manager->setOverlayCount(count);
    });
    return taskbar;
}

} // namespace ui
