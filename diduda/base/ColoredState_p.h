/*
 * Groups the current state, its colour table and the colour that follows them.
 */
#pragma once

#include "diduda/animation/Color.h"
#include "diduda/base/StateColors.h"

namespace diduda::base {

class ColoredState;

class ColoredStatePrivate
{
public:
    ColoredState* q = nullptr;
    StateColors colors;
    ButtonState state;
    animation::Color color;
};

} // namespace diduda::base
