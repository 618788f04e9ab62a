#pragma once

#include <QString>

namespace ui::helpers {

// The shown name of a user status (0 offline, 1 online, 2 away, 3 do-not-disturb, 4 invisible), in
// the current language; empty for any other value.
QString statusName(int status);

} // namespace ui::helpers
