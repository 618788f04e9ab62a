#pragma once

#include <QColor>

#include <optional>

class QWidget;

namespace diduda::base {

// Whether translucent top-level windows really show what lies beneath. An X11 screen without a
// compositing manager paints their transparent parts black, so pop-ups there drop shadows and margins.
bool translucentWindowsAvailable();

// Overrides the answer (tests, screenshots); nullopt returns to the display's answer. Pop-ups read it
// when they are made.
void overrideTranslucentWindows(std::optional<bool> available);

// Makes a top-level window see-through where translucent windows work and says whether it did.
// Where it did not, the window keeps an opaque background: it must then leave out its shadow and
// the margins kept for it, and paint every pixel it covers.
bool applyWindowTranslucency(QWidget* window);

// The one-pixel line that stands for the shadow around an opaque pop-up: a soft shadow's grey as it
// shows over white.
QColor opaqueWindowEdgeColor();

} // namespace diduda::base
