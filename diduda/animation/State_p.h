/*
 * Holds a transition's two ends and its progress, which starts at 1, already complete.
 */
#pragma once

#include "diduda/animation/Number.h"
#include "diduda/base/ButtonState.h"

namespace diduda::animation {

class State;

class StatePrivate
{
public:
    State* q = nullptr;
    Number progress { 1.0 };
    ButtonState from;
    ButtonState to;
};

} // namespace diduda::animation
