/*
 * Holds one colour transition, where each tick blends afresh from the start colour and start time,
 * so rounding errors do not add up.
 */
#pragma once

#include "diduda/animation/BaseAnimated.h"
#include "diduda/animation/Color.h"

namespace diduda::animation {

class ColorPrivate : public BaseAnimated
{
public:
    explicit ColorPrivate(Color* q);
    ~ColorPrivate() override;

    void animate() override;
    void stopRunning();

    Color* q = nullptr;
    bool running = false;
    QColor current;
    QColor target;
    QColor start;
    int durationMs = 1;
    qint64 startMs = 0; // on the animation clock
};

} // namespace diduda::animation
