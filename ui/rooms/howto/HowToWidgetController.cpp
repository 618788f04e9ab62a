#include "ui/rooms/howto/HowToWidgetController.h"

#include "core/rooms/Session.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/rooms/howto/HowToWidget.h"
#include "ui/rooms/howto/HowToWidgetController_p.h"
#include "ui/zez/LayeredBackground.h"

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
    if (inView && roomUncovered(roomWidget) && !heldBack(roomWidget)) {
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
    // nobody hands the activation back, and no later event would say so. The layer window over
    // the room's own window is part of it (a card up in it holds the walkthrough back).
    const auto* layer = qobject_cast<const zez::LayeredBackground*>(active);
    return !active || active == roomWidget->window() || !active->isVisible()
        || (layer && layer->coveredWindow() == roomWidget->window());
}

bool HowToWidgetControllerPrivate::cardOverRoom(const QWidget* roomWidget) const
{
    // The user is busy with a card over the room (a report, a server's message): the walkthrough
    // comes after it, not on top of it.
    const zez::LayeredBackground* layer = roomWidget ? zez::LayeredBackground::existingFor(roomWidget->window()) : nullptr;
    return layer && !layer->layeredWidgets().isEmpty();
}

bool HowToWidgetControllerPrivate::heldBack(const QWidget* roomWidget) const
{
    return (otherHintOnScreen && otherHintOnScreen()) || QGuiApplication::mouseButtons() != Qt::NoButton
        || typingIn(roomWidget) || cardOverRoom(roomWidget);
}

bool HowToWidgetControllerPrivate::typingIn(const QWidget* roomWidget) const
{
    if (!roomWidget)
        return false;
    if (sinceKey.isValid() && sinceKey.elapsed() < typingPauseMs)
        return true;
    const QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == roomWidget->window() && focused->testAttribute(Qt::WA_InputMethodEnabled)
        && !focused->inputMethodQuery(Qt::ImSurroundingText).toString().isEmpty();
}

void HowToWidgetControllerPrivate::watchKeys(QWidget* roomWidget)
{
    keysRoom = roomWidget;
    updateFilter();
}

void HowToWidgetControllerPrivate::updateFilter()
{
    const bool wanted = waiting || keysRoom;
    if (wanted == filtering)
        return;
    filtering = wanted;
    if (wanted)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void HowToWidgetControllerPrivate::retrySoon()
{
    if (retryQueued)
        return;
    retryQueued = true;
    // After the event: the hint is gone and the button is up by then.
    QTimer::singleShot(0, this, [this] {
        retryQueued = false;
        if (!howToPending || !waitingRoom) {
            stopWaiting();
            return;
        }
        if (!heldBack(waitingRoom))
            q->showPendingHowTo(waitingRoom);
        else if (typingIn(waitingRoom)) {
            // The rest of the pause after the last key; a line left in its field is looked at
            // again after a whole one.
            const qint64 since = sinceKey.isValid() ? sinceKey.elapsed() : typingPauseMs;
            typingPause.start(since < typingPauseMs ? int(typingPauseMs - since) : typingPauseMs);
        }
    });
}

void HowToWidgetControllerPrivate::waitForTheWayToClear(QWidget* roomWidget)
{
    waitingRoom = roomWidget;
    if (typingIn(roomWidget))
        typingPause.start(typingPauseMs);
    if (waiting)
        return;
    waiting = true;
    // A hint going away hides its window; a held button ends with its release; typing ends with
    // a pause.
    updateFilter();
}

void HowToWidgetControllerPrivate::stopWaiting()
{
    typingPause.stop();
    if (!waiting)
        return;
    waiting = false;
    updateFilter();
}

bool HowToWidgetControllerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // A card's layer hides as it goes, also inside the window.
    const bool windowHidden = event->type() == QEvent::Hide && watched->isWidgetType()
        && (static_cast<QWidget*>(watched)->isWindow() || qobject_cast<zez::LayeredBackground*>(watched));
    // The room's window coming to the front, or its page shown again in place of a conversation.
    const bool roomBack = (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        && watched->isWidgetType() && waitingRoom
        && (watched == waitingRoom->window() || watched == waitingRoom.data());
    const bool keyInRoom = (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && watched->isWidgetType() && keysRoom && static_cast<QWidget*>(watched)->window() == keysRoom->window();
    if (keyInRoom) {
        if (event->type() == QEvent::KeyPress)
            sinceKey.restart();
        if (waiting)
            typingPause.start(typingPauseMs);
    }
    if (!waiting)
        return QObject::eventFilter(watched, event);
    if (windowHidden || roomBack || event->type() == QEvent::MouseButtonRelease)
        retrySoon();
    return QObject::eventFilter(watched, event);
}

HowToWidgetController::HowToWidgetController(
    brevont::domain::SettingsRepository* settings, const QSharedPointer<core::rooms::Session>& session)
    : d(std::make_unique<HowToWidgetControllerPrivate>())
{
    d->q = this;
    d->settings = settings;
    d->session = session;
    d->typingPause.setSingleShot(true);
    d->typingPause.setTimerType(Qt::PreciseTimer);
    connect(&d->typingPause, &QTimer::timeout, d.get(), [this] { d->retrySoon(); });
}

HowToWidgetController::~HowToWidgetController()
{
    d->stopWaiting();
    d->keysRoom = nullptr;
    d->updateFilter();
}

void HowToWidgetController::scheduleHowTo(QWidget* roomWidget)
{
    QPointer<QWidget> room = roomWidget;
    ++d->howToChecksDue;
    if (d->settings && !d->settings->roomVideoHowToShowed())
        d->watchKeys(roomWidget);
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
    if (d->heldBack(roomWidget) || !d->roomUncovered(roomWidget)) {
        d->waitForTheWayToClear(roomWidget);
        return;
    }
    showHowTo(roomWidget);
}

void HowToWidgetController::showHowTo(QWidget* roomWidget)
{
    d->stopWaiting();
    d->keysRoom = nullptr;
    d->updateFilter();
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

void HowToWidgetController::setTypingPause(int milliseconds)
{
    d->typingPauseMs = milliseconds;
}

void HowToWidgetController::setOtherHintOnScreen(std::function<bool()> onScreen)
{
    d->otherHintOnScreen = std::move(onScreen);
}

} // namespace ui::rooms
