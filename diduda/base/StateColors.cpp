/*
 * Keeps state and colour pairs in a short list that is searched from the front. Both setters end
 * in setColor, which replaces a match or appends.
 */
#include "diduda/base/StateColors.h"

namespace diduda {

using base::VisualState;

// Stores an invalid colour as the one entry, so that color() can rely on first().
StateColors::StateColors()
    : StateColors(QColor())
{
}

StateColors::StateColors(const QColor& color)
{
    entries_.append({ ButtonState(), color });
}

StateColors::StateColors(
    const QColor& normal, const QColor& hover, const QColor& pressed, const QColor& disabled)
{
    setColors(0, normal, hover, pressed, disabled);
}

void StateColors::setColor(const ButtonState& state, const QColor& color)
{
    for (Entry& entry : entries_) {
        if (entry.state == state) {
            entry.color = color;
            return;
        }
    }
    entries_.append({ state, color });
}

void StateColors::setColors(
    int variant, const QColor& normal, const QColor& hover, const QColor& pressed, const QColor& disabled)
{
    setColor({ variant, VisualState::Normal }, normal);
    setColor({ variant, VisualState::Hover }, hover);
    setColor({ variant, VisualState::Pressed }, pressed);
    setColor({ variant, VisualState::Disabled }, disabled);
}

// One pass finds the exact state or remembers the variant's Normal entry. With variants 0 and 1
// filled, variant 2 in Hover matches neither and gets the first entry.
QColor StateColors::color(const ButtonState& state) const
{
    const ButtonState variantNormal(state.variant(), VisualState::Normal);
    const Entry* fallback = nullptr;
    for (const Entry& entry : entries_) {
        if (entry.state == state)
            return entry.color;
        if (!fallback && entry.state == variantNormal)
            fallback = &entry;
    }
    return fallback ? fallback->color : entries_.first().color;
}

} // namespace diduda
