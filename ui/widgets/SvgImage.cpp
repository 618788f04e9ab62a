/*
 * Draws an SVG picture from a pixmap rendered on demand. Changing source, size or colour drops the
 * pixmap, and the next paint renders it anew; offsets only move where it is drawn.
 */
#include "ui/widgets/SvgImage.h"

#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SvgImage_p.h"

#include <QPainter>

namespace ui::widgets {

SvgImage::SvgImage(const QString& source, const QSize& size, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<SvgImagePrivate>())
{
    d->q = this;
    setFixedSize(size);
    d->source = source;
    d->imageSize = size;
    d->imageRect = QRect(QPoint(0, 0), size);
}

SvgImage::~SvgImage() = default;

QString SvgImage::source() const
{
    return d->source;
}

void SvgImage::setSource(const QString& path)
{
    d->source = path;
    d->cachedPixmap = QPixmap();
    update();
}

QSize SvgImage::imageSize() const
{
    return d->imageSize;
}

void SvgImage::setImageSize(const QSize& size)
{
    // The same size again returns early, so it does not recentre the picture either.
    if (size == d->imageSize)
        return;
    d->imageSize = size;
    // Centres the picture in the widget, whose own size stays: 24 x 24 in 40 x 40 starts at (8,
    // 8). A larger picture gets a negative start and is clipped evenly.
    d->imageRect
        = QRect((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    d->cachedPixmap = QPixmap();
    update();
}

QRect SvgImage::imageRect() const
{
    // Does not include the offsets, which are added only while painting.
    return d->imageRect;
}

QColor SvgImage::color() const
{
    return d->color;
}

void SvgImage::setColor(const QColor& color)
{
    d->color = color;
    d->cachedPixmap = QPixmap();
    update();
}

void SvgImage::setOffsetX(int offset)
{
    d->offsetX = offset;
    update();
}

void SvgImage::setOffsetY(int offset)
{
    d->offsetY = offset;
    update();
}

void SvgImage::paintEvent(QPaintEvent* /*event*/)
{
    // The size check also catches a pixmap rendered for another screen scale. A null pixmap is
    // requested again at each paint.
    if (d->cachedPixmap.isNull() || helpers::fromDevicePixels(d->cachedPixmap.size()) != d->imageSize)
        d->cachedPixmap = cachedSvgPixmap(d->source, d->imageSize, d->color);
    QPainter painter(this);
    painter.drawPixmap(d->imageRect.translated(d->offsetX, d->offsetY), d->cachedPixmap);
}

} // namespace ui::widgets
