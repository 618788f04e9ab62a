/*
 * Draws a white rounded card with a shadow around it and holds the content in a container inset by
 * the same margins. The constructor builds the empty, hidden container, setWidget fills and
 * reveals it, and paintEvent paints the frame behind it unless the card is a window of its own.
 */
#include "ui/zez/ZezWidgetWrapper.h"
#include "ui/zez/ZezWidgetWrapper_p.h"

#include "duzi/display/DisplayScale.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ui::zez {

// Has no QObject parent: the wrapper's unique_ptr owns it.
ZezWidgetWrapperPrivate::ZezWidgetWrapperPrivate(ZezWidgetWrapper* wrapper)
    : QObject(nullptr)
    , q(wrapper)
{
}

ZezWidgetWrapper::ZezWidgetWrapper()
    : d(std::make_unique<ZezWidgetWrapperPrivate>(this))
{
    setOpaquePaint(false);
    d->shadow.setSize(dpiScaledX(3));
    d->shadow.setColor(QColor(0, 0, 0, 60));
    d->shadow.setCornerRadius(dpiScaledY(4));
    d->container = new QWidget(this);
    auto* containerLayout = new QHBoxLayout(d->container);
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    d->container->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    // These margins leave room for the shadow and must match the insets in paintEvent, or the
    // content would not line up with the white card.
    layout->setContentsMargins(dpiScaledMargins(QMargins(8, 6, 8, 10)));
    layout->addWidget(d->container);
}

ZezWidgetWrapper::~ZezWidgetWrapper() = default;

void ZezWidgetWrapper::setWidget(QWidget* content)
{
    // With null the container stays as it was, hidden if nothing was added before.
    if (!content)
        return;
    d->container->layout()->addWidget(content);
    d->container->show();
}

duzi::base::Reply<bool>* ZezWidgetWrapper::showOver(QWidget* host)
{
    return LayeredWidget::showOver(host);
}

bool ZezWidgetWrapper::closesOnOutsideClick() const
{
    return true;
}

bool ZezWidgetWrapper::handlesKeys() const
{
    return true;
}

bool ZezWidgetWrapper::fixesSizeOnShow() const
{
    return false;
}

void ZezWidgetWrapper::paintEvent(QPaintEvent* event)
{
    // As a window of its own the card is the window: nothing of it is drawn.
    if (!isWindow()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect outer = rect();
        // At scale 1 an outer rect of 216 x 116 leaves a card of 200 x 100 at (8, 6).
        const QRect card = outer.adjusted(dpiScaledX(8), dpiScaledY(6), -dpiScaledX(8), -dpiScaledY(10));
        const qreal radius = dpiScaledY(4);
        QPainterPath band;
        // Odd-even filling leaves out the area covered by both rectangles, so the clip is just the
        // band around the card and the shadow stays off its inside.
        band.setFillRule(Qt::OddEvenFill);
        band.addRoundedRect(outer, radius, radius);
        band.addRoundedRect(card, radius, radius);
        painter.setClipPath(band);
        d->shadow.paint(&painter, outer);
        // Replaces the band clip, which would otherwise keep the white fill out.
        painter.setClipRect(card);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(card, radius, radius);
    }
    LayeredWidget::paintEvent(event);
}

void ZezWidgetWrapper::resizeEvent(QResizeEvent* event)
{
    // Goes straight to QWidget's handler, past LayeredWidget, as showEvent does too.
    QWidget::resizeEvent(event);
}

void ZezWidgetWrapper::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

} // namespace ui::zez
