#pragma once

#include "core/rooms/Id.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <memory>

namespace core::video {

class RoomVideoViewerSlot;
class Viewer;

// The slots of a private room's video bar, own and members' alike, in the order they came.
// GUI thread only.
class PrivateVideoBarModel : public QObject
{
    Q_OBJECT

public:
    ~PrivateVideoBarModel() override;

    virtual QSharedPointer<RoomVideoViewerSlot> ownSlot() const = 0;
    virtual QSharedPointer<RoomVideoViewerSlot> slotOf(int userId) const = 0;
    virtual QVector<QSharedPointer<RoomVideoViewerSlot>> viewerSlots() const = 0;
    virtual bool hasOwnViewer() const = 0;
    virtual bool hasViewerOf(int userId) const = 0;
    virtual rooms::Id roomId() const = 0;

signals:
    void slotAdded(QSharedPointer<core::video::RoomVideoViewerSlot> slot);
    void slotRemoved(QSharedPointer<core::video::RoomVideoViewerSlot> slot);
};

class PrivateVideoBarModelImplPrivate;

class PrivateVideoBarModelImpl : public PrivateVideoBarModel
{
    Q_OBJECT

public:
    explicit PrivateVideoBarModelImpl(rooms::Id roomId);
    ~PrivateVideoBarModelImpl() override;

    QSharedPointer<RoomVideoViewerSlot> ownSlot() const override;
    QSharedPointer<RoomVideoViewerSlot> slotOf(int userId) const override;
    QVector<QSharedPointer<RoomVideoViewerSlot>> viewerSlots() const override;
    bool hasOwnViewer() const override;
    bool hasViewerOf(int userId) const override;
    rooms::Id roomId() const override;

    void addOwnViewer(std::shared_ptr<Viewer> viewer);
    void addViewer(std::shared_ptr<Viewer> viewer);
    // New slots showing the given slots' viewers; the given slot objects are not kept.
    void addSlots(const QVector<QSharedPointer<RoomVideoViewerSlot>>& moved);
    void removeOwnSlot();
    // Emits slotRemoved with a null slot when the user has none.
    void removeViewerOf(int userId);

private:
    std::unique_ptr<PrivateVideoBarModelImplPrivate> d;
};

} // namespace core::video
