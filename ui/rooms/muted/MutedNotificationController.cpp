/*
 * Puts up and takes down two frameless notices, each followed by its own guarded pointer in the
 * private object. The public calls only choose a pointer and a reason; one shared show and one
 * shared hide do the work. The two kinds are independent, so both can be up at once, at the same
 * centre.
 */
#include "ui/rooms/muted/MutedNotificationController.h"
#include "ui/rooms/muted/MutedNotificationController_p.h"

#include "ui/rooms/muted/MutedNotificationWidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui::rooms {

MutedNotificationControllerPrivate::MutedNotificationControllerPrivate(
    MutedNotificationController* q, QWidget* widget)
    : q(q)
    , roomWidget(widget)
{
}

void MutedNotificationControllerPrivate::show(
    QPointer<MutedNotificationWidget>& tracked, int kind, const QString& roomName)
{
    // A null or destroyed room widget falls back to the primary screen; with no screen at all the
    // centre stays (0, 0).
    QScreen* screen = roomWidget ? roomWidget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QPoint centre = screen ? screen->availableGeometry().center() : QPoint();

    // An untracked notice is frameless, on top and never closed by anyone: replace it instead.
    hide(tracked);

    auto* notice
        = new MutedNotificationWidget(nullptr, static_cast<MutedNotificationWidget::MuteReason>(kind));
    notice->setRoomName(roomName);
    notice->show();
    // Placed only after the name is set, as a longer text makes a taller notice. With the centre
    // at (959, 519), a 464 by 100 notice has its own centre at (231, 49) and goes to (728, 470).
    notice->move(centre - notice->rect().center());
    tracked = notice;
}

void MutedNotificationControllerPrivate::hide(QPointer<MutedNotificationWidget>& tracked)
{
    if (!tracked)
        return;
    tracked->close();
    // Deletion waits for the event loop, so the pointer is cleared below for the getters to answer
    // null at once.
    tracked->deleteLater();
    tracked = nullptr;
}

MutedNotificationController::MutedNotificationController(QWidget* roomWidget, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<MutedNotificationControllerPrivate>(this, roomWidget))
{
}

MutedNotificationController::~MutedNotificationController()
{
    // The notices have no parent widget that would delete them.
    MutedNotificationControllerPrivate::hide(d->talkingWhileMuted);
    MutedNotificationControllerPrivate::hide(d->mutedByAdmin);
}

void MutedNotificationController::showTalkingWhileMutedNotification(const QString& roomName)
{
    d->show(d->talkingWhileMuted, MutedNotificationWidget::SelfMuted, roomName);
}

void MutedNotificationController::showMutedByAdminNotification(const QString& roomName)
{
    d->show(d->mutedByAdmin, MutedNotificationWidget::MutedByAdmin, roomName);
}

void MutedNotificationController::hideTalkingWhileMutedNotification()
{
    MutedNotificationControllerPrivate::hide(d->talkingWhileMuted);
}

void MutedNotificationController::hideMutedByAdminNotification()
{
    MutedNotificationControllerPrivate::hide(d->mutedByAdmin);
}

MutedNotificationWidget* MutedNotificationController::talkingWhileMutedNotification() const
{
    return d->talkingWhileMuted.data();
}

MutedNotificationWidget* MutedNotificationController::mutedByAdminNotification() const
{
    return d->mutedByAdmin.data();
}

} // namespace ui::rooms
