/*
 * Binds a viewer to the room member whose camera it shows, and finds or empties such slots in a
 * list. Filling a slot looks the member up in the viewer's room session. Viewer and member are set
 * and dropped together, so after each call either both are present or both are null.
 */
#include "core/video/RoomVideoViewerSlot.h"

#include "core/Core.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/video/Viewer.h"

namespace core::video {

RoomVideoViewerSlot::RoomVideoViewerSlot(int kind)
    : kind_(kind)
{
}

RoomVideoViewerSlot::~RoomVideoViewerSlot() = default;

int RoomVideoViewerSlot::kind() const
{
    return kind_;
}

bool RoomVideoViewerSlot::isEmpty() const
{
    return !viewer_;
}

std::shared_ptr<Viewer> RoomVideoViewerSlot::viewer() const
{
    return viewer_;
}

QSharedPointer<rooms::IMember> RoomVideoViewerSlot::roomMember() const
{
    return roomMember_;
}

void RoomVideoViewerSlot::setViewer(std::shared_ptr<Viewer> viewer)
{
    if (!viewer || viewer_)
        return;
    viewer_ = std::move(viewer);
    core::Core* c = core::Core::instance();
    rooms::Manager* rooms = c ? c->roomManager() : nullptr;
    const QSharedPointer<rooms::Session> session = rooms ? rooms->findSession(viewer_->roomId()) : nullptr;
    // Kind 1 takes the session's own member and ignores the viewer's user id; other kinds look the
    // member up by that id.
    if (session)
        roomMember_ = kind_ == 1 ? session->ownMember() : session->member(viewer_->userId());
    // A slot shows a member's camera or nothing.
    if (!roomMember_)
        viewer_.reset();
    emit changed();
}

void RoomVideoViewerSlot::clear()
{
    if (!viewer_)
        return;
    viewer_.reset();
    roomMember_.reset();
    emit changed();
}

namespace {

// A viewer's stop reason when its permitted viewing time ran out.
constexpr int kRestrictionTimeoutStopReason = 1;

} // namespace

int indexOfSlotShowing(const RoomVideoViewerSlots& slotList, int userId)
{
    for (int i = 0; i < slotList.size(); ++i) {
        const QSharedPointer<RoomVideoViewerSlot>& slot = slotList.at(i);
        // Kind 0 leaves the own camera out even when its user id matches, and the empty check must
        // come before viewer() is dereferenced.
        if (slot && slot->kind() == 0 && !slot->isEmpty() && slot->viewer()->userId() == userId)
            return i;
    }
    return -1;
}

QSharedPointer<RoomVideoViewerSlot> takeStoppedViewerSlot(
    RoomVideoViewerSlots& slotList, int userId, bool* restrictionTimeout)
{
    const int index = indexOfSlotShowing(slotList, userId);
    if (index < 0)
        return nullptr;
    const QSharedPointer<RoomVideoViewerSlot> slot = slotList.takeAt(index);
    // The stop reason has to be read before clear(), which drops the viewer and leaves viewer()
    // null.
    if (restrictionTimeout)
        *restrictionTimeout = slot->viewer()->stopReason() == kRestrictionTimeoutStopReason;
    slot->clear();
    return slot;
}

} // namespace core::video
