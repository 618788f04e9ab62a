/*
 * Ties a scrolling row of tabs to its frame, edge fades and optional arrows. The container decides
 * which edges hide tabs and reports it through two signals; the handlers connected in the
 * constructor pass that on to the fades and arrows. Arrow clicks and the wheel go the other way,
 * as scrollLeft and scrollRight calls on the container. Setters for the arrows and the frame
 * margins run layoutFrame and then placeArrows, while a resize also has the row measured again and
 * closes a gap at its right end.
 */
#include "diduda/TabScroller.h"
#include "diduda/TabScroller_p.h"

#include "diduda/IconedButton.h"
#include "diduda/TabScrollerButton.h"
#include "diduda/TabScrollerContainer.h"
#include "diduda/TabScrollerFrame.h"
#include "duzi/display/DisplayScale.h"

#include <QWheelEvent>
#include <cstdlib>

namespace diduda {

namespace {
// The wheel sum must go past this, not just reach it: steps of 30 scroll at the third.
constexpr int kTabWheelThreshold = 60;
} // namespace

TabScrollerPrivate::TabScrollerPrivate(TabScroller* scroller)
    : q(scroller)
{
}

TabScrollerPrivate* TabScrollerPrivate::get(TabScroller* scroller)
{
    return scroller->d.get();
}

// One sum serves all scrollers, so travel left over from one counts towards the next scroll of
// another.
int& TabScrollerPrivate::wheelAccumulator()
{
    static int accumulated = 0;
    return accumulated;
}

// Needs the container to exist, since the click is wired straight to it. An invalid size keeps the
// button's own. The arrow stays hidden until the container next reports a border on its side.
IconedButton* TabScrollerPrivate::makeArrow(const QString& iconPath, const QSize& size, bool left)
{
    auto* arrow = new IconedButton(iconPath, q);
    arrow->setAnimationDuration(scrollDuration);
    if (size.isValid()) {
        arrow->setFixedSize(size);
        arrow->setIconSize(arrow->imageSize());
    }
    arrow->hide();
    if (left)
        connect(arrow, &BaseButton::clicked, container, &TabScrollerContainer::scrollLeft);
    else
        connect(arrow, &BaseButton::clicked, container, &TabScrollerContainer::scrollRight);
    return arrow;
}

// A scroller 300 wide with side margins of 20 gives a frame 260 wide at x 20; the top and bottom
// margins are not used here.
void TabScrollerPrivate::layoutFrame()
{
    const QMargins margins = frame->margins();
    frame->setGeometry(margins.left(), 0, q->width() - margins.left() - margins.right(), q->height());
    // The row fills the frame's height; its width is its tabs'.
    container->resize(container->width(), frame->height());
}

void TabScrollerPrivate::placeArrows()
{
    if (leftArrow)
        leftArrow->move(arrowMargins.left(), (q->height() - leftArrow->height()) / 2);
    if (rightArrow)
        rightArrow->move(q->width() - arrowMargins.right() - rightArrow->width(),
            (q->height() - rightArrow->height()) / 2);
}

TabScroller::TabScroller(const QColor& fadeColor, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<TabScrollerPrivate>(this))
{
    d->frame = new TabScrollerFrame(fadeColor, this);
    d->container = new TabScrollerContainer(d->frame);
    // Arrows are made only by the icon setters, so either may be missing when a border is
    // reported.
    connect(d->container, &TabScrollerContainer::leftBorderVisibilityChanged, this, [this](bool visible) {
        d->frame->setLeftFadeVisible(visible);
        if (d->leftArrow)
            d->leftArrow->setVisible(visible);
    });
    connect(d->container, &TabScrollerContainer::rightBorderVisibilityChanged, this, [this](bool visible) {
        d->frame->setRightFadeVisible(visible);
        if (d->rightArrow)
            d->rightArrow->setVisible(visible);
    });
}

TabScroller::~TabScroller()
{
    // The row's last border signals come while children go; the arrows may be gone by then.
    d->container->disconnect(this);
}

void TabScroller::addButton(TabScrollerButton* button, int id)
{
    d->container->addButton(button, id);
    d->layoutFrame();
    d->placeArrows();
}

void TabScroller::setLeftButtonIcon(const QString& iconPath, const QSize& size)
{
    delete d->leftArrow;
    d->leftArrow = d->makeArrow(iconPath, size, true);
    d->layoutFrame();
    d->placeArrows();
}

void TabScroller::setRightButtonIcon(const QString& iconPath, const QSize& size)
{
    delete d->rightArrow;
    d->rightArrow = d->makeArrow(iconPath, size, false);
    d->layoutFrame();
    d->placeArrows();
}

void TabScroller::setArrowButtonsMargins(const QMargins& margins)
{
    d->arrowMargins = margins;
    d->layoutFrame();
    d->placeArrows();
}

void TabScroller::setFrameMargins(const QMargins& margins)
{
    d->frame->setMargins(margins);
    d->layoutFrame();
    d->placeArrows();
}

void TabScroller::setTabsContentsMargins(const QMargins& margins)
{
    d->container->setTabsContentsMargins(margins);
}

void TabScroller::setSpacing(int spacing)
{
    d->container->setSpacing(spacing);
}

void TabScroller::setScrollDuration(int milliseconds)
{
    d->scrollDuration = milliseconds;
    d->container->setScrollDuration(milliseconds);
}

void TabScroller::setIndicatorDuration(int milliseconds)
{
    d->container->setIndicatorDuration(milliseconds);
}

void TabScroller::setFadeWidth(int width)
{
    d->frame->setFadeSize(QSize(width, height()));
}

void TabScroller::setFadeColor(const QColor& color)
{
    d->frame->setFadeColor(color);
}

void TabScroller::setIndicatorColor(const QColor& color)
{
    d->container->setIndicatorColor(color);
}

void TabScroller::setIndicatorHeight(int height)
{
    d->container->setIndicatorHeight(height);
}

void TabScroller::setIndicatorOffset(int offset)
{
    d->container->setIndicatorOffset(offset);
}

void TabScroller::wheelEvent(QWheelEvent* event)
{
    if (event->phase() != Qt::ScrollMomentum) {
        const QPoint delta = wheelScrollDelta(event, 1.0);
        // The axis with the larger travel counts, the vertical one on a tie.
        const int step = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
        int& accumulated = TabScrollerPrivate::wheelAccumulator();
        accumulated += step;
        if (accumulated > kTabWheelThreshold) {
            // Starting again from zero makes each scroll cost a full threshold; the excess is
            // dropped.
            accumulated = 0;
            d->container->scrollLeft();
        } else if (accumulated < -kTabWheelThreshold) {
            accumulated = 0;
            d->container->scrollRight();
        }
    }
    // The base handler ignores the event, so a scrolling parent can still receive it.
    QWidget::wheelEvent(event);
}

void TabScroller::resizeEvent(QResizeEvent* event)
{
    // Cleared first: relayout below reports both borders again and brings back what is still
    // needed.
    if (d->leftArrow)
        d->leftArrow->hide();
    if (d->rightArrow)
        d->rightArrow->hide();
    d->frame->setLeftFadeVisible(false);
    d->frame->setRightFadeVisible(false);

    d->layoutFrame();
    d->container->relayout();
    const int frameWidth = d->frame->width();
    const int rowWidth = d->container->width();
    // Widening can leave empty space after the last tab. With a frame of 300, a row of 500 and x
    // at -250 the row ends at 250, so it moves to -200; a row that fits goes to 0.
    if (d->container->x() + rowWidth < frameWidth) {
        const int gap = frameWidth - rowWidth;
        d->container->move(gap < 0 ? gap : 0, d->container->y());
    }
    d->placeArrows();
    QWidget::resizeEvent(event);
}

} // namespace diduda
