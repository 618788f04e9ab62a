#pragma once

#include <QPixmap>
#include <QSharedPointer>
#include <QWidget>

namespace core::video {
class RoomVideoViewerSlot;
} // namespace core::video

namespace ui::video {

// The base of the grid's video tiles: the slot a tile shows and its current picture.
class RoomVideoSlotWidgetInterface : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual QSharedPointer<core::video::RoomVideoViewerSlot> slot() const = 0;
    // The tile's current picture, used as the drag image.
    virtual QPixmap grabFrame() = 0;
};

} // namespace ui::video
