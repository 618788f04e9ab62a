#pragma once

#include <QByteArray>
#include <QPixmap>

#include <memory>

namespace diduda::animation {
class Animation;
} // namespace diduda::animation

namespace core::animation {

// How downloaded bytes become playable pictures; the program gives one over the widget library's
// animations. Each function answers null for what makes no valid animation.
class AnimationDecoder
{
public:
    virtual ~AnimationDecoder();
    // A picture shown as it is.
    virtual std::shared_ptr<diduda::animation::Animation> still(const QPixmap& picture) const = 0;
    // Lottie JSON.
    virtual std::shared_ptr<diduda::animation::Animation> lottie(const QByteArray& json) const = 0;
    virtual double devicePixelRatio() const = 0;
};

} // namespace core::animation
