#pragma once

#include "diduda/animation/Animation.h"

#include <memory>

namespace diduda::animation {

class StaticAnimationPrivate;

// One still picture shown as a one-frame animation at 1 frame per second.
class StaticAnimation : public Animation
{
public:
    explicit StaticAnimation(const QPixmap& picture);
    ~StaticAnimation() override;

    bool isValid() const override;
    int frameRate() const override { return 1; }
    int frameCount() const override { return 1; }
    QSize size() const override;
    QPixmap firstFrame(const QSize& size) const override;
    // The index is ignored: there is one picture.
    QPixmap frame(int index, const QSize& size) const override;
    duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize& size) const override;

private:
    std::unique_ptr<StaticAnimationPrivate> d;
};

} // namespace diduda::animation
