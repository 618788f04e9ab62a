/*
 * Gives the abstract class's destructor its single definition in this source file.
 */
#include "ui/helpers/TaskbarManager.h"

namespace ui {

TaskbarManager::~TaskbarManager() = default;

} // namespace ui
