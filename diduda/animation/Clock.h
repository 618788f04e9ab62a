#pragma once

#include <QtGlobal>

#include <functional>

namespace diduda::animation {

// Milliseconds on the one monotonic clock every animation of the library measures time with.
// Wall-clock steps (NTP, a user changing the time) never reach an animation.
qint64 clockMs();

// Replaces the clock, for tests that step time by hand; an empty function restores the steady clock.
void setClockSource(std::function<qint64()> source);

} // namespace diduda::animation
