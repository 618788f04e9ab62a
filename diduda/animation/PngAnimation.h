#pragma once

#include "diduda/animation/Animation.h"

#include <QDir>

#include <memory>

namespace diduda::animation {

class PngAnimationPrivate;

// A folder of frame pictures ("frame-1.png", "frame-2.png", ...) in numeric order, decoded from
// their files on every call; every frame at once is decoded on the global thread pool.
class PngAnimation : public Animation
{
public:
    PngAnimation(const QDir& folder, int frameRate);
    ~PngAnimation() override;

    // A negative frame rate makes the animation invalid: players divide and index by it.
    bool isValid() const override;
    int frameRate() const override;
    int frameCount() const override;
    QSize size() const override { return {}; }
    QPixmap firstFrame(const QSize& size) const override;
    QPixmap frame(int index, const QSize& size) const override;
    duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize& size) const override;

private:
    std::unique_ptr<PngAnimationPrivate> d;
};

} // namespace diduda::animation
