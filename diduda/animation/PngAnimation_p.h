/*
 * Keeps the paths of the frames instead of their pixels; an index outside the list loads a null
 * pixmap.
 */
#pragma once

#include <QDir>
#include <QPixmap>
#include <QStringList>

namespace diduda::animation {

class PngAnimation;

class PngAnimationPrivate
{
public:
    QPixmap loadFrame(int index, const QSize& size) const;

    PngAnimation* q = nullptr;
    QDir folder;
    QStringList framePaths;
    int frameRate = 0;
};

} // namespace diduda::animation
