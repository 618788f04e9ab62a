#pragma once

namespace testsupport {

// Where BREVONT_TEST_OWN_XVFB names a screen ("1920x1080x24") and the program draws on X, moves it
// to an X server of its own before the application opens the display: ./dev shots runs the suites
// side by side, and on one display without a window manager their windows would cover each other
// in the screen grabs and take each other's keyboard focus. The server ends with the process (also
// when it dies). Where Xvfb does not start, the program stays on the display it was given.
void useOwnXServerWhenAsked();

} // namespace testsupport
