#pragma once

#include <QWidget>

#include <memory>
#include <optional>

namespace duzi::emojione {
class Emoji;
} // namespace duzi::emojione

namespace ui::rooms {

class RoomEditMessageWidgetPrivate;

// The text box at the bottom of a room's chat: emoji and send-gift buttons on the left, the text,
// a whisper label above it while a whisper is addressed, and a Save button while an own message is
// edited. It holds no room logic: its controller sends what is typed.
class RoomEditMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RoomEditMessageWidget(QWidget* parent = nullptr);
    ~RoomEditMessageWidget() override;

    QSize minimumSizeHint() const override;

    // The text with inline emoji as characters.
    QString text() const;
    // The document's text: each inline emoji is one character, as in cursor positions.
    QString plainText() const;
    void setText(const QString& text);
    void setPlainText(const QString& text);
    void clear();
    int cursorPosition() const;
    // Top-right corner of the text cursor, in this widget's coordinates.
    QPoint cursorPoint() const;
    // Deletes count characters before the cursor, then inserts the text there.
    void replaceBeforeCursor(int count, const QString& text);
    void highlightRange(int from, int to, const QColor& textColor, const QColor& background);
    void setEditorFont(const QFont& font);
    void setEmojiSize(int size);
    // The emoji button and the text; the send-gift button stays as it is.
    void setInputEnabled(bool enabled);
    void setSaveButtonVisible(bool visible);
    void startWhisperPattern(const QString& pattern);
    void startWhisperTo(int userId, const QString& nickname);
    void cancelWhisper();
    // Only while whispering without an addressee: leaves whisper mode and clears the text.
    void cancelUntargetedWhisper();
    std::optional<int> whisperTarget() const;
    // 0 normal, 1 whisper.
    int editMode() const;
    // Where the whisper menu of that height goes, in global coordinates.
    QPoint whisperMenuPosition(int menuHeight) const;
    void insertEmoji(const duzi::emojione::Emoji* emoji);
    void setEmojiButtonState(int state);
    QWidget* editField() const;

signals:
    void returnPressed();
    void sendGiftButtonClicked();
    void emojiButtonClicked();
    void textChanged();
    void startedWhisperEdit();
    void saveButtonClicked();
    void emojiButtonMouseEntered();
    void emojiButtonMouseLeave();
    void innerEditFieldMouseEntered();
    void innerEditFieldMouseLeave();
    void disabled();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class RoomEditMessageWidgetPrivate;
    std::unique_ptr<RoomEditMessageWidgetPrivate> d;
};

} // namespace ui::rooms
