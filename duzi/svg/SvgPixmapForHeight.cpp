/*
 * Renders an SVG file afresh on each call at a logical height, with the width following the
 * picture's natural proportions.
 */
#include "duzi/svg/SvgPixmapForHeight.h"

#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <cmath>

QPixmap renderSvgPixmapForHeight(const QString& path, int height, const QColor& fill)
{
    QSvgRenderer renderer(path);
    const QSizeF natural = renderer.defaultSize();
    // Also keeps the division below from a zero height; the caller gets a null pixmap.
    if (!renderer.isValid() || height <= 0 || natural.height() <= 0)
        return {};
    // A 48 by 24 picture at height 20 becomes 40 wide; the minimum keeps a very narrow one from
    // rounding to 0.
    const int width = std::max(1, int(std::lround(natural.width() * height / natural.height())));
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(int(std::lround(width * ratio)), int(std::lround(height * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(fill);
    QPainter painter(&pixmap);
    // Logical units, since the pixmap carries the ratio.
    renderer.render(&painter, QRectF(0, 0, width, height));
    return pixmap;
}
