/*
 * Keeps the shimmer's position and cached band, and watches the served widget so that it ticks
 * only while that is visible.
 */
#pragma once

#include "diduda/animation/BaseAnimated.h"

#include <QLinearGradient>
#include <QObject>
#include <QPixmap>

class QWidget;

namespace diduda::animation {

class SkeletonShimmerEffect;

// QObject has to be the first base, as moc requires.
class SkeletonShimmerEffectPrivate : public QObject, public BaseAnimated
{
    Q_OBJECT

public:
    SkeletonShimmerEffectPrivate(SkeletonShimmerEffect* q, QWidget* widget);
    ~SkeletonShimmerEffectPrivate() override;

    static SkeletonShimmerEffectPrivate* get(SkeletonShimmerEffect* effect) { return effect->d.get(); }

    void animate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void followVisibility();

    qint64 referenceTimeMs; // on the animation clock
    int interval = 20;
    // Left edge, in band pixels, of the part to show.
    double offset = 0;
    double step;
    // Null, with width 0, until the first paint.
    QPixmap band;
    QWidget* widget;
    QLinearGradient gradient;
    SkeletonShimmerEffect* q;
};

} // namespace diduda::animation
