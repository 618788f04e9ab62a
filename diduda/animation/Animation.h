#pragma once

#include "duzi/base/Reply.h"

#include <QPixmap>
#include <QSize>
#include <QVector>

namespace diduda::animation {

// A read-only sequence of pictures with a frame rate. Sizes passed in are pixel sizes.
class Animation
{
public:
    virtual ~Animation() = default;

    virtual bool isValid() const = 0;
    virtual int frameRate() const = 0;
    virtual int frameCount() const = 0;
    // Natural size; invalid (-1 x -1) when the animation has none.
    virtual QSize size() const = 0;
    virtual QPixmap firstFrame(const QSize& size) const = 0;
    virtual QPixmap frame(int index, const QSize& size) const = 0;
    // Every frame at `size`; the reply completes on a later event-loop turn, without a value when
    // the frames cannot be made. The caller owns the reply until it completes.
    virtual duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize& size) const = 0;
};

} // namespace diduda::animation
