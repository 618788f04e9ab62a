/*
 * Decides which group of hints a view gets and passes their anchors to the manager in the order
 * they are to appear. Groups already read are skipped, and a room's hints also wait until its
 * session is fully joined, after which the same checks run again from the start. The manager is
 * made in a later event-loop turn, so each entry point first checks that it exists. A visit
 * counter, raised by hideCoachPopups, keeps the two room groups apart.
 */
#include "ui/coach/CoachPopupController.h"
#include "ui/coach/CoachPopupController_p.h"

#include "core/rooms/Session.h"
#include "ui/coach/CoachPopupManager.h"

#include <QPointer>
#include <QTimer>

namespace ui::widgets {

CoachPopupController::CoachPopupController(CoachPopupControllerServices services)
    : d(std::make_unique<CoachPopupControllerPrivate>())
{
    d->q = this;
    d->services = std::move(services);
    // The main window exists only once the start-up has run to its end.
    QTimer::singleShot(0, this, [this] {
        QWidget* mainWindow = d->services.mainWindow ? d->services.mainWindow() : nullptr;
        // The shared pointer is its one owner: no Qt parent to delete it a second time.
        CoachPopupManager* made = d->services.createManager ? d->services.createManager(mainWindow)
                                                            : new CoachPopupManager(mainWindow, nullptr, {});
        // Show requests made before this point return at their null check and are not kept for
        // later.
        d->manager.reset(made);
    });
}

CoachPopupController::~CoachPopupController()
{
    // The session can outlive the controller, and d is destroyed before the QObject base drops its
    // connections, so the slot that uses d is cut off here first.
    QObject::disconnect(d->fullyJoinedConnection);
}

CoachPopupManager* CoachPopupController::manager() const
{
    return d->manager.data();
}

void CoachPopupController::hideCoachPopups()
{
    // Counted even while there is no manager, since it marks a new view and not a hidden card.
    ++d->visit;
    if (d->manager)
        d->manager->hide();
}

void CoachPopupController::retranslate()
{
    if (d->manager)
        d->manager->retranslate();
}

void CoachPopupController::showImCoachPopups(
    CoachPopupInfoFromLeftPanelWidget* leftPanel, CoachPopupInfoFromImWidget* im)
{
    if (!d->manager || d->manager->imGroupRead())
        return;
    // The list is the order of display. It replaces a sequence still running, and the manager
    // passes over hints that are already read or whose widget is not visible.
    d->manager->showSequence({ im->addZulButtonAnchor(), leftPanel->recentsNodeAnchor(),
        im->profilePictureAnchor(), im->sendGiftButtonAnchor() });
}

void CoachPopupController::showRoomBrowserCoachPopups(
    CoachPopupInfoFromLeftPanelWidget* leftPanel, CoachPopupInfoFromRoomBrowserWidget* roomBrowser)
{
    if (!d->manager || d->manager->roomBrowserGroupRead())
        return;
    d->manager->showSequence({ roomBrowser->allRoomsTabAnchor(), roomBrowser->searchRoomsAnchor(),
        leftPanel->homeButtonAnchor(), leftPanel->activeRoomsNodeAnchor() });
}

void CoachPopupController::showRoomCoachPopups(const core::rooms::Id& roomId,
    CoachPopupInfoFromRoomWidget* room, CoachPopupInfoFromLeftPanelWidget* leftPanel)
{
    if (!d->manager)
        return;
    if (d->services.autoPublishWebcamUndecided && d->services.autoPublishWebcamUndecided())
        return;
    if (d->manager->roomGroupRead())
        return;
    const QSharedPointer<core::rooms::Session> session
        = d->services.findSession ? d->services.findSession(roomId) : QSharedPointer<core::rooms::Session>();
    if (!session)
        return;
    if (!session->isFullyJoined()) {
        // The join slot calls this method again, so the conditions are judged anew with the state
        // of that moment.
        d->waitForFullJoin(session, roomId, room, leftPanel);
        return;
    }
    if (d->services.roomHintOpen && d->services.roomHintOpen(roomId))
        return;
    // Example: hideCoachPopups makes visit 1 and the first group is offered, so firstGroupVisit is
    // 1. Once that group is read, another call in visit 1 shows nothing; after the next hide,
    // visit is 2 and the second group follows. If the first group was read before this controller
    // existed, firstGroupVisit is still -1 and the second group comes at once.
    if (!d->manager->roomFirstGroupRead()) {
        d->firstGroupVisit = d->visit;
        d->manager->showSequence({ room->chatlogAnchor(), room->memberListAnchor(), room->talkingNowAnchor(),
            room->toggleAudioButtonAnchor(), room->toggleVideoButtonAnchor(),
            leftPanel->roomTitleInActiveRoomsAnchor() });
    } else if (!d->manager->roomSecondGroupRead() && d->firstGroupVisit != d->visit) {
        d->manager->showSequence({ room->followRoomButtonAnchor(), room->waitingListAnchor(),
            room->micButtonAnchor(), room->roomMenuButtonAnchor() });
    }
}

void CoachPopupControllerPrivate::waitForFullJoin(const QSharedPointer<core::rooms::Session>& session,
    const core::rooms::Id& roomId, CoachPopupInfoFromRoomWidget* room,
    CoachPopupInfoFromLeftPanelWidget* leftPanel)
{
    // One wait at a time: a newer request replaces the one before it, whichever room that was for.
    QObject::disconnect(fullyJoinedConnection);
    // The room view may close before the join completes; its providers must not be used then.
    QObject* roomObject = dynamic_cast<QObject*>(room);
    QObject* leftPanelObject = dynamic_cast<QObject*>(leftPanel);
    const QPointer<QObject> roomGuard(roomObject);
    const QPointer<QObject> leftPanelGuard(leftPanelObject);
    // A null QPointer cannot tell a provider that was destroyed from one that was never a QObject,
    // so the two flags record which case applied when the wait began.
    fullyJoinedConnection = connect(session.data(), &core::rooms::Session::fullyJoined, q,
        [this, roomId, room, leftPanel, roomGuard, leftPanelGuard, roomIsObject = roomObject != nullptr,
            leftPanelIsObject = leftPanelObject != nullptr] {
            // Disconnected first, so the slot runs once per wait and the call below is free to set
            // up a new one.
            QObject::disconnect(fullyJoinedConnection);
            CoachPopupInfoFromRoomWidget* roomNow = nullptr;
            if (services.currentRoomProvider)
                roomNow = services.currentRoomProvider(roomId);
            else if (!roomIsObject || roomGuard)
                roomNow = room;
            CoachPopupInfoFromLeftPanelWidget* leftPanelNow = nullptr;
            if (services.currentLeftPanelProvider)
                leftPanelNow = services.currentLeftPanelProvider();
            else if (!leftPanelIsObject || leftPanelGuard)
                leftPanelNow = leftPanel;
            // Without both providers there is nothing to point at, and the wait ends with no hints
            // shown.
            if (!roomNow || !leftPanelNow)
                return;
            q->showRoomCoachPopups(roomId, roomNow, leftPanelNow);
        });
}

} // namespace ui::widgets
