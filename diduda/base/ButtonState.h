#pragma once

#include "diduda/base/VisualState.h"

class QDebug;

namespace diduda {

// The look of a control: a control-defined variant (0 plain, 1 checked by convention) and a mode.
class ButtonState
{
public:
    constexpr ButtonState() = default;
    constexpr ButtonState(int variant, base::VisualState mode)
        : variant_(variant)
        , mode_(mode)
    {
    }

    constexpr int variant() const { return variant_; }
    constexpr base::VisualState mode() const { return mode_; }

    friend constexpr bool operator==(const ButtonState& a, const ButtonState& b)
    {
        return a.variant_ == b.variant_ && a.mode_ == b.mode_;
    }
    friend constexpr bool operator!=(const ButtonState& a, const ButtonState& b) { return !(a == b); }

private:
    int variant_ = 0;
    base::VisualState mode_ = base::VisualState::Normal;
};

// Prints State(<variant>, <mode word>), e.g. State(1, pressed).
QDebug operator<<(QDebug debug, const ButtonState& state);

} // namespace diduda
