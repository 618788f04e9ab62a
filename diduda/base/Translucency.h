#pragma once

#include <optional>

namespace diduda::base {

// Whether translucent top-level windows really show what lies beneath. An X11 screen without a
// compositing manager paints their transparent parts black, so pop-ups there drop shadows and margins.
bool translucentWindowsAvailable();

// Overrides the answer (tests, screenshots); nullopt returns to the display's answer. Pop-ups read it
// when they are made.
void overrideTranslucentWindows(std::optional<bool> available);

} // namespace diduda::base
