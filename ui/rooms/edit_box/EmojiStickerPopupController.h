#pragma once

#include "duzi/emojione/Emoji.h"

#include <QObject>

#include <memory>

class QWidget;

namespace duzi::emojione {
class EmojiStorage;
} // namespace duzi::emojione

namespace ui {

class EmojiStickerPopupControllerPrivate;

// The picker opened by an edit box's emoji button. For now it offers the emoji of the catalogue's
// first tab; stickers reach the room through sendingSticker once the sticker packs come.
class EmojiStickerPopupController : public QObject
{
    Q_OBJECT

public:
    explicit EmojiStickerPopupController(QObject* parent = nullptr);
    ~EmojiStickerPopupController() override;

    // The catalogue to offer; without one the picker does not open. Not owned.
    void setEmojiStorage(const duzi::emojione::EmojiStorage* storage);
    // Opens the picker above the widget; a second call while it is open closes it.
    void showPopup(QWidget* anchor);
    void hidePopup();
    // The picker while it is open, else null.
    QWidget* popup() const;

signals:
    void sendingSticker(const QString& packName, const QString& stickerName);
    // 1 while the picker is open, 0 otherwise: the emoji button's variant.
    void emojiIconStateUpdated(int state);
    void emojiClicked(const duzi::emojione::Emoji* emoji);
    void storeButtonClicked();

private:
    std::unique_ptr<EmojiStickerPopupControllerPrivate> d;
};

} // namespace ui
