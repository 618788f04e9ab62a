#pragma once

#include <QColor>

#include <functional>
#include <optional>

class QWidget;

namespace diduda::base {

// Whether translucent top-level windows really show what lies beneath. An X11 screen without a
// compositing manager paints their transparent parts black, so pop-ups there drop shadows and margins.
// The answer follows the compositing manager as it starts and stops.
bool translucentWindowsAvailable();

// Overrides the answer (tests, screenshots); nullopt returns to the display's answer. A change of the
// answer reaches the windows that follow it, as a compositing manager's start or stop does.
void overrideTranslucentWindows(std::optional<bool> available);

// Whether the running compositing manager draws a shadow of its own round each window's whole
// rectangle, transparent parts included. A window's own shadow in a transparent margin would then
// show as a see-through band inside the manager's shadow: such a window leaves both out.
bool compositorDrawsWindowShadows();

// Translucent windows work and the compositing manager draws no shadows round them: the one case
// where a window draws its own soft shadow in a transparent margin.
bool windowsDrawOwnShadows();

// Overrides the manager's shadow answer (tests, screenshots), as overrideTranslucentWindows does.
void overrideCompositorShadows(std::optional<bool> drawn);

// Makes a top-level window see-through where translucent windows work and says whether it did.
// Where it did not, the window keeps an opaque background: it must then leave out its shadow and
// the margins kept for it, and paint every pixel it covers. The window is made again when the answer
// changes (a shown one is hidden for that and shown again, a pop-up closes).
bool applyWindowTranslucency(QWidget* window);

// `changed` runs with the new answer each time it or the manager's shadow answer changes, for as long as `window` lives, after the
// window's own attributes were set again; it lays the window out for the answer.
void followWindowTranslucency(QWidget* window, std::function<void(bool translucent)> changed);

// The one-pixel line that stands for the shadow around an opaque pop-up: a soft shadow's grey as it
// shows over white.
QColor opaqueWindowEdgeColor();

} // namespace diduda::base
