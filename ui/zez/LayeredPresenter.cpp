#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/LayeredPresenter_p.h"

#include "duzi/display/DisplayScale.h"
#include "ui/zez/LayeredWidget.h"

#include <QApplication>
#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

namespace ui::zez {

LayeredPresenterPrivate::LayeredPresenterPrivate(LayeredPresenter* q)
    : QObject(q)
    , q(q)
    , fade(0.0)
    , tint(0.0)
{
    shadow.setSize(dpiScaledX(3));
    shadow.setColor(QColor(0, 0, 0, 60));
}

void LayeredPresenterPrivate::startTransition(int durationMs)
{
    const double target = current ? 1.0 : 0.0;
    if (durationMs <= 0) {
        fade.setValue(1.0);
        tint.setValue(target);
        endTransition();
        return;
    }
    fade.setValue(0.0);
    fade.animateTo(1.0, durationMs);
    tint.animateTo(target, durationMs);
}

void LayeredPresenterPrivate::endTransition()
{
    if (pending) {
        outgoing = incoming;
        incoming = pictureOf(current);
        pending = false;
        startTransition(pendingDuration);
        return;
    }
    outgoing = QPixmap();
    incoming = QPixmap();
    if (current) {
        current->show();
        // Unless the user already moved on inside it.
        if (!current->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != current)
            current->takeFocus();
        current->activateWindow();
    }
    q->update();
    emit q->animationFinished();
}

QPixmap LayeredPresenterPrivate::pictureOf(QWidget* widget) const
{
    if (!widget)
        return QPixmap();
    QPixmap picture(widget->size() * q->devicePixelRatioF());
    picture.setDevicePixelRatio(q->devicePixelRatioF());
    picture.fill(Qt::transparent);
    widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

QRect LayeredPresenterPrivate::shadowRectFor(const QRect& rect) const
{
    return shadow.outerRect(rect).translated(0, dpiScaledY(5));
}

void LayeredPresenterPrivate::place(QWidget* widget)
{
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->resize(widget->sizeHint());
    QRect geometry = widget->geometry();
    geometry.moveCenter(q->rect().center());
    widget->move(geometry.topLeft());
    const QRect newShadow = shadowRectFor(widget->geometry());
    q->update(shadowArea.united(newShadow));
}

void LayeredPresenterPrivate::paintShadowAround(QPainter& painter, const QRect& rect)
{
    const QRect shadowRect = shadowRectFor(rect);
    shadowArea = shadowRect;
    painter.save();
    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    band.addRect(shadowRect);
    band.addRect(rect);
    painter.setClipPath(band);
    shadow.paint(&painter, shadowRect);
    painter.restore();
}

bool LayeredPresenterPrivate::eventFilter(QObject* object, QEvent* event)
{
    if (object == watched && event->type() == QEvent::Resize && current)
        place(current);
    return QObject::eventFilter(object, event);
}

LayeredPresenter::LayeredPresenter(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<LayeredPresenterPrivate>(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&d->fade, &diduda::animation::Number::finished, d.get(), [this] { d->endTransition(); });
    connect(&d->fade, &diduda::animation::Number::valueChanged, this, [this] { update(); });
    connect(&d->tint, &diduda::animation::Number::valueChanged, this, [this] { update(); });
}

LayeredPresenter::~LayeredPresenter()
{
    // The presenter never deletes the widgets it shows; the private part (a child) goes first.
    if (d->current)
        d->current->removeEventFilter(d.get());
}

void LayeredPresenter::setWidget(LayeredWidget* widget, int durationMs)
{
    // A presented widget deleted by its owner leaves the pointer null while the tint is still up:
    // clearing then still fades the tint out.
    if (widget == d->current && (widget || d->tint.target() == 0.0))
        return;
    QPointer<LayeredWidget> previous = d->current;
    d->current = widget;
    if (widget) {
        widget->setParent(this);
        widget->hide();
        widget->fitInto(size());
        d->place(widget);
        widget->installEventFilter(d.get());
    }
    d->watched = widget;
    if (d->fade.isRunning()) {
        d->pending = true;
        d->pendingDuration = durationMs;
    } else {
        d->pending = false;
        d->outgoing = d->pictureOf(previous);
        d->incoming = d->pictureOf(widget);
        d->startTransition(durationMs);
    }
    if (previous) {
        previous->removeEventFilter(d.get());
        previous->hide();
    }
}

LayeredWidget* LayeredPresenter::currentWidget() const
{
    return d->current;
}

bool LayeredPresenter::isIdle() const
{
    return !d->fade.isRunning();
}

double LayeredPresenter::tint() const
{
    return d->tint.value();
}

double LayeredPresenter::fade() const
{
    return d->fade.value();
}

void LayeredPresenter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QEasingCurve linear(QEasingCurve::Linear);
    const double p = linear.valueForProgress(d->fade.value());
    const double t = linear.valueForProgress(d->tint.value());
    // Blended over what lies beneath: the window's own picture, or the desktop behind a
    // translucent layer.
    painter.fillRect(rect(), QColor(24, 148, 210, static_cast<int>(t * 100)));

    const bool shadowed = d->current && d->current->isOpaquePaint();
    auto drawPicture = [&](const QPixmap& picture, double opacity) {
        if (picture.isNull())
            return;
        QRect target(QPoint(), picture.size() / picture.devicePixelRatioF());
        target.moveCenter(rect().center());
        painter.setOpacity(opacity);
        if (shadowed)
            d->paintShadowAround(painter, target);
        painter.drawPixmap(target.topLeft(), picture);
        painter.setOpacity(1.0);
    };
    drawPicture(d->outgoing, 1.0 - p);
    drawPicture(d->incoming, p);
    if (d->current && d->incoming.isNull() && shadowed)
        d->paintShadowAround(painter, d->current->geometry());
}

void LayeredPresenter::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (d->current) {
        d->current->fitInto(size());
        d->place(d->current);
    }
}

} // namespace ui::zez
