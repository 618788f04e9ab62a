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

#include <algorithm>
#include <utility>

namespace ui::rooms {

void HowToWidgetControllerPrivate::tryShowHowTo(QWidget* roomWidget)
{
    if (!session || session->isPrivateRoom())
        return;
    if (!settings || settings->roomVideoHowToShowed())
        return;
    howToPending = true;
    waitForTheWayToClear(roomWidget);
}

bool HowToWidgetControllerPrivate::inView(QWidget* roomWidget) const
{
    if (!session || !roomWidget)
        return false;
    return settings && settings->multiWindowMode() ? roomWidget->window()->isActiveWindow() : session->isSelected();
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

void HowToWidgetControllerPrivate::waitForTheWayToClear(QWidget* roomWidget)
{
    waitingRoom = roomWidget;
    zez::UserAttention* attention = zez::UserAttention::instance();
    if (ticket && attention->isWaiting(ticket)) {
        attention->recheck();
        return;
    }
    // The room's other hints come first; the rest (a card, a menu, a call, a line being written,
    // a held button, recent input) is the program's one rule for cards nobody asked for.
    const int ownTicket = attention->requestSlot(
        this, std::max(delayMs, inputPauseMs),
        [this]() -> QWidget* {
            ticket = 0;
            if (!howToPending || !waitingRoom || !settings || settings->roomVideoHowToShowed())
                return nullptr;
            return q->showHowToCard(waitingRoom);
        },
        [this] {
            if (!howToPending || !waitingRoom)
                return true;
            return inView(waitingRoom) && roomUncovered(waitingRoom) && !(otherHintOnScreen && otherHintOnScreen());
        });
    ticket = attention->isWaiting(ownTicket) ? ownTicket : 0;
}

void HowToWidgetControllerPrivate::stopWaiting()
{
    if (ticket)
        zez::UserAttention::instance()->cancelSlot(std::exchange(ticket, 0));
}

HowToWidgetController::HowToWidgetController(
    brevont::domain::SettingsRepository* settings, const QSharedPointer<core::rooms::Session>& session)
    : d(std::make_unique<HowToWidgetControllerPrivate>())
{
    d->q = this;
    d->settings = settings;
    d->session = session;
    // The program's input is watched from now on: what the user does during the delay counts.
    zez::UserAttention::instance();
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
    d->waitForTheWayToClear(roomWidget);
}

void HowToWidgetController::showHowTo(QWidget* roomWidget)
{
    d->stopWaiting();
    showHowToCard(roomWidget);
}

QWidget* HowToWidgetController::showHowToCard(QWidget* roomWidget)
{
    auto* howTo = new HowToWidget();
    howTo->showOver(roomWidget);
    d->howToPending = false;
    if (d->settings)
        d->settings->setRoomVideoHowToShowed();
    return howTo;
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
