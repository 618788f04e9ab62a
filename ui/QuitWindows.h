#pragma once

namespace ui {

// The windows that live outside the shell's own and show the services: at a quit they close before
// the shell and the services go.
void closeWindowsOutsideTheShell();

} // namespace ui
