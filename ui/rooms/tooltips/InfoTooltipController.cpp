/*
 * Shows, moves and closes one bubble widget. showAt creates it when there is none, puts it into
 * the target's window and closes it if the target dies. hideLater closes it after 200 ms unless
 * showAt stops the timer first.
 */
#include "ui/rooms/tooltips/InfoTooltipController.h"
#include "ui/rooms/tooltips/InfoTooltipController_p.h"

#include "ui/rooms/tooltips/InfoTooltipWidget.h"

#include <QTimer>
#include <QWidget>

namespace ui::rooms {

InfoTooltipControllerPrivate::InfoTooltipControllerPrivate(InfoTooltipController* q)
    : q(q)
{
}

void InfoTooltipControllerPrivate::closeBubble()
{
    if (bubble)
        bubble->close();
}

InfoTooltipController::InfoTooltipController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<InfoTooltipControllerPrivate>(this))
{
    d->hideTimer = new QTimer(this);
    d->hideTimer->setSingleShot(true);
    d->hideTimer->setInterval(200);
    connect(d->hideTimer, &QTimer::timeout, d.get(), [this] { d->closeBubble(); });
}

InfoTooltipController::~InfoTooltipController()
{
    // The bubble lives in another widget tree; it must not stay behind pointing at nothing.
    QObject::disconnect(d->targetDestroyed);
    d->closeBubble();
}

void InfoTooltipController::setText(const QString& text)
{
    // Kept here as well, because a bubble is deleted when closed and the next one takes its text
    // from this copy.
    d->text = text;
    if (d->bubble)
        d->bubble->setText(text);
}

void InfoTooltipController::showAt(const QPoint& point, QWidget* target)
{
    if (!target)
        return;
    d->hideTimer->stop();
    if (!d->bubble) {
        d->bubble = new InfoTooltipWidget(nullptr);
        d->bubble->setText(d->text);
    }
    // Only the latest target may close the bubble; otherwise the end of an earlier one would close
    // it while it points elsewhere.
    if (d->targetDestroyed)
        QObject::disconnect(d->targetDestroyed);
    d->targetDestroyed = connect(target, &QObject::destroyed, d.get(), [this] { d->closeBubble(); });

    QWidget* window = target->window();
    // The bubble is a child of the window, so the point goes through global coordinates, however
    // deeply the target is nested.
    const QPoint inWindow = window->mapFromGlobal(target->mapToGlobal(point));
    if (d->bubble->parentWidget() != window)
        d->bubble->setParent(window);
    d->bubble->showAt(inWindow);
}

void InfoTooltipController::hideLater()
{
    d->hideTimer->start();
}

void InfoTooltipController::hideNow()
{
    d->hideTimer->stop();
    d->closeBubble();
}

InfoTooltipWidget* InfoTooltipController::bubble() const
{
    return d->bubble.data();
}

} // namespace ui::rooms
