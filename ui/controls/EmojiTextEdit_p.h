#pragma once

#include "diduda/base/ButtonState.h"
#include "diduda/base/StateColors.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSize>
#include <QTextImageFormat>

#include <optional>

class QTextCursor;
class QTextDocument;

namespace diduda {
class PlainText;
namespace animation {
class Color;
} // namespace animation
} // namespace diduda
namespace duzi::emojione {
class Emoji;
class EmojiStorage;
} // namespace duzi::emojione

namespace ui::controls {

class EmojiTextEdit;

class EmojiTextEditPrivate : public QObject
{
public:
    explicit EmojiTextEditPrivate(EmojiTextEdit* edit);

    EmojiTextEdit* edit = nullptr;
    QSize emojiSize;
    diduda::animation::Color* textColor = nullptr;
    diduda::animation::Color* placeholderColor = nullptr;
    diduda::animation::Color* backgroundColor = nullptr;
    diduda::ButtonState state;
    diduda::StateColors textColors;
    diduda::StateColors placeholderColors;
    diduda::StateColors backgroundColors;
    diduda::PlainText* placeholder = nullptr;
    bool hovered = false;
    bool pressed = false;
    bool contextMenuOpen = false;
    // Since the first key handled after the last paint; invalid once painted.
    QElapsedTimer unpaintedSince;
    bool wordWrap = false;
    // Word wrap, or wrap anywhere while the text holds a run longer than any word.
    void chooseWrapMode();
    std::optional<int> lineHeight;
    int maxContentHeight = 0;
    QSize sizeHint;
    const duzi::emojione::EmojiStorage* storage = nullptr;

    const duzi::emojione::EmojiStorage* emojiStorage() const;
    diduda::ButtonState computeState() const;
    void applyState(const diduda::ButtonState& newState);
    void refreshPalette();
    void updateSizeHint();
    void applyLineHeight();
    void onTextChanged();
    QTextImageFormat emojiFormat(const duzi::emojione::Emoji& emoji) const;
    // One edit block for the whole text: one undo step and one change notification.
    void insertWithEmoji(QTextCursor& cursor, const QString& text);
    // True when a grapheme of the text is a catalogue emoji.
    bool holdsCatalogueEmoji(const QString& text) const;
    // Typed text holding emoji goes in through the grapheme walk at the text cursor.
    bool insertTypedEmoji(const QString& text);
    // Emoji pictures as their characters, blocks joined without a separator; no emoticons replaced.
    static QString plainTextOf(const QTextDocument* document);
    void showContextMenu(const QPoint& globalPosition);
};

} // namespace ui::controls
