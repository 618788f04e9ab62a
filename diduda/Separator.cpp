/*
 * Fills the whole widget with the background and paints a rounded line over its contents
 * rectangle, so the margins decide how much background shows round the line.
 */
#include "diduda/Separator.h"

#include "diduda/Separator_p.h"
#include "diduda/base/Presets.h"

#include <QPainter>

namespace diduda {

Separator::Separator(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<SeparatorPrivate>())
{
    d->q = this;
    d->backgroundColor = separatorBackgroundColor();
    d->lineColor = separatorLineColor();
}

Separator::~Separator() = default;

// Stores the colour without asking for a repaint, like the other setters here; it appears when the
// widget is next painted.
void Separator::setColor(const QColor& color)
{
    d->lineColor = color;
}

QColor Separator::color() const
{
    return d->lineColor;
}

void Separator::setBackgroundColor(const QColor& color)
{
    d->backgroundColor = color;
}

QColor Separator::backgroundColor() const
{
    return d->backgroundColor;
}

void Separator::setRadius(int radius)
{
    d->radius = radius;
}

void Separator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), d->backgroundColor);
    painter.setPen(Qt::NoPen);
    painter.setBrush(d->lineColor);
    // AbsoluteSize takes the radius in pixels, and 0 gives square corners.
    painter.drawRoundedRect(contentsRect(), d->radius, d->radius, Qt::AbsoluteSize);
}

} // namespace diduda
