#pragma once

#include "diduda/base/StateColors.h"

#include <QColor>

class QFont;

// The colours and the font shared by the sign-in pages' inputs and buttons. Colour tables are in
// the order normal, hover, pressed, disabled; every call builds a new value.
namespace ui::auth::helpers {

// Roboto at 15 px, scaled.
QFont authFieldFont();

diduda::StateColors authFieldBackgroundColors();
diduda::StateColors authFieldBorderColors();
diduda::StateColors authFieldFocusedBackgroundColors();
diduda::StateColors authFieldFocusedBorderColors();
diduda::StateColors authFieldTextColors();
diduda::StateColors authFieldPlaceholderColors();
diduda::StateColors authFieldErrorBorderColors();
diduda::StateColors authFieldErrorFocusedBorderColors();
diduda::StateColors authPrimaryButtonBackgroundColors();
diduda::StateColors authPrimaryButtonTextColors();
diduda::StateColors authOutlineButtonBackgroundColors();
diduda::StateColors authOutlineButtonBorderColors();
diduda::StateColors authOutlineButtonTextColors();

// The fill of the error bubble.
QColor authErrorPopupColor();

} // namespace ui::auth::helpers
