#pragma once

#include "diduda/Popup.h"

#include <functional>
#include <memory>

class QPoint;

namespace duzi::emojione {
class Emoji;
} // namespace duzi::emojione

namespace ui::widgets {

class EmojiPopupPrivate;
class EmojiStickerPicker;

// The floating frame around the emoji and sticker picker, made once for the program and shared by
// the message editors; hiding it keeps the picker's tab and search texts.
class EmojiPopup : public diduda::Popup
{
    Q_OBJECT

public:
    explicit EmojiPopup(QWidget* parent = nullptr);
    ~EmojiPopup() override;

    // The picker's bottom edge lands on the point.
    void showAbove(const QPoint& point);
    void hide();
    // 0 emoji, 1 stickers.
    int currentTab() const;
    EmojiStickerPicker* picker() const;

    // The program's one pop-up, for the editors below the application object: made by the
    // application's factory at the first request (the picker's first build renders every emoji);
    // null without a factory.
    static EmojiPopup* shared();
    static void setSharedFactory(std::function<EmojiPopup*()> factory);

signals:
    void emojiClicked(const duzi::emojione::Emoji* emoji);
    void stickerClicked(const QString& packName, const QString& stickerName);
    void storeButtonClicked();
    void currentTabChanged();

private:
    std::unique_ptr<EmojiPopupPrivate> d;
};

} // namespace ui::widgets
