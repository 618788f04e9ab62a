#pragma once

#include "core/chatlog/messages/Gift.h"
#include "ui/chatlog/FontScale.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <memory>

class QTextDocument;

namespace ui::chatlog {

// The sentence of a gift row ("bob sent alice a Rose!") with coloured names and their badge strips.
// Names and the gift name are inserted as others' text is shown (duzi::utils::displayedText), each
// in its own isolate: placeholders inside them stay text.
void buildGiftText(QTextDocument* document, core::chatlog::messages::Gift::Subtype subtype,
    const QString& giftName, const QString& senderName, const QColor& senderColor,
    const QPixmap& senderAchievement, const QPixmap& senderFlair, const QString& recipientName,
    const QColor& recipientColor, const QPixmap& recipientAchievement, const QPixmap& recipientFlair,
    FontScale scale);

// The achievement and flair pictures side by side on one chat line; null when both are null.
QPixmap composeBadgePixmap(FontScale scale, const QPixmap& achievement, const QPixmap& flair);

QSize giftRowSize(core::chatlog::messages::Gift::Subtype subtype, const QString& giftName,
    const QString& senderName, const QPixmap& senderAchievement, const QPixmap& senderFlair,
    const QString& recipientName, const QPixmap& recipientAchievement, const QPixmap& recipientFlair,
    const QString& messageText, FontScale scale, int width);

class GiftMessageWidgetPrivate;

// Row of a virtual gift: its picture, the sentence, the gift's message, "What's this?" and, for a gift
// to the own user, the offer to thank the sender.
class GiftMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GiftMessageWidget(QWidget* parent = nullptr);
    ~GiftMessageWidget() override;

    void setLocalId(int localId);
    int localId() const;
    void setFontScale(FontScale scale);
    void setGiftId(int giftId);
    void setGiftName(const QString& name);
    void setSubtype(core::chatlog::messages::Gift::Subtype subtype);
    void setUsername(const QString& name);
    void setUsernameColor(const QColor& color);
    void setAchievement(int achievement);
    void setFlair(const QString& flair);
    void setRecipientName(const QString& name);
    void setRecipientNameColor(const QColor& color);
    void setRecipientAchievement(int achievement);
    void setRecipientFlair(const QString& flair);
    void setText(const QString& text);
    void setSelected(bool selected);

signals:
    void whatsThisButtonClicked();
    void sendGiftToUserClicked(int giftId);
    void replyGiftStoreClicked();
    void sizeHintChanged();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class GiftMessageWidgetPrivate;
    std::unique_ptr<GiftMessageWidgetPrivate> d;
};

} // namespace ui::chatlog
