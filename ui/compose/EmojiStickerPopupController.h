#pragma once

#include "duzi/emojione/Emoji.h"

#include <QObject>

#include <memory>

class QWidget;

namespace ui::widgets {
class EmojiPopup;
} // namespace ui::widgets

namespace ui {

class EmojiStickerPopupControllerPrivate;

// Lends the program's emoji and sticker pop-up to one editor: shows it above the editor and
// passes on what is picked while it is open for this editor.
class EmojiStickerPopupController : public QObject
{
    Q_OBJECT

public:
    // The pop-up is the program's shared one unless given (not owned).
    explicit EmojiStickerPopupController(QObject* parent = nullptr, widgets::EmojiPopup* popup = nullptr);
    ~EmojiStickerPopupController() override;

    // Opens the pop-up above the widget; a second call while it is open for this editor closes it.
    void showPopup(QWidget* anchor);
    void hidePopup();
    // The pop-up while it is open for this editor, else null.
    widgets::EmojiPopup* popup() const;

signals:
    void sendingSticker(const QString& packName, const QString& stickerName);
    // The emoji button's variant, 0 to 7: 1 unread sticker packs, 2 sticker tab current, 4 open
    // for this editor.
    void emojiIconStateUpdated(int state);
    void emojiClicked(const duzi::emojione::Emoji* emoji);
    void storeButtonClicked();

private:
    std::unique_ptr<EmojiStickerPopupControllerPrivate> d;
};

} // namespace ui
