/*
 * Keeps a switch's colour tables apart from the animated values painted from them.
 */
#pragma once

#include "diduda/Switcher.h"
#include "diduda/animation/Color.h"
#include "diduda/animation/Number.h"

#include <QObject>

namespace diduda {

class SwitcherPrivate : public QObject
{
public:
    explicit SwitcherPrivate(Switcher* q);

    Switcher* q = nullptr;
    // Starts in step with position: 0 stands for the left end, any other variant for 1.0.
    int lastVariant = 0;
    qreal knobWidth = 0;
    qreal knobInsetX = 0;
    qreal knobInsetY = 0;
    bool shadowVisible = false;
    animation::Number position { 0.0 };
    animation::Color trackColor;
    animation::Color knobColor;
    StateColors trackColors;
    StateColors knobColors;
};

} // namespace diduda
