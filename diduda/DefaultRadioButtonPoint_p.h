#pragma once

#include "diduda/DefaultRadioButtonPoint.h"
#include "diduda/animation/Color.h"
#include "diduda/base/StateColors.h"

#include <QObject>

namespace diduda {

class DefaultRadioButtonPointPrivate : public QObject
{
public:
    explicit DefaultRadioButtonPointPrivate(DefaultRadioButtonPoint* owner);

    DefaultRadioButtonPoint* owner = nullptr;
    animation::Color color;
    StateColors colors;
};

} // namespace diduda
