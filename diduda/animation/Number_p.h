/*
 * Holds the motion that Number starts and redirects; the value is advanced in steps, so each tick
 * depends on the time stored by the one before.
 */
#pragma once

#include "diduda/animation/BaseAnimated.h"
#include "diduda/animation/Number.h"

#include <QtGlobal>

namespace diduda::animation {

class NumberPrivate : public BaseAnimated
{
public:
    explicit NumberPrivate(Number* q);
    ~NumberPrivate() override;

    void animate() override;

    bool running = false;
    double value = 0.0;
    double target = 0.0;
    double speed = 1.0; // units per second
    Number* q = nullptr;
    qint64 lastTickMs = 0; // on the animation clock
};

} // namespace diduda::animation
