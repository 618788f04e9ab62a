/*
 * Paints a count as white text on a rounded blue shape and returns it as a pixmap with a
 * transparent background, sized for the application's device pixel ratio.
 */
#include "ui/widgets/CounterBadge.h"

#include "core/languages/Languages.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QPainter>
#include <QPainterPath>

namespace ui::widgets {

QPixmap counterBadgePixmap(int count, bool compact)
{
    const QString text = count >= 100 ? core::localNumberText(99) + QLatin1Char('+') : core::localNumberText(count);
    const QSize size(helpers::dpiScaledX(text.size() == 1 ? 17 : 22), helpers::dpiScaledY(compact ? 16 : 17));
    const qreal ratio = appDevicePixelRatio();
    // Allocated in device pixels, then drawn on in logical ones: at ratio 2 a 17 by 17 badge has
    // 34 by 34 pixels.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#5AC4F7")));
    painter.drawRoundedRect(
        QRectF(QPointF(0, 0), QSizeF(size)), helpers::dpiScaledX(8), helpers::dpiScaledY(8));
    // "99+" gets the full width and a smaller font; "42" on a 22 wide badge loses 4.4 on each
    // side.
    const bool wide = text.size() > 2;
    const qreal insetY = 0.2 * size.height() - 0.5;
    const qreal insetX = wide ? 0 : 0.2 * size.width();
    const QRectF textRect = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(insetX, insetY, -insetX, -insetY);
    painter.setFont(robotoBoldFontPt(wide ? 8 : 9));
    painter.setPen(Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawText(textRect, Qt::AlignCenter, text);
    return pixmap;
}

} // namespace ui::widgets
