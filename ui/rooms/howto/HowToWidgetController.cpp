#include "ui/rooms/howto/HowToWidgetController.h"

#include "core/rooms/Session.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/rooms/howto/HowToWidget.h"
#include "ui/rooms/howto/HowToWidgetController_p.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/UserAttention.h"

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

bool HowToWidgetControllerPrivate::heldBack(const QWidget* roomWidget) const
{
    // A card over the room (a report, a server's message) or a menu is what the user is busy
    // with: the walkthrough comes after it, not on top of it.
    return (otherHintOnScreen && otherHintOnScreen()) || QGuiApplication::mouseButtons() != Qt::NoButton
        || typingIn(roomWidget) || zez::UserAttention::cardOrMenuOpen();
}

bool HowToWidgetControllerPrivate::typingIn(const QWidget* roomWidget) const
{
    if (!roomWidget)
        return false;
    if (pauseLeft() > 0)
        return true;
    const QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == roomWidget->window()
        && focused->testAttribute(Qt::WA_InputMethodEnabled)
        && !focused->inputMethodQuery(Qt::ImSurroundingText).toString().isEmpty();
}

void HowToWidgetControllerPrivate::updateFilter()
{
    const bool wanted = waiting;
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
        else if (typingIn(waitingRoom))
            restartPause();
    });
}

void HowToWidgetControllerPrivate::waitForTheWayToClear(QWidget* roomWidget)
{
    waitingRoom = roomWidget;
    if (typingIn(roomWidget))
        restartPause();
    if (waiting)
        return;
    waiting = true;
    // A hint going away hides its window; a held button ends with its release; typing, clicking
    // and pointing end with a pause.
    updateFilter();
}

void HowToWidgetControllerPrivate::restartPause()
{
    // The rest of the pause after the last input; a line left in its field is looked at again
    // after a whole one.
    const int left = pauseLeft();
    inputPause.start(left > 0 ? left : inputPauseMs);
}

int HowToWidgetControllerPrivate::pauseLeft() const
{
    const qint64 since = sinceInput.isValid() ? sinceInput.elapsed() : inputPauseMs;
    return since < inputPauseMs ? int(inputPauseMs - since) : 0;
}

void HowToWidgetControllerPrivate::stopWaiting()
{
    inputPause.stop();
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
    d->inputPause.setSingleShot(true);
    d->inputPause.setTimerType(Qt::PreciseTimer);
    connect(&d->inputPause, &QTimer::timeout, d.get(), [this] { d->retrySoon(); });
    // Counted from now on, so that the input before the delay ends counts too.
    connect(zez::UserAttention::instance(), &zez::UserAttention::input, d.get(), [this] {
        d->sinceInput.restart();
        if (d->waiting)
            d->inputPause.start(d->inputPauseMs);
    });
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
    if (d->heldBack(roomWidget) || !d->roomUncovered(roomWidget)) {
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

void HowToWidgetController::setInputPause(int milliseconds)
{
    d->inputPauseMs = milliseconds;
}

void HowToWidgetController::setOtherHintOnScreen(std::function<bool()> onScreen)
{
    d->otherHintOnScreen = std::move(onScreen);
}

} // namespace ui::rooms
