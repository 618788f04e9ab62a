/*
 * Holds at most one slot for a room and signals when it is set or removed. The presenter id is
 * merely stored here: setting it does not touch the slot, and showsUser goes by the member in the
 * slot instead.
 */
#include "core/video/PresenterVideoModel.h"

#include "core/rooms/IMember.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/Viewer.h"

namespace core::video {

PresenterVideoModel::~PresenterVideoModel() = default;

class PresenterVideoModelImplPrivate
{
public:
    std::optional<int> presenterId;
    QSharedPointer<RoomVideoViewerSlot> presenterSlot;
    rooms::Id roomId;
};

PresenterVideoModelImpl::PresenterVideoModelImpl(rooms::Id roomId)
    : d(std::make_unique<PresenterVideoModelImplPrivate>())
{
    // Lets the slot pointer travel as a signal argument through queued connections.
    qRegisterMetaType<QSharedPointer<core::video::RoomVideoViewerSlot>>();
    d->roomId = std::move(roomId);
}

PresenterVideoModelImpl::~PresenterVideoModelImpl() = default;

QSharedPointer<RoomVideoViewerSlot> PresenterVideoModelImpl::presenterSlot() const
{
    return d->presenterSlot;
}

rooms::Id PresenterVideoModelImpl::roomId() const
{
    return d->roomId;
}

std::optional<int> PresenterVideoModelImpl::presenterId() const
{
    return d->presenterId;
}

void PresenterVideoModelImpl::setPresenterId(std::optional<int> presenterId)
{
    d->presenterId = presenterId;
}

void PresenterVideoModelImpl::setSlot(QSharedPointer<RoomVideoViewerSlot> slot)
{
    d->presenterSlot = std::move(slot);
    emit slotAdded(d->presenterSlot);
}

void PresenterVideoModelImpl::addViewer(std::shared_ptr<Viewer> viewer)
{
    auto slot = QSharedPointer<RoomVideoViewerSlot>::create(0);
    slot->setViewer(std::move(viewer));
    setSlot(slot);
}

bool PresenterVideoModelImpl::showsUser(int userId) const
{
    // A slot without a room member counts as showing nobody, even if it has a viewer.
    return d->presenterSlot && d->presenterSlot->roomMember() && d->presenterSlot->roomMember()->uid() == userId;
}

void PresenterVideoModelImpl::removeSlot()
{
    // The model is emptied before the signal, so a listener already sees no presenter slot. With
    // no slot set, the signal carries null.
    const auto slot = d->presenterSlot;
    d->presenterSlot.reset();
    emit slotRemoved(slot);
}

} // namespace core::video
