/*
 * Derives the menu sizes from unscaled pixel values through the DPI helpers.
 */
#include "ui/style/MenuMetrics.h"

#include "ui/helpers/Dpi.h"

namespace ui::style {

int menuItemHeight()
{
    return helpers::dpiScaledY(29);
}

int menuListMaximumHeight()
{
    // Multiplies the height already scaled, so the limit matches six real rows without a rounding
    // difference.
    return 6 * menuItemHeight();
}

int menuMaximumWidth()
{
    return helpers::dpiScaledX(450);
}

} // namespace ui::style
