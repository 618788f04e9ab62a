/*
 * Moves a row of tabs sideways under a frame and keeps an underline beneath the checked one.
 * relayout sizes the row and has computeLeftBorder and computeRightBorder find the tab to scroll
 * from at each edge; they store it in leftBorder and rightBorder, where scrollLeft, scrollRight
 * and onButtonToggled look it up. A scroll that stops short of the row's end moves the stored
 * border on by one visible tab at once, and both are computed afresh when the animation finishes.
 * The tabs' resize, show and hide events lead back to relayout through eventFilter.
 */
#include "diduda/TabScrollerContainer.h"
#include "diduda/TabScrollerContainer_p.h"

#include "diduda/BaseButton.h"
#include "diduda/FlatButton.h"
#include "diduda/TabScrollerFrame.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>

namespace diduda {

SelectorWidget::SelectorWidget(QWidget* parent)
    : QWidget(parent)
{
}

void SelectorWidget::paintEvent(QPaintEvent*)
{
    if (!color.isValid())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), color);
}

TabScrollerContainerPrivate::TabScrollerContainerPrivate(TabScrollerContainer* row, QWidget* parentFrame)
    : q(row)
    , frame(parentFrame)
    , layout(new QHBoxLayout(row))
    , scrollAnimation(new QPropertyAnimation(row, "pos", this))
    , indicator(new SelectorWidget(row))
    , indicatorAnimation(new QPropertyAnimation(indicator, "geometry", this))
{
    group.setExclusive(true);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    scrollAnimation->setDuration(100);
    scrollAnimation->setEasingCurve(QEasingCurve::Linear);
    indicatorAnimation->setDuration(250);
    indicatorAnimation->setEasingCurve(QEasingCurve::InOutCubic);

    // The stored borders were only predicted when the scroll began; the final position settles
    // them and the fades.
    connect(scrollAnimation, &QAbstractAnimation::finished, this, [this] {
        emit q->leftBorderVisibilityChanged(computeLeftBorder());
        emit q->rightBorderVisibilityChanged(computeRightBorder());
    });
    connect(&group, &ButtonGroup::buttonToggled, this, &TabScrollerContainerPrivate::onButtonToggled);
}

// The left fade's width serves for both edges; any other kind of frame counts as having no fade.
int TabScrollerContainerPrivate::fadeWidth() const
{
    const auto* tabFrame = qobject_cast<const TabScrollerFrame*>(frame);
    return tabFrame ? tabFrame->leftFadeWidth() : 0;
}

int TabScrollerContainerPrivate::inFrame(int x) const
{
    return x + q->x();
}

// Walks from the last tab back and takes the first one that starts too near the left edge. With
// tabs 100 wide, spacing 10, fade 30 and the row at -210, the third tab starts at 10; 10 - 10 is
// below 30, so it is the border. Without a visible neighbour just before it, a tab counts only
// when it is itself cut.
bool TabScrollerContainerPrivate::computeLeftBorder()
{
    leftBorder = nullptr;
    if (!frame->isVisible())
        return false;
    const QList<BaseButton*> buttons = group.buttons();
    const int fade = fadeWidth();
    const int spacing = layout->spacing();
    for (int i = buttons.size() - 1; i >= 0; --i) {
        BaseButton* button = buttons.at(i);
        if (button->isHidden())
            continue;
        const int left = inFrame(button->x());
        BaseButton* before = i > 0 ? buttons.at(i - 1) : nullptr;
        bool border;
        if (before && !before->isHidden()) {
            if (left == 0)
                continue;
            // A neighbour narrower than the fade but wholly inside the frame needs no scroll to be
            // seen, so this tab is passed over.
            if (before->width() < fade && inFrame(before->x()) >= 0)
                continue;
            border = left - spacing < fade;
        } else {
            border = left < 0;
        }
        if (border) {
            leftBorder = button;
            return true;
        }
    }
    return false;
}

// Mirrors computeLeftBorder, walking forward. In a frame 250 wide with fade 30, spacing 10 and the
// row at 0, the second of several 100 wide tabs ends at 209, and 219 stays within 220; the third
// ends at 319 and becomes the border.
bool TabScrollerContainerPrivate::computeRightBorder()
{
    rightBorder = nullptr;
    if (!frame->isVisible())
        return false;
    const QList<BaseButton*> buttons = group.buttons();
    const int fade = fadeWidth();
    const int spacing = layout->spacing();
    const int frameWidth = frame->width();
    for (int i = 0; i < buttons.size(); ++i) {
        BaseButton* button = buttons.at(i);
        if (button->isHidden())
            continue;
        int right = inFrame(button->x() + button->width() - 1);
        int limit = frameWidth;
        BaseButton* after = i + 1 < buttons.size() ? buttons.at(i + 1) : nullptr;
        if (after && !after->isHidden()) {
            const bool narrowAndInside
                = after->width() < fade && inFrame(after->x() + after->width() - 1) <= frameWidth;
            if (!narrowAndInside)
                right += spacing;
            limit = frameWidth - fade;
        }
        if (right > limit) {
            rightBorder = button;
            return true;
        }
    }
    return false;
}

void TabScrollerContainerPrivate::animateRowTo(int x)
{
    const QPoint target(x, q->y());
    scrollAnimation->setStartValue(q->pos());
    scrollAnimation->setEndValue(target);
    // A scroll asked for while the row moves retargets the running animation without restarting it.
    if (scrollAnimation->state() != QAbstractAnimation::Running)
        scrollAnimation->start();
}

void TabScrollerContainerPrivate::onButtonToggled(int, bool checked)
{
    if (!checked)
        return;
    BaseButton* tab = group.checkedButton();
    if (!tab)
        return;
    if (tab == leftBorder)
        q->scrollLeft();
    else if (tab == rightBorder)
        q->scrollRight();
    // Needs the old current, which is null for the first checked tab, so current changes only
    // afterwards.
    moveIndicator(current, tab);
    current = tab;
}

// The underline spans the text, not the tab: a centred text 40 wide in an 80 wide tab at x 100
// gives x 120. A tab that is not a FlatButton gets width 0. indicatorOffset counts from the row's
// vertical middle.
QRect TabScrollerContainerPrivate::indicatorTarget(BaseButton* tab) const
{
    int textWidth = 0;
    int offset = 0;
    if (auto* flat = qobject_cast<FlatButton*>(tab)) {
        textWidth = QFontMetrics(flat->font()).horizontalAdvance(flat->text());
        const Qt::Alignment alignment = flat->contentAlignment();
        const QMargins margins = flat->contentsMargins();
        if (alignment & Qt::AlignLeft)
            offset = margins.left();
        else if (alignment & Qt::AlignHCenter)
            offset = (tab->width() - textWidth) / 2;
        else if (alignment & Qt::AlignRight)
            offset = tab->width() - margins.right() - textWidth;
    }
    return QRect(tab->x() + offset, indicatorOffset + q->height() / 2, textWidth, indicator->height());
}

void TabScrollerContainerPrivate::moveIndicator(BaseButton* previous, BaseButton* tab)
{
    if (!tab)
        return;
    const QRect target = indicatorTarget(tab);
    // Tabs are added after the indicator and would otherwise cover it.
    indicator->raise();
    // No previous tab means a jump: the animation is stopped first, or its next step would
    // overwrite the geometry.
    if (!previous) {
        indicatorAnimation->stop();
        indicator->setGeometry(target);
        return;
    }
    indicatorAnimation->stop();
    indicatorAnimation->setStartValue(indicator->geometry());
    indicatorAnimation->setEndValue(target);
    indicatorAnimation->start();
}

TabScrollerContainer::TabScrollerContainer(QWidget* frame)
    : QWidget(frame)
    , d(std::make_unique<TabScrollerContainerPrivate>(this, frame))
{
}

TabScrollerContainer::~TabScrollerContainer()
{
    // The group's signals must not reach the private part while it goes.
    d->group.disconnect(d.get());
}

void TabScrollerContainer::addButton(BaseButton* button, int id)
{
    // The border search reads the group's list as the left to right order, so a tab joins layout
    // and group together.
    d->layout->addWidget(button, 0, Qt::AlignLeft);
    d->group.addButton(button, id);
    button->installEventFilter(this);
}

ButtonGroup* TabScrollerContainer::group() const
{
    return &d->group;
}

void TabScrollerContainer::relayout()
{
    const QList<BaseButton*> buttons = d->group.buttons();
    int sum = 0;
    int shown = 0;
    for (BaseButton* button : buttons) {
        // isHidden, unlike isVisible, lets tabs count even while the row itself is not shown.
        if (button->isHidden())
            continue;
        sum += button->width();
        ++shown;
    }
    const QMargins margins = d->layout->contentsMargins();
    // Three tabs of 100 with spacing 10 and side margins of 5 give 330. A changed width can come
    // back through resizeEvent as a nested relayout, which finds the width settled and goes no
    // deeper.
    setFixedWidth(sum + d->layout->spacing() * qMax(0, shown - 1) + margins.left() + margins.right());
    emit leftBorderVisibilityChanged(d->computeLeftBorder());
    emit rightBorderVisibilityChanged(d->computeRightBorder());
    if (d->current)
        d->moveIndicator(nullptr, d->current);
}

void TabScrollerContainer::scrollLeft()
{
    BaseButton* border = d->leftBorder;
    const QList<BaseButton*> buttons = d->group.buttons();
    const int index = border ? buttons.indexOf(border) : -1;
    if (index < 0)
        return;
    BaseButton* before = nullptr;
    if (index > 0 && !border->isHidden()) {
        for (int i = index - 1; i >= 0; --i) {
            if (!buttons.at(i)->isHidden()) {
                before = buttons.at(i);
                break;
            }
        }
    }
    // When no visible tab, or only the first one, lies before the border, the row goes fully home,
    // and the fade is dropped at once instead of at the animation's end.
    if (index == 0 || !before || before == buttons.first()) {
        d->animateRowTo(0);
        emit leftBorderVisibilityChanged(false);
        return;
    }
    // Moved on before the animation ends, so a second click continues from the next tab.
    d->leftBorder = before;
    const int spacing = d->layout->spacing();
    // x() cancels out against inFrame, so the target does not depend on a scroll in progress: the
    // border's left edge lands at fade + 2 * spacing. For a tab at 220, fade 30 and spacing 10 the
    // target is -170.
    d->animateRowTo(x() + d->fadeWidth() + 2 * spacing - d->inFrame(border->x()));
}

void TabScrollerContainer::scrollRight()
{
    BaseButton* border = d->rightBorder;
    const QList<BaseButton*> buttons = d->group.buttons();
    const int index = border ? buttons.indexOf(border) : -1;
    if (index < 0)
        return;
    BaseButton* after = nullptr;
    if (index < buttons.size() - 1 && !border->isHidden()) {
        for (int i = index + 1; i < buttons.size(); ++i) {
            if (!buttons.at(i)->isHidden()) {
                after = buttons.at(i);
                break;
            }
        }
    }
    const int frameWidth = d->frame->width();
    if (index == buttons.size() - 1 || !after || after == buttons.last()) {
        d->animateRowTo(frameWidth - width());
        emit rightBorderVisibilityChanged(false);
        return;
    }
    d->rightBorder = after;
    const int spacing = d->layout->spacing();
    const int rightEdge = d->inFrame(border->x() + border->width() - 1);
    // Puts the border's right edge at frameWidth - fade - 2 * spacing; with 250, 30, 10 and an
    // edge at 319 in a row at 0 the target is -119.
    d->animateRowTo(x() + frameWidth - d->fadeWidth() - 2 * spacing - rightEdge);
}

void TabScrollerContainer::setSpacing(int spacing)
{
    d->layout->setSpacing(spacing);
}

void TabScrollerContainer::setTabsContentsMargins(const QMargins& margins)
{
    d->layout->setContentsMargins(margins);
}

void TabScrollerContainer::setScrollDuration(int milliseconds)
{
    d->scrollAnimation->setDuration(milliseconds);
}

void TabScrollerContainer::setIndicatorDuration(int milliseconds)
{
    d->indicatorAnimation->setDuration(milliseconds);
}

void TabScrollerContainer::setIndicatorColor(const QColor& color)
{
    d->indicator->color = color;
}

void TabScrollerContainer::setIndicatorHeight(int height)
{
    d->indicator->setFixedHeight(height);
}

void TabScrollerContainer::setIndicatorOffset(int offset)
{
    d->indicatorOffset = offset;
    if (d->current)
        d->moveIndicator(nullptr, d->current);
}

bool TabScrollerContainer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
        && d->group.buttons().contains(qobject_cast<BaseButton*>(watched)))
        relayout();
    return QWidget::eventFilter(watched, event);
}

void TabScrollerContainer::resizeEvent(QResizeEvent* event)
{
    relayout();
    QWidget::resizeEvent(event);
}

void TabScrollerContainer::showEvent(QShowEvent* event)
{
    // While the frame was hidden both borders were reported absent.
    relayout();
    QWidget::showEvent(event);
}

void TabScrollerContainer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // New texts can change the tabs' widths, so the old scroll position and borders no longer
        // apply.
        move(0, 0);
        d->leftBorder = nullptr;
        d->rightBorder = nullptr;
        relayout();
    }
    QWidget::changeEvent(event);
}

} // namespace diduda
