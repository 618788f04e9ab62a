/*
 * Draws a 3 by 18 bar in a settable colour as two circles with a rectangle between them.
 */
#include "ui/rooms/tiles/RoomPremiumInfoWidget.h"

#include "ui/helpers/Dpi.h"

#include <QPainter>

namespace ui::rooms {

RoomPremiumInfoWidget::RoomPremiumInfoWidget(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(helpers::dpiScaledSize(QSize(3, 18)));
}

void RoomPremiumInfoWidget::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void RoomPremiumInfoWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    painter.drawEllipse(helpers::dpiScaledRect(QRect(0, 0, 3, 3)));
    // Covers rows 2 to 15 and so overlaps each circle by one row, leaving no gap at the joins.
    painter.drawRect(helpers::dpiScaledRect(QRect(0, 2, 3, 14)));
    painter.drawEllipse(helpers::dpiScaledRect(QRect(0, 15, 3, 3)));
}

} // namespace ui::rooms
