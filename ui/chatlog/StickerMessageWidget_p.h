/*
 * Holds the widgets and state behind the sticker row, shared between the row and its layout
 * helpers. The row creates the child widgets and layouts in its constructor, and the helpers
 * dereference them without a check, so they can run after that construction alone.
 */
#pragma once

#include "ui/chatlog/StickerMessageWidget.h"

#include <QObject>
#include <QPixmap>

class QHBoxLayout;
class QVBoxLayout;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace diduda::animation {
class AnimationPlayer;
}

namespace ui::chatlog {

class AvatarWidget;
class Button;
class ImageLoadingWidget;
class MessageErrorWidget;
class UsernameWidget;

// The sticker picture: a spinner at sticker size until valid animation data is there.
class StickerImageWidget : public QWidget
{
public:
    StickerImageWidget(FontScale scale, QWidget* parent);
    ~StickerImageWidget() override;

    // Call after changing fontScale or the player's animation directly; the setters do so
    // themselves.
    void updateImage();
    void setSticker(std::shared_ptr<diduda::animation::Animation> data, int frame);
    void setFontScale(FontScale scale);
    int currentFrame() const;

    FontScale fontScale;
    ImageLoadingWidget* loadingWidget = nullptr;
    diduda::animation::AnimationPlayer* player = nullptr;
};

class StickerMessageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit StickerMessageWidgetPrivate(StickerMessageWidget* q);

    // Gives other code access to the private state; the row keeps ownership.
    static StickerMessageWidgetPrivate* get(StickerMessageWidget* row) { return row->d.get(); }

    void updateMargins();
    void placeTimeLabel();
    void placeMenuButton();
    void updateMenuButton();

    // The row that owns this object, so it outlives it; not owned here.
    StickerMessageWidget* q;
    AvatarWidget* avatar = nullptr;
    UsernameWidget* username = nullptr;
    diduda::PlainText* timeLabel = nullptr;
    StickerImageWidget* image = nullptr;
    Button* getStickerButton = nullptr;
    diduda::FlatButton* menuButton = nullptr;
    QVBoxLayout* buttonColumn = nullptr;
    QVBoxLayout* body = nullptr;
    QHBoxLayout* row = nullptr;
    QVBoxLayout* root = nullptr;
    // Null unless the row is failed.
    MessageErrorWidget* errorWidget = nullptr;
    int localId = -1;
    MessageBackgroundStyle backgroundStyle = MessageBackgroundStyle::None;
    FontScale fontScale = FontScale(2);
    // Follows enterEvent and leaveEvent.
    bool hovered = false;
    // Empty means the sticker is offered.
    std::function<bool()> getStickerOffered;
    bool avatarHidden = false;
    bool grouped = false;
    bool selected = false;
    QPixmap highlightIcon;
};

} // namespace ui::chatlog
