#pragma once

#include "diduda/StateIndicator.h"

namespace diduda {
class MultiStateImageWidget;
} // namespace diduda

namespace ui::auth {

// The tick box of the sign-in pages' check boxes: white on the blue background, where the library's
// grey box would hardly show.
class AuthCheckmark : public diduda::StateIndicator
{
    Q_OBJECT

public:
    explicit AuthCheckmark(QWidget* parent = nullptr);

    void setState(const diduda::ButtonState& state, int durationMs) override;

private:
    diduda::MultiStateImageWidget* image_ = nullptr;
};

} // namespace ui::auth
