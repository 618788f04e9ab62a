/*
 * Hands out a new reply that finishes without a value, whatever size is asked for.
 */
#include "diduda/animation/NullAnimation.h"

namespace diduda::animation {

duzi::base::Reply<QVector<QPixmap>>* NullAnimation::renderFrames(const QSize&) const
{
    auto* reply = new duzi::base::Reply<QVector<QPixmap>>();
    reply->finishLater();
    return reply;
}

} // namespace diduda::animation
