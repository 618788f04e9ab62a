#pragma once

#include <QObject>
#include <QPointer>

class QGraphicsOpacityEffect;
class QLabel;
class QParallelAnimationGroup;
class QPropertyAnimation;
class QWidget;

namespace diduda {

class AnimatedStackedWidget;

class AnimatedStackedWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AnimatedStackedWidgetPrivate(AnimatedStackedWidget* q);

    void changePage(int target);
    void takePhotographs(QWidget* current, QWidget* target);
    void crossFade(int target);
    void slide(int target);
    void finishTransition();
    // Hands the focus the old page had on to the page now shown, as the stack does without a
    // transition: the photographs hid the old page, and Qt passed its focus to the next stop in
    // sight, outside the stack.
    void handFocusToCurrentPage();

    AnimatedStackedWidget* q;
    int pendingIndex = -1;
    // The page behind pendingIndex, so that pages added or removed during a transition do not
    // send the stack to another page.
    QPointer<QWidget> pendingPage;
    int slideDistance = 0;
    bool running = false;
    bool fadeWhileSliding = false;
    int transitionType = 0;
    QPropertyAnimation* newPageMotion = nullptr;
    QPropertyAnimation* oldPageMotion = nullptr;
    QPropertyAnimation* oldPageFade = nullptr;
    QPropertyAnimation* newPageFade = nullptr;
    QParallelAnimationGroup* slideGroup = nullptr;
    QGraphicsOpacityEffect* oldPageEffect = nullptr;
    QGraphicsOpacityEffect* newPageEffect = nullptr;
    QLabel* oldPageLabel = nullptr;
    QLabel* newPageLabel = nullptr;
    // Where the focus went as the old page was hidden, while it stays there.
    bool focusLeftOldPage = false;
    QPointer<QWidget> focusAfterPhotographs;
};

} // namespace diduda
