/*
 * Keeps a state and a colour table and steers an animated colour to the table's entry for that
 * state, passing the colour's change signal on as its own.
 */
#include "diduda/base/ColoredState.h"

#include "diduda/base/ColoredState_p.h"

namespace diduda::base {

ColoredState::ColoredState(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ColoredStatePrivate>())
{
    d->q = this;
    connect(&d->color, &animation::Color::changed, this, &ColoredState::currentColorChanged);
}

ColoredState::~ColoredState() = default;

QColor ColoredState::currentColor() const
{
    return d->color.color();
}

void ColoredState::setColors(const StateColors& colors)
{
    d->colors = colors;
    // Applied here directly, because setState() would return early for the unchanged state.
    d->color.setColor(d->colors.color(d->state));
}

StateColors ColoredState::colors() const
{
    return d->colors;
}

void ColoredState::setState(const ButtonState& state)
{
    if (state == d->state)
        return;
    d->state = state;
    d->color.setColor(d->colors.color(state));
}

void ColoredState::animateToState(const ButtonState& state, int durationMs)
{
    // Asking again for the current target does not start the animation anew.
    if (state == d->state)
        return;
    // From here state() reports the target, even while the colour is still moving.
    d->state = state;
    d->color.animateTo(d->colors.color(state), durationMs);
}

ButtonState ColoredState::state() const
{
    return d->state;
}

} // namespace diduda::base
