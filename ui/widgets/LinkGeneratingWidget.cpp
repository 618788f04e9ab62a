#include "ui/widgets/LinkGeneratingWidget.h"
#include "ui/widgets/LinkGeneratingWidget_p.h"

#include "ui/helpers/Dpi.h"

#include <QPainter>

namespace ui::widgets {

void LinkGeneratingWidgetPrivate::animate()
{
    if (lastStep.isValid() && lastStep.elapsed() < 50)
        return;
    lastStep.start();
    angle += 25;
    if (angle >= 360)
        angle %= 360;
    q->update();
}

LinkGeneratingWidget::LinkGeneratingWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<LinkGeneratingWidgetPrivate>(this))
{
    setFixedSize(helpers::dpiScaledSize(QSize(16, 16)));
}

LinkGeneratingWidget::~LinkGeneratingWidget()
{
    diduda::animation::unregisterAnimated(d.get());
}

int LinkGeneratingWidget::angle() const
{
    return d->angle;
}

void LinkGeneratingWidget::showEvent(QShowEvent* event)
{
    d->lastStep.start();
    diduda::animation::registerAnimated(d.get());
    QWidget::showEvent(event);
}

void LinkGeneratingWidget::hideEvent(QHideEvent* event)
{
    diduda::animation::unregisterAnimated(d.get());
    QWidget::hideEvent(event);
}

void LinkGeneratingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = helpers::dpiScaledXF(2);
    const QRectF circle = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    painter.setPen(QPen(QColor(0, 0, 0, 30), pen));
    painter.drawEllipse(circle);
    painter.setPen(QPen(QColor(QStringLiteral("#1895D2")), pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs counter-clockwise from three o'clock in sixteenths of a degree.
    painter.drawArc(circle, -d->angle * 16, 100 * 16);
}

} // namespace ui::widgets
