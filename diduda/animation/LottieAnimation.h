#pragma once

#include "diduda/animation/Animation.h"

#include <QByteArray>

#include <memory>

namespace diduda::animation {

class LottieAnimationPrivate;

// A Lottie vector animation. Keeps only the JSON and its numbers; every rendering parses again.
// Data that does not parse, or declares a negative frame rate, gives an invalid animation.
class LottieAnimation : public Animation
{
public:
    explicit LottieAnimation(const QByteArray& json);
    ~LottieAnimation() override;

    bool isValid() const override;
    int frameRate() const override;
    int frameCount() const override;
    QSize size() const override;
    QPixmap firstFrame(const QSize& size) const override;
    QPixmap frame(int index, const QSize& size) const override;
    // Renders on the global thread pool. Sequences above maxRenderedPixels() in total (frames x
    // width x height) are refused: the reply completes without a value.
    duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize& size) const override;

    static qint64 maxRenderedPixels();

private:
    std::unique_ptr<LottieAnimationPrivate> d;
};

} // namespace diduda::animation
