/*
 * Chooses the Linux implementation, so callers depend only on TaskbarManager.
 */
#include "ui/taskbar/CreateTaskbarManager.h"

#include "ui/taskbar/LinuxTaskbarManager.h"

namespace ui {

TaskbarManager* createTaskbarManager(QWidget* window)
{
    return new LinuxTaskbarManager(window);
}

} // namespace ui
