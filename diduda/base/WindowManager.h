#pragma once

#include <optional>

namespace diduda::base {

// Whether a window manager runs on the display: one that draws frames, maximises, raises and places
// windows when asked. A bare X server has none; there a frameless window does such things itself.
// Platforms other than X11 place their windows themselves and count as having one.
bool windowManagerRunning();

// Overrides the answer (tests); nullopt returns to the display's answer.
void overrideWindowManagerRunning(std::optional<bool> running);

} // namespace diduda::base
