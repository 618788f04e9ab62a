/*
 * Keeps the gift row's state: its child widgets, the values the sentence is built from and the
 * flag that joins rebuilds. GiftMessageWidget owns it through d and fills it; being a QObject, it
 * also serves as the browser's event filter and as the rebuild timer's context.
 */
#pragma once

#include "ui/chatlog/GiftMessageWidget.h"

#include <QObject>

class QLabel;
class QTextBrowser;

namespace ui::chatlog {

class AchievementPixmapController;
class Button;
class FlairPixmapController;
class GiftImageWidget;
class ThanksGiftBlock;

class GiftMessageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit GiftMessageWidgetPrivate(GiftMessageWidget* q);

    static GiftMessageWidgetPrivate* get(GiftMessageWidget* row) { return row->d.get(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void queueRebuild();
    // Puts the sender's caption at the edge the row reads from.
    void placeCaption();
    void rebuild();
    int textColumnWidth(int rowWidth) const;

    GiftMessageWidget* q;
    QWidget* content = nullptr;
    ThanksGiftBlock* thanksBlock = nullptr;
    GiftImageWidget* giftImage = nullptr;
    QTextBrowser* textBrowser = nullptr;
    QLabel* messageLabel = nullptr;
    Button* whatsThisButton = nullptr;
    int localId = -1;
    FontScale fontScale = defaultFontScale;
    // None has no sentence template, so a rebuild before setSubtype writes no text.
    core::chatlog::messages::Gift::Subtype subtype = core::chatlog::messages::Gift::Subtype::None;
    QString giftName;
    QString senderName;
    QColor senderColor;
    AchievementPixmapController* senderAchievement = nullptr;
    FlairPixmapController* senderFlair = nullptr;
    QString recipientName;
    QColor recipientColor;
    AchievementPixmapController* recipientAchievement = nullptr;
    FlairPixmapController* recipientFlair = nullptr;
    bool selected = false;
    // True from queueRebuild until the end of the rebuild it started; requests in between add no
    // timer.
    bool rebuildPending = false;
};

} // namespace ui::chatlog
