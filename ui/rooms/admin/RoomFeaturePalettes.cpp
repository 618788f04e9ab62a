/*
 * Returns fixed colours, built anew on each call, for filled buttons, outlined buttons and plain
 * text.
 */
#include "ui/rooms/admin/RoomFeaturePalettes.h"

namespace ui::rooms::palettes {

diduda::StateColors filledButtonBackgroundColors()
{
    return diduda::StateColors(QColor(90, 185, 251), QColor(113, 197, 255), QColor(81, 176, 242), QColor(169, 219, 254));
}

diduda::StateColors filledButtonTextColors()
{
    return diduda::StateColors(Qt::white, Qt::white, Qt::white, Qt::white);
}

diduda::StateColors outlinedButtonBackgroundColors()
{
    // Transparent at rest, so the background shows through. Hover and pressed use the filled
    // button's blues, so both kinds look alike while in use.
    return diduda::StateColors(QColor(Qt::transparent), QColor(113, 197, 255), QColor(81, 176, 242), QColor(249, 249, 249));
}

diduda::StateColors outlinedButtonBorderColors()
{
    return diduda::StateColors(QColor(212, 212, 212), QColor(113, 197, 255), QColor(81, 176, 242), QColor(225, 225, 225));
}

diduda::StateColors outlinedButtonTextColors()
{
    return diduda::StateColors(QColor(128, 128, 128), Qt::white, Qt::white, QColor(127, 137, 144, 127));
}

QColor separatorColor()
{
    return QColor(230, 230, 230);
}

QColor countTextColor()
{
    // Alpha 102 of 255 is 40 per cent black, which blends with the background; the title's 153 is
    // 60 per cent.
    return QColor(0, 0, 0, 102);
}

QColor titleTextColor()
{
    return QColor(0, 0, 0, 153);
}

} // namespace ui::rooms::palettes
