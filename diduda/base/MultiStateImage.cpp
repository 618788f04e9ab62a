#include "diduda/base/MultiStateImage.h"

#include "diduda/base/MultiStateImage_p.h"
#include "duzi/display/DisplayScale.h"

#include <QDebug>
#include <QPainter>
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

void MultiStateImage::paint(QPainter* painter, const QRect& rect) const
{
    if (!d->icon || !painter || rect.isEmpty())
        return;
    if (d->state.isRunning()) {
        const animation::State::Transition transition = d->state.transition();
        const double shown = qSqrt(qBound(0.0, transition.progress, 1.0));
        painter->save();
        painter->setOpacity(1.0 - shown);
        paintStatePicture(*d->icon, painter, rect, transition.from);
        painter->setOpacity(shown);
        paintStatePicture(*d->icon, painter, rect, transition.to);
        painter->restore();
        return;
    }
    paintStatePicture(*d->icon, painter, rect, d->state.state());
}

} // namespace diduda::base
