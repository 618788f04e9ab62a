/*
 * Supplies the font and the colour tables for the sign-in pages' inputs and buttons, so their look
 * is set in one place. The functions hold no state and do not depend on one another; callers
 * combine, say, a background table with the matching border table.
 */
#include "ui/auth/helpers/AuthStyle.h"

#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QFont>

namespace ui::auth::helpers {

namespace {

// Alpha runs from 0, fully transparent, to 255, opaque.
QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

QColor black(int alpha)
{
    return QColor(0, 0, 0, alpha);
}

} // namespace

QFont authFieldFont()
{
    return robotoNormalFontPx(ui::helpers::dpiScaledY(15));
}

diduda::StateColors authFieldBackgroundColors()
{
    return { QColor("#DDF3FF"), QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#DDF3FF") };
}

// Equal to the background table in each state, so the unfocused frame blends into the field.
diduda::StateColors authFieldBorderColors()
{
    return { QColor("#DDF3FF"), QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#DDF3FF") };
}

// A focused field stays white without the mouse over it; just the disabled state keeps the pale
// blue.
diduda::StateColors authFieldFocusedBackgroundColors()
{
    return { QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#DDF3FF") };
}

diduda::StateColors authFieldFocusedBorderColors()
{
    return { QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#DDF3FF") };
}

// 204 of 255 is 80% black and 76 is about 30%, so the field's background shades the text.
diduda::StateColors authFieldTextColors()
{
    return { black(204), black(204), black(204), black(76) };
}

diduda::StateColors authFieldPlaceholderColors()
{
    return { black(140), black(140), black(140), black(76) };
}

diduda::StateColors authFieldErrorBorderColors()
{
    return { QColor("#F47A7D"), QColor("#EE464A"), QColor("#EE464A"), QColor("#F47A7D") };
}

diduda::StateColors authFieldErrorFocusedBorderColors()
{
    return { QColor("#EE464A"), QColor("#EE464A"), QColor("#EE464A"), QColor("#F47A7D") };
}

diduda::StateColors authPrimaryButtonBackgroundColors()
{
    return { QColor("#6BDA3A"), QColor("#67E530"), QColor("#62D231"), QColor("#1981AF") };
}

diduda::StateColors authPrimaryButtonTextColors()
{
    return { QColor("#ffffff"), QColor("#ffffff"), QColor("#ffffff"), white(102) };
}

// Clear at rest and solid white under the mouse, which is why the matching text table turns from
// white to blue on hover.
diduda::StateColors authOutlineButtonBackgroundColors()
{
    return { white(0), white(255), white(216), white(77) };
}

diduda::StateColors authOutlineButtonBorderColors()
{
    return diduda::StateColors(white(77));
}

diduda::StateColors authOutlineButtonTextColors()
{
    return { QColor("#ffffff"), QColor("#2b9dd5"), QColor("#2b9dd5"), QColor("#53A1C3") };
}

QColor authErrorPopupColor()
{
    return QColor("#FBF1AC");
}

} // namespace ui::auth::helpers
