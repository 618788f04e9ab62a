#pragma once

#include <QObject>
#include <memory>

class QPainter;
class QRect;
class QWidget;

namespace diduda::animation {

class SkeletonShimmerEffectPrivate;

// The loading placeholder of a picture that is not there yet: a light grey rounded area across which a
// darker band glides from left to right while the widget it serves is visible. The owner connects
// animated() to a repaint and calls paint() from its paint event.
class SkeletonShimmerEffect : public QObject
{
    Q_OBJECT

public:
    explicit SkeletonShimmerEffect(QWidget* widget);
    ~SkeletonShimmerEffect() override;

    void paint(QPainter& painter, const QRect& rect, double xRadius, double yRadius);
    // Pixels the band moves per step.
    void setStep(double pixels);

signals:
    void animated();

private:
    friend class SkeletonShimmerEffectPrivate;
    std::unique_ptr<SkeletonShimmerEffectPrivate> d;
};

} // namespace diduda::animation
