#include "ui/chatlog/ChatFont.h"

#include "ui/widgets/ChatFont.h"

namespace ui::chatlog {

static_assert(int(SenderName) == int(ui::widgets::SenderName) && int(EditPanelText) == int(ui::widgets::EditPanelText)
        && int(InviteButton) == int(ui::widgets::InviteButton),
    "the chat log's element kinds are the widgets' ones");

QFont chatFont(int element, FontScale scale)
{
    return ui::widgets::chatFont(element, int(scale));
}

FontScale chatFontSizeLevel(int pixelSize)
{
    return static_cast<FontScale>(ui::widgets::chatFontSizeLevel(pixelSize));
}

} // namespace ui::chatlog
