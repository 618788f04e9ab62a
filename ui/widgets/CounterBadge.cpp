#include "ui/widgets/CounterBadge.h"

#include "duzi/display/DisplayScale.h"
#include "ui/helpers/Dpi.h"

#include <QPainter>
#include <QPainterPath>

namespace ui::widgets {

QPixmap counterBadgePixmap(int count, bool compact)
{
    const QString text = count >= 100 ? QStringLiteral("99+") : QString::number(count);
    const QSize size(helpers::dpiScaledX(text.size() == 1 ? 17 : 22), helpers::dpiScaledY(compact ? 16 : 17));
    const qreal ratio = appDevicePixelRatio();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#5AC4F7")));
    const qreal radius = helpers::dpiScaledXF(8);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    QFont font(QStringLiteral("Roboto"));
    font.setBold(true);
    font.setPointSize(text.size() <= 2 ? 9 : 8);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return pixmap;
}

} // namespace ui::widgets
