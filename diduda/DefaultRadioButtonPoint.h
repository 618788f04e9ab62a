#pragma once

#include "diduda/RadioButtonPoint.h"

#include <memory>

namespace diduda {

class DefaultRadioButtonPointPrivate;

// The radio button's round point, filled with the colour of the button's state.
class DefaultRadioButtonPoint : public RadioButtonPoint
{
    Q_OBJECT

public:
    explicit DefaultRadioButtonPoint(QWidget* parent = nullptr);
    ~DefaultRadioButtonPoint() override;

    void setState(const ButtonState& state, int durationMs) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<DefaultRadioButtonPointPrivate> d;
};

} // namespace diduda
