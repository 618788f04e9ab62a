#include "diduda/ComboBoxPopup.h"

#include "diduda/ComboBoxPopup_p.h"
#include "diduda/ComboBox.h"
#include "diduda/base/Translucency.h"
#include "duzi/display/DisplayScale.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace diduda {

ComboBoxPopupPrivate::ComboBoxPopupPrivate(QWidget* comboBox)
    : PopupFrame(comboBox)
{
    if (!base::windowsDrawOwnShadows())
        shadowEnabled = false;
    layout->setContentsMargins(shadowRoom());
    layout->setSpacing(0);
}

void ComboBoxPopupPrivate::translucencyChanged()
{
    shadowEnabled = shadowWanted && base::windowsDrawOwnShadows();
    layout->setContentsMargins(shadowRoom());
}

QMargins ComboBoxPopupPrivate::shadowRoom() const
{
    if (shadowEnabled)
        return dpiScaledMargins(QMargins(10, 10, 10, 10));
    // An opaque window, or one whose shadow the compositing manager draws, keeps one pixel around
    // the body for the border line.
    if ((!translucent || base::compositorDrawsWindowShadows()) && borderVisible)
        return QMargins(1, 1, 1, 1);
    return QMargins();
}

void ComboBoxPopupPrivate::keyPressEvent(QKeyEvent* event)
{
    auto* box = qobject_cast<ComboBox*>(parentWidget());
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (box) {
            QCoreApplication::sendEvent(box, event);
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (box) {
            box->hidePopup();
            return;
        }
        break;
    default:
        break;
    }
    PopupFrame::keyPressEvent(event);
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

ComboBoxPopup::ComboBoxPopup(QWidget* comboBox)
    : QObject(comboBox)
    , d(std::make_unique<ComboBoxPopupPrivate>(comboBox))
{
}

ComboBoxPopup::~ComboBoxPopup() = default;

void ComboBoxPopup::setWidget(QWidget* widget)
{
    d->setContent(widget);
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
    d->setContentSize(size);
}

QSize ComboBoxPopup::contentSize() const
{
    return d->contentSize;
}

void ComboBoxPopup::showAt(const QPoint& globalTopLeft)
{
    d->showAt(globalTopLeft);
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
    d->shadowWanted = enabled;
    d->shadowEnabled = enabled && base::windowsDrawOwnShadows();
    d->layout->setContentsMargins(d->shadowRoom());
    if (d->contentSize.isValid())
        d->updateFrameGeometry();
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
        d->updateFrameGeometry();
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
