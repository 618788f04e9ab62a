/*
 * Gives the base class destructor its one out-of-line definition.
 */
#include "ui/taskbar/TaskbarManager.h"

namespace ui {

TaskbarManager::~TaskbarManager() = default;

} // namespace ui
