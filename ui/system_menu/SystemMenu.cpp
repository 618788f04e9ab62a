#include "ui/system_menu/SystemMenu.h"

namespace ui {

SystemMenu::~SystemMenu() = default;

} // namespace ui
