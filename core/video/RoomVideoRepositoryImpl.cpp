/*
 * Decides where each webcam of a room is shown: in the grid bar, the private bar, the presenter's
 * tile or the single viewers, which are shared by all rooms. Requests go to the viewer manager,
 * directly or through the next-video adapter, and the models are filled when the signals of these
 * two come back, by the room's presenter and active bar. Attaching, detaching and a change of
 * presenter move viewers that are already open between the models. Each joined room has an entry
 * with its models, while a separate list keeps the sessions alive until the exit.
 */
#include "core/video/RoomVideoRepositoryImpl.h"

#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/video/GridVideoBarModel.h"
#include "core/video/NextVideoAdapter.h"
#include "core/video/PresenterVideoModel.h"
#include "core/video/PrivateVideoBarModel.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/SingleVideoViewersModel.h"
#include "core/video/VideoViewerManager.h"
#include "core/video/Viewer.h"
#include "domain/ServerGateway.h"
#include "domain/analytics/Analytics.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"

#include <QDebug>

#include <algorithm>

namespace core::video {

RoomVideoRepository::~RoomVideoRepository() = default;

namespace {

// Openings nobody asked for (the presenter's, the room's automatic ones) are not reported.
constexpr int kAutomaticViewSource = 49;
// Sources this class reports by itself; for startViewWebcam() the caller supplies the source.
constexpr int kAllWebcamsSource = 4;
constexpr int kChosenUserSource = 5;
constexpr int kNextVideoSource = 6;
// Restriction flag of a room: restricted members may not publish their camera.
constexpr int kRestrictedMayNotPublishFlag = 2;

duzi::base::Reply<int>* finishedReply(std::optional<int> value)
{
    auto* reply = new duzi::base::Reply<int>();
    if (value)
        reply->setValue(*value);
    // Callers connect to the reply after they receive it, so it must not complete before this
    // function has returned.
    reply->finishLater();
    return reply;
}

} // namespace

class RoomVideoRepositoryImplPrivate : public QObject
{
public:
    struct RoomEntry
    {
        rooms::Id roomId;
        RoomVideoRepository::VideoBarModel activeModel = RoomVideoRepository::Grid;
        // Entries made at a join have all three models set. They are null only in the blank entry
        // that entry() returns for an unknown room.
        QSharedPointer<GridVideoBarModelImpl> grid;
        QSharedPointer<PrivateVideoBarModelImpl> privateBar;
        QSharedPointer<PresenterVideoModelImpl> presenter;
        // The room's id grows after the join (the group id comes with the join answer): an entry
        // also answers to the id its session has now.
        QWeakPointer<rooms::Session> session;

        bool isFor(const rooms::Id& id) const
        {
            if (roomId == id)
                return true;
            const QSharedPointer<rooms::Session> s = session.toStrongRef();
            return s && s->info() && s->info()->id() == id;
        }
    };

    explicit RoomVideoRepositoryImplPrivate(RoomVideoRepositoryImpl* q)
        : q(q)
    {
    }

    // Returns a copy that shares the models, so changing its activeModel has no effect on the
    // stored entry. An unknown room yields a blank entry whose active bar is still Grid, which is
    // why callers test the grid pointer along with the bar.
    RoomEntry entry(const rooms::Id& roomId) const
    {
        for (const RoomEntry& e : entries) {
            if (e.isFor(roomId))
                return e;
        }
        return {};
    }

    // For callers that change the entry or must tell an unknown room apart. The pointer is good
    // only until the list of entries changes.
    RoomEntry* findEntry(const rooms::Id& roomId)
    {
        for (RoomEntry& e : entries) {
            if (e.isFor(roomId))
                return &e;
        }
        return nullptr;
    }

    QSharedPointer<rooms::Session> session(const rooms::Id& roomId) const
    {
        for (const QSharedPointer<rooms::Session>& s : sessions) {
            // Compares the session's present id alone; unlike an entry, a session is not found by
            // the id it had at the join.
            if (s && s->info() && s->info()->id() == roomId)
                return s;
        }
        return {};
    }

    QSharedPointer<rooms::Session> joinedSession(const rooms::Id& roomId) const
    {
        const QSharedPointer<rooms::Session> s = session(roomId);
        return s && s->isFullyJoined() ? s : nullptr;
    }

    bool limitedByFreeTier(const RoomEntry& e) const
    {
        // The limit applies to the grid bar only, so a room with the private bar active is not
        // restricted.
        return e.activeModel == RoomVideoRepository::Grid && ownUser && ownUser->isFreeTierVideoLimited();
    }

    // Returns true only if the viewer manager took the request. The webcam gets its place later,
    // when the adapter reports the new viewer. A mode other than 0 or 1 starts nothing and returns
    // false.
    bool startViewing(const rooms::Id& roomId, int userId, int mode, bool checkFreeTier)
    {
        const QSharedPointer<rooms::Session> s = joinedSession(roomId);
        if (!s || !viewers)
            return false;
        const QSharedPointer<rooms::IMember> member = s->member(userId);
        if (!member || !member->isPublishing())
            return false;
        // The limit is tested after the member, so the user hears of a restriction only for a
        // webcam that could otherwise be opened.
        if (checkFreeTier) {
            const RoomEntry e = entry(roomId);
            if (limitedByFreeTier(e) && !(e.grid && e.grid->hasFreePlace())) {
                emit q->restrictedActionPrevented();
                return false;
            }
        }
        bool started = false;
        if (mode == 0)
            started = viewers->startViewer(userId, roomId);
        else if (mode == 1)
            started = viewers->startViewerQueued(userId, roomId);
        if (started && member->isPublishingH264())
            reportFirstH264View();
        return started;
    }

    void reportFirstH264View()
    {
        if (!settings || !ownUser)
            return;
        // Tiers up to 1 count as free: tier 1 gives true, tier 2 gives false. The two groups have
        // separate marks in the settings, so a user who moves from one to the other is counted
        // once in each.
        const bool free = ownUser->serviceTier() <= 1;
        if (settings->h264ViewedCounts(free))
            return;
        if (gateway)
            gateway->videoH264Viewed(free);
        settings->setH264ViewedCounts(free);
        qDebug() << "h264 viewing occurred first time. IsFreeUser:" << free;
    }

    void reportViews(const rooms::Id& roomId, int source, const QVector<int>& userIds) const
    {
        const QSharedPointer<rooms::Session> s = session(roomId);
        if (!s || !analytics)
            return;
        QVector<QPair<int, QString>> users;
        users.reserve(userIds.size());
        for (int userId : userIds) {
            const QSharedPointer<rooms::IMember> member = s->member(userId);
            // A user who is no longer in the room stays in the report, with an empty nickname.
            users.append({ userId, member ? member->nickname() : QString() });
        }
        analytics->roomVideoEvent(s->toRoomInfoModel(), source, users);
    }

    void onMyBroadcastViewerAdded(const rooms::Id& roomId)
    {
        if (RoomEntry* e = findEntry(roomId)) {
            const std::shared_ptr<Viewer> own = viewers ? viewers->myBroadcastViewer() : nullptr;
            // The own picture gets one place. With the private bar active, a detached own slot is
            // closed first; otherwise a detached slot that is still there gets the new viewer, and
            // the grid gets it only when there is no such slot.
            if (e->activeModel == RoomVideoRepository::Private) {
                if (single->hasOwnSlot())
                    single->removeOwnSlot();
                e->privateBar->addOwnViewer(own);
            } else if (single->hasOwnSlot()) {
                single->addOwnViewer(own);
            } else if (e->activeModel == RoomVideoRepository::Grid) {
                e->grid->addOwnViewer(own);
            }
        }
        // Sent even when the room has no entry, as the broadcast itself does not depend on the
        // models.
        emit q->myBroadcastStarted(roomId);
    }

    void onMyBroadcastViewerRemoved(const rooms::Id& roomId)
    {
        if (RoomEntry* e = findEntry(roomId)) {
            // Asks each model instead of going by the active bar, because the own viewer may have
            // been detached since it was added.
            if (e->grid->hasOwnViewer())
                e->grid->removeOwnSlot();
            else if (e->privateBar->hasOwnViewer())
                e->privateBar->removeOwnSlot();
            else if (single->hasOwnViewer())
                single->clearOwnSlot();
        }
        emit q->myBroadcastStopped(roomId);
    }

    void onAdapterViewerAdded(const rooms::Id& roomId, int userId)
    {
        RoomEntry* e = findEntry(roomId);
        if (!e || !viewers)
            return;
        std::shared_ptr<Viewer> viewer = viewers->viewer(userId);
        // The presenter's tile takes precedence over both bars. Without a presenter the optional
        // is empty and equals no user id, so the viewer goes to the active bar.
        if (e->presenter->presenterId() == userId)
            e->presenter->addViewer(std::move(viewer));
        else if (e->activeModel == RoomVideoRepository::Grid)
            e->grid->addViewer(std::move(viewer));
        else if (e->activeModel == RoomVideoRepository::Private)
            e->privateBar->addViewer(std::move(viewer));
    }

    void onAdapterViewersAdded(const rooms::Id& roomId, const QVector<qint32>& userIds)
    {
        RoomEntry* e = findEntry(roomId);
        if (!e || !viewers)
            return;
        // Gathers the viewers so that the bar receives them in one call instead of one by one.
        QVector<QSharedPointer<RoomVideoViewerSlot>> collected;
        for (int userId : userIds) {
            std::shared_ptr<Viewer> viewer = viewers->viewer(userId);
            if (e->presenter->presenterId() == userId) {
                e->presenter->addViewer(std::move(viewer));
                continue;
            }
            // Kind 0 marks a member's slot; the own camera's slot has kind 1, which attachSlot()
            // and detachSlot() test for.
            const auto slot = QSharedPointer<RoomVideoViewerSlot>::create(0);
            slot->setViewer(std::move(viewer));
            collected.append(slot);
        }
        if (collected.isEmpty())
            return;
        if (e->activeModel == RoomVideoRepository::Grid)
            e->grid->addSlots(collected);
        else if (e->activeModel == RoomVideoRepository::Private)
            e->privateBar->addSlots(collected);
    }

    void onAdapterViewerRemoved(const rooms::Id& roomId, int userId)
    {
        RoomEntry* e = findEntry(roomId);
        if (!e)
            return;
        // Searches by where the user is shown, not by the active bar. A switch from Private to
        // Grid, for example, leaves the private bar's viewers in place, and they must still be
        // found here. The single viewers are the last resort and are not asked first.
        if (e->grid->hasViewerOf(userId))
            e->grid->removeStoppedViewerOf(userId);
        else if (e->privateBar->hasViewerOf(userId))
            e->privateBar->removeViewerOf(userId);
        else if (e->presenter->showsUser(userId))
            e->presenter->removeSlot();
        else
            single->removeStoppedViewerOf(userId);
    }

    RoomVideoRepositoryImpl* q;
    VideoViewerManager* viewers = nullptr;
    std::shared_ptr<MyUserInfo> ownUser;
    std::shared_ptr<brevont::domain::SettingsRepository> settings;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::shared_ptr<brevont::domain::analytics::Analytics> analytics;
    // The strong references that keep the sessions usable while their rooms are joined; the
    // entries refer to them only weakly.
    QVector<QSharedPointer<rooms::Session>> sessions;
    NextVideoAdapter* adapter = nullptr;
    SingleVideoViewersModel* single = nullptr;
    QVector<RoomEntry> entries;
};

RoomVideoRepositoryImpl::RoomVideoRepositoryImpl(VideoViewerManager* viewers, std::shared_ptr<MyUserInfo> ownUser,
    std::shared_ptr<brevont::domain::SettingsRepository> settings,
    std::shared_ptr<brevont::domain::ServerGateway> gateway,
    std::shared_ptr<brevont::domain::analytics::Analytics> analytics)
    : d(new RoomVideoRepositoryImplPrivate(this))
{
    // Registered under the full name used in the signal's signature, so that the enum can also
    // travel through queued connections.
    qRegisterMetaType<RoomVideoRepository::VideoBarModel>("core::video::RoomVideoRepository::VideoBarModel");
    d->viewers = viewers;
    d->ownUser = std::move(ownUser);
    d->settings = std::move(settings);
    d->gateway = std::move(gateway);
    d->analytics = std::move(analytics);
    d->adapter = new NextVideoAdapter(viewers, nullptr);
    d->single = new SingleVideoViewersModel();
    // The private object is the receiver of the connections below, so they end when it is deleted.
    RoomVideoRepositoryImplPrivate* p = d;
    if (viewers) {
        connect(viewers, &VideoViewerManager::myBroadcastViewerAdded, p,
            &RoomVideoRepositoryImplPrivate::onMyBroadcastViewerAdded);
        connect(viewers, &VideoViewerManager::myBroadcastViewerRemoved, p,
            &RoomVideoRepositoryImplPrivate::onMyBroadcastViewerRemoved);
    }
    connect(d->adapter, &NextVideoAdapter::viewerAdded, p, &RoomVideoRepositoryImplPrivate::onAdapterViewerAdded);
    connect(d->adapter, &NextVideoAdapter::viewersAdded, p, &RoomVideoRepositoryImplPrivate::onAdapterViewersAdded);
    connect(d->adapter, &NextVideoAdapter::viewerRemoved, p, &RoomVideoRepositoryImplPrivate::onAdapterViewerRemoved);
    connect(d->adapter, &NextVideoAdapter::startViewWebcamRequested, p,
        [p](const rooms::Id& roomId, int userId) {
            // The adapter may ask for a room that has been left meanwhile; without an entry there
            // would be no model to show the webcam. The free-tier check is switched off for the
            // adapter's requests, and these views are not reported here.
            if (p->findEntry(roomId))
                p->startViewing(roomId, userId, 0, false);
        });
    connect(d->adapter, &NextVideoAdapter::startViewWebcamWithDelayRequested, p,
        [p](const rooms::Id& roomId, int userId) {
            if (p->findEntry(roomId))
                p->startViewing(roomId, userId, 1, false);
        });
    connect(d->adapter, &NextVideoAdapter::stopViewWebcamRequested, p, [this, p](const rooms::Id& roomId, int userId) {
        if (p->findEntry(roomId))
            stopViewWebcam(roomId, userId);
    });
}

RoomVideoRepositoryImpl::~RoomVideoRepositoryImpl()
{
    // Neither object has been given a parent, so both are deleted by hand, ahead of the private
    // object that holds the pointers to them.
    delete d->single;
    d->single = nullptr;
    delete d->adapter;
    d->adapter = nullptr;
    delete d;
}

SingleVideoViewersModel* RoomVideoRepositoryImpl::singleVideoViewersModel()
{
    return d->single;
}

QSharedPointer<GridVideoBarModel> RoomVideoRepositoryImpl::gridVideoBarModel(const rooms::Id& roomId)
{
    // Null for a room that is not joined. The caller shares the model, which can therefore outlast
    // the entry.
    return d->entry(roomId).grid;
}

QSharedPointer<PrivateVideoBarModel> RoomVideoRepositoryImpl::privateVideoBarModel(const rooms::Id& roomId)
{
    return d->entry(roomId).privateBar;
}

QSharedPointer<PresenterVideoModel> RoomVideoRepositoryImpl::presenterVideoModel(const rooms::Id& roomId)
{
    return d->entry(roomId).presenter;
}

void RoomVideoRepositoryImpl::setActiveVideoBarModel(const rooms::Id& roomId, VideoBarModel model)
{
    RoomVideoRepositoryImplPrivate::RoomEntry* e = d->findEntry(roomId);
    if (!e || e->activeModel == model)
        return;
    const VideoBarModel old = e->activeModel;
    // Stored before the grid is cleared, so that whatever reacts to the clearing already finds the
    // new bar active.
    e->activeModel = model;
    // Only this direction empties a bar; going back to Grid leaves the private bar's content
    // alone.
    if (model == Private && old == Grid)
        e->grid->clear();
    emit activeVideoBarModelChanged(roomId, old, model);
}

bool RoomVideoRepositoryImpl::canAttachSlot(QSharedPointer<RoomVideoViewerSlot> slot)
{
    if (!slot || slot->isEmpty())
        return false;
    // The room comes from the viewer, so a detached webcam can return only to the grid of its own
    // room.
    const auto e = d->entry(slot->viewer()->roomId());
    return e.activeModel == Grid && e.grid && e.grid->hasFreePlace();
}

duzi::base::Reply<int>* RoomVideoRepositoryImpl::requestFreePlaceCount(const rooms::Id& roomId)
{
    const auto e = d->entry(roomId);
    // The answer depends on the bar: the grid counts its own places, the private bar reports 0,
    // and an unknown room gets a reply without a value. RoomVideoLogic reads 0 as open nothing and
    // a missing value as no limit.
    if (e.activeModel == Grid && e.grid)
        return e.grid->freePlaceCount();
    if (e.activeModel == Private)
        return finishedReply(0);
    return finishedReply(std::nullopt);
}

void RoomVideoRepositoryImpl::attachSlot(QSharedPointer<RoomVideoViewerSlot> slot)
{
    if (!slot || slot->isEmpty())
        return;
    // Held by a copy of its own, because removing the slot from the single viewers may empty it or
    // release the viewer before the grid has it.
    const std::shared_ptr<Viewer> viewer = slot->viewer();
    const bool own = slot->kind() == 1;
    if (own)
        d->single->removeOwnSlot();
    else
        d->single->removeViewerOf(viewer->userId());
    const auto e = d->entry(viewer->roomId());
    if (e.activeModel != Grid || !e.grid)
        return;
    if (own)
        e.grid->addOwnViewer(viewer);
    else
        e.grid->addViewer(viewer);
}

void RoomVideoRepositoryImpl::detachSlot(QSharedPointer<RoomVideoViewerSlot> slot)
{
    if (!slot || slot->isEmpty())
        return;
    const std::shared_ptr<Viewer> viewer = slot->viewer();
    if (slot->kind() == 1) {
        // There is one own broadcast, so every room's grid is cleared of it, not just that of the
        // viewer's room.
        for (const auto& e : qAsConst(d->entries)) {
            if (e.grid->hasOwnSlot())
                e.grid->removeOwnSlot();
        }
        d->single->addOwnViewer(viewer);
        return;
    }
    // A member's viewer belongs to one room, so only that grid is touched. When the private bar is
    // active, the grid is left out and the viewer is just added to the single viewers.
    const auto e = d->entry(viewer->roomId());
    if (e.activeModel == Grid && e.grid)
        e.grid->removeViewerOf(viewer->userId());
    d->single->addViewer(viewer);
}

void RoomVideoRepositoryImpl::startMyBroadcast(const rooms::Id& roomId)
{
    // Requests before the join is complete are dropped without a signal.
    const QSharedPointer<rooms::Session> s = d->joinedSession(roomId);
    if (!s)
        return;
    const QSharedPointer<rooms::IMember> own = s->ownMember();
    if (!own)
        return;
    // Both conditions must hold. For a restricted member, a type of 3 has the bit for 2 set and
    // prevents the camera, while a type of 1 does not; members who are not restricted may publish
    // whatever the type is.
    if (own->isRestricted() && (s->restrictionType() & kRestrictedMayNotPublishFlag) != 0) {
        emit videoPublishingPreventedByRoomRestrictionType(own->roomId());
        return;
    }
    // The own slot is not made here but in onMyBroadcastViewerAdded(), once the manager has its
    // viewer.
    if (d->viewers)
        d->viewers->startPublishing(roomId);
    // The mark in the settings makes this a one-time report; it is set even when there is no
    // gateway to tell.
    if (d->settings && !d->settings->isH264Published()) {
        if (d->gateway)
            d->gateway->videoH264Published();
        d->settings->setH264Published();
        qDebug() << "h264 publishing occurred first time.";
    }
}

// The room is left unnamed because the manager's call takes none: whichever room is passed, the
// one own broadcast ends.
void RoomVideoRepositoryImpl::stopMyBroadcast(const rooms::Id&)
{
    if (d->viewers)
        d->viewers->stopPublishing();
}

void RoomVideoRepositoryImpl::startViewWebcam(const rooms::Id& roomId, int userId, int mode, int source)
{
    // The start comes first in the condition, so an automatic opening is carried out as well and
    // only its report is left out.
    if (d->startViewing(roomId, userId, mode, true) && source != kAutomaticViewSource)
        d->reportViews(roomId, source, { userId });
}

void RoomVideoRepositoryImpl::stopViewWebcam(const rooms::Id& roomId, int userId)
{
    // Does nothing unless the session is found by its present id and is fully joined.
    if (d->joinedSession(roomId) && d->viewers)
        d->viewers->stopViewer(userId, roomId);
}

void RoomVideoRepositoryImpl::viewWebcams(const rooms::Id& roomId, const QVector<int>& userIds)
{
    d->adapter->viewWebcams(roomId, userIds);
}

void RoomVideoRepositoryImpl::viewAllWebcams(const rooms::Id& roomId)
{
    const QSharedPointer<rooms::Session> s = d->session(roomId);
    if (!s)
        return;
    QVector<int> userIds;
    for (const QSharedPointer<rooms::IMember>& member : s->members()) {
        if (member && member->isPublishing() && !member->isViewedNow())
            userIds.append(member->uid());
    }
    const auto e = d->entry(roomId);
    // With 6 webcams to open and 2 free places, the first 2 are opened and the user is told of the
    // restriction. With 2 or fewer nothing is cut and no signal is sent.
    if (d->limitedByFreeTier(e)) {
        // Read at once: a reply still on its way counts as no free place.
        duzi::base::Reply<int>* reply = e.grid ? e.grid->freePlaceCount() : nullptr;
        // A negative count is raised to 0, since a list cannot be resized to a negative length.
        const int cap = reply && reply->hasValue() ? std::max(0, reply->value()) : 0;
        if (userIds.size() > cap) {
            userIds.resize(cap);
            emit restrictedActionPrevented();
        }
    }
    if (userIds.isEmpty())
        return;
    viewWebcams(roomId, userIds);
    // Lists the webcams that were asked for after the cut, not those that have actually opened.
    d->reportViews(roomId, kAllWebcamsSource, userIds);
}

void RoomVideoRepositoryImpl::stopAllWebcams(const rooms::Id& roomId)
{
    // Unlike stopViewWebcam(), this does not ask for a fully joined session, so it also serves
    // RoomVideoLogic when the connection is lost.
    if (d->viewers)
        d->viewers->stopViewersInRoom(roomId);
}

void RoomVideoRepositoryImpl::showNextVideo(QSharedPointer<RoomVideoViewerSlot> slot)
{
    if (!slot)
        return;
    // An empty slot counts as user 0. The comparison before and after the call tells whether the
    // adapter really moved on: 12 to 15 is reported, while 12 to 12 or to an empty slot is not.
    const auto userOf = [&slot] { return slot->isEmpty() ? 0 : slot->viewer()->userId(); };
    const int before = userOf();
    d->adapter->showNextVideo(slot);
    const int after = userOf();
    if (after != before && !slot->isEmpty())
        d->reportViews(slot->viewer()->roomId(), kNextVideoSource, { after });
}

void RoomVideoRepositoryImpl::showUserVideo(QSharedPointer<RoomVideoViewerSlot> slot, const rooms::Id& roomId, int userId)
{
    d->adapter->showUserVideo(slot, roomId, userId);
    d->reportViews(roomId, kChosenUserSource, { userId });
}

void RoomVideoRepositoryImpl::setMemberOrderFunction(const rooms::Id& roomId, std::function<int(int)> nextUserId)
{
    d->adapter->setMemberOrderFunction(roomId, std::move(nextUserId));
}

void RoomVideoRepositoryImpl::removeMemberOrderFunction(const rooms::Id& roomId)
{
    d->adapter->removeMemberOrderFunction(roomId);
}

void RoomVideoRepositoryImpl::onRoomJoined(const QSharedPointer<rooms::Session>& session)
{
    if (!session || !session->info())
        return;
    d->sessions.append(session);
    const rooms::Id roomId = session->info()->id();
    // The id stored here is the one known at the join. The session goes along so that the entry
    // can still be found when the id has grown.
    d->entries.append({ roomId, Grid, QSharedPointer<GridVideoBarModelImpl>::create(roomId),
        QSharedPointer<PrivateVideoBarModelImpl>::create(roomId), QSharedPointer<PresenterVideoModelImpl>::create(roomId),
        session });
}

void RoomVideoRepositoryImpl::onRoomExited(const rooms::Id& roomId)
{
    // Matched while the sessions are still held: an entry may know its room only by its session.
    QVector<RoomVideoRepositoryImplPrivate::RoomEntry> kept;
    for (const auto& e : qAsConst(d->entries)) {
        if (!e.isFor(roomId))
            kept.append(e);
    }
    // Sessions that are null or have lost their info are swept out on the same occasion.
    d->sessions.erase(std::remove_if(d->sessions.begin(), d->sessions.end(),
                          [&roomId](const QSharedPointer<rooms::Session>& s) {
                              return !s || !s->info() || s->info()->id() == roomId;
                          }),
        d->sessions.end());
    // The single viewers are shared by all rooms, so they are emptied only when the last session
    // has gone.
    if (d->sessions.isEmpty())
        d->single->clearAll();
    // Replaced last, so the models of the room being left still exist while the single viewers are
    // cleared.
    d->entries = kept;
}

void RoomVideoRepositoryImpl::setPresenter(const rooms::Id& roomId, std::optional<int> presenterId)
{
    RoomVideoRepositoryImplPrivate::RoomEntry* found = d->findEntry(roomId);
    if (!found)
        return;
    // The entry's models are held here: a step below may run code that changes the entry list.
    const RoomVideoRepositoryImplPrivate::RoomEntry e = *found;
    const std::optional<int> before = e.presenter->presenterId();
    if (before && e.presenter->showsUser(*before)) {
        const QSharedPointer<RoomVideoViewerSlot> tile = e.presenter->presenterSlot();
        // The old presenter's webcam stays open only if the grid is active and has a free place
        // for it. Otherwise it is no longer watched, as there is nowhere to show it.
        if (e.activeModel == Grid && e.grid->hasFreePlace()) {
            if (tile && !tile->isEmpty()) {
                // Added to the grid before the presenter's slot is removed, while the tile still
                // has its viewer.
                e.grid->addSlots({ tile });
                e.presenter->removeSlot();
            }
        } else {
            stopViewWebcam(roomId, *before);
        }
    }
    // Set before the search below, so that the model already knows the new presenter when it is
    // given a slot.
    e.presenter->setPresenterId(presenterId);
    if (!presenterId)
        return;
    // Kind 0 leaves out the own camera's slot, and a slot whose member is unknown does not match.
    const auto showsPresenter = [&presenterId](const QSharedPointer<RoomVideoViewerSlot>& slot) {
        return slot && slot->kind() == 0 && !slot->isEmpty() && slot->roomMember()
            && slot->roomMember()->uid() == *presenterId;
    };
    for (const QSharedPointer<RoomVideoViewerSlot>& slot : e.grid->viewerSlots()) {
        if (showsPresenter(slot)) {
            // Reuses the open slot, so the webcam does not have to be started again. The
            // presenter's model takes it before the grid lets it go.
            e.presenter->setSlot(slot);
            e.grid->removeViewerOf(*presenterId);
            // The search ends at the first match, so the loop does not go on after the grid's
            // content has changed.
            break;
        }
    }
    // The new presenter may also be shown in a detached slot, which is taken over in the same way.
    for (const QSharedPointer<RoomVideoViewerSlot>& slot : d->single->viewerSlots()) {
        if (showsPresenter(slot)) {
            e.presenter->setSlot(slot);
            d->single->removeViewerOf(*presenterId);
            break;
        }
    }
}

// A step apart from stopMyBroadcast(): RoomVideoLogic calls it right after that one when a
// connection is lost during the own broadcast.
void RoomVideoRepositoryImpl::resetMyBroadcast()
{
    if (d->viewers)
        d->viewers->resetPublishing();
}

} // namespace core::video
