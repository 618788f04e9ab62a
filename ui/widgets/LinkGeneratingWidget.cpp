/*
 * Draws a turning ring and ties its animation to the widget's visibility. showEvent() registers
 * the private object for animation, animate() advances the angle and schedules a repaint, and
 * hideEvent() unregisters it again.
 */
#include "ui/widgets/LinkGeneratingWidget.h"
#include "ui/widgets/LinkGeneratingWidget_p.h"

#include "ui/helpers/Dpi.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ui::widgets {

void LinkGeneratingWidgetPrivate::animate()
{
    // Steps closer together than 50 ms are dropped, so a faster animation clock does not speed up
    // the turn.
    if (lastStep.isValid() && lastStep.elapsed() < 50)
        return;
    lastStep.start();
    angle += 25;
    // Keeps the angle within 0 to 359: 350 plus 25 gives 375, which becomes 15.
    if (angle >= 360)
        angle %= 360;
    q->update();
}

LinkGeneratingWidget::LinkGeneratingWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<LinkGeneratingWidgetPrivate>(this))
{
    setFixedSize(helpers::dpiScaledSize(QSize(27, 16)));
}

LinkGeneratingWidget::~LinkGeneratingWidget()
{
    // The registration uses a raw pointer to d, so it has to end before d is freed.
    diduda::animation::unregisterAnimated(d.get());
}

int LinkGeneratingWidget::angle() const
{
    return d->angle;
}

void LinkGeneratingWidget::showEvent(QShowEvent* event)
{
    // Restarting the timer makes the first step wait a full 50 ms after each show.
    d->lastStep.start();
    diduda::animation::registerAnimated(d.get());
    QWidget::showEvent(event);
}

void LinkGeneratingWidget::hideEvent(QHideEvent* event)
{
    diduda::animation::unregisterAnimated(d.get());
    QWidget::hideEvent(event);
}

// A grey ring with a 40 degree gap cut by a wedge of the field's colour; the gap turns with angle.
void LinkGeneratingWidget::paintEvent(QPaintEvent*)
{
    const QColor field(QStringLiteral("#F8F8F8"));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#A7A7A7")));
    painter.drawEllipse(QRectF(QPointF(0, 0), QSizeF(helpers::dpiScaledSize(QSize(16, 16)))));
    painter.setBrush(field);
    painter.drawEllipse(helpers::dpiScaledRectF(QRectF(2.5, 2.5, 11, 11)));

    const float cx = helpers::dpiScaledX(9);
    const float cy = helpers::dpiScaledY(9);
    const float r = helpers::dpiScaledX(9);
    QPainterPath wedge;
    wedge.moveTo(cx, cy);
    // The end may pass 360, as with 350 to 389; sine and cosine are periodic, so no wrap is
    // needed.
    for (int degrees = d->angle; degrees < d->angle + 40; ++degrees) {
        const float t = static_cast<float>(degrees) / 57.32484f;
        wedge.lineTo(int(r * std::cos(t) + cx), int(r * std::sin(t) + cy));
    }
    wedge.closeSubpath();
    painter.fillPath(wedge, field);
}

} // namespace ui::widgets
