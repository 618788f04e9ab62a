/*
 * Follows the top-level window above a widget and gives the target a fixed share of each new size.
 */
#include "ui/report/WidgetWatcher.h"

#include <QResizeEvent>

namespace ui::report {

WidgetWatcher::WidgetWatcher(QWidget* watched, QWidget* target, QObject* parent)
    : QObject(parent)
    , target_(target)
{
    QWidget* top = watched;
    while (top && top->parentWidget())
        top = top->parentWidget();
    window_ = top;
    if (top)
        top->installEventFilter(this);
}

bool WidgetWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Resize && target_) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        // Fractions are cut off: a 1001 × 701 window gives 800 × 623. The event still goes on to
        // the window.
        target_->setFixedWidth(int(size.width() * widthShare));
        target_->setFixedHeight(int(size.height() * heightShare));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui::report
