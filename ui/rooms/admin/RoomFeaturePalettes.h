#pragma once

#include "diduda/base/StateColors.h"

#include <QColor>

// The button and text colours the member list shares with the room features: normal, hover,
// pressed and disabled for the buttons.
namespace ui::rooms::palettes {

diduda::StateColors filledButtonBackgroundColors();
diduda::StateColors filledButtonTextColors();
diduda::StateColors outlinedButtonBackgroundColors();
diduda::StateColors outlinedButtonBorderColors();
diduda::StateColors outlinedButtonTextColors();
QColor separatorColor();
QColor countTextColor();
QColor titleTextColor();

} // namespace ui::rooms::palettes
