#pragma once

#include "core/rooms/Id.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>

class QDrag;
class QMimeData;

namespace ui::video {

class CellGroup;
class GridSlotWrapperPrivate;
class RoomVideoSlotWidgetInterface;

// What a dragged tile carries to the grid's drop side.
struct GridSlotDragData
{
    core::rooms::Id roomId;
    int row = -1;
    int column = -1;
    QPoint pressPosition;
};

// Carries one tile on the grid, knows its cell group, starts drags with the left button and shows
// a swap hint over the tile while another tile is dragged onto it.
class GridSlotWrapper : public QWidget
{
    Q_OBJECT

public:
    // How a drag is run and cancelled; tests give their own instead of the platform's drag loop.
    struct DragHooks
    {
        std::function<void(QDrag*)> run;
        std::function<void(QDrag*)> cancel;
    };

    GridSlotWrapper(RoomVideoSlotWidgetInterface* content, CellGroup* group, QWidget* parent = nullptr);
    ~GridSlotWrapper() override;

    RoomVideoSlotWidgetInterface* contentWidget() const;
    CellGroup* cellGroup() const;
    void setSwapHintVisible(bool visible);
    bool isSwapHintVisible() const;
    void setDragHooks(DragHooks hooks);

    static QString gridSlotMimeType();
    // The caller owns the result.
    static QMimeData* toMimeData(const GridSlotDragData& data);
    // A default record (row and column -1) unless the entry is exactly one well-formed record.
    static GridSlotDragData fromMimeData(const QMimeData* mime);
    static QPixmap makeDragPixmap(const QPixmap& picture, const QSize& size);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void startDrag();

    std::unique_ptr<GridSlotWrapperPrivate> d;
};

} // namespace ui::video
