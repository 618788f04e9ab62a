#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace diduda {
class FlatButton;
class IconedButton;
} // namespace diduda
namespace duzi::emojione {
class Emoji;
} // namespace duzi::emojione
namespace ui::controls {
class EmojiTextEdit;
} // namespace ui::controls

namespace ui::im {

// The message editor of a private conversation: gift and emoji buttons, the growing text box and,
// while a sent message is edited, "Save". Return sends the text (or saves while editing).
class ImEditMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImEditMessageWidget(QWidget* parent = nullptr);
    ~ImEditMessageWidget() override;

    QString text() const;
    // The cursor goes to the end.
    void setText(const QString& text);
    void clear();
    void setSaveButtonVisible(bool visible);
    bool isSaveButtonVisible() const;
    void setPeerDisplayName(const QString& name);
    void insertEmoji(const duzi::emojione::Emoji* emoji);
    void setTextFont(const QFont& font);
    void setEmojiSize(int size);
    // None: the box's own colour.
    void setTextColor(const std::optional<QColor>& color);
    std::optional<QColor> textColor() const { return textColor_; }
    ui::controls::EmojiTextEdit* editField() const { return editField_; }

signals:
    void sendingMessage(const QString& text);
    void saveButtonClicked();
    void sendGiftButtonClicked();
    void emojiButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onReturnPressed();
    void updateHeight();
    void retranslate();

    diduda::IconedButton* sendGiftButton_;
    diduda::IconedButton* emojiButton_;
    ui::controls::EmojiTextEdit* editField_;
    diduda::FlatButton* saveButton_;
    QString peerDisplayName_;
    std::optional<QColor> textColor_;
};

} // namespace ui::im
