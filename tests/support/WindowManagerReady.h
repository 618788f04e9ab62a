#pragma once

#include <QString>

namespace testsupport {

// Waits until a window manager has taken the X display named (":5"): it names its own check window
// on the root window and lists the protocols it takes. False where none did within `ms`.
bool waitForWindowManager(const QString& display, int ms);

} // namespace testsupport
