#pragma once

#include "diduda/EditEventListener.h"
#include "diduda/base/StateColors.h"

#include <QTextEdit>

#include <memory>

namespace duzi::emojione {
class Emoji;
class EmojiStorage;
} // namespace duzi::emojione

namespace ui::controls {

class EmojiTextEditPrivate;

// The chat text box: emoji of the catalogue show as inline pictures, each one character of the
// document; Return and Enter are reported, not inserted; Tab and Shift+Tab move the focus on; the
// box grows with its content up to a maximum height. Colours follow the state (variant 1 with
// focus, 0 without, 2 disabled).
class EmojiTextEdit : public QTextEdit, public diduda::EditEventListener
{
    Q_OBJECT

public:
    explicit EmojiTextEdit(QWidget* parent = nullptr);
    ~EmojiTextEdit() override;

    // Room kept free at the right of the text, for a scroll bar lying over the edit.
    void setRightTextMargin(int pixels);
    int rightTextMargin() const;

    // Plain text in and out: other people's text is never markup here. Emoji of the catalogue
    // become pictures on the way in and characters again on the way out; blocks are joined
    // without a separator (pasted line breaks become spaces).
    void setText(const QString& text);
    QString text() const;
    void clear();
    // The catalogue the box looks emoji up in; the program's one when none is set. Not owned.
    void setEmojiStorage(const duzi::emojione::EmojiStorage* storage);
    // Inserts the emoji's picture at the cursor; a null emoji inserts nothing.
    void insertEmoji(const duzi::emojione::Emoji* emoji);
    // Side of the pictures and the least line height in pixels; the text is drawn again.
    void setEmojiSize(int size);
    int emojiSize() const;
    // Word boundaries or anywhere (true), or no wrapping (false).
    void setWordWrap(bool on);
    bool wordWrap() const;
    void setMaximumContentHeight(int height);
    int maximumContentHeight() const;

    void setTextColors(const diduda::StateColors& colors);
    void setPlaceholderColors(const diduda::StateColors& colors);
    void setBackgroundColors(const diduda::StateColors& colors);
    diduda::StateColors textColors() const;
    diduda::StateColors placeholderColors() const;
    diduda::StateColors backgroundColors() const;

    // Shown while the box is empty.
    void setPlaceholderText(const QString& text);
    QString placeholderText() const;
    bool isPlaceholderVisible() const;

    // The clipboard's content goes in, unless it names one picture file: then imagePasted() is
    // emitted and nothing is inserted. Every paste road (keys, menu, edit command) comes here.
    void pasteFromClipboard();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void onEditCommand(const diduda::EditCommand& command) override;

signals:
    void returnPressed();
    void sizeHintChanged();
    void stateChanged();
    void imagePasted();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QVariant loadResource(int type, const QUrl& name) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    std::shared_ptr<EmojiTextEditPrivate> d;
};

} // namespace ui::controls
