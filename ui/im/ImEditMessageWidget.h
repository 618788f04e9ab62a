#pragma once

#include <QColor>
#include <QWidget>

#include <memory>
#include <optional>

namespace duzi::emojione {
class Emoji;
} // namespace duzi::emojione
namespace ui::controls {
class EmojiTextEdit;
} // namespace ui::controls

namespace ui::im {

class ImEditMessageWidgetPrivate;

// The message composer of a private conversation: gift, emoji and picture buttons, the growing
// chat text box in a rounded frame and, while a sent message is edited, "Save". Enter sends the
// text (or saves while editing). It holds no conversation state; its controller connects it.
class ImEditMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImEditMessageWidget(QWidget* parent = nullptr);
    ~ImEditMessageWidget() override;

    void clear();
    QString text() const;
    // The cursor goes to the end.
    void setText(const QString& text);
    void setTextFont(const QFont& font);
    void setEmojiSize(int size);
    // None: the dark chat text colour.
    void setTextColor(const std::optional<QColor>& color);
    std::optional<QColor> textColor() const;
    void setPeerName(const QString& name);
    void setSaveButtonVisible(bool visible);
    bool isSaveButtonVisible() const;
    void setEmojiButtonVariant(int variant);
    void setImageButtonVariant(int variant);
    void insertEmoji(const duzi::emojione::Emoji* emoji);
    ui::controls::EmojiTextEdit* editField() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void emojiButtonClicked();
    void imageButtonClicked();
    void sendGiftButtonClicked();
    void sendingMessage(const QString& text);
    void imagePasted(const QString& imageFilePath);
    void saveButtonClicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ImEditMessageWidgetPrivate;
    std::unique_ptr<ImEditMessageWidgetPrivate> d;
};

} // namespace ui::im
