#pragma once

#include "diduda/base/ColoredState.h"
#include "diduda/base/StateColors.h"

namespace diduda {

class TextEdit;

class TextEditPrivate
{
public:
    void updateState();

    TextEdit* q = nullptr;
    StateColors borderColors;
    StateColors backgroundColors;
    base::ColoredState border;
    base::ColoredState background;
    bool invalid = false;
    bool hovered = false;
};

} // namespace diduda
