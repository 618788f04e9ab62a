#include "ui/devconsole/DeveloperConsoleActivator.h"

#include "duzi/display/DisplayScale.h"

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
}

void SubsequentMouseClickActivator::setClock(Clock clock)
{
    clock_ = std::move(clock);
}

bool SubsequentMouseClickActivator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != hotSpot_ || event->type() != QEvent::MouseButtonRelease)
        return DeveloperConsoleActivator::eventFilter(watched, event);
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return true;
    const QDateTime now = clock_ ? clock_() : QDateTime::currentDateTime();
    clickTimes_.append(now);
    if (clickTimes_.size() == 10) {
        // A series that took too long is dropped as a whole; counting starts again.
        if (clickTimes_.first().secsTo(now) <= 2) {
            enabled_ = !enabled_;
            emit activated(enabled_);
        }
        clickTimes_.clear();
    }
    return true;
}

} // namespace ui
