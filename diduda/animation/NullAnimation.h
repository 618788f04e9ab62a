#pragma once

#include "diduda/animation/Animation.h"

namespace diduda::animation {

// Stands in where no animation is available: nothing to show.
class NullAnimation : public Animation
{
public:
    bool isValid() const override { return false; }
    int frameRate() const override { return 0; }
    int frameCount() const override { return 0; }
    QSize size() const override { return {}; }
    QPixmap firstFrame(const QSize&) const override { return {}; }
    QPixmap frame(int, const QSize&) const override { return {}; }
    duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize& size) const override;
};

} // namespace diduda::animation
