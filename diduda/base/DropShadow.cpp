/*
 * Renders a blurred rounded rectangle into a nine-patch and stretches that patch into each
 * rectangle painted. The setters only mark the patch dirty when a value really changes, and
 * paint() renders a dirty patch before drawing it, so several changes in a row cost one render.
 */
#include "diduda/base/DropShadow.h"

#include "diduda/base/DropShadow_p.h"
#include "diduda/base/ShadowBlur.h"

#include <QPainter>

#include <cmath>

namespace diduda::base {

void DropShadowPrivate::render()
{
    const int extent = blurExtent(size);
    const int radius = static_cast<int>(std::ceil(cornerRadius));
    // Covers the corner radius plus twice the half extent, so the blurred corners are not
    // stretched. With radius 4 and extent 7 it is 4 + 2 * 3 = 10, and side becomes 24.
    const int border = radius + 2 * (extent / 2);
    const int side = 2 * border + 4;
    QImage shape(side, side, QImage::Format_ARGB32);
    shape.fill(QColor(0, 0, 0, 0));
    {
        // The scope ends the painter before the image is read for blurring.
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(0, 0, side, side), cornerRadius, cornerRadius, Qt::AbsoluteSize);
    }
    BorderedPixmap rendered(QPixmap::fromImage(blurredColoredImage(shape, size, color)));
    rendered.setBorders(border, border, border, border);
    pixmap = std::move(rendered);
}

DropShadow::DropShadow()
    : d(std::make_unique<DropShadowPrivate>())
{
}

DropShadow::~DropShadow() = default;

void DropShadow::setSize(int size)
{
    // Clamped before the comparison, so -5 after 0 counts as no change.
    size = qMax(0, size);
    if (size == d->size)
        return;
    d->size = size;
    d->dirty = true;
}

int DropShadow::size() const
{
    return d->size;
}

void DropShadow::setColor(const QColor& color)
{
    if (color == d->color)
        return;
    d->color = color;
    d->dirty = true;
}

QColor DropShadow::color() const
{
    return d->color;
}

void DropShadow::setCornerRadius(qreal radius)
{
    if (radius == d->cornerRadius)
        return;
    d->cornerRadius = radius;
    d->dirty = true;
}

qreal DropShadow::cornerRadius() const
{
    return d->cornerRadius;
}

QRect DropShadow::outerRect(const QRect& rect) const
{
    const int half = blurExtent(d->size) / 2;
    return rect.adjusted(-half, -half, half, half);
}

QRect DropShadow::innerRect(const QRect& rect) const
{
    // The same half as in outerRect(), so each undoes the other while the size stays the same.
    const int half = blurExtent(d->size) / 2;
    return rect.adjusted(half, half, -half, -half);
}

void DropShadow::paint(QPainter* painter, const QRect& rect)
{
    if (d->dirty) {
        d->render();
        d->dirty = false;
    }
    d->pixmap.draw(painter, rect);
}

} // namespace diduda::base
