#pragma once

#include "diduda/FocusFrame.h"
#include "diduda/base/ButtonState.h"

#include <QTimer>

class QMouseEvent;

namespace diduda {

class BaseButton;
class ButtonGroup;

class BaseButtonPrivate
{
public:
    explicit BaseButtonPrivate(BaseButton* q);

    void applyState(const ButtonState& state);
    void updateVisualState(const QMouseEvent* event = nullptr);
    // Flips the checked flag (when checkable) and reports the click; false when a slot deleted the button.
    bool toggleAndClick();
    void updateFocusFrame();

    BaseButton* q = nullptr;
    QTimer repeatTimer;
    bool pressed = false;
    bool hovered = false;
    bool autoRepeat = false;
    bool checkable = false;
    bool checked = false;
    bool checkedKnown = false;
    ButtonGroup* group = nullptr;
    ButtonState state;
    bool stateApplied = false;
    FocusFrame* focusFrame = nullptr;
    FocusRingState focusRing { [this] { updateFocusFrame(); } };
};

} // namespace diduda
