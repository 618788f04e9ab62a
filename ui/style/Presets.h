#pragma once

#include "diduda/base/StateColors.h"

#include <QColor>

// The shared colours of buttons, edits and switches. Screens take these instead of spelling
// colours themselves. Every call builds a new value.
namespace ui::style {

// Buttons, variant 0 in the modes normal, hover, pressed, disabled.
diduda::StateColors primaryButtonBackgroundColors();
diduda::StateColors primaryButtonBorderColors();
diduda::StateColors primaryButtonTextColors();
diduda::StateColors outlinedButtonBackgroundColors();
diduda::StateColors outlinedButtonBorderColors();
diduda::StateColors outlinedButtonTextColors();
diduda::StateColors secondaryButtonBackgroundColors();
diduda::StateColors secondaryButtonBorderColors();
diduda::StateColors secondaryButtonTextColors();
diduda::StateColors greenButtonBackgroundColors();
diduda::StateColors greenButtonBorderColors();
diduda::StateColors greenButtonTextColors();
diduda::StateColors messageBoxPrimaryBackgroundColors();
diduda::StateColors messageBoxPrimaryBorderColors();
diduda::StateColors messageBoxPrimaryTextColors();
diduda::StateColors messageBoxSecondaryBorderColors();
diduda::StateColors messageBoxSecondaryTextColors();
diduda::StateColors messageBoxDangerBackgroundColors();
diduda::StateColors messageBoxDangerBorderColors();
diduda::StateColors messageBoxDangerTextColors();

// One colour per variant, the same in every mode; the control picks the variant.
diduda::StateColors emojiEditPlaceholderColors();
diduda::StateColors emojiEditTextColors();
// Variant 0 off, variant 1 on.
diduda::StateColors adultSwitchColors();

QColor separatorColor();
QColor darkPanelColor();
QColor alertRedColor();
QColor accentBlueColor();
QColor multiWindowAccentColor();
// Contact-list section titles: the main line and the quieter one.
QColor primaryTextColor();
QColor secondaryTextColor();

} // namespace ui::style
