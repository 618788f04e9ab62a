#include "ui/controls/SpinnerWithBg.h"

#include "ui/controls/SpinnerWithBg_p.h"
#include "ui/helpers/Dpi.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace ui::controls {

SpinnerWithBgPrivate::SpinnerWithBgPrivate(SpinnerWithBg* q)
    : startMs(diduda::animation::clockMs())
    , backgroundWidth(helpers::dpiScaledY(5))
    , arcWidth(helpers::dpiScaledY(5))
    , q(q)
{
}

void SpinnerWithBgPrivate::animate()
{
    const double progress = std::min(1.0, double(diduda::animation::clockMs() - startMs) / startDelayMs);
    if (progress < 1.0)
        return;
    angle -= progress * step;
    if (angle <= 0.0)
        angle = 360.0 - std::abs(angle);
    q->update();
}

void SpinnerWithBgPrivate::updateRunning()
{
    if (q->isVisible())
        diduda::animation::registerAnimated(this);
    else
        diduda::animation::unregisterAnimated(this);
}

SpinnerWithBg::SpinnerWithBg(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<SpinnerWithBgPrivate>(this))
{
    setFixedSize(helpers::dpiScaledSize(QSize(34, 34)));
    d->updateRunning();
}

SpinnerWithBg::~SpinnerWithBg()
{
    diduda::animation::unregisterAnimated(d.get());
}

void SpinnerWithBg::setBackgroundColor(const QColor& color)
{
    d->backgroundColor = color;
    update();
}

void SpinnerWithBg::setArcColor(const QColor& color)
{
    d->arcColor = color;
    update();
}

void SpinnerWithBg::setArcLength(int degrees)
{
    d->arcLength = degrees;
    update();
}

void SpinnerWithBg::setArcWidth(int width)
{
    d->arcWidth = width;
    update();
}

void SpinnerWithBg::setBackgroundWidth(int width)
{
    d->backgroundWidth = width;
    update();
}

double SpinnerWithBg::angle() const
{
    return d->angle;
}

void SpinnerWithBg::setAngle(double degrees)
{
    d->angle = degrees;
    update();
}

void SpinnerWithBg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int inset = d->backgroundWidth;
    const QRect rect = this->rect().adjusted(inset, inset, -inset, -inset);
    const int shift = d->backgroundWidth + d->backgroundWidth / 3;

    QPen pen(QBrush(d->backgroundColor), d->backgroundWidth, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.drawArc(rect, 90 * 16 - shift, 360 * 16);

    pen.setBrush(d->arcColor);
    pen.setWidth(d->arcWidth);
    painter.setPen(pen);
    painter.drawArc(rect, int(d->angle * 16 - shift), -(d->arcLength * 16));
}

void SpinnerWithBg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    d->updateRunning();
}

void SpinnerWithBg::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    d->updateRunning();
}

} // namespace ui::controls
