#include "diduda/TabScrollerFrame.h"
#include "diduda/TabScrollerFrame_p.h"

#include <QLinearGradient>
#include <QPainter>

namespace diduda {

GradientWidget::GradientWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GradientWidget::setColors(const QColor& left, const QColor& middle, const QColor& right)
{
    colors[0] = left;
    colors[1] = middle;
    colors[2] = right;
    update();
}

void GradientWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        QLinearGradient gradient(rect().topLeft(), rect().topRight());
        gradient.setColorAt(0.0, colors[0]);
        gradient.setColorAt(0.5, colors[1]);
        gradient.setColorAt(1.0, colors[2]);
        painter.fillRect(rect(), gradient);
    }
    QWidget::paintEvent(event);
}

TabScrollerFramePrivate::TabScrollerFramePrivate(TabScrollerFrame* frame)
    : q(frame)
    , leftFade(new GradientWidget(frame))
    , rightFade(new GradientWidget(frame))
{
    leftFade->hide();
    rightFade->hide();
}

TabScrollerFramePrivate* TabScrollerFramePrivate::get(TabScrollerFrame* frame)
{
    return frame->d.get();
}

void TabScrollerFramePrivate::applyFadeColor(const QColor& color)
{
    QColor opaque = color;
    opaque.setAlpha(255);
    QColor transparent = color;
    transparent.setAlpha(0);
    leftFade->setColors(opaque, opaque, transparent);
    rightFade->setColors(transparent, opaque, opaque);
}

void TabScrollerFramePrivate::setFadeVisible(GradientWidget* fade, bool visible)
{
    if (fade->shown == visible)
        return;
    fade->shown = visible;
    fade->setVisible(visible);
    fade->raise();
}

TabScrollerFrame::TabScrollerFrame(const QColor& fadeColor, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<TabScrollerFramePrivate>(this))
{
    d->applyFadeColor(fadeColor);
}

TabScrollerFrame::~TabScrollerFrame() = default;

void TabScrollerFrame::setLeftFadeVisible(bool visible)
{
    d->setFadeVisible(d->leftFade, visible);
}

void TabScrollerFrame::setRightFadeVisible(bool visible)
{
    d->setFadeVisible(d->rightFade, visible);
}

void TabScrollerFrame::setFadeSize(const QSize& size)
{
    d->leftFade->setFixedSize(size);
    d->rightFade->setFixedSize(size);
    d->rightFade->move(width() - d->rightFade->width(), 0);
}

void TabScrollerFrame::setFadeColor(const QColor& color)
{
    d->applyFadeColor(color);
}

void TabScrollerFrame::setMargins(const QMargins& margins)
{
    d->margins = margins;
}

QMargins TabScrollerFrame::margins() const
{
    return d->margins;
}

int TabScrollerFrame::leftFadeWidth() const
{
    return d->leftFade->width();
}

void TabScrollerFrame::resizeEvent(QResizeEvent* event)
{
    d->leftFade->move(0, 0);
    d->rightFade->move(width() - d->rightFade->width(), 0);
    QWidget::resizeEvent(event);
}

} // namespace diduda
