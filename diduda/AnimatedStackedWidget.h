#pragma once

#include <QEasingCurve>
#include <QStackedWidget>
#include <memory>

namespace diduda {

class AnimatedStackedWidgetPrivate;

// A page stack that changes pages with a slide or a cross-fade. The live pages are photographed
// once per change; only the two photographs move.
class AnimatedStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    enum TransitionType {
        NoTransition = 0,
        HorizontalSlide = 1,
        VerticalSlide = 2,
        CrossFade = 3,
    };

    explicit AnimatedStackedWidget(QWidget* parent = nullptr);
    ~AnimatedStackedWidget() override;

    void setTransitionType(int type);
    // Milliseconds for every animation; 0 makes every change immediate.
    void setDuration(int milliseconds);
    // How far the pages travel in a slide; 0 turns slides into cross-fades.
    void setSlideMode(int distance);
    void setSlideFadeEnabled(bool enabled);
    void setEasingCurve(QEasingCurve::Type type);

public slots:
    // These replace the plain stack's operations of the same names.
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget* page);

private:
    friend class AnimatedStackedWidgetPrivate;
    std::unique_ptr<AnimatedStackedWidgetPrivate> d;
};

} // namespace diduda
