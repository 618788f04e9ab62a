#pragma once

namespace diduda::base {

// Keeps each window's frameGeometry() in step with the frame the window manager draws round it.
// The toolkit reads a window's frame only as the window moves or changes size on the screen, and
// under X11 a manager often finishes a window's frame without either (it frames a window it keeps
// where the program put it, or one without decorations, round the window as it stands): the frame
// read while the manager was still making it (none, or the 1 x 1 pixel window it starts from) then
// stays, and windows are fitted and placed by a wrong frame. Read again as the window shows and
// whenever the manager reports another frame. Installed once on the application; later calls do
// nothing.
void keepWindowFramesCurrent();

} // namespace diduda::base
