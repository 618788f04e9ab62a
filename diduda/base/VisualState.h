#pragma once

namespace diduda::base {

// Interaction mode of a control; the int values are stable (tables and images index by them).
enum class VisualState : int {
    Normal = 0,
    Hover = 1,
    Pressed = 2,
    Disabled = 3,
};

} // namespace diduda::base
