#pragma once

#include "duzi/base/Reply.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QVector>

#include <vector>

namespace diduda::animation {

class LottieAnimationPrivate
{
public:
    QByteArray json;
    int frameRate = 0;
    int frameCount = 0;
    QSize size;
    // Renderings not delivered yet: they go with the animation, since their delivery is a call
    // queued on the application that a program ending no longer runs.
    std::vector<QPointer<duzi::base::Reply<QVector<QPixmap>>>> rendering;
};

} // namespace diduda::animation
