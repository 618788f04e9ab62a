/*
 * Holds the radio point's table of state colours and the animated colour that moves between the
 * table's entries.
 */
#pragma once

#include "diduda/DefaultRadioButtonPoint.h"
#include "diduda/animation/Color.h"
#include "diduda/base/StateColors.h"

#include <QObject>

namespace diduda {

class DefaultRadioButtonPointPrivate : public QObject
{
public:
    explicit DefaultRadioButtonPointPrivate(DefaultRadioButtonPoint* q);

    DefaultRadioButtonPoint* q = nullptr;
    animation::Color color;
    StateColors colors;
};

} // namespace diduda
