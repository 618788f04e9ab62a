/*
 * Turns room session signals into calls on a TalkingNowWidget, and clicks on its rows into
 * interactor calls. The constructor builds the strip, connects the session, its talker list and
 * its queue to the private object, and adds rows at once if the audio is already up. The talkers
 * map leads from a user id to that user's row; rows are added through addTalkerRow(), which keeps
 * the map and the strip in agreement. Handlers keep ids and look members up when they run, because
 * members, rows, the strip and the interactors can go away earlier.
 */
#include "ui/rooms/microphone/TalkingNowWidgetController.h"

#include "core/Core.h"
#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IMember.h"
#include "core/rooms/MicTimerController.h"
#include "core/rooms/Session.h"
#include "core/rooms/WaitingList.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/microphone/TalkerWidget.h"
#include "ui/rooms/microphone/TalkingNowWidget.h"
#include "ui/rooms/microphone/TalkingNowWidgetController_p.h"

#include <QDebug>

namespace ui::rooms {

// The first match wins: a restricted member who also publishes gives 2, and a publishing one who
// is being viewed gives 1 rather than 0.
int talkerCameraState(const core::rooms::IMember& member)
{
    if (member.isRestricted())
        return 2;
    if (member.isViewedNow())
        return 1;
    if (member.isPublishing())
        return 0;
    return 3;
}

TalkingNowWidgetControllerPrivate::TalkingNowWidgetControllerPrivate(
    TalkingNowWidgetController* q, QSharedPointer<core::rooms::Session> session)
    : q(q)
    , session(std::move(session))
{
}

TalkingNowWidgetControllerPrivate::~TalkingNowWidgetControllerPrivate()
{
    // Created with a plain new and kept in a raw pointer, so it is deleted by hand. The session
    // member is still held while this runs.
    delete micTimer;
}

void TalkingNowWidgetControllerPrivate::onConnected()
{
    if (!widget)
        return;
    widget->setAudioConnected(true);
    widget->setReconnecting(false);
    // After a reconnect, rows from before may still be there. addTalkerRow() replaces them, so a
    // talker present both times keeps a single row.
    createTalkerWidgetsForCurrentTalkers();
}

void TalkingNowWidgetControllerPrivate::onDisconnected()
{
    if (!widget)
        return;
    widget->setAudioConnected(false);
    widget->setReconnecting(true);
}

void TalkingNowWidgetControllerPrivate::createTalkerWidgetsForCurrentTalkers()
{
    const QVector<int> ids = session->currentTalkers()->talkers();
    for (int userId : ids) {
        qDebug().noquote() << "[TalkingNow] create talker widget on member STARTED TALKING userId ="
                           << userId;
        addTalkerRow(userId);
    }
}

void TalkingNowWidgetControllerPrivate::onTalkerAdded(int userId)
{
    qDebug().noquote() << "[TalkingNow] create talker widget on member STARTED TALKING userId =" << userId;
    addTalkerRow(userId);
}

void TalkingNowWidgetControllerPrivate::addTalkerRow(int userId)
{
    if (!widget)
        return;
    // take() also clears the map entry, so a user whose member is no longer known ends up with
    // neither a row nor an entry.
    if (TalkerWidget* old = talkers.take(userId).data()) {
        widget->removeTalker(old);
        old->deleteLater();
    }
    TalkerWidget* row = createTalkerWidget(userId);
    if (!row)
        return;
    talkers.insert(userId, row);
    widget->addTalker(row);
}

void TalkingNowWidgetControllerPrivate::onTalkerRemoved(int userId)
{
    qDebug().noquote() << "[TalkingNow] remove talker widget on member STOPPED TALKING userId =" << userId;
    // Null when the user got no row or the strip has already deleted it; removeTalker() accepts
    // null.
    TalkerWidget* row = talkers.take(userId).data();
    if (widget)
        widget->removeTalker(row);
    // Later: the row may be the one whose click led here.
    if (row)
        row->deleteLater();
}

void TalkingNowWidgetControllerPrivate::onQueueChanged()
{
    QSharedPointer<core::rooms::WaitingList> queue = session->waitingList();
    if (widget && queue)
        widget->setWaitingListNotEmpty(!queue->isEmpty());
}

// Shows at most one of the two buttons: an admin in presentation mode gets restrict for an
// unrestricted member and unrestrict for a restricted one, and otherwise both are hidden. If the
// member is not found, the buttons stay as they were.
void TalkingNowWidgetControllerPrivate::updateRestrictButtons(TalkerWidget* row, int userId)
{
    QSharedPointer<core::rooms::IMember> member = session->member(userId);
    if (!member)
        return;
    const bool adminInPresentation = session->isPresentationMode() && session->isAdmin();
    row->setRestrictButtonVisible(adminInPresentation && !member->isRestricted());
    row->setUnrestrictButtonVisible(adminInPresentation && member->isRestricted());
}

TalkerWidget* TalkingNowWidgetControllerPrivate::createTalkerWidget(int userId)
{
    QSharedPointer<core::rooms::IMember> member = session->member(userId);
    if (!member) {
        qDebug().noquote() << "[TalkingNow] no member for talker userId =" << userId;
        return nullptr;
    }
    auto* row = new TalkerWidget;
    row->setName(member->displayName());
    row->setNameColor(member->nameColor());
    row->setAdminLevel(static_cast<int>(member->adminLevel()));
    row->setAchievementId(member->achievement().value());
    row->setBigSpenderTier(member->bigSpenderTier().value());
    row->setGiftId(member->gift().value());
    row->setFlairIcon(member->flairIconName());
    row->setIgnored(member->isIgnored());
    row->setCameraState(talkerCameraState(*member));
    const std::optional<int> presenter = session->presenterId();
    row->setPresenter(presenter && *presenter == member->uid());
    updateRestrictButtons(row, userId);

    // The row does not keep its member alive: each update looks the member up again.
    core::rooms::IMember* source = member.data();
    // Wraps apply in a slot without arguments that runs it on the member found under userId, and
    // does nothing once the session has dropped that member. Capturing the shared pointer instead
    // would make the member's own connection hold the member for as long as the row exists.
    auto withMember = [this, userId](auto apply) {
        return [this, userId, apply] {
            if (QSharedPointer<core::rooms::IMember> m = session->member(userId))
                apply(*m);
        };
    };
    // The row is the receiver, so these connections end with it. Restriction feeds both the camera
    // state and the buttons, hence the two calls.
    connect(source, &core::rooms::IMember::restrictedChanged, row, withMember([this, row, userId](auto& m) {
        row->setCameraState(talkerCameraState(m));
        updateRestrictButtons(row, userId);
    }));
    const auto updateCamera = withMember([row](auto& m) { row->setCameraState(talkerCameraState(m)); });
    connect(source, &core::rooms::IMember::publishingChanged, row, updateCamera);
    connect(source, &core::rooms::IMember::viewedNowChanged, row, updateCamera);
    connect(source, &core::rooms::IMember::flairIconChanged, row,
        withMember([row](auto& m) { row->setFlairIcon(m.flairIconName()); }));
    connect(source, &core::rooms::IMember::ignoredChanged, row,
        withMember([row](auto& m) { row->setIgnored(m.isIgnored()); }));
    connect(source, &core::rooms::IMember::achievementChanged, row,
        withMember([row](auto& m) { row->setAchievementId(m.achievement().value()); }));
    connect(source, &core::rooms::IMember::bigSpenderTierChanged, row,
        withMember([row](auto& m) { row->setBigSpenderTier(m.bigSpenderTier().value()); }));
    connect(source, &core::rooms::IMember::giftIdChanged, row,
        withMember([row](auto& m) { row->setGiftId(m.gift().value()); }));
    connect(session.data(), &core::rooms::Session::presentationModeChanged, row,
        [this, row, userId] { updateRestrictButtons(row, userId); });
    // Each row checks itself: when the presenter changes from 7 to 9, row 7 clears its mark and
    // row 9 sets one. With no presenter the comparison is skipped and the mark is cleared.
    connect(session.data(), &core::rooms::Session::presenterChanged, row, [this, row, userId] {
        const std::optional<int> presenter = session->presenterId();
        row->setPresenter(presenter && *presenter == userId);
    });

    connect(row, &TalkerWidget::clicked, this, [this, userId] { onTalkerClicked(userId); });
    connect(row, &TalkerWidget::rightButtonClicked, this, [this, userId] { onTalkerClicked(userId); });
    // The interactor is tested at click time: it is set after the constructor, which may already
    // have made rows, and its QPointer turns null when it is destroyed.
    connect(row, &TalkerWidget::restrictButtonClicked, this, [this, userId] {
        if (roomInteractor)
            roomInteractor->restrictMember(userId);
    });
    connect(row, &TalkerWidget::unrestrictButtonClicked, this, [this, userId] {
        if (roomInteractor)
            roomInteractor->unrestrictMember(userId);
    });
    connect(row, &QWidget::customContextMenuRequested, this,
        [this, userId](const QPoint& position) { showTalkerContextMenu(userId, position); });
    return row;
}

// Ignored comes before publishing, so a click on an ignored member with a camera opens the
// profile, not the camera. A publishing member without a room interactor does not fall through to
// the conversation.
void TalkingNowWidgetControllerPrivate::onTalkerClicked(int userId)
{
    QSharedPointer<core::rooms::IMember> member = session->member(userId);
    if (!member)
        return;
    if (member->isIgnored()) {
        if (roomInteractor)
            roomInteractor->openUserProfile(userId);
    } else if (member->isPublishing()) {
        if (roomInteractor)
            roomInteractor->viewUserWebcam(userId, 2);
    } else if (mainInteractor) {
        mainInteractor->openIm(userId);
    }
}

void TalkingNowWidgetControllerPrivate::showTalkerContextMenu(int userId, const QPoint& position)
{
    if (TalkerWidget* row = talkers.value(userId).data())
        row->setContextMenuShown(true);
    if (!roomInteractor)
        return;
    // The menu runs its own event loop: the room window may be gone when it returns.
    const QPointer<TalkingNowWidgetControllerPrivate> alive(this);
    roomInteractor->showMemberContextMenu(userId, position, widget);
    if (!alive)
        return;
    // Looked up again rather than kept from above: while the menu was open, the talker may have
    // stopped or got a new row.
    if (TalkerWidget* row = talkers.value(userId).data())
        row->setContextMenuShown(false);
}

TalkingNowWidgetController::TalkingNowWidgetController(
    QSharedPointer<core::rooms::Session> session, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<TalkingNowWidgetControllerPrivate>(this, std::move(session)))
{
    // Made before the signals are connected, as the handlers need it. It has no parent, so the
    // destructor deletes it unless a window that took it in has done so.
    d->widget = new TalkingNowWidget;
    d->widget->setAudioConnected(d->session->isConnectedToAudioServer());

    core::Core* core = core::Core::instance();
    d->micTimer = new core::rooms::MicTimerController(core ? core->myUserInfo() : nullptr, d->session);
    connect(d->micTimer, &core::rooms::MicTimerController::remainingMicTimeChanged, d->widget.data(),
        &TalkingNowWidget::setRemainingMicTime);

    core::rooms::Session* s = d->session.data();
    // The private object is the receiver, so these connections end with it even if others keep the
    // session alive.
    connect(s, &core::rooms::Session::connectedToAudioServer, d.get(),
        &TalkingNowWidgetControllerPrivate::onConnected);
    connect(s, &core::rooms::Session::disconnectedFromAudioServer, d.get(),
        &TalkingNowWidgetControllerPrivate::onDisconnected);
    connect(s->currentTalkers(), &core::rooms::ICurrentTalkers::talkerAdded, d.get(),
        &TalkingNowWidgetControllerPrivate::onTalkerAdded);
    connect(s->currentTalkers(), &core::rooms::ICurrentTalkers::talkerRemoved, d.get(),
        &TalkingNowWidgetControllerPrivate::onTalkerRemoved);
    if (QSharedPointer<core::rooms::WaitingList> queue = s->waitingList())
        connect(queue.data(), &core::rooms::WaitingList::changed, d.get(),
            &TalkingNowWidgetControllerPrivate::onQueueChanged);
    // A strip made for a room already on the air shows who talks now, not only who starts later.
    if (s->isConnectedToAudioServer())
        d->createTalkerWidgetsForCurrentTalkers();
}

TalkingNowWidgetController::~TalkingNowWidgetController()
{
    // Must come before d goes: the rows' slots use the private object, and the rows are deleted
    // with the strip. If the strip is already gone, this deletes null, which does nothing.
    delete d->widget.data();
}

TalkingNowWidget* TalkingNowWidgetController::widget() const
{
    return d->widget;
}

void TalkingNowWidgetController::setMainInteractor(QPointer<RoomHost> mainInteractor)
{
    d->mainInteractor = std::move(mainInteractor);
}

void TalkingNowWidgetController::setRoomInteractor(QPointer<RoomInteractor> roomInteractor)
{
    d->roomInteractor = std::move(roomInteractor);
}

} // namespace ui::rooms
