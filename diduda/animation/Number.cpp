/*
 * Moves a double toward its target at constant speed, by the time passed since the previous tick.
 * Starting sets the speed and registers with the frame tick; arrival or stop() unregisters, lands
 * exactly on the target and emits valueChanged() before finished().
 */
#include "diduda/animation/Number.h"

#include "diduda/animation/Clock.h"
#include "diduda/animation/Number_p.h"

#include <QtMath>

namespace diduda::animation {

NumberPrivate::NumberPrivate(Number* q)
    : q(q)
{
}

NumberPrivate::~NumberPrivate()
{
    if (running)
        unregisterAnimated(this);
}

void NumberPrivate::animate()
{
    const qint64 now = clockMs();
    const double dt = static_cast<double>(now - lastTickMs);
    lastTickMs = now;
    const double step = dt * speed / 1000.0;
    // Also true when setValue() has made value and target equal, which is how a jump ends a
    // running animation.
    if (step >= qAbs(target - value)) {
        if (running) {
            unregisterAnimated(this);
            value = target;
            running = false;
            emit q->valueChanged();
            emit q->finished();
        }
        return;
    }
    value += target > value ? step : -step;
    emit q->valueChanged();
}

Number::Number(double initial, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<NumberPrivate>(this))
{
    d->value = initial;
    d->target = initial;
}

Number::~Number() = default;

double Number::value() const
{
    return d->value;
}

double Number::target() const
{
    return d->target;
}

bool Number::isRunning() const
{
    return d->running;
}

void Number::setValue(double value)
{
    if (value == d->value)
        return;
    d->value = value;
    d->target = value;
    emit valueChanged();
}

void Number::animateTo(double target, int durationMs)
{
    // Compared with the target, not the value: asking again for the same target keeps the old
    // duration.
    if (target == d->target)
        return;
    d->target = target;
    const int duration = durationMs > 0 ? durationMs : 1;
    // From 0 to 10 in 200 ms gives 50 units per second, so a 20 ms tick moves by 1.
    d->speed = qAbs(d->target - d->value) * 1000.0 / duration;
    // Already registered: only target and speed change, and started() is not repeated.
    if (d->running)
        return;
    d->running = true;
    d->lastTickMs = clockMs();
    registerAnimated(d.get());
    emit started();
}

void Number::stop()
{
    if (!d->running)
        return;
    unregisterAnimated(d.get());
    d->value = d->target;
    d->running = false;
    emit valueChanged();
    emit finished();
}

} // namespace diduda::animation
