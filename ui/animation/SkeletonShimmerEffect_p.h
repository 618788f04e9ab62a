#pragma once

#include "diduda/animation/BaseAnimated.h"

#include <QLinearGradient>
#include <QObject>

class QWidget;

namespace ui::animation {

class SkeletonShimmerEffect;

class SkeletonShimmerEffectPrivate : public QObject, public diduda::animation::BaseAnimated
{
    Q_OBJECT

public:
    SkeletonShimmerEffectPrivate(SkeletonShimmerEffect* q, QWidget* target);
    ~SkeletonShimmerEffectPrivate() override;

    static SkeletonShimmerEffectPrivate* get(SkeletonShimmerEffect* effect) { return effect->d.get(); }

    void animate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Registers or unregisters by the target's visibility and starts a new run.
    void restart();

    qint64 startTime = 0; // on the animation clock, ms
    int tickInterval = 20;
    double offset = 0;
    double step;
    // Width of the virtual gradient strip (20 × the painted width); 0 until the first paint. The strip
    // is painted straight from a repeating gradient, so no pixmap of that width is ever held.
    int stripWidth = 0;
    QWidget* target;
    QLinearGradient gradient;
    SkeletonShimmerEffect* q;
};

} // namespace ui::animation
