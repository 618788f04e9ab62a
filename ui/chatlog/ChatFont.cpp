/*
 * Passes font questions on to ui::widgets, converting between FontScale and the plain int level
 * used there.
 */
#include "ui/chatlog/ChatFont.h"

namespace ui::chatlog {

QFont chatFont(int element, FontScale scale)
{
    return ui::widgets::chatFont(element, int(scale));
}

FontScale chatFontSizeLevel(int pixelSize)
{
    return static_cast<FontScale>(ui::widgets::chatFontSizeLevel(pixelSize));
}

} // namespace ui::chatlog
