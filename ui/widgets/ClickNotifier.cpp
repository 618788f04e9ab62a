/*
 * Filters the watched widget's mouse events and emits the signals from there, which also covers
 * widgets whose classes cannot be changed.
 */
#include "ui/widgets/ClickNotifier.h"
#include "ui/widgets/ClickNotifier_p.h"

#include <QMouseEvent>
#include <QWidget>

namespace ui::widgets {

ClickNotifierPrivate::ClickNotifierPrivate(ClickNotifier* q, QWidget* watched)
    : q(q)
    , watched(watched)
{
}

bool ClickNotifierPrivate::eventFilter(QObject* object, QEvent* event)
{
    if (object != watched)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // Qt sends press, release, double click, release for a double click, so the receiver gets
    // clicked, doubleClicked and clicked again.
    if (type == QEvent::MouseButtonDblClick)
        emit q->doubleClicked();
    else if (watched->rect().contains(mouse->pos()))
        emit q->clicked();
    // Reached for handled left-button events, also for a release outside the widget that emitted
    // nothing.
    return !propagate;
}

ClickNotifier::ClickNotifier(QWidget* watched)
    : QObject(watched)
    , d(std::make_unique<ClickNotifierPrivate>(this, watched))
{
    watched->installEventFilter(d.get());
}

ClickNotifier::~ClickNotifier() = default;

void ClickNotifier::setPropagateEvents(bool propagate)
{
    d->propagate = propagate;
}

} // namespace ui::widgets
