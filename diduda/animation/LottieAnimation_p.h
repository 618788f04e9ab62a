#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace diduda::animation {

class LottieAnimationPrivate
{
public:
    QByteArray json;
    int frameRate = 0;
    int frameCount = 0;
    QSize size;
};

} // namespace diduda::animation
