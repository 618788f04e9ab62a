#pragma once

namespace diduda::base {

// The OpenGL context every later context shares with (web pages, frame viewers), made on first
// need rather than at start-up, where it would cost the sign-in window megabytes it never uses.
// Call it before the first OpenGL widget or web engine is made: contexts made earlier would not
// share with it. Returns whether such a context exists (none on display-less platforms).
bool ensureSharedOpenGlContext();

} // namespace diduda::base
