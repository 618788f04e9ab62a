/*
 * Ties a room session to the list of its members. Session signals feed a tree model, a proxy
 * flattens that tree into rows, and the widget shows the rows. Clicks travel the other way: the
 * widget's signals end in the session, its admin console, the room or main interactor, or back in
 * the model as a search pattern. The rows also decide which member's video comes next, both for
 * direct callers and through a function registered with the video repository under the room's id,
 * which the destructor removes.
 */
#include "ui/rooms/member_list/RoomMemberListWidgetController.h"
#include "ui/rooms/member_list/RoomMemberListWidgetController_p.h"

#include "core/Core.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/WaitingList.h"
#include "core/video/RoomVideoRepository.h"
#include "domain/rooms/RoomAdminConsole.h"
#include "duzi/base/Reply.h"
#include "duzi/models/TreeToListProxyModel.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/member_list/MicQueueProxy.h"
#include "ui/rooms/member_list/RoomMemberListModel.h"
#include "ui/rooms/member_list/RoomMemberListWidget.h"
#include "ui/zez/MessageBoxes.h"

namespace ui::rooms::member_list {

RoomMemberListWidgetControllerPrivate::RoomMemberListWidgetControllerPrivate(
    RoomMemberListWidgetController* q, QSharedPointer<core::rooms::Session> s)
    : q(q)
    , session(std::move(s))
{
}

// Copies the session's current state into the model. It runs from the constructor when the session
// has already joined, and again on each fullyJoined signal, so it must stay repeatable.
void RoomMemberListWidgetControllerPrivate::applyRoomState()
{
    model->setAdmin(session->isAdmin());
    model->setInvisible(session->isInvisible());
    applyPresentationMode();
    model->setPresenterId(session->presenterId());
}

// Keeps the model and the mic queue proxy in the same mode. Turning the mode on also closes the
// search and drops its pattern; turning it off does not bring the search back.
void RoomMemberListWidgetControllerPrivate::applyPresentationMode()
{
    const bool on = session->isPresentationMode();
    model->setPresentationMode(on);
    micQueue->setPresentationMode(on);
    if (on)
        hideSearch();
}

// Clears the pattern as well as the search box, since a pattern left in the model would outlive
// the box that shows it. The signal goes out even when the widget is gone or no search was open.
void RoomMemberListWidgetControllerPrivate::hideSearch()
{
    model->setSearchPattern(QString());
    if (widget)
        widget->hideSearchWidget();
    emit q->searchWidgetHidden();
}

void RoomMemberListWidgetControllerPrivate::connectWidget()
{
    using W = RoomMemberListWidget;
    // Asks the session for the console at each use instead of keeping one, so every handler works
    // with the current console and must cope with null.
    auto console = [this] { return session->adminConsole(); };
    connect(widget, &W::showSearchButtonClicked, this, [this] {
        if (widget)
            widget->showSearchWidget();
    });
    connect(widget, &W::hideSearchButtonClicked, this, [this] { hideSearch(); });
    connect(widget, &W::searchPatternChanged, this, [this](const QString& p) { model->setSearchPattern(p); });
    connect(widget, &W::joinMicQueueButtonClicked, this, [this] { session->requestMic(); });
    connect(widget, &W::leaveMicQueueButtonClicked, this, [this] { session->cancelMicRequest(); });
    // The answer arrives later through the reply. A reply without a value counts as a refusal, and
    // the console is fetched only after a yes, because it may have changed while the question was
    // open.
    connect(widget, &W::clearMicQueueButtonClicked, this, [this, console] {
        ui::zez::confirmClearMicQueue(widget)->subscribe(this, [console](duzi::base::Reply<bool>* reply) {
            if (!reply->hasValue() || !reply->value())
                return;
            if (const auto c = console())
                c->removeAllHands();
        });
    });
    connect(widget, &W::unrestrictAllInMicQueueButtonClicked, this, [this, console] {
        const auto c = console();
        if (!c)
            return;
        for (const auto& entry : session->waitingList()->entries())
            if (entry)
                c->giveMic(entry->uid());
    });
    connect(widget, &W::restrictAllSpeakersButtonClicked, this, [console] {
        if (const auto c = console())
            c->disableNewMemberGetsMic();
    });
    connect(widget, &W::memberRestrictButtonClicked, this, [console](int userId) {
        if (const auto c = console())
            c->takeMic(userId);
    });
    connect(widget, &W::memberUnrestrictButtonClicked, this, [console](int userId) {
        if (const auto c = console())
            c->giveMic(userId);
    });
    connect(widget, &W::justRoomMemberClicked, this, [this](int userId) {
        if (mainInteractor)
            mainInteractor->openIm(userId);
    });
    // The point comes in the widget's own coordinates, while the menu is given a global position.
    connect(widget, &W::showRoomMemberContextMenuRequested, this, [this](int userId, const QPoint& point) {
        if (roomInteractor && widget)
            roomInteractor->showMemberContextMenu(userId, widget->mapToGlobal(point), widget);
    });
    connect(widget, &W::roomMemberWhoPublishingClicked, this, [this](int userId) {
        if (roomInteractor)
            roomInteractor->viewUserWebcam(userId, 3);
    });
    connect(widget, &W::roomMemberWhoIgnoredByMeClicked, this, [this](int userId) {
        if (roomInteractor)
            roomInteractor->openUserProfile(userId);
    });
}

// The publishing member after `current` in list order that nobody views yet, wrapping to the first
// such member; 0 when there is none.
static int nextUnviewedPublisherInList(const QAbstractItemModel& rows, int current)
{
    // With publishers 5, 7 (already viewed) and 9, current 5 skips 7 and returns 9; current 9
    // reaches the end and returns 5. A current that is not publishing is never found, so the
    // result is again 5. If current is the only publisher, the result is 0.
    bool found = false;
    int first = 0;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex index = rows.index(row, 0);
        if (itemTypeOf(index.data(RoomMemberListModel::ItemTypeRole)) != ModelItemType::Member
            || !index.data(RoomMemberListModel::PublishingRole).toBool())
            continue;
        const int userId = index.data(RoomMemberListModel::UserIdRole).toInt();
        if (userId == current) {
            found = true;
        } else if (!index.data(RoomMemberListModel::ViewedNowRole).toBool()) {
            // An id of 0 means "none" to the caller, so such a row yields the first candidate
            // instead.
            if (found)
                return userId != 0 ? userId : first;
            if (first == 0)
                first = userId;
        }
    }
    return first;
}

// Order matters here: the mic queue proxy is an argument of the model, the model is the source of
// the flat list, and the widget must exist before its signals are connected.
RoomMemberListWidgetController::RoomMemberListWidgetController(
    QSharedPointer<core::rooms::Session> session, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<RoomMemberListWidgetControllerPrivate>(this, std::move(session)))
{
    d->micQueue = QSharedPointer<MicQueueProxy>::create(d->session->waitingList());
    d->model = new RoomMemberListModel(
        d->micQueue, d->session->currentTalkers(), d->session->memberChanges(), d.get());
    // The lambda holds a plain pointer and does not keep the session alive, so it may be called
    // only while the session exists.
    d->model->setOwnUserIdSource([s = d->session.data()] { return s->ownUserId(); });
    // A session that joined before this point has already sent fullyJoined, so its state is read
    // directly.
    if (d->session->isFullyJoined())
        d->applyRoomState();
    d->model->addMembers(d->session->members());

    using S = core::rooms::Session;
    auto* p = d.get();
    connect(d->session.data(), &S::fullyJoined, p, [p] { p->applyRoomState(); });
    // Ids the session no longer knows are dropped, and the rest reach the model in one batch.
    connect(d->session.data(), &S::membersJoined, p, [p](const QVector<qint32>& ids) {
        QVector<QSharedPointer<core::rooms::IMember>> found;
        for (int id : ids)
            if (auto m = p->session->member(id))
                found << m;
        p->model->addMembers(found);
    });
    connect(d->session.data(), &S::memberExited, p,
        [p](const QSharedPointer<core::rooms::IMember>& m) { p->model->removeMember(m->uid()); });
    connect(d->session.data(), &S::presentationModeChanged, p, [p] { p->applyPresentationMode(); });
    connect(d->session.data(), &S::presenterChanged, p,
        [p] { p->model->setPresenterId(p->session->presenterId()); });

    d->listModel = new duzi::models::TreeToListProxyModel(d->model, this);

    d->widget = new RoomMemberListWidget();
    d->widget->setModel(d->listModel);
    d->connectWidget();

    // The tiles' "next video" follows this list.
    if (auto* videos = core::Core::instance() ? core::Core::instance()->roomVideoRepository() : nullptr) {
        if (d->session->info()) {
            // The repository keeps this function, so it guards the rows with a QPointer and
            // answers 0 once they are destroyed.
            QPointer<QAbstractItemModel> rows(d->listModel);
            videos->setMemberOrderFunction(d->session->info()->id(),
                [rows](int current) { return rows ? nextUnviewedPublisherInList(*rows, current) : 0; });
        }
    }
}

RoomMemberListWidgetController::~RoomMemberListWidgetController()
{
    if (auto* videos = core::Core::instance() ? core::Core::instance()->roomVideoRepository() : nullptr) {
        if (d->session->info())
            videos->removeMemberOrderFunction(d->session->info()->id());
    }
    // The widget was created without a parent, so it is deleted here. If something else destroyed
    // it first, the pointer is null and the delete does nothing.
    delete d->widget.data();
}

RoomMemberListWidget* RoomMemberListWidgetController::widget() const
{
    return d->widget.data();
}

// Until this is set, or after the host is destroyed, clicks on a member do nothing.
void RoomMemberListWidgetController::setMainInteractor(QPointer<RoomHost> mainInteractor)
{
    d->mainInteractor = std::move(mainInteractor);
}

void RoomMemberListWidgetController::setRoomInteractor(QPointer<RoomInteractor> roomInteractor)
{
    d->roomInteractor = std::move(roomInteractor);
}

// Follows the same rule as the registered function: the next unviewed publisher after userId, else
// the first unviewed one, else 0. The indexes are not persistent, so they must not be kept beyond
// this call.
int RoomMemberListWidgetController::nextVideoUserId(int userId) const
{
    QVector<QModelIndex> publishing;
    for (int row = 0; row < d->listModel->rowCount(); ++row) {
        const QModelIndex index = d->listModel->index(row, 0);
        if (itemTypeOf(index.data(RoomMemberListModel::ItemTypeRole)) == ModelItemType::Member
            && index.data(RoomMemberListModel::PublishingRole).toBool())
            publishing << index;
    }
    bool found = false;
    int first = 0;
    for (const QModelIndex& index : publishing) {
        const int id = index.data(RoomMemberListModel::UserIdRole).toInt();
        if (id == userId) {
            found = true;
            continue;
        }
        if (index.data(RoomMemberListModel::ViewedNowRole).toBool())
            continue;
        if (found)
            return id != 0 ? id : first;
        if (first == 0)
            first = id;
    }
    return first;
}

// Returns the tree model, not the flattened one, so its row numbers are not those of the widget.
RoomMemberListModel* RoomMemberListWidgetController::model() const
{
    return d->model;
}

} // namespace ui::rooms::member_list
