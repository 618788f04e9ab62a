#pragma once

#include <QGradientStops>

namespace diduda::base {

// Length of the fade at a cut text edge: 20 pixels at 96 DPI, read once.
int fadeMaskLength();

// Black stops (alpha is the mask) along a line of `length` pixels that fade to transparent at the
// start, the end or both over fadeMaskLength(). A line shorter than the fade keeps a proportionally
// lower opacity. Empty when nothing fades or the length is 0.
QGradientStops fadeMaskStops(int length, bool fadeStart, bool fadeEnd);

} // namespace diduda::base
