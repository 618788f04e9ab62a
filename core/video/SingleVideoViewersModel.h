#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <memory>

namespace core::video {

class RoomVideoViewerSlot;
class SingleVideoViewersModelPrivate;
class Viewer;

// The slots taken out of the room windows, one per window, across all rooms. A window whose slot
// was cleared keeps it, and the next viewer of its kind refills it. GUI thread only.
class SingleVideoViewersModel : public QObject
{
    Q_OBJECT

public:
    explicit SingleVideoViewersModel(QObject* parent = nullptr);
    ~SingleVideoViewersModel() override;

    void addOwnViewer(std::shared_ptr<Viewer> viewer);
    void addViewer(std::shared_ptr<Viewer> viewer);
    void removeSlot(QSharedPointer<RoomVideoViewerSlot> slot);
    // Each emits slotRemoved with a null slot when there is none.
    void removeOwnSlot();
    void removeViewerOf(int userId);
    void removeStoppedViewerOf(int userId);
    // Empties the own slot but keeps it for the next own viewer.
    void clearOwnSlot();
    void clearAll();
    bool hasOwnSlot() const;
    bool hasOwnViewer() const;
    QVector<QSharedPointer<RoomVideoViewerSlot>> viewerSlots() const;

signals:
    void slotAdded(int positionIndex, QSharedPointer<core::video::RoomVideoViewerSlot> roomVideoViewerSlot);
    void slotRemoved(QSharedPointer<core::video::RoomVideoViewerSlot> slot);
    void slotRemovedDueToRestrictionTimeout(QSharedPointer<core::video::RoomVideoViewerSlot> slot);

private:
    friend class SingleVideoViewersModelPrivate;
    SingleVideoViewersModelPrivate* d;
};

} // namespace core::video
