#pragma once

#include "diduda/base/ButtonState.h"

#include <QWidget>

namespace diduda {

// The indicator a check box shows beside its text; told every state change of the box.
class StateIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit StateIndicator(QWidget* parent = nullptr);
    ~StateIndicator() override;

    virtual void setState(const ButtonState& state, int durationMs) = 0;
};

} // namespace diduda
