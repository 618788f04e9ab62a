#pragma once

#include "diduda/animation/BaseAnimated.h"
#include "diduda/animation/Clock.h"
#include "ui/controls/SpinnerWithBg.h"

#include <QColor>
#include <QObject>

namespace ui::controls {

class SpinnerWithBgPrivate : public QObject, public diduda::animation::BaseAnimated
{
public:
    explicit SpinnerWithBgPrivate(SpinnerWithBg* q);

    void animate() override;
    // Ticked while the widget is visible, not otherwise.
    void updateRunning();

    // On the animation clock, so the hold follows the clock every animation follows.
    qint64 startMs;
    int startDelayMs = 100;
    double angle = 360.0;
    double step = 12.0;
    int arcLength = 75;
    int backgroundWidth;
    int arcWidth;
    QColor backgroundColor { 24, 149, 210, 76 };
    QColor arcColor { 24, 149, 210, 255 };
    SpinnerWithBg* q;
};

} // namespace ui::controls
