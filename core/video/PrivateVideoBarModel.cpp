/*
 * Keeps the own slot and the members' slots of a room in a single list, in the order they were
 * added, and tells them apart by kind: 1 for own, 0 for a member. Lookups walk the list from the
 * front and give null when nothing matches. Signals go out after the list has changed, one for
 * each added slot.
 */
#include "core/video/PrivateVideoBarModel.h"

#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/Viewer.h"

namespace core::video {

PrivateVideoBarModel::~PrivateVideoBarModel() = default;

class PrivateVideoBarModelImplPrivate
{
public:
    QVector<QSharedPointer<RoomVideoViewerSlot>> slotList;
    rooms::Id roomId;
};

PrivateVideoBarModelImpl::PrivateVideoBarModelImpl(rooms::Id roomId)
    : d(std::make_unique<PrivateVideoBarModelImplPrivate>())
{
    d->roomId = std::move(roomId);
}

PrivateVideoBarModelImpl::~PrivateVideoBarModelImpl() = default;

QSharedPointer<RoomVideoViewerSlot> PrivateVideoBarModelImpl::ownSlot() const
{
    for (const QSharedPointer<RoomVideoViewerSlot>& slot : d->slotList) {
        if (slot->kind() == 1)
            return slot;
    }
    return nullptr;
}

QSharedPointer<RoomVideoViewerSlot> PrivateVideoBarModelImpl::slotOf(int userId) const
{
    for (const QSharedPointer<RoomVideoViewerSlot>& slot : d->slotList) {
        // The kind check leaves the own slot out, so hasViewerOf does not report the own camera.
        // isEmpty has to come before the viewer is dereferenced.
        if (slot->kind() == 0 && !slot->isEmpty() && slot->viewer()->userId() == userId)
            return slot;
    }
    return nullptr;
}

QVector<QSharedPointer<RoomVideoViewerSlot>> PrivateVideoBarModelImpl::viewerSlots() const
{
    return d->slotList;
}

bool PrivateVideoBarModelImpl::hasOwnViewer() const
{
    const QSharedPointer<RoomVideoViewerSlot> own = ownSlot();
    return own && !own->isEmpty();
}

bool PrivateVideoBarModelImpl::hasViewerOf(int userId) const
{
    return !slotOf(userId).isNull();
}

rooms::Id PrivateVideoBarModelImpl::roomId() const
{
    return d->roomId;
}

void PrivateVideoBarModelImpl::addOwnViewer(std::shared_ptr<Viewer> viewer)
{
    const auto slot = QSharedPointer<RoomVideoViewerSlot>::create(1);
    slot->setViewer(std::move(viewer));
    d->slotList.append(slot);
    emit slotAdded(slot);
}

void PrivateVideoBarModelImpl::addViewer(std::shared_ptr<Viewer> viewer)
{
    const auto slot = QSharedPointer<RoomVideoViewerSlot>::create(0);
    slot->setViewer(std::move(viewer));
    d->slotList.append(slot);
    emit slotAdded(slot);
}

void PrivateVideoBarModelImpl::addSlots(const QVector<QSharedPointer<RoomVideoViewerSlot>>& moved)
{
    // Puts each viewer into a new slot instead of taking over the given one, so the caller's slot
    // objects do not become part of this model.
    for (const QSharedPointer<RoomVideoViewerSlot>& slot : moved) {
        if (!slot)
            continue;
        if (slot->kind() == 1)
            addOwnViewer(slot->viewer());
        else
            addViewer(slot->viewer());
    }
}

void PrivateVideoBarModelImpl::removeOwnSlot()
{
    // This pointer keeps the slot for the signal once it has left the list. Without an own slot
    // nothing is removed, as the list holds no nulls, and the signal carries null.
    const QSharedPointer<RoomVideoViewerSlot> own = ownSlot();
    d->slotList.removeOne(own);
    emit slotRemoved(own);
}

void PrivateVideoBarModelImpl::removeViewerOf(int userId)
{
    const QSharedPointer<RoomVideoViewerSlot> slot = slotOf(userId);
    if (slot)
        d->slotList.removeOne(slot);
    emit slotRemoved(slot);
}

} // namespace core::video
