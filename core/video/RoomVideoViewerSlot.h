#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <memory>

namespace core::rooms {
class IMember;
} // namespace core::rooms

namespace core::video {

class Viewer;

// A place that shows one camera of a room: another member's (kind 0) or the own one (kind 1),
// with the member whose camera it is. Empty while it holds no viewer. GUI thread only.
class RoomVideoViewerSlot : public QObject
{
    Q_OBJECT

public:
    explicit RoomVideoViewerSlot(int kind);
    ~RoomVideoViewerSlot() override;

    int kind() const;
    bool isEmpty() const;
    std::shared_ptr<Viewer> viewer() const;
    QSharedPointer<rooms::IMember> roomMember() const;
    // Fills an empty slot; the viewer is dropped again when its room or member is not found.
    void setViewer(std::shared_ptr<Viewer> viewer);
    void clear();

signals:
    void changed();

private:
    const int kind_;
    std::shared_ptr<Viewer> viewer_;
    QSharedPointer<rooms::IMember> roomMember_;
};

using RoomVideoViewerSlots = QVector<QSharedPointer<RoomVideoViewerSlot>>;

// Slot lists of the video models. The first members' slot (kind 0) showing the user's camera;
// -1 when none.
int indexOfSlotShowing(const RoomVideoViewerSlots& slotList, int userId);

// A stopped viewer's slot taken out of the list and emptied; null when the user has none.
// `restrictionTimeout` tells whether the viewer stopped because its viewing time ran out.
QSharedPointer<RoomVideoViewerSlot> takeStoppedViewerSlot(
    RoomVideoViewerSlots& slotList, int userId, bool* restrictionTimeout);

} // namespace core::video
