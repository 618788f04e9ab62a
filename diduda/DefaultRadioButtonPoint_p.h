#pragma once

#include "diduda/DefaultRadioButtonPoint.h"
#include "diduda/animation/Color.h"
#include "diduda/base/StateColors.h"

#include <QObject>

namespace diduda {

class DefaultRadioButtonPoint::Impl : public QObject
{
public:
    explicit Impl(DefaultRadioButtonPoint* owner);

    DefaultRadioButtonPoint* owner = nullptr;
    animation::Color color;
    StateColors colors;
};

} // namespace diduda
