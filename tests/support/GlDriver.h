#pragma once

namespace testsupport {

// Keeps the OpenGL driver libraries mapped now (the DRI driver, and so the compiler it loads) to the
// end of the process. The driver is unloaded when the display closes, before the leak check at
// exit: its allocations would show unnamed frames, which no suppression can match. Kept loaded,
// they are named and lsan.supp suppresses them by the driver's library name. Returns how many
// libraries it pinned.
int keepGlDriverLoaded();

} // namespace testsupport
