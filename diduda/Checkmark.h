#pragma once

#include "diduda/StateIndicator.h"

#include <memory>

namespace diduda {

class CheckmarkPrivate;

// A box icon with a tick when checked; switches its picture at once.
class Checkmark : public StateIndicator
{
    Q_OBJECT

public:
    explicit Checkmark(QWidget* parent = nullptr);
    ~Checkmark() override;

    void setState(const ButtonState& state, int durationMs) override;

private:
    std::unique_ptr<CheckmarkPrivate> d;
};

} // namespace diduda
