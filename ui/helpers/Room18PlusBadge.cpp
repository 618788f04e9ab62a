/*
 * Loads and renders the badge SVG on each call, stretched to the rectangle; a null device is
 * ignored.
 */
#include "ui/helpers/Room18PlusBadge.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ui {

void paintRoom18PlusBadge(QPaintDevice* device, const QRectF& rect)
{
    if (!device)
        return;
    // The device must have no other active painter, since Qt allows one at a time.
    QPainter painter(device);
    QSvgRenderer renderer(QStringLiteral(":/resources/images/common/room_18plus_badge_big.svg"));
    renderer.render(&painter, rect);
}

} // namespace ui
