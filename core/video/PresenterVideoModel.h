#pragma once

#include "core/rooms/Id.h"

#include <QObject>
#include <QSharedPointer>

#include <memory>
#include <optional>

namespace core::video {

class RoomVideoViewerSlot;
class Viewer;

// The one camera of a room's presenter, as a slot.
class PresenterVideoModel : public QObject
{
    Q_OBJECT

public:
    ~PresenterVideoModel() override;

    // Null when the presenter's camera is not shown.
    virtual QSharedPointer<RoomVideoViewerSlot> presenterSlot() const = 0;
    virtual rooms::Id roomId() const = 0;

signals:
    void slotAdded(QSharedPointer<core::video::RoomVideoViewerSlot> slot);
    void slotRemoved(QSharedPointer<core::video::RoomVideoViewerSlot> slot);
};

class PresenterVideoModelImplPrivate;

// The presenter model of one room, filled and emptied by the room video repository.
class PresenterVideoModelImpl : public PresenterVideoModel
{
    Q_OBJECT

public:
    explicit PresenterVideoModelImpl(rooms::Id roomId);
    ~PresenterVideoModelImpl() override;

    QSharedPointer<RoomVideoViewerSlot> presenterSlot() const override;
    rooms::Id roomId() const override;

    std::optional<int> presenterId() const;
    void setPresenterId(std::optional<int> presenterId);
    // Makes the slot the presenter's; an earlier one goes without a removal signal.
    void setSlot(QSharedPointer<RoomVideoViewerSlot> slot);
    // A new member slot with the viewer becomes the presenter's.
    void addViewer(std::shared_ptr<Viewer> viewer);
    bool showsUser(int userId) const;
    void removeSlot();

private:
    std::unique_ptr<PresenterVideoModelImplPrivate> d;
};

} // namespace core::video
