/*
 * Serves one stored picture through the animation interface: every frame request goes through
 * firstFrame(), which scales the picture to the size asked for.
 */
#include "diduda/animation/StaticAnimation.h"

#include "diduda/animation/StaticAnimation_p.h"

namespace diduda::animation {

StaticAnimation::StaticAnimation(const QPixmap& picture)
    : d(std::make_unique<StaticAnimationPrivate>())
{
    d->q = this;
    d->picture = picture;
}

StaticAnimation::~StaticAnimation() = default;

bool StaticAnimation::isValid() const
{
    return !d->picture.isNull();
}

QSize StaticAnimation::size() const
{
    return d->picture.size();
}

QPixmap StaticAnimation::firstFrame(const QSize& size) const
{
    // A null picture gives a null pixmap, so renderFrames() still delivers a list of one element.
    if (d->picture.isNull())
        return {};
    // The result has exactly the requested size, even if that distorts the picture.
    return d->picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap StaticAnimation::frame(int, const QSize& size) const
{
    return firstFrame(size);
}

duzi::base::Reply<QVector<QPixmap>>* StaticAnimation::renderFrames(const QSize& size) const
{
    auto* reply = new duzi::base::Reply<QVector<QPixmap>>();
    reply->setValue({ firstFrame(size) });
    reply->finishLater();
    return reply;
}

} // namespace diduda::animation
