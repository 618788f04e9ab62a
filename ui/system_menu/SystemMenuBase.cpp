/*
 * Holds only the base class's destructor, which has no state of its own to release.
 */
#include "ui/system_menu/SystemMenuBase.h"

namespace ui {

SystemMenuBase::~SystemMenuBase() = default;

} // namespace ui
