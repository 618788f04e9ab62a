#pragma once

#include "diduda/animation/BaseAnimated.h"
#include "diduda/animation/Clock.h"

#include <QtGlobal>

namespace testdiduda {

// Puts the library's animation clock under the test's control for the fixture's lifetime;
// advance() moves time and runs one frame-tick pass, as the 20 ms timer would.
class ManualAnimationClock
{
public:
    ManualAnimationClock()
    {
        diduda::animation::setClockSource([this] { return now; });
    }
    ~ManualAnimationClock() { diduda::animation::setClockSource({}); }
    ManualAnimationClock(const ManualAnimationClock&) = delete;
    ManualAnimationClock& operator=(const ManualAnimationClock&) = delete;

    void advance(qint64 ms)
    {
        now += ms;
        diduda::animation::runFrameTick();
    }

    qint64 now = 100000;
};

} // namespace testdiduda
