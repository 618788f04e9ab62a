/*
 * Prints a button state for debugging, with its mode turned into a word.
 */
#include "diduda/base/ButtonState.h"

#include <QDebug>

namespace diduda {

namespace {

const char* visualStateWord(base::VisualState mode)
{
    switch (mode) {
    case base::VisualState::Normal:
        return "normal";
    case base::VisualState::Hover:
        return "hover";
    case base::VisualState::Pressed:
        return "pressed";
    case base::VisualState::Disabled:
        return "disabled";
    }
    // Reached only by a value outside the four named modes.
    return "";
}

} // namespace

QDebug operator<<(QDebug debug, const ButtonState& state)
{
    // Puts the caller's spacing and quoting settings back on return, undoing nospace() and
    // noquote().
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "State(" << state.variant() << ", " << visualStateWord(state.mode()) << ")";
    return debug;
}

} // namespace diduda
