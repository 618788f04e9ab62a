/*
 * Passes requests for the own camera to the server gateway and keeps each room's presenter tile in
 * step with the session. A request changes no state here: the broadcast room is set and cleared by
 * the gateway's signals, which also drive the viewer manager and the broadcast signals. Each room
 * has an entry with its presenter model and a follower object that serves as receiver for the
 * session's connections, so deleting the follower ends them together. The session signals share
 * one refresh that reads the presenter and the publishing state afresh.
 */
#include "core/video/RoomVideoRepository.h"

#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/video/PresenterVideoModel.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/VideoViewerManager.h"
#include "core/video/Viewer.h"
#include "domain/ServerGateway.h"

#include <QDebug>
#include <QPointer>

#include <optional>
#include <vector>

namespace core::video {

class RoomVideoRepositoryPrivate
{
public:
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    QPointer<VideoViewerManager> viewers;
    std::function<int()> ownUserId;
    std::function<bool(const rooms::Id&)> webcamRestricted;
    // The room the service confirmed the own broadcast in.
    std::optional<rooms::Id> broadcastRoom;

    struct Entry
    {
        rooms::Id roomId;
        QSharedPointer<PresenterVideoModelImpl> presenter;
        QPointer<QObject> follower;
    };
    // Pointers and references from entry() and ensureEntry() point into this vector, so they hold
    // only until an entry is added or erased.
    std::vector<Entry> entries;

    Entry* entry(const rooms::Id& roomId)
    {
        for (auto& e : entries) {
            if (e.roomId == roomId)
                return &e;
        }
        return nullptr;
    }
    Entry& ensureEntry(const rooms::Id& roomId)
    {
        if (Entry* found = entry(roomId))
            return *found;
        // An entry can come from a request for the model, ahead of the join. The join then finds
        // the same entry, so a model handed out earlier is the one that gets filled.
        entries.push_back({ roomId, QSharedPointer<PresenterVideoModelImpl>::create(roomId), nullptr });
        return entries.back();
    }
    // Until members' cameras are watched through the viewer manager, the presenter's camera is
    // watched while the presenter publishes: a viewer without frames, waiting for the stream.
    void followPresenterCamera(Entry& e, const QSharedPointer<rooms::Session>& session);
};

RoomVideoRepository::RoomVideoRepository(std::shared_ptr<brevont::domain::ServerGateway> gateway,
    VideoViewerManager* viewers, std::function<int()> ownUserId,
    std::function<bool(const rooms::Id&)> webcamRestricted)
    : d(std::make_unique<RoomVideoRepositoryPrivate>())
{
    d->gateway = std::move(gateway);
    d->viewers = viewers;
    d->ownUserId = std::move(ownUserId);
    d->webcamRestricted = std::move(webcamRestricted);
    if (!d->gateway)
        return;
    connect(d->gateway.get(), &brevont::domain::ServerGateway::videoPublishingStarted, this,
        [this](const brevont::domain::RoomId& roomId, brevont::domain::UserId userId) {
            // The gateway reports other users' cameras through this signal as well. Without a
            // function for the own id, no start is taken as the own one.
            if (!d->ownUserId || userId != d->ownUserId())
                return;
            // A start elsewhere ends the broadcast in the earlier room.
            if (d->broadcastRoom && !(*d->broadcastRoom == roomId))
                emit myBroadcastStopped(*d->broadcastRoom);
            // Set after the stop for the earlier room is sent. Moving from room A to room B thus
            // gives a stop for A and then a start for B, while a repeated start in A gives only
            // another start.
            d->broadcastRoom = roomId;
            if (d->viewers)
                d->viewers->startPublishing(roomId);
            emit myBroadcastStarted(roomId);
        });
    connect(d->gateway.get(), &brevont::domain::ServerGateway::videoPublishingStopped, this, [this] {
        // A stop without a confirmed start has no room to report, so it is dropped.
        if (!d->broadcastRoom)
            return;
        // A copy is needed, since the optional is emptied before the signal goes out with this id.
        const rooms::Id roomId = *d->broadcastRoom;
        d->broadcastRoom.reset();
        if (d->viewers)
            d->viewers->stopPublishing();
        emit myBroadcastStopped(roomId);
    });
}

RoomVideoRepository::~RoomVideoRepository()
{
    // The followers are children of this object and would be deleted by QObject anyway, but only
    // after d is gone. Deleting them here cuts the connections whose lambdas use d while it still
    // exists.
    for (auto& e : d->entries)
        delete e.follower.data();
}

void RoomVideoRepositoryPrivate::followPresenterCamera(
    Entry& e, const QSharedPointer<rooms::Session>& session)
{
    const auto presenter = e.presenter;
    const std::optional<int> id = presenter->presenterId();
    // Stays null without a presenter, without a session or when the presenter is not in the room.
    // All three count as not publishing, so a tile that is still shown gets removed.
    const auto member = id && session ? session->member(*id) : nullptr;
    const bool publishing = member && member->isPublishing();
    // Refreshes come often; the check on showsUser keeps them from adding a new viewer for a
    // presenter who is already shown.
    if (publishing && !presenter->showsUser(*id))
        presenter->addViewer(std::make_shared<Viewer>(e.roomId, *id));
    else if (!publishing && presenter->presenterSlot())
        presenter->removeSlot();
}

QSharedPointer<PresenterVideoModel> RoomVideoRepository::presenterVideoModel(const rooms::Id& roomId)
{
    return d->ensureEntry(roomId).presenter;
}

void RoomVideoRepository::setPresenter(const rooms::Id& roomId, std::optional<int> presenterId)
{
    auto& e = d->ensureEntry(roomId);
    const auto before = e.presenter->presenterId();
    // Setting the same presenter again keeps the tile: 5 to 5 changes nothing, while 5 to 7 or 5
    // to none removes the picture of 5.
    if (before && e.presenter->showsUser(*before) && before != presenterId)
        e.presenter->removeSlot();
    e.presenter->setPresenterId(presenterId);
}

void RoomVideoRepository::onRoomJoined(const QSharedPointer<rooms::Session>& session)
{
    if (!session || !session->info())
        return;
    auto& e = d->ensureEntry(session->info()->id());
    // A second join under the same id drops the connections of the earlier session, so that both
    // do not refresh one entry.
    delete e.follower.data();
    auto* follower = new QObject(this);
    e.follower = follower;
    const rooms::Id roomId = e.roomId;
    // The lambdas live as long as the follower. Holding the session strongly in them would keep it
    // alive until the room's exit is reported.
    const QWeakPointer<rooms::Session> weak = session;
    auto refresh = [this, roomId, weak] {
        const auto s = weak.toStrongRef();
        // Looked up at each call, because an address captured at the join could be stale once the
        // vector has grown.
        auto* found = d->entry(roomId);
        if (!s || !found)
            return;
        setPresenter(roomId, s->presenterId());
        d->followPresenterCamera(*found, s);
    };
    auto watchMembers = [follower, refresh](const QSharedPointer<rooms::Session>& s) {
        for (const auto& member : s->members()) {
            if (member)
                connect(member.data(), &rooms::IMember::publishingChanged, follower, refresh,
                    Qt::UniqueConnection);
        }
    };
    connect(session.data(), &rooms::Session::presenterChanged, follower, refresh);
    connect(session.data(), &rooms::Session::fullyJoined, follower, refresh);
    connect(session.data(), &rooms::Session::memberExited, follower, refresh);
    connect(session.data(), &rooms::Session::memberListCompleted, follower, [weak, watchMembers, refresh] {
        if (const auto s = weak.toStrongRef())
            watchMembers(s);
        refresh();
    });
    connect(session.data(), &rooms::Session::membersJoined, follower, [weak, watchMembers, refresh] {
        if (const auto s = weak.toStrongRef())
            watchMembers(s);
        refresh();
    });
    watchMembers(session);
    // Covers what the session already knows at this point, for which no signal may follow.
    refresh();
}

void RoomVideoRepository::onRoomExited(const rooms::Id& roomId)
{
    auto& entries = d->entries;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->roomId == roomId) {
            // Erasing the entry would not delete the follower, whose parent is the repository; its
            // connections would go on.
            delete it->follower.data();
            entries.erase(it);
            return;
        }
    }
}

void RoomVideoRepository::startMyBroadcast(const rooms::Id& roomId)
{
    // An unset check counts as permission. The refusal is signalled and the gateway is not asked.
    if (d->webcamRestricted && d->webcamRestricted(roomId)) {
        qDebug().noquote() << "[RoomVideo] camera not allowed in the room";
        emit videoPublishingPreventedByRoomRestrictionType(roomId);
        return;
    }
    if (d->gateway)
        d->gateway->startVideoPublishing(roomId);
}

void RoomVideoRepository::stopMyBroadcast(const rooms::Id& roomId)
{
    if (d->gateway)
        d->gateway->videoStopPublishToGroup(roomId);
}

} // namespace core::video
