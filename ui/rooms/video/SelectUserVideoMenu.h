#pragma once

#include "core/rooms/Id.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSharedPointer>

#include <memory>

namespace core::video {
class RoomVideoViewerSlot;
} // namespace core::video

class QWidget;

namespace ui::rooms {

class SelectUserVideoMenuControllerPrivate;

// The widget's geometry moved the shortest way inside its screen's available area, never resized (a
// widget larger than the area keeps its top-left corner inside).
QRect clampGeometryToScreen(QWidget* widget);

// "Select a Video": the broadcasters one is not watching yet, of one room or of every joined room,
// kept current while open; the choice goes into the tile's slot.
void showSelectUserVideoMenuForRoom(QSharedPointer<core::video::RoomVideoViewerSlot> slot, core::rooms::Id roomId,
    const QPoint& anchorGlobal, QObject* parent);
void showSelectUserVideoMenu(
    QSharedPointer<core::video::RoomVideoViewerSlot> slot, const QPoint& anchorGlobal, QObject* parent);

// Lives as long as its menu; deletes itself once the menu is gone.
class SelectUserVideoMenuController : public QObject
{
    Q_OBJECT

public:
    explicit SelectUserVideoMenuController(QObject* parent = nullptr);
    ~SelectUserVideoMenuController() override;

    void showForRoom(core::rooms::Id roomId);
    void showForAllRooms();
    QWidget* widget() const;

signals:
    void userVideoSelected(core::rooms::Id roomId, int uid);

private:
    std::unique_ptr<SelectUserVideoMenuControllerPrivate> d;
};

} // namespace ui::rooms
