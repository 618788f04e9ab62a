/*
 * Holds the picture that each request scales, with a pointer to its owner.
 */
#pragma once

#include <QPixmap>

namespace diduda::animation {

class StaticAnimation;

class StaticAnimationPrivate
{
public:
    StaticAnimation* q = nullptr;
    QPixmap picture;
};

} // namespace diduda::animation
