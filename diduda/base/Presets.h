/*
 * Offers the defaults in three shapes: StateColors where a colour can depend on variant and mode,
 * a single QColor where it does not, and QFont for text.
 */
#pragma once

#include "diduda/base/StateColors.h"

#include <QColor>
#include <QFont>

// The library's default colours and fonts. Each call returns a new value.
namespace diduda {

// An unlisted variant gets variant 0's normal colour, whatever its mode. Entries beyond variant 0
// exist for checkable text, the radio point and both switcher sets, and up to variant 2 for status
// text.
StateColors checkableTextColors();
StateColors fieldBackgroundColors();
StateColors inputBorderColors();
StateColors inputFocusedBackgroundColors();
StateColors inputFocusedBorderColors();
StateColors inputPlaceholderColors();
StateColors translucentBlackColors();
StateColors comboBoxBorderColors();
StateColors comboBoxTextColors();
StateColors radioButtonPointColors();
StateColors switcherTrackColors();
StateColors switcherKnobColors();
StateColors statusTextColors();

QColor selectionHighlightColor();
// The keyboard focus ring's line.
QColor focusFrameColor();
QColor highlightedTextColor();
QColor popupBackgroundColor();
QColor comboBoxItemHighlightColor();
QColor menuItemTextColor();
QColor menuItemHoveredTextColor();
QColor menuItemDisabledTextColor();
QColor menuItemHoverBackgroundColor();
QColor menuSeparatorColor();
QColor menuSeparatorTitleColor();
QColor scrollHandleColor();
QColor separatorBackgroundColor();
QColor separatorLineColor();

QFont menuItemFont();
QFont defaultTextFont();

} // namespace diduda
