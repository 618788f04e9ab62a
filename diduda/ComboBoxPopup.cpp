#include "diduda/ComboBoxPopup.h"

#include "diduda/ComboBoxPopup_p.h"
#include "diduda/base/Presets.h"
#include "diduda/base/Translucency.h"
#include "duzi/display/DisplayScale.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace diduda {

ComboBoxPopupPrivate::ComboBoxPopupPrivate(ComboBoxPopup* q, QWidget* comboBox)
    : QFrame(comboBox, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , q(q)
    , layout(new QHBoxLayout(this))
    , shadowMargins(dpiScaledMargins(QMargins(6, 4, 6, 8)))
    , backgroundColor(popupBackgroundColor())
    , translucent(base::translucentWindowsAvailable())
{
    if (translucent)
        setAttribute(Qt::WA_TranslucentBackground);
    else
        shadowEnabled = false;
    layout->setContentsMargins(shadowRoom());
    layout->setSpacing(0);
    shadow.setSize(dpiScaledX(3));
    shadow.setColor(shadowColor);
}

QMargins ComboBoxPopupPrivate::shadowRoom() const
{
    if (shadowEnabled)
        return dpiScaledMargins(QMargins(10, 10, 10, 10));
    // An opaque window keeps one pixel around the body for the border line.
    if (!translucent && borderVisible)
        return QMargins(1, 1, 1, 1);
    return QMargins();
}

void ComboBoxPopupPrivate::updateWindowGeometry()
{
    const QMargins m = layout->contentsMargins();
    setGeometry(QRect(position - QPoint(m.left(), m.top()),
        contentSize + QSize(m.left() + m.right(), m.top() + m.bottom())));
}

void ComboBoxPopupPrivate::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect body = rect().marginsRemoved(layout->contentsMargins());
    const QRect shadowRect = body.marginsAdded(shadowMargins);

    if (translucent) {
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(shadowRect, Qt::black);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (shadowEnabled) {
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRect(shadowRect);
        ring.addRect(body);
        painter.setClipPath(ring);
        shadow.paint(&painter, shadowRect);
    }

    painter.setPen(backgroundColor);
    painter.setBrush(backgroundColor);
    painter.setClipRect(body, Qt::ReplaceClip);
    painter.drawRoundedRect(body, radius, radius, Qt::AbsoluteSize);

    if (borderVisible) {
        painter.setClipping(false);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(borderColor);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(body.adjusted(-1, -1, 0, 0), radius, radius, Qt::RelativeSize);
    }
}

void ComboBoxPopupPrivate::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    emit q->visibleChanged(true);
}

void ComboBoxPopupPrivate::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit q->visibleChanged(false);
}

void ComboBoxPopupPrivate::enterEvent(QEvent* event)
{
    emit q->mouseEntered();
    QFrame::enterEvent(event);
}

void ComboBoxPopupPrivate::leaveEvent(QEvent* event)
{
    emit q->mouseLeaved();
    QFrame::leaveEvent(event);
}

ComboBoxPopup::ComboBoxPopup(QWidget* comboBox)
    : QObject(comboBox)
    , d(std::make_unique<ComboBoxPopupPrivate>(this, comboBox))
{
}

ComboBoxPopup::~ComboBoxPopup() = default;

void ComboBoxPopup::setWidget(QWidget* widget)
{
    if (widget == d->content)
        return;
    if (d->content) {
        d->layout->removeWidget(d->content);
        delete d->content;
        d->content = nullptr;
    }
    if (!widget)
        return;
    widget->setParent(d.get());
    d->layout->addWidget(widget);
    d->content = widget;
}

QWidget* ComboBoxPopup::widget() const
{
    return d->content;
}

QWidget* ComboBoxPopup::frame() const
{
    return d.get();
}

void ComboBoxPopup::setContentSize(const QSize& size)
{
    if (size == d->contentSize)
        return;
    d->contentSize = size;
    d->updateWindowGeometry();
}

QSize ComboBoxPopup::contentSize() const
{
    return d->contentSize;
}

void ComboBoxPopup::showAt(const QPoint& globalTopLeft)
{
    d->position = globalTopLeft;
    d->updateWindowGeometry();
    d->show();
}

void ComboBoxPopup::hide()
{
    d->hide();
}

bool ComboBoxPopup::isVisible() const
{
    return d->isVisible();
}

void ComboBoxPopup::setShadowEnabled(bool enabled)
{
    d->shadowEnabled = enabled && d->translucent;
    d->layout->setContentsMargins(d->shadowRoom());
    if (d->contentSize.isValid())
        d->updateWindowGeometry();
    d->update();
}

bool ComboBoxPopup::isShadowEnabled() const
{
    return d->shadowEnabled;
}

void ComboBoxPopup::setShadowMargins(const QMargins& margins)
{
    d->shadowMargins = margins;
    d->update();
}

QMargins ComboBoxPopup::shadowMargins() const
{
    return d->shadowMargins;
}

void ComboBoxPopup::setRadius(double radius)
{
    d->radius = radius;
    d->shadow.setCornerRadius(radius);
    d->update();
}

double ComboBoxPopup::radius() const
{
    return d->radius;
}

void ComboBoxPopup::setBorderVisible(bool visible)
{
    d->borderVisible = visible;
    d->layout->setContentsMargins(d->shadowRoom());
    if (d->contentSize.isValid())
        d->updateWindowGeometry();
    d->update();
}

bool ComboBoxPopup::isBorderVisible() const
{
    return d->borderVisible;
}

void ComboBoxPopup::setCursor(Qt::CursorShape shape)
{
    d->setCursor(shape);
}

} // namespace diduda
