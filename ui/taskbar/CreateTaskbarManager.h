#pragma once

class QWidget;

namespace ui {

class TaskbarManager;

// The taskbar manager of this platform over the window, as the window's child.
TaskbarManager* createTaskbarManager(QWidget* window);

} // namespace ui
