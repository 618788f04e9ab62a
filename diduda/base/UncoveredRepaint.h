#pragma once

namespace diduda::base {

// Repaints the program's windows where one of its own windows (a card, a conversation, a menu)
// goes from above them: the toolkit only puts back what its buffer last held there, and a window
// changed while covered (made again for OpenGL parts such as web pages and videos, or composed
// from them) may hold nothing yet, which shows white until the window is raised; a compositing
// manager leaves the shadow it drew round the gone window until what lies there paints. Installed once
// on the application; later calls do nothing.
void repaintUncoveredWindows();

} // namespace diduda::base
