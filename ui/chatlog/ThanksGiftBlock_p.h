/*
 * Holds the state behind the block that offers two thank-you gifts: one text label and, for each
 * side, a picture, a price and a button. The block owns this object through its unique_ptr, and q
 * points back to the block without owning it.
 */
#pragma once

#include "ui/chatlog/ThanksGiftBlock.h"

#include <QObject>

class QHBoxLayout;
class QLabel;
class QTextDocument;

namespace ui::chatlog {

class Button;
class ChatlogMessageLabel;
class GiftImageWidget;

class ThanksGiftBlockPrivate : public QObject
{
    Q_OBJECT

public:
    ThanksGiftBlockPrivate(ThanksGiftBlock* q, FontScale scale);

    static ThanksGiftBlockPrivate* get(ThanksGiftBlock* block) { return block->d.get(); }

    // Static and fed by its arguments alone, so a document can be filled where no block exists.
    static void fillText(QTextDocument* document, const QString& userName, FontScale scale);
    static int twoColumnWidth(FontScale scale);
    void rebuildText();
    void fitText();
    bool eventFilter(QObject* watched, QEvent* event) override;

    ThanksGiftBlock* q;
    ChatlogMessageLabel* text = nullptr;
    GiftImageWidget* leftGift = nullptr;
    GiftImageWidget* rightGift = nullptr;
    QLabel* leftPrice = nullptr;
    QLabel* rightPrice = nullptr;
    Button* leftButton = nullptr;
    Button* rightButton = nullptr;
    QHBoxLayout* giftsLayout = nullptr;
    QHBoxLayout* leftColumn = nullptr;
    QHBoxLayout* rightColumn = nullptr;
    QString userName;
    // Has no default here; the constructor's scale sets it.
    FontScale fontScale;
    bool selected = false;
};

} // namespace ui::chatlog
