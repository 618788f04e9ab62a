/*
 * Shows the muted pop-up at most once per controller, keeps it under its anchor and reports its
 * end once. show checks the room and the settings, then creates the pop-up and places it; from
 * then on, events of the window, the parent and the anchor place it again. Dismissing it, opening
 * the settings and losing it with its parent all lead to markClosed.
 */
#include "ui/rooms/muted/MutedPopUpController.h"

#include "core/Core.h"
#include "core/rooms/Session.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/rooms/muted/MutedPopUp.h"
#include "ui/rooms/muted/MutedPopUpController_p.h"
#include "ui/zez/UserAttention.h"

#include <QEvent>

namespace ui::rooms {

namespace {

// Null when there is no core; callers then skip saving the choice or do not show the pop-up.
brevont::domain::SettingsRepository* mutedPopUpSettings()
{
    core::Core* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

} // namespace

MutedPopUpControllerPrivate::MutedPopUpControllerPrivate(
    MutedPopUpController* q, QSharedPointer<core::rooms::Session> session)
    : q(q)
    , session(std::move(session))
{
}

void MutedPopUpControllerPrivate::watch(bool on)
{
    // The three may be gone already, and may be the same widget; installing one filter twice on an
    // object still calls it once.
    for (QWidget* watched : { window.data(), parent.data(), anchor.data() }) {
        if (!watched)
            continue;
        if (on)
            watched->installEventFilter(this);
        else
            watched->removeEventFilter(this);
    }
}

void MutedPopUpControllerPrivate::createPopUp()
{
    if (popUp)
        return;
    popUp = new MutedPopUp(parent);
    // The room's own hint: no other card nobody asked for comes while it is up.
    zez::UserAttention::registerHoldingWindow(popUp->frame());
    connect(popUp, &MutedPopUp::dismissClicked, this, &MutedPopUpControllerPrivate::closePopUp);
    connect(popUp, &MutedPopUp::settingsClicked, this, &MutedPopUpControllerPrivate::closePopUp);
    // The box says "don't show", the setting says "allowed", hence the negation. It is saved at
    // each toggle, without waiting for the pop-up to close.
    connect(popUp, &MutedPopUp::dontShowAgainToggled, this, [](bool checked) {
        if (brevont::domain::SettingsRepository* settings = mutedPopUpSettings())
            settings->setMutedSpeakerOnRoomJoinNotificationAllowed(!checked);
    });
    // Connected after closePopUp, so popUpClosed is emitted before chatroomSettingsRequested.
    connect(popUp, &MutedPopUp::settingsClicked, q, &MutedPopUpController::chatroomSettingsRequested);
    window = parent ? parent->window() : nullptr;
    watch(true);
    // A pop-up that goes with its parent takes the filters with it.
    connect(popUp, &QObject::destroyed, this, [this] {
        watch(false);
        markClosed();
    });
}

void MutedPopUpControllerPrivate::markClosed()
{
    // Closing reaches this directly and again when the pop-up is destroyed; the flag keeps
    // popUpClosed to one emission.
    if (closed)
        return;
    closed = true;
    emit q->popUpClosed();
}

void MutedPopUpControllerPrivate::closePopUp()
{
    // The filters go first, so events caused by closing cannot place and show the pop-up again.
    watch(false);
    if (popUp)
        popUp->close();
    markClosed();
}

bool MutedPopUpControllerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowActivate:
    case QEvent::WindowStateChange:
        // Only watches: the event still goes on to its receiver.
        updatePosition();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void MutedPopUpControllerPrivate::updatePosition()
{
    if (!popUp || !parent || !anchor)
        return;
    // The pop-up is a window of its own and is hidden explicitly here; a later Show or
    // WindowStateChange event brings it back.
    if (!parent->isVisible() || (parent->window()->windowState() & Qt::WindowMinimized)) {
        popUp->hide();
        return;
    }
    const QRect geometry = anchor->geometry();
    QWidget* anchorParent = anchor->parentWidget();
    // An anchor's geometry is relative to its parent, so its corner is mapped to the screen;
    // without a parent it is already in screen coordinates.
    const QPoint topLeft = anchorParent ? anchorParent->mapToGlobal(geometry.topLeft()) : geometry.topLeft();
    popUp->showBelow(QRect(topLeft, geometry.size()));
}

MutedPopUpController::MutedPopUpController(QSharedPointer<core::rooms::Session> session)
    : d(std::make_unique<MutedPopUpControllerPrivate>(this, std::move(session)))
{
}

MutedPopUpController::~MutedPopUpController()
{
    d->watch(false);
}

void MutedPopUpController::show(QWidget* parent, QWidget* anchor)
{
    // A missing session does not count as a private room.
    if (d->shown || (d->session && d->session->isPrivateRoom()))
        return;
    brevont::domain::SettingsRepository* settings = mutedPopUpSettings();
    if (!settings || !settings->mutedSpeakerOnRoomJoinNotificationAllowed()
        || !settings->muteSpeakerOnRoomJoinEnabled())
        return;
    d->anchor = anchor;
    d->parent = parent;
    // Set only after the checks above, so a refused call does not use up the one showing.
    d->shown = true;
    d->createPopUp();
    d->updatePosition();
}

MutedPopUp* MutedPopUpController::popUp() const
{
    return d->popUp;
}

bool MutedPopUpController::isOpen() const
{
    return d->shown && !d->closed && d->popUp;
}

} // namespace ui::rooms
