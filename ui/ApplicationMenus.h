#pragma once

#include <functional>

namespace core::rooms {
class Manager;
} // namespace core::rooms

namespace ui {

class Application;
class TaskbarManager;

// Gives the application its system menu (with the admin-console entry following the selected
// room), the tray icon and menu, and the handler of the application-level menu commands, all
// wired to the application's windows. The application owns them from then on. `trayAvailable`
// (empty: Qt's answer) tells whether "Hide Brevont" can hide the window into the tray; without a
// tray it minimizes the window instead.
void initMenusAndTray(
    Application& application, core::rooms::Manager* roomsManager, std::function<bool()> trayAvailable = {});

// Puts the platform's taskbar manager over the main window and hands it the unread count; it goes
// with the window.
TaskbarManager* initTaskbar(Application& application);

} // namespace ui
