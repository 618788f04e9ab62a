#pragma once

#include "diduda/base/StateColors.h"

#include <QTextImageFormat>

namespace duzi::emojione {
class Emoji;
class EmojiStorage;
} // namespace duzi::emojione

namespace ui::controls {

class EmojiTextEdit;

class EmojiTextEditPrivate
{
public:
    EmojiTextEdit* q = nullptr;
    diduda::StateColors background;
    diduda::StateColors text;
    bool hasBackground = false;
    bool hasText = false;
    int lastHeight = -1;
    int emojiSize = 20;
    const duzi::emojione::EmojiStorage* storage = nullptr;
    QString placeholder;

    void applyColors();
    const duzi::emojione::EmojiStorage* emojiStorage() const;
    QTextImageFormat emojiFormat(const duzi::emojione::Emoji& emoji);
    // Plain text with every catalogue emoji turned into a picture, at the cursor.
    void insertWithEmoji(QTextCursor& cursor, const QString& text);
};

} // namespace ui::controls
