/*
 * Renders a bundled SVG into a given rectangle of a paint device, loading it once and sharing the
 * renderer between calls.
 */
#include "ui/widgets/Room18PlusBadge.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ui::widgets {

void paintRoom18PlusBadge(QPaintDevice* device, const QRectF& rect)
{
    static QSvgRenderer renderer(QStringLiteral(":/resources/images/common/room_18plus_badge_big.svg"));
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, rect);
}

} // namespace ui::widgets
