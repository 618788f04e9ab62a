#pragma once

#include "diduda/base/StateColors.h"

#include <QTextEdit>

#include <memory>

namespace duzi::emojione {
class Emoji;
class EmojiStorage;
} // namespace duzi::emojione

namespace ui::controls {

class EmojiTextEditPrivate;

// A text editor for short texts with emoji. Return and Enter are reported, not inserted; the
// colours follow focus (variant 1 with focus, 0 without, 2 disabled). Emoji show as inline
// pictures, each one character of the document.
class EmojiTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit EmojiTextEdit(QWidget* parent = nullptr);
    ~EmojiTextEdit() override;

    // Plain text in and out: other people's text is never markup here. Emoji of the catalogue
    // become pictures on the way in and characters again on the way out.
    void setText(const QString& text);
    QString text() const;
    // The catalogue setText looks emoji up in; the program's one when none is set. Not owned.
    void setEmojiStorage(const duzi::emojione::EmojiStorage* storage);
    // Inserts the emoji's picture at the cursor.
    void insertEmoji(const duzi::emojione::Emoji* emoji);
    // Side of the pictures in pixels; the pictures present are drawn again at that size.
    void setEmojiSize(int size);
    int emojiSize() const;
    void setBackgroundColors(const diduda::StateColors& colors);
    void setTextColors(const diduda::StateColors& colors);
    // Word boundaries or anywhere (true), or no wrapping (false).
    void setWrapAnywhere(bool on);

    // Shown on one line while the text is empty, cut with an ellipsis where it does not fit (the
    // stock placeholder wraps, and a one-line field then shows only its first words).
    void setPlaceholderText(const QString& text);
    QString placeholderText() const;

    QSize sizeHint() const override;

signals:
    void returnPressed();
    void stateChanged();
    void sizeHintChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<EmojiTextEditPrivate> d;
};

} // namespace ui::controls
