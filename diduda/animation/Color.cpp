/*
 * Moves a colour from its start to its target by elapsed time. Starting a transition records the
 * start colour and time and registers the private object with the frame tick, whose calls blend
 * the channels and emit changed() until the duration has passed. Jumping, stopping and destruction
 * all go through the same unregistering step.
 */
#include "diduda/animation/Color.h"

#include "diduda/animation/Clock.h"
#include "diduda/animation/Color_p.h"

#include <QPointer>

namespace diduda::animation {

namespace {

int blendChannel(int from, int to, double progress)
{
    // The cast drops the fraction: from 0 to 255 at progress 0.5 gives 127, while progress 1.0
    // gives exactly the target channel.
    return static_cast<int>(from + (to - from) * progress);
}

} // namespace

ColorPrivate::ColorPrivate(Color* q)
    : q(q)
{
}

ColorPrivate::~ColorPrivate()
{
    stopRunning();
}

void ColorPrivate::stopRunning()
{
    if (!running)
        return;
    unregisterAnimated(this);
    running = false;
}

void ColorPrivate::animate()
{
    const qint64 elapsed = clockMs() - startMs;
    const double progress = qBound(0.0, static_cast<double>(elapsed) / durationMs, 1.0);
    const QColor from = start.toRgb();
    const QColor to = target.toRgb();
    current = QColor(blendChannel(from.red(), to.red(), progress),
        blendChannel(from.green(), to.green(), progress), blendChannel(from.blue(), to.blue(), progress),
        blendChannel(from.alpha(), to.alpha(), progress));
    const QPointer<Color> alive(q);
    emit q->changed();
    // A slot on changed() may have destroyed the colour.
    if (!alive)
        return;
    if (elapsed >= durationMs && running) {
        // Unregistered before finished() goes out, so a slot on it can start the next transition.
        stopRunning();
        emit q->finished();
    }
}

Color::Color(const QColor& color, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ColorPrivate>(this))
{
    d->current = color;
    d->start = color;
    d->target = color;
}

Color::~Color() = default;

QColor Color::color() const
{
    return d->current;
}

bool Color::isRunning() const
{
    return d->running;
}

void Color::setColor(const QColor& color)
{
    d->stopRunning();
    d->current = color;
    d->start = color;
    d->target = color;
    emit changed();
}

void Color::animateTo(const QColor& color, int durationMs)
{
    if (durationMs == 0) {
        setColor(color);
        return;
    }
    d->stopRunning();
    if (d->current == color)
        return;
    d->start = d->current;
    d->target = color;
    // Zero has already returned above, so the divisor in animate() is at least 1.
    d->durationMs = durationMs < 0 ? 1 : durationMs;
    d->startMs = clockMs();
    d->running = true;
    registerAnimated(d.get());
}

void Color::stop()
{
    d->stopRunning();
}

} // namespace diduda::animation
