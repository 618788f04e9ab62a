#pragma once

#include "diduda/animation/BaseAnimated.h"
#include "diduda/animation/Color.h"

namespace diduda::animation {

class Color::Impl : public BaseAnimated
{
public:
    explicit Impl(Color* owner);
    ~Impl() override;

    void animate() override;
    void stopRunning();

    Color* owner = nullptr;
    bool running = false;
    QColor current;
    QColor target;
    QColor start;
    int durationMs = 1;
    qint64 startMs = 0; // on the animation clock
};

} // namespace diduda::animation
