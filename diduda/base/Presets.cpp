/*
 * Builds the default colours and fonts from literal values on each call, keeping no state between
 * calls. The four-argument StateColors constructor takes normal, hover, pressed and disabled
 * colours, in that order, and files them under variant 0. Functions that serve further variants
 * then add those with setColors. Most lines of dark colour are black at a chosen alpha, so they
 * take on some of whatever lies beneath them.
 */
#include "diduda/base/Presets.h"

#include "duzi/display/Fonts.h"

namespace diduda {

namespace {

// Alpha runs from 0 to 255: 51 is 20 percent, 102 is 40, 153 is 60 and 204 is 80.
QColor presetBlack(int alpha)
{
    return QColor(0, 0, 0, alpha);
}

// The name must be one QColor can parse; otherwise the colour comes back invalid. The six-digit
// form gives an opaque colour.
QColor presetHex(const char* name)
{
    return QColor(QLatin1String(name));
}

StateColors sameInEveryMode(const QColor& color)
{
    return StateColors(color, color, color, color);
}

} // namespace

StateColors checkableTextColors()
{
    StateColors colors(presetBlack(204), presetBlack(230), presetBlack(230), presetBlack(76));
    // Variant 1 repeats variant 0 on purpose of look-up: without its own entries, its hover would
    // fall back to the first entry, alpha 204 instead of 230.
    colors.setColors(1, presetBlack(204), presetBlack(230), presetBlack(230), presetBlack(76));
    return colors;
}

StateColors fieldBackgroundColors()
{
    return sameInEveryMode(presetHex("#F8F8F8"));
}

StateColors inputBorderColors()
{
    return StateColors(presetBlack(39), presetBlack(76), presetBlack(76), presetBlack(18));
}

StateColors inputFocusedBackgroundColors()
{
    return sameInEveryMode(presetHex("#FFFFFF"));
}

StateColors inputFocusedBorderColors()
{
    // Disabled leaves the blue for the same faint black that inputBorderColors uses when disabled.
    return StateColors(presetHex("#71C5FF"), presetHex("#71C5FF"), presetHex("#71C5FF"), presetBlack(18));
}

StateColors inputPlaceholderColors()
{
    return StateColors(presetBlack(76), presetBlack(102), presetBlack(102), presetBlack(76));
}

StateColors translucentBlackColors()
{
    return StateColors(presetBlack(166), presetBlack(180), presetBlack(180), presetBlack(51));
}

StateColors comboBoxBorderColors()
{
    // Pressed returns to the normal alpha of 39, while inputBorderColors stays at 76.
    return StateColors(presetBlack(39), presetBlack(76), presetBlack(39), presetBlack(18));
}

StateColors comboBoxTextColors()
{
    return StateColors(presetBlack(180), presetBlack(180), presetBlack(180), presetBlack(51));
}

StateColors radioButtonPointColors()
{
    StateColors colors(presetBlack(51), presetBlack(102), presetHex("#74d747"), presetBlack(26));
    colors.setColors(
        1, presetHex("#6bda3a"), presetHex("#6ff137"), presetHex("#51b227"), presetHex("#6bda3a"));
    return colors;
}

StateColors switcherTrackColors()
{
    StateColors colors(presetBlack(51), presetBlack(102), presetBlack(102), presetBlack(26));
    // Disabled matches variant 0, so a disabled track looks the same in both variants.
    colors.setColors(1, presetHex("#6BDA3A"), presetHex("#6ff137"), presetHex("#6ff137"), presetBlack(26));
    return colors;
}

StateColors switcherKnobColors()
{
    const QColor white = presetHex("#FFFFFF");
    StateColors colors = sameInEveryMode(white);
    colors.setColors(1, white, white, white, white);
    return colors;
}

StateColors statusTextColors()
{
    StateColors colors = sameInEveryMode(presetBlack(178));
    colors.setColors(1, presetBlack(178), presetBlack(178), presetBlack(178), presetBlack(178));
    const QColor grey = presetHex("#CCCCCC");
    // Variant 2 needs its own entries, because an unlisted variant would get the first entry's
    // black.
    colors.setColors(2, grey, grey, grey, grey);
    return colors;
}

QColor selectionHighlightColor()
{
    return QColor(0, 161, 255, 153);
}

QColor focusFrameColor()
{
    return QColor(0, 66, 128);
}

QColor highlightedTextColor()
{
    return presetBlack(204);
}

QColor popupBackgroundColor()
{
    return QColor(Qt::white);
}

QColor comboBoxItemHighlightColor()
{
    return presetHex("#d0efff");
}

QColor menuItemTextColor()
{
    return presetBlack(153);
}

QColor menuItemHoveredTextColor()
{
    return presetBlack(204);
}

QColor menuItemDisabledTextColor()
{
    return presetBlack(51);
}

QColor menuItemHoverBackgroundColor()
{
    return presetHex("#EDF9FF");
}

QColor menuSeparatorColor()
{
    return presetBlack(39);
}

QColor menuSeparatorTitleColor()
{
    return presetBlack(102);
}

QColor scrollHandleColor()
{
    return QColor(161, 161, 161, 178);
}

QColor separatorBackgroundColor()
{
    // Alpha is 0, so filling with it in the painter's default mode leaves the background as it
    // was.
    return QColor(Qt::transparent);
}

QColor separatorLineColor()
{
    return presetHex("#E4E4E4");
}

QFont menuItemFont()
{
    return robotoNormalFontPt(10);
}

QFont defaultTextFont()
{
    return robotoNormalFontPt(10);
}

} // namespace diduda
