#include "ui/gifts/AnimationDecoderImpl.h"

#include "diduda/animation/LottieAnimation.h"
#include "diduda/animation/StaticAnimation.h"
#include "duzi/display/DisplayScale.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ui::gifts {

std::shared_ptr<diduda::animation::Animation> AnimationDecoderImpl::still(const QPixmap& picture) const
{
    auto animation = std::make_shared<diduda::animation::StaticAnimation>(picture);
    if (!animation->isValid())
        return nullptr;
    return animation;
}

std::shared_ptr<diduda::animation::Animation> AnimationDecoderImpl::lottie(const QByteArray& json) const
{
    auto animation = std::make_shared<diduda::animation::LottieAnimation>(json);
    if (!animation->isValid() || animation->frameCount() <= 0)
        return nullptr;
    return animation;
}

QPixmap AnimationDecoderImpl::defaultIcon(const QSize& size) const
{
    QPixmap picture(size);
    picture.setDevicePixelRatio(appDevicePixelRatio());
    picture.fill(QColor(255, 255, 255, 0));
    QPainter painter(&picture);
    QSvgRenderer renderer(QStringLiteral(":/resources/images/common/slider_default_gift_icon.svg"));
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size) / picture.devicePixelRatio()));
    return picture;
}

QSize AnimationDecoderImpl::dpiScaled(const QSize& size) const
{
    return dpiScaledSize(size);
}

double AnimationDecoderImpl::devicePixelRatio() const
{
    return appDevicePixelRatio();
}

} // namespace ui::gifts
