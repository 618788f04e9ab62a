#pragma once

#include <QObject>

#include <vector>

namespace diduda::animation {

class BaseAnimated;

// The process-wide frame tick: one coarse 20 ms timer while anything is registered. Made on first
// use as a child of the application object, so it goes away with the application.
class AnimationManager : public QObject
{
    Q_OBJECT

public:
    static AnimationManager* instance();
    // Null before first use and after the application is gone.
    static AnimationManager* existingInstance();

    void add(BaseAnimated* animated);
    void remove(BaseAnimated* animated);
    void tick();

    int count() const { return static_cast<int>(animated_.size()); }
    bool timerRunning() const { return timerId_ != 0; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    explicit AnimationManager(QObject* parent);

    int timerId_ = 0;
    int currentIndex_ = -1;
    std::vector<BaseAnimated*> animated_;
};

} // namespace diduda::animation
