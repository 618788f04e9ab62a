/*
 * Keeps a radio button's point and label, their layouts, and the text colour with its per-state
 * set, which fades over animationDuration milliseconds, 200 until changed.
 */
#pragma once

#include "diduda/RadioButton.h"
#include "diduda/animation/Color.h"

#include <QObject>

class QHBoxLayout;
class QVBoxLayout;

namespace diduda {

class PlainText;

class RadioButtonPrivate : public QObject
{
public:
    explicit RadioButtonPrivate(RadioButton* q);

    RadioButton* q = nullptr;
    RadioButtonPoint* indicator = nullptr;
    PlainText* label = nullptr;
    animation::Color textColor;
    StateColors textColors;
    QHBoxLayout* mainLayout = nullptr;
    QVBoxLayout* textLayout = nullptr;
    int animationDuration = 200;
};

} // namespace diduda
