/*
 * Animates page changes of a stacked widget by moving or fading two labels that hold pictures of
 * the old and the new page. Both public setters of the current page lead to changePage(), which
 * switches at once, cross-fades or slides. During an animation the real stack still has the old
 * page as current, and further requests are dropped while the running flag is set.
 * finishTransition() then hides the labels, switches the real stack and passes on the keyboard
 * focus.
 */
#include "diduda/AnimatedStackedWidget.h"
#include "diduda/AnimatedStackedWidget_p.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <utility>

namespace diduda {

AnimatedStackedWidgetPrivate::AnimatedStackedWidgetPrivate(AnimatedStackedWidget* stack)
    : q(stack)
{
    // The labels are plain children of the stack, not added as pages, so they do not count in its
    // indexes.
    oldPageLabel = new QLabel(q);
    newPageLabel = new QLabel(q);
    oldPageLabel->hide();
    newPageLabel->hide();

    oldPageEffect = new QGraphicsOpacityEffect(q);
    newPageEffect = new QGraphicsOpacityEffect(q);
    oldPageEffect->setOpacity(1.0);
    newPageEffect->setOpacity(1.0);
    oldPageLabel->setGraphicsEffect(oldPageEffect);
    newPageLabel->setGraphicsEffect(newPageEffect);

    slideGroup = new QParallelAnimationGroup(q);
    // The motions get no parent here because addAnimation() makes the group their owner. The fades
    // below start outside the group and so belong to the stack.
    newPageMotion = new QPropertyAnimation(newPageLabel, "pos");
    newPageMotion->setEndValue(QPoint(0, 0));
    oldPageMotion = new QPropertyAnimation(oldPageLabel, "pos");
    oldPageMotion->setStartValue(QPoint(0, 0));
    slideGroup->addAnimation(newPageMotion);
    slideGroup->addAnimation(oldPageMotion);

    oldPageFade = new QPropertyAnimation(oldPageEffect, "opacity", q);
    oldPageFade->setStartValue(1.0);
    oldPageFade->setEndValue(0.0);
    newPageFade = new QPropertyAnimation(newPageEffect, "opacity", q);
    newPageFade->setStartValue(0.0);
    newPageFade->setEndValue(1.0);

    for (QPropertyAnimation* animation : { newPageMotion, oldPageMotion, oldPageFade, newPageFade }) {
        animation->setEasingCurve(QEasingCurve::Linear);
        animation->setDuration(0);
    }

    // A slide ends with the group, a cross-fade with the old page's fade. When the fades are part
    // of the group, one slide can raise both signals; the running check in finishTransition()
    // turns the second into a no-op.
    connect(slideGroup, &QAbstractAnimation::finished, this, &AnimatedStackedWidgetPrivate::finishTransition);
    connect(
        oldPageFade, &QAbstractAnimation::finished, this, &AnimatedStackedWidgetPrivate::finishTransition);
}

void AnimatedStackedWidgetPrivate::changePage(int target)
{
    if (running)
        return;
    // widget() returns null for an index out of range, so -1 or a number past the end is ignored
    // here.
    QWidget* targetPage = q->widget(target);
    if (!targetPage || target == q->currentIndex())
        return;

    // The group lasts as long as its longest member. setDuration() gives all four animations the
    // same length, so this test holds for cross-fades too.
    if (transitionType == AnimatedStackedWidget::NoTransition || slideGroup->totalDuration() == 0) {
        q->QStackedWidget::setCurrentIndex(target);
        return;
    }
    if (transitionType == AnimatedStackedWidget::CrossFade || slideDistance == 0) {
        crossFade(target);
        return;
    }
    if (transitionType == AnimatedStackedWidget::HorizontalSlide
        || transitionType == AnimatedStackedWidget::VerticalSlide) {
        slide(target);
        return;
    }
    // An unknown kind of transition still changes the page, without animation.
    q->QStackedWidget::setCurrentIndex(target);
}

void AnimatedStackedWidgetPrivate::takePhotographs(QWidget* current, QWidget* target)
{
    const QRect area(0, 0, q->width(), q->height());
    // A page not yet shown may still have another size; without this its picture would not match
    // the label.
    target->resize(q->size());
    oldPageLabel->setGeometry(area);
    newPageLabel->setGeometry(area);

    oldPageLabel->setPixmap(current->grab());
    // The focus has to be read before hide(), which moves it away from the page.
    const QWidget* focused = q->window()->focusWidget();
    focusLeftOldPage = focused && current->isAncestorOf(focused);
    current->hide();

    // The target is visible only while its picture is taken; until the transition ends the labels
    // stand in for both pages.
    target->show();
    newPageLabel->setPixmap(target->grab());
    target->hide();
    // Read after the last hide, as the reference for handFocusToCurrentPage(): if the focus is
    // elsewhere by then, someone has moved it since.
    focusAfterPhotographs = focusLeftOldPage ? q->window()->focusWidget() : nullptr;

    oldPageLabel->show();
    newPageLabel->show();
}

void AnimatedStackedWidgetPrivate::crossFade(int target)
{
    takePhotographs(q->currentWidget(), q->widget(target));
    // The old page has to end up on top: only it fades, uncovering the new one, which lies beneath
    // at full opacity.
    newPageLabel->raise();
    oldPageLabel->raise();

    pendingIndex = target;
    pendingPage = q->widget(target);
    // Set before the start, because finishTransition() does nothing while this is false.
    running = true;
    oldPageFade->start();
}

void AnimatedStackedWidgetPrivate::slide(int target)
{
    // The travel is capped at the stack's size: a distance of 300 in a stack 200 wide gives 200.
    // Going forward in left-to-right text, dx becomes -200, so the old page ends at x = -200 and
    // the new one starts at x = 200.
    int dx = qMin(slideDistance, q->width());
    int dy = qMin(slideDistance, q->height());
    const bool forward = target > q->currentIndex();
    if (transitionType == AnimatedStackedWidget::HorizontalSlide) {
        dy = 0;
        // Forward is the way the text reads: leftwards, or rightwards when it reads right to left.
        if (forward != q->isRightToLeft())
            dx = -dx;
    } else {
        dx = 0;
        if (forward)
            dy = -dy;
    }

    takePhotographs(q->currentWidget(), q->widget(target));
    // The new page goes on top, since the two overlap whenever the distance is shorter than the
    // stack.
    oldPageLabel->raise();
    newPageLabel->raise();

    oldPageMotion->setEndValue(QPoint(dx, dy));
    newPageMotion->setStartValue(QPoint(-dx, -dy));

    pendingIndex = target;
    pendingPage = q->widget(target);
    running = true;
    slideGroup->start();
}

void AnimatedStackedWidgetPrivate::finishTransition()
{
    if (!running)
        return;
    oldPageLabel->hide();
    newPageLabel->hide();
    oldPageLabel->clear();
    newPageLabel->clear();
    // A fade leaves the old label at opacity 0; without the reset a later slide without fading
    // would move an invisible picture.
    oldPageEffect->setOpacity(1.0);
    newPageEffect->setOpacity(1.0);

    // Pages may have been added or removed meanwhile: go to the page that was asked for, and when
    // it is gone show the current page again (it was hidden for the photograph).
    const int index = pendingPage ? q->indexOf(pendingPage) : -1;
    // Cleared before the switch below, which emits currentChanged: a slot that asks for another
    // page would be turned away while running is still true.
    pendingIndex = -1;
    pendingPage = nullptr;
    running = false;
    if (index >= 0 && index != q->currentIndex())
        q->QStackedWidget::setCurrentIndex(index);
    else if (QWidget* current = q->currentWidget())
        current->show();
    handFocusToCurrentPage();
}

void AnimatedStackedWidgetPrivate::handFocusToCurrentPage()
{
    const bool handOn = std::exchange(focusLeftOldPage, false);
    const QPointer<QWidget> movedTo = std::exchange(focusAfterPhotographs, nullptr);
    QWidget* page = q->currentWidget();
    QWidget* focused = q->window()->focusWidget();
    // Moved on since by the user or the program: theirs.
    if (!handOn || !page || focused != movedTo || (focused && page->isAncestorOf(focused)))
        return;
    // The page's own last focus, else its first Tab stop.
    QWidget* next = page->focusWidget();
    // Accepts a visible, enabled descendant reachable with Tab. Comparing the masked bits lets
    // StrongFocus pass, which includes TabFocus, and rejects ClickFocus.
    const auto takes = [page](const QWidget* w) {
        return w && w != page && page->isAncestorOf(w) && w->isVisibleTo(page) && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    };
    if (!takes(next)) {
        next = nullptr;
        // The focus chain is a ring through the whole window, so the walk comes back to the page
        // and ends; widgets outside the page are refused by takes(). Those with a focus proxy are
        // skipped, as the focus would land on the proxy.
        for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
            if (takes(w) && !w->focusProxy()) {
                next = w;
                break;
            }
        }
    }
    if (next)
        next->setFocus(Qt::OtherFocusReason);
}

AnimatedStackedWidget::AnimatedStackedWidget(QWidget* parent)
    : QStackedWidget(parent)
    , d(std::make_unique<AnimatedStackedWidgetPrivate>(this))
{
}

// Defined here because unique_ptr needs the complete private class to delete it, and the header
// only declares it.
AnimatedStackedWidget::~AnimatedStackedWidget() = default;

void AnimatedStackedWidget::setTransitionType(int type)
{
    // Stored unchecked; changePage() handles values outside the enum.
    d->transitionType = type;
}

void AnimatedStackedWidget::setDuration(int milliseconds)
{
    for (QPropertyAnimation* animation :
        { d->newPageMotion, d->oldPageMotion, d->oldPageFade, d->newPageFade })
        animation->setDuration(milliseconds);
}

void AnimatedStackedWidget::setSlideMode(int distance)
{
    d->slideDistance = distance;
}

void AnimatedStackedWidget::setSlideFadeEnabled(bool enabled)
{
    if (enabled == d->fadeWhileSliding)
        return;
    for (QPropertyAnimation* fade : { d->oldPageFade, d->newPageFade }) {
        if (enabled) {
            d->slideGroup->addAnimation(fade);
        } else {
            // removeAnimation() leaves the fade without an owner, so the stack takes it back.
            d->slideGroup->removeAnimation(fade);
            fade->setParent(this);
        }
    }
    d->fadeWhileSliding = enabled;
}

void AnimatedStackedWidget::setEasingCurve(QEasingCurve::Type type)
{
    for (QPropertyAnimation* animation :
        { d->newPageMotion, d->oldPageMotion, d->oldPageFade, d->newPageFade })
        animation->setEasingCurve(type);
}

// The base function is not virtual: a call through a QStackedWidget pointer bypasses this one and
// switches without animation.
void AnimatedStackedWidget::setCurrentIndex(int index)
{
    d->changePage(index);
}

void AnimatedStackedWidget::setCurrentWidget(QWidget* page)
{
    if (!page)
        return;
    const int index = indexOf(page);
    if (index < 0)
        return;
    d->changePage(index);
}

} // namespace diduda
