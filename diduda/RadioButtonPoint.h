#pragma once

#include "diduda/base/ButtonState.h"

#include <QWidget>

namespace diduda {

// The point a radio button shows beside its text; told every state change of the button.
class RadioButtonPoint : public QWidget
{
    Q_OBJECT

public:
    explicit RadioButtonPoint(QWidget* parent = nullptr);
    ~RadioButtonPoint() override;

    virtual void setState(const ButtonState& state, int durationMs) = 0;
};

} // namespace diduda
