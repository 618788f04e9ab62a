#pragma once

#include "diduda/BaseButton.h"

#include <memory>

namespace ui::controls {

// The room browser's 18+ switch: an on/off switch with the 18+ mark in the half the knob leaves.
class CheckBox18Plus : public diduda::BaseButton
{
    Q_OBJECT

public:
    explicit CheckBox18Plus(QWidget* parent = nullptr);
    ~CheckBox18Plus() override;

protected:
    void updateState(const diduda::ButtonState& state) override;

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ui::controls
