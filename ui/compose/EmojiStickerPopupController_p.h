#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVector>

namespace ui::widgets {
class EmojiPopup;
} // namespace ui::widgets

namespace ui {

class EmojiStickerPopupController;

class EmojiStickerPopupControllerPrivate : public QObject
{
public:
    explicit EmojiStickerPopupControllerPrivate(EmojiStickerPopupController* q)
        : q(q)
    {
    }

    void attach();
    void detach();
    void onVisibleChanged(bool visible);
    // 1 unread sticker packs + 2 sticker tab current + 4 open for this editor.
    void updateEmojiIconState();
    // The tab switches of the pop-up in use, for as long as this controller lives.
    void connectPermanentSources();

    EmojiStickerPopupController* q;
    QPointer<widgets::EmojiPopup> popup;
    bool shown = false;
    // Made for one showing only, so another editor can borrow the pop-up.
    QVector<QMetaObject::Connection> showing;
    QPointer<widgets::EmojiPopup> permanentPopup;
    QMetaObject::Connection tabConnection;
};

} // namespace ui
