/*
 * Holds the shadow's settings and the nine-patch rendered from them; dirty starts true so the
 * first paint renders.
 */
#pragma once

#include "diduda/base/BorderedPixmap.h"

#include <QColor>

namespace diduda::base {

class DropShadowPrivate
{
public:
    void render();

    int size = 3;
    QColor color { 0, 0, 0, 20 };
    qreal cornerRadius = 0.0;
    bool dirty = true;
    BorderedPixmap pixmap { QPixmap() };
};

} // namespace diduda::base
