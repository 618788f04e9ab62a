#include "ui/rooms/howto/HowToWidgetController.h"

#include "core/rooms/Session.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/rooms/howto/HowToWidget.h"
#include "ui/rooms/howto/HowToWidgetController_p.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui::rooms {

void HowToWidgetControllerPrivate::tryShowHowTo(QWidget* roomWidget)
{
    if (!session || session->isPrivateRoom())
        return;
    if (!settings || settings->roomVideoHowToShowed())
        return;
    const bool inView = settings->multiWindowMode() ? roomWidget && roomWidget->window()->isActiveWindow()
                                                    : session->isSelected();
    if (inView && roomUncovered(roomWidget) && !heldBack()) {
        q->showHowTo(roomWidget);
        return;
    }
    howToPending = true;
    if (inView)
        waitForTheWayToClear(roomWidget);
}

bool HowToWidgetControllerPrivate::roomUncovered(QWidget* roomWidget) const
{
    // The selected room stays selected while a conversation takes the main window's page or
    // a conversation window of its own is in front; the walkthrough describes neither.
    if (!roomWidget || !roomWidget->isVisible())
        return false;
    QWidget* active = QApplication::activeWindow();
    // A hint card that just went may still be the active window: without a window manager
    // nobody hands the activation back, and no later event would say so.
    return !active || active == roomWidget->window() || !active->isVisible();
}

bool HowToWidgetControllerPrivate::heldBack() const
{
    return (otherHintOnScreen && otherHintOnScreen()) || QGuiApplication::mouseButtons() != Qt::NoButton;
}

void HowToWidgetControllerPrivate::waitForTheWayToClear(QWidget* roomWidget)
{
    waitingRoom = roomWidget;
    if (waiting)
        return;
    waiting = true;
    // A hint going away hides its window; a held button ends with its release.
    qApp->installEventFilter(this);
}

void HowToWidgetControllerPrivate::stopWaiting()
{
    if (!waiting)
        return;
    waiting = false;
    qApp->removeEventFilter(this);
}

bool HowToWidgetControllerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    const bool windowHidden = event->type() == QEvent::Hide && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow();
    // The room's window coming to the front, or its page shown again in place of a conversation.
    const bool roomBack = (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        && watched->isWidgetType() && waitingRoom
        && (watched == waitingRoom->window() || watched == waitingRoom.data());
    if ((windowHidden || roomBack || event->type() == QEvent::MouseButtonRelease) && !retryQueued) {
        retryQueued = true;
        // After the event: the hint is gone and the button is up by then.
        QTimer::singleShot(0, this, [this] {
            retryQueued = false;
            if (!howToPending || !waitingRoom) {
                stopWaiting();
                return;
            }
            if (!heldBack())
                q->showPendingHowTo(waitingRoom);
        });
    }
    return QObject::eventFilter(watched, event);
}

HowToWidgetController::HowToWidgetController(
    brevont::domain::SettingsRepository* settings, const QSharedPointer<core::rooms::Session>& session)
    : d(std::make_unique<HowToWidgetControllerPrivate>())
{
    d->q = this;
    d->settings = settings;
    d->session = session;
}

HowToWidgetController::~HowToWidgetController()
{
    d->stopWaiting();
}

void HowToWidgetController::scheduleHowTo(QWidget* roomWidget)
{
    QPointer<QWidget> room = roomWidget;
    ++d->howToChecksDue;
    QTimer::singleShot(d->delayMs, this, [this, room] {
        --d->howToChecksDue;
        if (room)
            d->tryShowHowTo(room);
    });
}

void HowToWidgetController::showPendingHowTo(QWidget* roomWidget)
{
    if (!d->howToPending || !d->settings || d->settings->roomVideoHowToShowed() || !d->session
        || !d->session->isSelected()) {
        // Out of view: the room coming to the front asks again.
        d->stopWaiting();
        return;
    }
    if (d->heldBack() || !d->roomUncovered(roomWidget)) {
        d->waitForTheWayToClear(roomWidget);
        return;
    }
    showHowTo(roomWidget);
}

void HowToWidgetController::showHowTo(QWidget* roomWidget)
{
    d->stopWaiting();
    auto* howTo = new HowToWidget();
    howTo->showOver(roomWidget);
    d->howToPending = false;
    if (d->settings)
        d->settings->setRoomVideoHowToShowed();
}

bool HowToWidgetController::isHowToPending() const
{
    return d->howToPending;
}

bool HowToWidgetController::isHowToScheduled() const
{
    return d->howToChecksDue > 0;
}

void HowToWidgetController::setDelay(int milliseconds)
{
    d->delayMs = milliseconds;
}

void HowToWidgetController::setOtherHintOnScreen(std::function<bool()> onScreen)
{
    d->otherHintOnScreen = std::move(onScreen);
}

} // namespace ui::rooms
