#pragma once

#include "diduda/base/ButtonState.h"

#include <QColor>
#include <QVector>

namespace diduda {

// Colours per ButtonState with a fixed fallback: the exact state, then the state's variant in
// Normal mode, then the first entry. Never empty; one entry per state; copies share storage until
// one of them changes.
class StateColors
{
public:
    struct Entry
    {
        ButtonState state;
        QColor color;
    };

    StateColors();
    explicit StateColors(const QColor& color);
    StateColors(const QColor& normal, const QColor& hover, const QColor& pressed, const QColor& disabled);

    void setColor(const ButtonState& state, const QColor& color);
    void setColors(int variant, const QColor& normal, const QColor& hover, const QColor& pressed,
        const QColor& disabled);

    QColor color(const ButtonState& state) const;

    // Entries in insertion order.
    const QVector<Entry>& entries() const { return entries_; }

private:
    QVector<Entry> entries_;
};

} // namespace diduda
