#include "ui/devconsole/DeveloperConsoleActivator.h"

#include "duzi/base/Clock.h"
#include "duzi/display/DisplayScale.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QMouseEvent>

namespace ui {

DeveloperConsoleActivator::DeveloperConsoleActivator(QWidget* target)
    : QObject(target)
    , target_(target)
{
    hotSpot_ = new QWidget(target);
    hotSpot_->setObjectName(QStringLiteral("DeveloperConsoleActivator_HotSpot"));
    hotSpot_->setAttribute(Qt::WA_TranslucentBackground);
    hotSpot_->move(0, 0);
    hotSpot_->setFixedSize(dpiScaledSize(QSize(20, 20)));
    hotSpot_->installEventFilter(this);
}

DeveloperConsoleActivator::~DeveloperConsoleActivator()
{
    if (hotSpot_)
        hotSpot_->removeEventFilter(this);
}

SubsequentMouseClickActivator::SubsequentMouseClickActivator(QWidget* target)
    : DeveloperConsoleActivator(target)
{
    // Pages shown later lie over the spot (a stacked widget raises its current page): their
    // releases over it count too.
    qApp->installEventFilter(this);
}

void SubsequentMouseClickActivator::setClock(Clock clock)
{
    clock_ = std::move(clock);
}

bool SubsequentMouseClickActivator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease || !hotSpot_)
        return DeveloperConsoleActivator::eventFilter(watched, event);
    auto* release = static_cast<QMouseEvent*>(event);
    if (watched == hotSpot_) {
        countClick(release->button());
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && hotSpot_->isVisible() && widget->window() == hotSpot_->window()
        && QRect(hotSpot_->mapToGlobal(QPoint(0, 0)), hotSpot_->size()).contains(release->globalPos())
        && release->timestamp() != lastCoveredRelease_) {
        lastCoveredRelease_ = release->timestamp();
        countClick(release->button());
    }
    return DeveloperConsoleActivator::eventFilter(watched, event);
}

void SubsequentMouseClickActivator::countClick(Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    const QDateTime now = clock_ ? clock_() : duzi::base::currentDateTime();
    clickTimes_.append(now);
    if (clickTimes_.size() == 10) {
        // A series that took too long is dropped as a whole; counting starts again.
        if (clickTimes_.first().secsTo(now) <= 2) {
            enabled_ = !enabled_;
            emit activated(enabled_);
        }
        clickTimes_.clear();
    }
}

} // namespace ui
