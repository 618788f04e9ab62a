#pragma once

#include "diduda/StateIndicator.h"
#include "diduda/base/StateColors.h"

#include <memory>

namespace diduda {

class SwitcherPrivate;

// An on/off switch: a rounded track with a round knob that slides right while the state's variant
// is not 0. Has no size of its own: its user sizes it.
class Switcher : public StateIndicator
{
    Q_OBJECT

public:
    explicit Switcher(QWidget* parent = nullptr);
    ~Switcher() override;

    // The knob moves only when the variant changes; a duration of 0 or less jumps.
    void setState(const ButtonState& state, int durationMs) override;

    // The shown colours follow a new table at the next state change.
    void setTrackColors(const StateColors& colors);
    StateColors trackColors() const;
    void setKnobColors(const StateColors& colors);
    StateColors knobColors() const;
    // Subtracted from half the height to give the knob's radii.
    void setKnobInsets(qreal x, qreal y);
    // A knob wider than its circle is a stretched pill.
    void setKnobWidth(qreal width);
    void setShadowVisible(bool visible);
    bool isShadowVisible() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<SwitcherPrivate> d;
};

} // namespace diduda
