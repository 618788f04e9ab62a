#pragma once

#include "diduda/base/StateColors.h"

namespace ui::controls {

class EmojiTextEdit;

class EmojiTextEditPrivate
{
public:
    EmojiTextEdit* owner = nullptr;
    diduda::StateColors background;
    diduda::StateColors text;
    bool hasBackground = false;
    bool hasText = false;
    int lastHeight = -1;

    void applyColors();
};

} // namespace ui::controls
