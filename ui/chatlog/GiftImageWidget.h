#pragma once

#include "ui/chatlog/FontScale.h"

#include <QWidget>

#include <memory>

namespace ui::chatlog {

// Side of the gift picture at a scale (a square); a level outside 0..6 gives an invalid size.
QSize giftImageSize(FontScale scale);

class GiftImageWidgetPrivate;

// One gift's animation at the size of the chat font scale: a placeholder until the animation is
// there. Rows turn its click into their own request.
class GiftImageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GiftImageWidget(FontScale scale, QWidget* parent = nullptr);
    ~GiftImageWidget() override;

    // Both reload, also with an unchanged value.
    void setFontScale(FontScale scale);
    void setGift(int giftId);

signals:
    void clicked();

private:
    friend class GiftImageWidgetPrivate;
    std::unique_ptr<GiftImageWidgetPrivate> d;
};

} // namespace ui::chatlog
