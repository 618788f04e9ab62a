/*
 * Groups the checkbox's widgets, layouts and colours; the constructor builds them and the box
 * changes them directly.
 */
#pragma once

#include "diduda/CheckBox.h"
#include "diduda/animation/Color.h"

#include <QObject>

class QHBoxLayout;
class QVBoxLayout;

namespace diduda {

class PlainText;

class CheckBoxPrivate : public QObject
{
public:
    explicit CheckBoxPrivate(CheckBox* q);

    CheckBox* q = nullptr;
    StateIndicator* indicator = nullptr;
    PlainText* label = nullptr;
    // The colour on show, which during a fade lies between two entries of textColors.
    animation::Color textColor;
    StateColors textColors;
    QHBoxLayout* mainLayout = nullptr;
    QVBoxLayout* indicatorLayout = nullptr;
    QVBoxLayout* textLayout = nullptr;
    int animationDuration = 200;
};

} // namespace diduda
