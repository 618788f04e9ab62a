#pragma once

#include "core/gifts/InfoManager.h"

namespace ui::gifts {

// Gift icons and stickers over the widget library's animations: pictures as stills, Lottie through
// rlottie (only with frames), the default gift icon drawn from its SVG.
class AnimationDecoderImpl : public core::gifts::GiftIconDecoder
{
public:
    std::shared_ptr<diduda::animation::Animation> still(const QPixmap& picture) const override;
    std::shared_ptr<diduda::animation::Animation> lottie(const QByteArray& json) const override;
    QPixmap defaultIcon(const QSize& size) const override;
    QSize dpiScaled(const QSize& size) const override;
    double devicePixelRatio() const override;
};

} // namespace ui::gifts
