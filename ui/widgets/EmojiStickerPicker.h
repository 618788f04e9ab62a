#pragma once

#include <QWidget>

#include <memory>

namespace duzi::emojione {
class Emoji;
} // namespace duzi::emojione

namespace ui::widgets {

class EmojiStickerPickerPrivate;

// The emoji and sticker panel of the message editors: two tabs, each a search field over a grid
// grouped by category or pack and a bar of group icons under it. Picks are recorded as recent and
// announced; the models are the program's own from the service locator.
class EmojiStickerPicker : public QWidget
{
    Q_OBJECT

public:
    explicit EmojiStickerPicker(QWidget* parent = nullptr);
    ~EmojiStickerPicker() override;

    // 0 emoji, 1 stickers.
    int currentTab() const;

signals:
    // Null when the catalogue has no such emoji.
    void emojiClicked(const duzi::emojione::Emoji* emoji);
    void stickerClicked(const QString& packName, const QString& stickerName);
    void storeButtonClicked();
    void currentTabChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class EmojiStickerPickerPrivate;
    std::unique_ptr<EmojiStickerPickerPrivate> d;
};

} // namespace ui::widgets
