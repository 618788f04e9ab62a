/*
 * Keeps a pixmap and its borders with the source slices that updateSlices() derives from them.
 */
#pragma once

#include <QPixmap>
#include <QRect>
#include <QVector>

namespace diduda::base {

class BorderedPixmapPrivate
{
public:
    void updateSlices();

    QPixmap pixmap;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    QVector<QRect> slices;
};

} // namespace diduda::base
