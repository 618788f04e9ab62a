// Emoji pictures: part of duzi_gui, since rendering needs Qt Svg.
#include "duzi/emojione/Emoji.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace duzi::emojione {

namespace {

// Read once, on the first rendering; later screen changes do not affect emoji pictures.
qreal emojiPixmapRatio()
{
    static const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return ratio;
}

} // namespace

QPixmap Emoji::pixmap(const QSize& size) const
{
    return pixmap(size, emojiPixmapRatio());
}

QPixmap Emoji::pixmap(const QSize& size, qreal ratio) const
{
    QPixmap result(qRound(size.width() * ratio), qRound(size.height() * ratio));
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    QSvgRenderer renderer(imagePath());
    if (renderer.isValid() && !result.isNull()) {
        QPainter painter(&result);
        renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    }
    return result;
}

} // namespace duzi::emojione
