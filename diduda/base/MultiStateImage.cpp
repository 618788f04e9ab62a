#include "diduda/base/MultiStateImage.h"

#include "diduda/base/MultiStateImage_p.h"
#include "duzi/display/DisplayScale.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>
#include <QtMath>

namespace diduda::base {

MultiStateImage::MultiStateImage(const QString& path, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<MultiStateImagePrivate>())
{
    d->q = this;
    // A broken icon must not take the widget that shows it down with it (widgets are often made
    // inside slots, where an exception would end the program): it shows nothing instead.
    try {
        d->icon = loadMultiStateIcon(path);
        ++d->icon->images;
    } catch (const IconFormatError& error) {
        qCritical().noquote() << "MultiStateImage:" << path << error.what();
    }
    connect(&d->state, &animation::State::changed, this, &MultiStateImage::repaintNeeded);
}

MultiStateImage::~MultiStateImage()
{
    if (d->icon && --d->icon->images == 0)
        dropDrawnPictures(*d->icon);
}

QSize MultiStateImage::size() const
{
    return d->icon ? dpiScaledSize(d->icon->size) : QSize(0, 0);
}

bool MultiStateImage::isNull() const
{
    return !d->icon;
}

ButtonState MultiStateImage::state() const
{
    return d->state.state();
}

void MultiStateImage::setState(const ButtonState& state)
{
    d->state.setState(state);
}

void MultiStateImage::setState(const ButtonState& state, int durationMs)
{
    animateToState(state, durationMs);
}

void MultiStateImage::animateToState(const ButtonState& state, int durationMs)
{
    d->state.animateTo(state, durationMs);
}

namespace {

// A picture that points a way turns round where the widget painted on reads right to left; off
// a widget (a pixmap being drawn), the program's direction holds.
bool paintsMirrored(const MultiStateIcon& icon, QPainter* painter)
{
    if (!icon.mirroredRightToLeft)
        return false;
    QPaintDevice* device = painter->device();
    if (device && device->devType() == QInternal::Widget)
        return static_cast<QWidget*>(device)->isRightToLeft();
    return QGuiApplication::isRightToLeft();
}

} // namespace

void MultiStateImage::paint(QPainter* painter, const QRect& rect) const
{
    if (!d->icon || !painter || rect.isEmpty())
        return;
    const bool mirrored = paintsMirrored(*d->icon, painter);
    if (d->state.isRunning()) {
        const animation::State::Transition transition = d->state.transition();
        const double shown = qSqrt(qBound(0.0, transition.progress, 1.0));
        painter->save();
        painter->setOpacity(1.0 - shown);
        paintStatePicture(*d->icon, painter, rect, transition.from, mirrored);
        painter->setOpacity(shown);
        paintStatePicture(*d->icon, painter, rect, transition.to, mirrored);
        painter->restore();
        return;
    }
    paintStatePicture(*d->icon, painter, rect, d->state.state(), mirrored);
}

} // namespace diduda::base
