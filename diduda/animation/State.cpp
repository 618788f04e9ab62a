/*
 * Describes a change between two button states as origin, destination and a progress from 0 to 1.
 * The progress is a Number whose signals are passed on as this object's own.
 */
#include "diduda/animation/State.h"

#include "diduda/animation/State_p.h"

namespace diduda::animation {

State::State(const ButtonState& state, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<StatePrivate>())
{
    d->q = this;
    d->from = state;
    d->to = state;
    connect(&d->progress, &Number::valueChanged, this, &State::changed);
    connect(&d->progress, &Number::started, this, &State::started);
    connect(&d->progress, &Number::finished, this, &State::finished);
}

State::~State() = default;

ButtonState State::state() const
{
    // The destination, even while the transition is running.
    return d->to;
}

void State::setState(const ButtonState& state)
{
    if (state == d->from && state == d->to)
        return;
    d->from = state;
    d->to = state;
    d->progress.setValue(1.0);
    emit changed();
}

void State::animateTo(const ButtonState& state, int durationMs)
{
    if (state == d->to)
        return;
    // A transition that has not advanced yet keeps its origin: the picture still shows it.
    if (d->progress.value() > 0.0)
        d->from = d->to;
    d->to = state;
    // Both states are set before this, since it can emit changed() at once. It also resets the
    // target to 0 after a finished run; otherwise animateTo(1.0) would find its target unchanged
    // and do nothing.
    d->progress.setValue(0.0);
    d->progress.animateTo(1.0, durationMs);
}

bool State::isRunning() const
{
    return d->progress.isRunning();
}

State::Transition State::transition() const
{
    return { d->from, d->to, d->progress.value() };
}

} // namespace diduda::animation
