#pragma once

#include <QObject>

#include <memory>

class QPainter;
class QRect;
class QWidget;

namespace ui::animation {

class SkeletonShimmerEffectPrivate;

// The moving light band over a picture that is still loading. The target connects animated() to a
// repaint and calls paint()/paintRounded() from its paint event; the band moves only while the target
// is visible.
class SkeletonShimmerEffect : public QObject
{
    Q_OBJECT

public:
    // Becomes a child of the target.
    explicit SkeletonShimmerEffect(QWidget* target);
    ~SkeletonShimmerEffect() override;

    // Pixels the band moves per tick.
    void setStep(double step);
    double step() const;

    void paint(QPainter& painter, const QRect& rect);
    void paintRounded(QPainter& painter, const QRect& rect, double xRadius, double yRadius);

signals:
    void animated();

private:
    friend class SkeletonShimmerEffectPrivate;
    std::unique_ptr<SkeletonShimmerEffectPrivate> d;
};

} // namespace ui::animation
