/*
 * Drives animated objects from one shared timer. Registering an object creates the manager if
 * needed and starts the timer with the first entry; each timer event runs one pass calling
 * animate() on the list in order, and removing the last entry stops the timer. Unregistering and
 * the queries never create a manager. The list holds plain pointers, so the base destructor takes
 * its object out.
 */
#include "diduda/animation/AnimationManager.h"

#include "diduda/animation/BaseAnimated.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimerEvent>

#include <algorithm>

namespace diduda::animation {

namespace {

constexpr int kFrameTickMs = 20;

// The QPointer turns null when the manager is deleted, whether by its parent or by
// destroyAnimationDriver(), so no stale pointer is handed out.
QPointer<AnimationManager>& managerSlot()
{
    static QPointer<AnimationManager> manager;
    return manager;
}

} // namespace

AnimationManager::AnimationManager(QObject* parent)
    : QObject(parent)
{
}

AnimationManager* AnimationManager::instance()
{
    QPointer<AnimationManager>& slot = managerSlot();
    if (!slot)
        slot = new AnimationManager(QCoreApplication::instance());
    return slot;
}

AnimationManager* AnimationManager::existingInstance()
{
    return managerSlot();
}

// Null and objects already listed are ignored, so nothing is animated twice per pass. One added
// during a pass goes to the end and still gets its turn in it.
void AnimationManager::add(BaseAnimated* animated)
{
    if (!animated || std::find(animated_.begin(), animated_.end(), animated) != animated_.end())
        return;
    animated_.push_back(animated);
    if (timerId_ == 0)
        timerId_ = startTimer(kFrameTickMs, Qt::CoarseTimer);
}

// Unknown objects are ignored, so unregistering twice does no harm. Example: while index 2 runs,
// removing position 1 sets the index to 1; the loop then steps to 2, where the former entry 3 now
// stands. Outside a pass the index is -1 and stays so.
void AnimationManager::remove(BaseAnimated* animated)
{
    const auto it = std::find(animated_.begin(), animated_.end(), animated);
    if (it == animated_.end())
        return;
    const int position = static_cast<int>(it - animated_.begin());
    // Keeps the running pass from skipping or repeating a neighbour.
    if (currentIndex_ >= position)
        --currentIndex_;
    animated_.erase(it);
    if (animated_.empty() && timerId_ != 0) {
        killTimer(timerId_);
        timerId_ = 0;
    }
}

void AnimationManager::tick()
{
    // An object may register or unregister others (or itself) from animate(): index, not iterator.
    for (currentIndex_ = 0; currentIndex_ < static_cast<int>(animated_.size()); ++currentIndex_)
        animated_[static_cast<size_t>(currentIndex_)]->animate();
    currentIndex_ = -1;
}

void AnimationManager::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timerId_ || timerId_ == 0)
        return;
    tick();
}

BaseAnimated::~BaseAnimated()
{
    unregisterAnimated(this);
}

void registerAnimated(BaseAnimated* animated)
{
    AnimationManager::instance()->add(animated);
}

void unregisterAnimated(BaseAnimated* animated)
{
    if (AnimationManager* manager = AnimationManager::existingInstance())
        manager->remove(animated);
}

int registeredAnimatedCount()
{
    AnimationManager* manager = AnimationManager::existingInstance();
    return manager ? manager->count() : 0;
}

bool frameTickTimerRunning()
{
    AnimationManager* manager = AnimationManager::existingInstance();
    return manager && manager->timerRunning();
}

void runFrameTick()
{
    if (AnimationManager* manager = AnimationManager::existingInstance())
        manager->tick();
}

} // namespace diduda::animation

namespace diduda {

void createAnimationDriver()
{
    animation::AnimationManager::instance();
}

void destroyAnimationDriver()
{
    delete animation::AnimationManager::existingInstance();
}

} // namespace diduda
