#pragma once

namespace diduda::animation {

// Something the shared frame tick advances. Implementations register while they run and
// unregister when they stop; the destructor unregisters too, so the tick never holds a dead object.
class BaseAnimated
{
public:
    virtual ~BaseAnimated();
    virtual void animate() = 0;
};

// Adds the object to the frame tick (once); the first registration starts the 20 ms timer.
void registerAnimated(BaseAnimated* animated);
// Removes the object; the last removal stops the timer. Unknown objects are ignored.
void unregisterAnimated(BaseAnimated* animated);

// Inspection and a manual pass, for tests that drive time by hand.
int registeredAnimatedCount();
bool frameTickTimerRunning();
void runFrameTick();

} // namespace diduda::animation

namespace diduda {

// The process-wide driver of the frame tick, made and deleted by the application's shell around
// its windows. Without it the first registration makes one (tests, tools); after the destruction
// nothing is ticked until something registers again.
void createAnimationDriver();
void destroyAnimationDriver();

} // namespace diduda
