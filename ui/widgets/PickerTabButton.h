#pragma once

#include "diduda/FlatButton.h"

namespace ui::widgets {

// A tab of the emoji and sticker picker: checkable, translucent dark while on, white while off,
// switching without animation.
class PickerTabButton : public diduda::FlatButton
{
    Q_OBJECT

public:
    explicit PickerTabButton(bool sticker, QWidget* parent = nullptr);
};

} // namespace ui::widgets
