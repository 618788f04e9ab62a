/*
 * Keeps a room's member slots in one list, with the own slot and the spare empty slot held apart
 * from it, and tells the view about changes by signals. The adding methods announce themselves
 * first, then store the slot, then emit slotsAdded; removals change the state before their signal.
 * When the spare slot changes, it joins the member list and a new spare takes its place. Lookups
 * by user id search the member list only, so they do not find the own slot.
 */
#include "core/video/GridVideoBarModel.h"

#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/Viewer.h"
#include "duzi/base/Reply.h"

namespace core::video {

GridVideoBarModel::~GridVideoBarModel() = default;

class GridVideoBarModelImplPrivate : public QObject
{
public:
    GridVideoBarModelImplPrivate(GridVideoBarModelImpl* q, rooms::Id roomId)
        : q(q)
        , roomId(std::move(roomId))
    {
    }

    void makeAdditionalEmptySlot()
    {
        additionalEmptySlot = QSharedPointer<RoomVideoViewerSlot>::create(0);
        connect(additionalEmptySlot.data(), &RoomVideoViewerSlot::changed, this, &GridVideoBarModelImplPrivate::onAdditionalFilled);
    }

    // The slot is disconnected before it joins the list, or its next change would append it again.
    // The new spare is in place before the signal, which names no slot: a listener finds the
    // filled one as the last member slot and the new one through additionalEmptySlot.
    void onAdditionalFilled()
    {
        const QSharedPointer<RoomVideoViewerSlot> filled = additionalEmptySlot;
        disconnect(filled.data(), &RoomVideoViewerSlot::changed, this, nullptr);
        slotList.append(filled);
        makeAdditionalEmptySlot();
        emit q->additionalEmptySlotFilled();
    }

    int indexShowing(int userId) const { return indexOfSlotShowing(slotList, userId); }

    GridVideoBarModelImpl* q;
    QVector<QSharedPointer<RoomVideoViewerSlot>> slotList;
    QSharedPointer<RoomVideoViewerSlot> ownSlot;
    QSharedPointer<RoomVideoViewerSlot> additionalEmptySlot;
    std::function<bool()> hasFreePlaceFunction;
    std::function<duzi::base::Reply<int>*()> freePlaceCountFunction;
    rooms::Id roomId;
};

GridVideoBarModelImpl::GridVideoBarModelImpl(rooms::Id roomId)
    : d(new GridVideoBarModelImplPrivate(this, std::move(roomId)))
{
    d->makeAdditionalEmptySlot();
}

GridVideoBarModelImpl::~GridVideoBarModelImpl()
{
    delete d;
}

void GridVideoBarModelImpl::removeSlot(QSharedPointer<RoomVideoViewerSlot> slot)
{
    // Kind 1 marks the own camera's slot, kind 0 a member's. A null slot removes nothing, as the
    // list holds no nulls, yet the signal still goes out with it.
    if (slot && slot->kind() == 1)
        d->ownSlot.reset();
    else
        d->slotList.removeOne(slot);
    emit slotRemoved(slot);
}

void GridVideoBarModelImpl::setHasFreePlaceFunction(std::function<bool()> function)
{
    d->hasFreePlaceFunction = std::move(function);
}

void GridVideoBarModelImpl::setFreePlaceCountFunction(std::function<duzi::base::Reply<int>*()> function)
{
    d->freePlaceCountFunction = std::move(function);
}

QVector<QSharedPointer<RoomVideoViewerSlot>> GridVideoBarModelImpl::viewerSlots() const
{
    QVector<QSharedPointer<RoomVideoViewerSlot>> all = d->slotList;
    if (d->ownSlot)
        all.append(d->ownSlot);
    return all;
}

QSharedPointer<RoomVideoViewerSlot> GridVideoBarModelImpl::additionalEmptySlot() const
{
    return d->additionalEmptySlot;
}

bool GridVideoBarModelImpl::hasFreePlace() const
{
    return d->hasFreePlaceFunction ? d->hasFreePlaceFunction() : true;
}

bool GridVideoBarModelImpl::hasOwnSlot() const
{
    return !d->ownSlot.isNull();
}

bool GridVideoBarModelImpl::hasOwnViewer() const
{
    // An own slot may exist without a viewer, so this can be false while hasOwnSlot is true.
    return d->ownSlot && !d->ownSlot->isEmpty();
}

bool GridVideoBarModelImpl::hasViewerOf(int userId) const
{
    return d->indexShowing(userId) >= 0;
}

duzi::base::Reply<int>* GridVideoBarModelImpl::freePlaceCount()
{
    if (d->freePlaceCountFunction)
        return d->freePlaceCountFunction();
    auto* failed = new duzi::base::Reply<int>();
    // Finishing later gives the caller time to connect to the reply before it fails.
    failed->finishLater();
    return failed;
}

rooms::Id GridVideoBarModelImpl::roomId() const
{
    return d->roomId;
}

void GridVideoBarModelImpl::addOwnViewer(std::shared_ptr<Viewer> viewer)
{
    emit videoViewersAboutToBeAdded();
    // Replaces an earlier own slot without a removal signal. The viewer goes in before slotsAdded,
    // so listeners get the slot with its viewer already set.
    d->ownSlot = QSharedPointer<RoomVideoViewerSlot>::create(1);
    const QSharedPointer<RoomVideoViewerSlot> own = d->ownSlot;
    own->setViewer(std::move(viewer));
    emit slotsAdded({ own });
}

void GridVideoBarModelImpl::addViewer(std::shared_ptr<Viewer> viewer)
{
    emit videoViewersAboutToBeAdded();
    const auto slot = QSharedPointer<RoomVideoViewerSlot>::create(0);
    slot->setViewer(std::move(viewer));
    d->slotList.append(slot);
    emit slotsAdded({ slot });
}

void GridVideoBarModelImpl::addSlots(const QVector<QSharedPointer<RoomVideoViewerSlot>>& moved)
{
    emit videoViewersAboutToBeAdded();
    QVector<QSharedPointer<RoomVideoViewerSlot>> members;
    // Takes over the slot objects themselves. The own slot is announced alone as soon as it is
    // met, the members together at the end: A, own, null, B gives slotsAdded with own, then with A
    // and B.
    for (const QSharedPointer<RoomVideoViewerSlot>& slot : moved) {
        if (!slot)
            continue;
        if (slot->kind() == 1) {
            d->ownSlot = slot;
            emit slotsAdded({ slot });
        } else {
            d->slotList.append(slot);
            members.append(slot);
        }
    }
    if (!members.isEmpty())
        emit slotsAdded(members);
}

void GridVideoBarModelImpl::clear()
{
    d->slotList.clear();
    d->ownSlot.reset();
    emit cleared();
}

void GridVideoBarModelImpl::removeOwnSlot()
{
    const QSharedPointer<RoomVideoViewerSlot> own = d->ownSlot;
    d->ownSlot.reset();
    emit slotRemoved(own);
}

void GridVideoBarModelImpl::removeViewerOf(int userId)
{
    const int index = d->indexShowing(userId);
    const QSharedPointer<RoomVideoViewerSlot> slot = index >= 0 ? d->slotList.takeAt(index) : nullptr;
    emit slotRemoved(slot);
}

void GridVideoBarModelImpl::removeStoppedViewerOf(int userId)
{
    bool timedOut = false;
    // Unlike removeViewerOf, this stays silent when there is no slot to take.
    const QSharedPointer<RoomVideoViewerSlot> slot = takeStoppedViewerSlot(d->slotList, userId, &timedOut);
    if (!slot)
        return;
    if (timedOut)
        emit slotRemovedDueToRestrictionTimeout(slot);
    else
        emit slotRemoved(slot);
}

} // namespace core::video
