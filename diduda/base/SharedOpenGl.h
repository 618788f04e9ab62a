#pragma once

class QWidget;

namespace diduda::base {

// The OpenGL context every later context shares with (web pages, frame viewers), made on first
// need rather than at start-up, where it would cost the sign-in window megabytes it never uses.
// Call it before the first OpenGL widget or web engine is made: contexts made earlier would not
// share with it. Returns whether such a context exists (none on display-less platforms).
bool ensureSharedOpenGlContext();

// Windows made from now on are plain raster windows: a window able to hold OpenGL children loads
// the OpenGL driver as it is made (with a software driver, a compiler of some ten megabytes), which
// the sign-in window and most others never use. Call before the first window. Not done when the
// user names a Qt Quick backend other than the software one: those draw through OpenGL.
void preferRasterWindows();

// Makes the window holding `widget` able to compose OpenGL children (made again as such when it
// is a raster window); call before an OpenGL child is drawn in it. Returns whether it is.
bool ensureOpenGlWindow(QWidget* widget);

} // namespace diduda::base
