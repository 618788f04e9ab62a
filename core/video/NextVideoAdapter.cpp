/*
 * Sends start and stop requests out as signals and asks the manager for the new viewer right after
 * emitting, so the requests have to be handled before the emit returns. The manager's reports come
 * back through two filters: the slots awaiting a viewer, which hide both halves of a tile's swap,
 * and the batch flag, which replaces single reports with one list. The member order functions
 * supply the next user of a room.
 */
#include "core/video/NextVideoAdapter.h"

#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/VideoViewerManager.h"
#include "core/video/Viewer.h"

#include <QMap>

namespace core::video {

class NextVideoAdapterPrivate : public QObject
{
public:
    NextVideoAdapterPrivate(NextVideoAdapter* q, VideoViewerManager* viewers)
        : QObject(q)
        , q(q)
        , viewers(viewers)
    {
    }

    // Steps shared by a chosen and the next user: the slot's old camera stops, the new one starts
    // and lands in the slot.
    void swapInto(const QSharedPointer<RoomVideoViewerSlot>& slot, const rooms::Id& roomId, int userId)
    {
        // Registered before the requests, because the manager's reports arrive while they are
        // being emitted. With 7 shown and 9 wanted, the removal of 7 is hidden because this slot
        // still holds 7, and the arrival of 9 because 9 is a key here.
        slotsAwaitingViewer.insert(userId, slot);
        if (!slot->isEmpty()) {
            const std::shared_ptr<Viewer> old = slot->viewer();
            emit q->stopViewWebcamRequested(old->roomId(), old->userId());
        }
        emit q->startViewWebcamRequested(roomId, userId);
        std::shared_ptr<Viewer> viewer = viewers ? viewers->viewer(userId) : nullptr;
        // Cleared only after the requests: an empty slot would no longer match the old user in
        // onViewerRemoved, and the swap would be forwarded as a removal.
        slot->clear();
        slot->setViewer(std::move(viewer));
        // The filters ran inside the requests above; an entry kept longer would swallow a later
        // report for this user and leave a tile with a frozen picture.
        if (slotsAwaitingViewer.value(userId) == slot)
            slotsAwaitingViewer.remove(userId);
    }

    void onViewerAdded(const rooms::Id& roomId, int userId)
    {
        // Checked before the awaiting slots, so that a batch does not use up a tile's entry.
        if (batchStarting)
            return;
        if (slotsAwaitingViewer.remove(userId) > 0)
            return;
        emit q->viewerAdded(roomId, userId);
    }

    void onViewerRemoved(const rooms::Id& roomId, int userId)
    {
        for (const QSharedPointer<RoomVideoViewerSlot>& slot : qAsConst(slotsAwaitingViewer)) {
            if (slot && !slot->isEmpty() && slot->viewer()->userId() == userId)
                return;
        }
        emit q->viewerRemoved(roomId, userId);
    }

    struct MemberOrder
    {
        rooms::Id roomId;
        std::function<int(int)> next;
    };

    NextVideoAdapter* q;
    QVector<MemberOrder> memberOrderFunctions;
    QMap<int, QSharedPointer<RoomVideoViewerSlot>> slotsAwaitingViewer;
    bool batchStarting = false;
    VideoViewerManager* viewers;
};

NextVideoAdapter::NextVideoAdapter(VideoViewerManager* viewers, QObject* parent)
    : QObject(parent)
    , d(new NextVideoAdapterPrivate(this, viewers))
{
    if (viewers) {
        connect(viewers, &VideoViewerManager::viewerAdded, d, &NextVideoAdapterPrivate::onViewerAdded);
        connect(viewers, &VideoViewerManager::viewerRemoved, d, &NextVideoAdapterPrivate::onViewerRemoved);
    }
}

// Nothing to delete here: d is a QObject child of the adapter and is destroyed with it.
NextVideoAdapter::~NextVideoAdapter() = default;

void NextVideoAdapter::showUserVideo(QSharedPointer<RoomVideoViewerSlot> slot, const rooms::Id& roomId, int userId)
{
    if (!slot)
        return;
    d->swapInto(slot, roomId, userId);
}

void NextVideoAdapter::showNextVideo(QSharedPointer<RoomVideoViewerSlot> slot)
{
    if (!slot || slot->isEmpty())
        return;
    const std::shared_ptr<Viewer> shown = slot->viewer();
    const rooms::Id roomId = shown->roomId();
    for (const NextVideoAdapterPrivate::MemberOrder& order : qAsConst(d->memberOrderFunctions)) {
        if (!(order.roomId == roomId))
            continue;
        const int next = order.next ? order.next(shown->userId()) : 0;
        if (next != 0)
            d->swapInto(slot, roomId, next);
        // Reached also when the function is missing or answers 0: the tile then keeps its camera,
        // and later entries for the room are not asked.
        return;
    }
}

void NextVideoAdapter::viewWebcams(const rooms::Id& roomId, const QVector<int>& userIds)
{
    QVector<qint32> added;
    d->batchStarting = true;
    for (int userId : userIds) {
        emit startViewWebcamWithDelayRequested(roomId, userId);
        // Lists only users whose viewer exists right after the request: 3, 4, 5 with no viewer for
        // 4 gives 3, 5.
        if (d->viewers && d->viewers->viewer(userId))
            added.append(userId);
    }
    d->batchStarting = false;
    if (!added.isEmpty())
        emit viewersAdded(roomId, added);
}

void NextVideoAdapter::setMemberOrderFunction(const rooms::Id& roomId, std::function<int(int)> nextUserId)
{
    d->memberOrderFunctions.append({ roomId, std::move(nextUserId) });
}

void NextVideoAdapter::removeMemberOrderFunction(const rooms::Id& roomId)
{
    // Drops every entry of the room, not just the one in use. To replace a function, remove first,
    // since a second registration stays behind the earlier one.
    d->memberOrderFunctions.erase(std::remove_if(d->memberOrderFunctions.begin(), d->memberOrderFunctions.end(),
                                      [&roomId](const NextVideoAdapterPrivate::MemberOrder& order) {
                                          return order.roomId == roomId;
                                      }),
        d->memberOrderFunctions.end());
}

} // namespace core::video
