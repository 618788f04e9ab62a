/*
 * Keeps the list of detached slots and signals when one comes or goes. A new viewer goes into an
 * empty slot of its kind if there is one, which the slot itself announces; otherwise a new slot is
 * made and listed. Removing takes a slot out of the list, while clearing the own slot leaves it
 * there to be refilled.
 */
#include "core/video/SingleVideoViewersModel.h"

#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/Viewer.h"

namespace core::video {

class SingleVideoViewersModelPrivate : public QObject
{
public:
    // Parented to the model, so Qt deletes it with the model and the defaulted destructor needs no
    // delete.
    explicit SingleVideoViewersModelPrivate(SingleVideoViewersModel* q)
        : QObject(q)
        , q(q)
    {
    }

    void add(int kind, std::shared_ptr<Viewer> viewer)
    {
        for (const QSharedPointer<RoomVideoViewerSlot>& slot : slotList) {
            if (slot->kind() == kind && slot->isEmpty()) {
                slot->setViewer(std::move(viewer));
                return;
            }
        }
        const auto slot = QSharedPointer<RoomVideoViewerSlot>::create(kind);
        // Filled before it is listed, so slotAdded receivers find the member lookup already done.
        // With two slots present, the new one is reported at index 2.
        slot->setViewer(std::move(viewer));
        slotList.append(slot);
        emit q->slotAdded(slotList.size() - 1, slot);
    }

    int firstOwn() const
    {
        for (int i = 0; i < slotList.size(); ++i) {
            if (slotList.at(i)->kind() == 1)
                return i;
        }
        return -1;
    }

    int firstShowing(int userId) const { return indexOfSlotShowing(slotList, userId); }

    SingleVideoViewersModel* q;
    QVector<QSharedPointer<RoomVideoViewerSlot>> slotList;
};

SingleVideoViewersModel::SingleVideoViewersModel(QObject* parent)
    : QObject(parent)
    , d(new SingleVideoViewersModelPrivate(this))
{
}

SingleVideoViewersModel::~SingleVideoViewersModel() = default;

void SingleVideoViewersModel::addOwnViewer(std::shared_ptr<Viewer> viewer)
{
    d->add(1, std::move(viewer));
}

void SingleVideoViewersModel::addViewer(std::shared_ptr<Viewer> viewer)
{
    d->add(0, std::move(viewer));
}

void SingleVideoViewersModel::removeSlot(QSharedPointer<RoomVideoViewerSlot> slot)
{
    d->slotList.removeOne(slot);
    emit slotRemoved(slot);
}

void SingleVideoViewersModel::removeOwnSlot()
{
    const int index = d->firstOwn();
    emit slotRemoved(index >= 0 ? d->slotList.takeAt(index) : nullptr);
}

void SingleVideoViewersModel::removeViewerOf(int userId)
{
    // The slot leaves the list with its viewer still in it, unlike in removeStoppedViewerOf(),
    // which empties it.
    const int index = d->firstShowing(userId);
    emit slotRemoved(index >= 0 ? d->slotList.takeAt(index) : nullptr);
}

void SingleVideoViewersModel::removeStoppedViewerOf(int userId)
{
    bool timedOut = false;
    const QSharedPointer<RoomVideoViewerSlot> slot = takeStoppedViewerSlot(d->slotList, userId, &timedOut);
    // No match means no signal here, unlike the two removers above.
    if (!slot)
        return;
    if (timedOut)
        emit slotRemovedDueToRestrictionTimeout(slot);
    else
        emit slotRemoved(slot);
}

void SingleVideoViewersModel::clearOwnSlot()
{
    const int index = d->firstOwn();
    if (index >= 0)
        d->slotList.at(index)->clear();
}

void SingleVideoViewersModel::clearAll()
{
    while (!d->slotList.isEmpty()) {
        // The copy keeps the slot alive after its removal, and the first element is read anew each
        // round because clear() emits changed(), whose handlers may alter the list.
        const QSharedPointer<RoomVideoViewerSlot> slot = d->slotList.first();
        slot->clear();
        d->slotList.removeOne(slot);
        emit slotRemoved(slot);
    }
}

bool SingleVideoViewersModel::hasOwnSlot() const
{
    return d->firstOwn() >= 0;
}

bool SingleVideoViewersModel::hasOwnViewer() const
{
    const int index = d->firstOwn();
    // After clearOwnSlot() the slot is still listed but empty, so this is false while hasOwnSlot()
    // is true.
    return index >= 0 && !d->slotList.at(index)->isEmpty();
}

QVector<QSharedPointer<RoomVideoViewerSlot>> SingleVideoViewersModel::viewerSlots() const
{
    return d->slotList;
}

} // namespace core::video
