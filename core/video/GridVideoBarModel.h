#pragma once

#include "core/rooms/Id.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <functional>
#include <memory>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::video {

class RoomVideoViewerSlot;
class Viewer;

// The slots one room's grid video bar shows: other members' cameras in the order they came, the
// own camera apart, and one spare empty slot for the next video. The grid widget answers the two
// free-place questions. GUI thread only.
class GridVideoBarModel : public QObject
{
    Q_OBJECT

public:
    ~GridVideoBarModel() override;

    virtual void removeSlot(QSharedPointer<RoomVideoViewerSlot> slot) = 0;
    virtual void setHasFreePlaceFunction(std::function<bool()> function) = 0;
    virtual void setFreePlaceCountFunction(std::function<duzi::base::Reply<int>*()> function) = 0;
    // The members' slots in order, then the own slot when there is one.
    virtual QVector<QSharedPointer<RoomVideoViewerSlot>> viewerSlots() const = 0;
    virtual QSharedPointer<RoomVideoViewerSlot> additionalEmptySlot() const = 0;
    // True while the grid has not said otherwise.
    virtual bool hasFreePlace() const = 0;
    virtual bool hasOwnSlot() const = 0;
    virtual bool hasOwnViewer() const = 0;
    virtual bool hasViewerOf(int userId) const = 0;
    // Without a grid to ask, a reply that fails on the next pass of the event loop.
    virtual duzi::base::Reply<int>* freePlaceCount() = 0;
    virtual rooms::Id roomId() const = 0;

signals:
    void videoViewersAboutToBeAdded();
    void slotsAdded(QVector<QSharedPointer<core::video::RoomVideoViewerSlot>> addedSlots);
    void slotRemoved(QSharedPointer<core::video::RoomVideoViewerSlot> slot);
    void slotRemovedDueToRestrictionTimeout(QSharedPointer<core::video::RoomVideoViewerSlot> slot);
    void additionalEmptySlotFilled();
    void cleared();
};

class GridVideoBarModelImplPrivate;

class GridVideoBarModelImpl : public GridVideoBarModel
{
    Q_OBJECT

public:
    explicit GridVideoBarModelImpl(rooms::Id roomId);
    ~GridVideoBarModelImpl() override;

    void removeSlot(QSharedPointer<RoomVideoViewerSlot> slot) override;
    void setHasFreePlaceFunction(std::function<bool()> function) override;
    void setFreePlaceCountFunction(std::function<duzi::base::Reply<int>*()> function) override;
    QVector<QSharedPointer<RoomVideoViewerSlot>> viewerSlots() const override;
    QSharedPointer<RoomVideoViewerSlot> additionalEmptySlot() const override;
    bool hasFreePlace() const override;
    bool hasOwnSlot() const override;
    bool hasOwnViewer() const override;
    bool hasViewerOf(int userId) const override;
    duzi::base::Reply<int>* freePlaceCount() override;
    rooms::Id roomId() const override;

    void addOwnViewer(std::shared_ptr<Viewer> viewer);
    void addViewer(std::shared_ptr<Viewer> viewer);
    void addSlots(const QVector<QSharedPointer<RoomVideoViewerSlot>>& moved);
    // Drops every slot without a removal signal each; the spare empty slot stays.
    void clear();
    void removeOwnSlot();
    // Emits slotRemoved with a null slot when the user has none.
    void removeViewerOf(int userId);
    // For a viewer the manager stopped: its removal tells whether the restriction timed it out.
    void removeStoppedViewerOf(int userId);

private:
    friend class GridVideoBarModelImplPrivate;
    GridVideoBarModelImplPrivate* d;
};

} // namespace core::video
