#pragma once

#include "diduda/base/StateColors.h"

#include <QColor>

class QFont;

// The colours and the font shared by the sign-in pages' inputs and buttons. Colour tables are in
// the order normal, hover, pressed, disabled; every call builds a new value.
namespace ui::auth::helpers {

// Roboto at 15 px, scaled.
QFont authInputFont();

diduda::StateColors authInputBackgroundColors();
diduda::StateColors authInputBorderColors();
diduda::StateColors authInputFocusedBackgroundColors();
diduda::StateColors authInputFocusedBorderColors();
diduda::StateColors authInputTextColors();
diduda::StateColors authPlaceholderColors();
diduda::StateColors authErrorBorderColors();
diduda::StateColors authErrorFocusedBorderColors();
diduda::StateColors authPrimaryButtonBackgroundColors();
diduda::StateColors authPrimaryButtonTextColors();
diduda::StateColors authOutlineButtonBackgroundColors();
diduda::StateColors authOutlineButtonBorderColors();
diduda::StateColors authOutlineButtonTextColors();

// The fill of the error bubble.
QColor errorBubbleColor();

} // namespace ui::auth::helpers
