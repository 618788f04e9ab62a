/*
 * Gives a window a title bar with a close button while no window manager is running. Filtering the
 * window's events lets the bar appear or go when the window is shown, changing the window's height
 * to match, and keeps the title current. Filtering the header's mouse events turns a left press
 * and drag into moves of the window. The press must record pressPosition and startPosition first,
 * since the drag callback computes from both.
 */
#include "diduda/StandInTitleBar.h"

#include "diduda/IconedButton.h"
#include "diduda/StandInTitleBar_p.h"
#include "diduda/WindowContainer_p.h"
#include "diduda/base/ScreenArea.h"
#include "diduda/base/WindowManager.h"
#include "duzi/display/Fonts.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace diduda {

void StandInTitleBarPrivate::showWhereNeeded()
{
    const bool wanted = !base::windowManagerRunning();
    // Compares with isHidden() because a bar inside an unmapped window is not yet visible even
    // when it is meant to show. Returning when nothing changes keeps the height from being added
    // twice.
    if (!window || wanted == !q->isHidden())
        return;
    q->setVisible(wanted);
    const int change = wanted ? header->maximumHeight() : -header->maximumHeight();
    // Equal limits mean a fixed height, which a plain resize could not change. Both limits move
    // together: 300 with a bar of 30 becomes 330.
    if (window->minimumHeight() == window->maximumHeight()) {
        window->setFixedHeight(window->maximumHeight() + change);
        return;
    }
    // A window the user sizes keeps its content's height and least height as well, as far as its
    // screen goes: one sized to fill the screen would otherwise reach below its bottom edge.
    const QRect area = wanted ? base::availableAreaAt(window->geometry().center()) : QRect();
    int height = window->height() + change;
    int minimum = window->minimumHeight() + change;
    if (!area.isEmpty()) {
        // A window 700 high with a bar of 30 on an area of 720 becomes 720, not 730.
        height = qMin(height, area.height());
        minimum = qMin(minimum, area.height());
    }
    // A minimum of 0 sets no limit and stays so. The minimum changes before the resize, as the old
    // one could stop the window from shrinking when the bar goes.
    if (window->minimumHeight() > 0)
        window->setMinimumHeight(minimum);
    window->resize(window->width(), height);
    if (area.isEmpty())
        return;
    // Uses the height just computed, so a window that grew past the area's edge is moved back
    // inside.
    const QPoint inside
        = base::movedInside(QRect(window->pos(), QSize(window->width(), height)), area).topLeft();
    if (inside != window->pos())
        window->move(inside);
}

StandInTitleBar::StandInTitleBar(QWidget* window)
    : QWidget(window)
    , d(std::make_unique<StandInTitleBarPrivate>())
{
    d->q = this;
    d->window = window;
    d->drag = std::make_unique<WindowDrag>(window, [d = d.get()](const QPoint& globalPosition) {
        // Measured from the press and not from the last move, so errors cannot add up: a window at
        // 100, pressed at 150 and dragged to 170, goes to 120.
        if (d->window)
            d->window->move(d->startPosition + globalPosition - d->pressPosition);
    });
    d->header = new HeaderWidget;
    d->header->minimizeButton_->hide();
    d->header->noMaximize_ = true;
    d->header->updateButtons();
    d->header->closeButton_->setObjectName(QStringLiteral("StandInTitleBar_Close"));
    d->header->titleLabel_->setObjectName(QStringLiteral("StandInTitleBar_Title"));
    d->header->titleLabel_->setFont(robotoNormalFontPt(10));
    QPalette palette = d->header->titleLabel_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    d->header->titleLabel_->setPalette(palette);
    // A window title names rooms and people: shown as it stands, as a frame would, never as markup.
    d->header->titleLabel_->setTextFormat(Qt::PlainText);
    d->header->titleLabel_->setText(window->windowTitle());
    d->header->titleLabel_->show();
    d->header->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->setSpacing(0);
    layout->addWidget(d->header);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // An explicit hide keeps the bar from appearing along with its window and lets showWhereNeeded
    // find it hidden, so that the height is added when it is needed.
    hide();

    connect(d->header->closeButton_, &BaseButton::clicked, window, &QWidget::close);
    window->installEventFilter(this);
}

StandInTitleBar::~StandInTitleBar() = default;

// Height the bar already takes up in the window. heightToAdd is the counterpart for a bar still
// hidden but due to appear, so the two are not nonzero together.
int StandInTitleBar::addedHeight() const
{
    return isHidden() ? 0 : d->header->maximumHeight();
}

int StandInTitleBar::heightToAdd() const
{
    return isHidden() && !base::windowManagerRunning() ? d->header->maximumHeight() : 0;
}

bool StandInTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous Show events come from the window system, for instance on restoring a minimised
    // window, and leave the bar as it is.
    if (watched == d->window) {
        // Before the window maps: its size then already holds the bar.
        if (event->type() == QEvent::Show && !event->spontaneous())
            d->showWhereNeeded();
        else if (event->type() == QEvent::WindowTitleChange)
            d->header->titleLabel_->setText(d->window->windowTitle());
        return QWidget::eventFilter(watched, event);
    }
    if (watched != d->header || !d->window)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Other buttons and presses on the header's controls pass through, so the controls still
        // work.
        if (mouse->button() != Qt::LeftButton || d->header->isControlAt(mouse->x(), mouse->y()))
            break;
        // Nothing else raises a window here: a press on its bar brings it over the others.
        if (!base::windowManagerRunning()) {
            d->window->raise();
            d->window->activateWindow();
        }
        // Both points are taken before the drag starts, because its callback reads them.
        d->pressPosition = mouse->globalPos();
        d->startPosition = d->window->pos();
        d->drag->press(mouse->globalPos());
        return true;
    }
    case QEvent::MouseMove:
        // Consumed when the drag takes the move; otherwise the header handles it as usual.
        if (d->drag->move(static_cast<QMouseEvent*>(event)))
            return true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && d->drag->release())
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace diduda
