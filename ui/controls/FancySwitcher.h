#pragma once

namespace diduda {
class StateIndicator;
}

namespace ui::controls {

// A sliding on/off switch for a check box (diduda::CheckBox::setIndicator): the room's device
// menus and the settings pages share it.
diduda::StateIndicator* createFancySwitcher();

} // namespace ui::controls
