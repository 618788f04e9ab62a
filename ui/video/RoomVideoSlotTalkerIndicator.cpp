/*
 * Paints a solid green ring along the widget's edge and three thin black rings inside it that fade
 * inwards, each by filling through a clip.
 */
#include "ui/video/RoomVideoSlotTalkerIndicator.h"

#include "ui/helpers/Dpi.h"

#include <QPainter>
#include <QRegion>

namespace ui::video {

RoomVideoSlotTalkerIndicator::RoomVideoSlotTalkerIndicator(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoomVideoSlotTalkerIndicator::paintEvent(QPaintEvent* event)
{
    const int frameWidth = helpers::dpiScaledX(3);
    const int step = helpers::dpiScaledX(1);
    const QRect all = rect();
    auto ring = [&all](int outer, int inner) {
        return QRegion(all.adjusted(outer, outer, -outer, -outer)) - QRegion(all.adjusted(inner, inner, -inner, -inner));
    };
    QPainter painter(this);
    painter.setClipRegion(ring(0, frameWidth));
    painter.fillRect(all, QColor(QStringLiteral("#69D240")));
    int inset = frameWidth;
    // With a scale of 1, green covers 0 to 3 pixels from the edge, then alpha 60, 40 and 20 cover
    // 3 to 4, 4 to 5 and 5 to 6.
    for (int alpha : { 60, 40, 20 }) {
        inset += step;
        painter.setClipRegion(ring(inset - step, inset));
        painter.fillRect(all, QColor(0, 0, 0, alpha));
    }
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace ui::video
