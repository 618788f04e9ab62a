#pragma once

// The sizes of the room window's small menus, shared by the menus and the entries put into them.
namespace ui::style {

// One entry's height.
int menuItemHeight();
// Six rows: the longest list a menu shows before it scrolls.
int menuListMaximumHeight();
int menuMaximumWidth();

} // namespace ui::style
