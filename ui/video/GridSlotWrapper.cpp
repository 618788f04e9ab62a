/*
 * Wraps one video tile so that it can be dragged across the grid. A left press records the
 * position, a move beyond the drag distance schedules startDrag, and that packs room, cell and
 * press position into mime data which the drop side reads back with fromMimeData. Writer and
 * reader must keep the same field order, byte order and record size. The drag may outlive the
 * wrapper, so the drag object is held by a guarded pointer and has no parent.
 */
#include "ui/video/GridSlotWrapper.h"

#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/Viewer.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/CellGroup.h"
#include "ui/video/RoomVideoSlotWidgetInterface.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QGridLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace ui::video {

namespace {

// Size of one record: four bools of one byte and seven 32-bit integers, 4 + 28 = 32. It must
// change together with the fields in toMimeData and fromMimeData.
constexpr int gridSlotDragBytes = 32;

// White veil with a dark frame over the tile a dragged tile would swap with.
class SwapHintWidget : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(255, 255, 255, 128));
        QPen pen = painter.pen();
        pen.setColor(QColor(QStringLiteral("#1D1D1D")));
        pen.setWidth(ui::helpers::dpiScaledX(3));
        painter.setPen(pen);
        // An outline drawn with a pen reaches one pixel past the rectangle's width and height,
        // hence the -1 on the right and bottom.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.end();
        QWidget::paintEvent(event);
    }
};

} // namespace

class GridSlotWrapperPrivate
{
public:
    RoomVideoSlotWidgetInterface* content = nullptr;
    CellGroup* group = nullptr;
    SwapHintWidget* swapHint = nullptr;
    QPoint pressPosition;
    // Clears itself when the drag is deleted, so a non-null value means a drag is still running.
    QPointer<QDrag> drag;
    GridSlotWrapper::DragHooks hooks {
        [](QDrag* drag) { drag->exec(Qt::MoveAction); },
        [](QDrag* drag) { drag->cancel(); },
    };

    // A tile without content, without a slot or with an empty slot cannot be dragged. startDrag
    // relies on this before it dereferences content and slot.
    bool canDrag() const
    {
        const QSharedPointer<core::video::RoomVideoViewerSlot> slot = content ? content->slot() : nullptr;
        return slot && !slot->isEmpty();
    }
};

GridSlotWrapper::GridSlotWrapper(RoomVideoSlotWidgetInterface* content, CellGroup* group, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<GridSlotWrapperPrivate>())
{
    d->content = content;
    d->group = group;
    // The tile's picture paints every pixel of it, so the empty cells under it are not painted
    // again with each of its frames.
    if (content)
        setAttribute(Qt::WA_OpaquePaintEvent);
    d->swapHint = new SwapHintWidget(this);
    d->swapHint->hide();
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Content and hint share one layout cell, so the hint covers the tile exactly at whatever size
    // the tile has.
    if (content)
        layout->addWidget(content, 0, 0);
    layout->addWidget(d->swapHint, 0, 0);
}

GridSlotWrapper::~GridSlotWrapper()
{
    // A drag still running when the tile goes is cancelled, since its source no longer exists.
    if (d->drag)
        d->hooks.cancel(d->drag);
}

RoomVideoSlotWidgetInterface* GridSlotWrapper::contentWidget() const
{
    return d->content;
}

CellGroup* GridSlotWrapper::cellGroup() const
{
    return d->group;
}

void GridSlotWrapper::setSwapHintVisible(bool visible)
{
    d->swapHint->setVisible(visible);
    // The hint has to be above the content, which lies in the same layout cell.
    d->swapHint->raise();
}

bool GridSlotWrapper::isSwapHintVisible() const
{
    // Tells whether the hint is switched on even while the wrapper itself is hidden, which plain
    // isVisible would not.
    return d->swapHint->isVisibleTo(this);
}

void GridSlotWrapper::setDragHooks(DragHooks hooks)
{
    d->hooks = std::move(hooks);
}

void GridSlotWrapper::mousePressEvent(QMouseEvent* event)
{
    if (!d->canDrag())
        return;
    if (event->button() == Qt::LeftButton)
        d->pressPosition = event->pos();
    QWidget::mousePressEvent(event);
}

void GridSlotWrapper::mouseMoveEvent(QMouseEvent* event)
{
    if (!d->canDrag() || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->pos() - d->pressPosition).manhattanLength()
        < ui::helpers::dpiScaledX(QApplication::startDragDistance()))
        return;
    event->accept();
    // The drag starts from the event loop, after this handler has returned, because running it
    // blocks in a nested loop. Further moves may queue more starts, and startDrag drops those
    // while a drag exists.
    QTimer::singleShot(0, this, [this] { startDrag(); });
    QWidget::mouseMoveEvent(event);
}

void GridSlotWrapper::startDrag()
{
    // Checked again because the slot may have emptied between the mouse move and this call.
    if (d->drag || !d->canDrag())
        return;
    GridSlotDragData data;
    const std::shared_ptr<core::video::Viewer> viewer = d->content->slot()->viewer();
    data.roomId = viewer ? viewer->roomId() : core::rooms::Id();
    // Without a group, row and column stay at -1.
    if (d->group) {
        data.row = d->group->indexRect().row;
        data.column = d->group->indexRect().column;
    }
    data.pressPosition = d->pressPosition;

    const QPixmap picture = d->content->grabFrame();
    // The dragged picture is 85 percent of the tile: a frame 200 pixels wide gives 170 before the
    // conversion from device pixels. The hot spot below uses the same factor, so the pointer stays
    // over the same spot of the picture.
    const QSize size = ui::helpers::fromDevicePixels(
        QSize(qRound(picture.width() * 0.85), qRound(picture.height() * 0.85)));

    auto* drag = new QDrag(this);
    d->drag = drag;
    // With the wrapper as parent, deleting the wrapper inside the drag loop would delete the
    // running drag too.
    drag->setParent(nullptr);
    drag->setMimeData(toMimeData(data));
    drag->setPixmap(makeDragPixmap(picture, size));
    drag->setHotSpot(QPoint(qRound(data.pressPosition.x() * 0.85), qRound(data.pressPosition.y() * 0.85)));
    // The drag runs a nested loop in which this wrapper may be deleted: nothing of it is touched
    // afterwards, and the drag deletes itself when it ends.
    d->hooks.run(drag);
}

QString GridSlotWrapper::gridSlotMimeType()
{
    return QStringLiteral("application/x-brevont-gridvideoslot");
}

QMimeData* GridSlotWrapper::toMimeData(const GridSlotDragData& data)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Version and byte order are set explicitly and must match those in fromMimeData.
    stream.setVersion(QDataStream::Qt_DefaultCompiledVersion);
    stream.setByteOrder(QDataStream::BigEndian);
    const core::rooms::Id& id = data.roomId;
    stream << id.hasTableId() << qint32(id.tableId()) << id.hasGroupId() << qint32(id.groupId())
           << id.hasPrivateId() << qint32(id.privateId()) << id.isTransientPrivate() << qint32(data.row)
           << qint32(data.column) << qint32(data.pressPosition.x()) << qint32(data.pressPosition.y());
    auto* mime = new QMimeData;
    mime->setData(gridSlotMimeType(), bytes);
    return mime;
}

GridSlotDragData GridSlotWrapper::fromMimeData(const QMimeData* mime)
{
    if (!mime)
        return {};
    const QByteArray bytes = mime->data(gridSlotMimeType());
    // Checking the length first rejects truncated and overlong records, as well as a missing
    // entry, which gives zero bytes.
    if (bytes.size() != gridSlotDragBytes)
        return {};
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_DefaultCompiledVersion);
    stream.setByteOrder(QDataStream::BigEndian);
    bool hasTable = false, hasGroup = false, hasPrivate = false, transient = false;
    qint32 table = 0, group = 0, privateId = 0, row = 0, column = 0, x = 0, y = 0;
    stream >> hasTable >> table >> hasGroup >> group >> hasPrivate >> privateId >> transient >> row >> column
        >> x >> y;
    if (stream.status() != QDataStream::Ok)
        return {};
    GridSlotDragData data;
    // An id is set only when its flag was written, so an absent part stays absent and does not
    // become an id of 0. Otherwise the room comparison at the drop side could fail.
    if (hasTable)
        data.roomId.setTableId(table);
    if (hasGroup)
        data.roomId.setGroupId(group);
    if (hasPrivate)
        data.roomId.setPrivateId(privateId);
    data.roomId.setTransientPrivate(transient);
    data.row = row;
    data.column = column;
    data.pressPosition = QPoint(x, y);
    return data;
}

// Builds the picture in two passes: rounded corners and border on a transparent canvas, then the
// whole canvas at 77 percent opacity. Fading in the second pass dims picture and border evenly.
QPixmap GridSlotWrapper::makeDragPixmap(const QPixmap& picture, const QSize& size)
{
    const QPixmap scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmap canvas(size);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        const int insetX = ui::helpers::dpiScaledX(1);
        const int insetY = ui::helpers::dpiScaledY(1);
        painter.drawRoundedRect(QRect(QPoint(0, 0), size).adjusted(insetX, insetY, -insetX, -insetY),
            ui::helpers::dpiScaledX(6), ui::helpers::dpiScaledY(6));
        // From here on, drawing keeps only what falls on the black shape already painted, so the
        // shape acts as a mask that rounds the picture's corners. The border is clipped by it too.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.drawPixmap(0, 0, scaled);
        QPen pen = painter.pen();
        pen.setColor(QColor(QStringLiteral("#31ACFF")));
        pen.setWidthF(ui::helpers::dpiScaledXF(4.0));
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(scaled.rect(), ui::helpers::dpiScaledX(8), ui::helpers::dpiScaledY(8));
    }
    QPixmap result(size);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setOpacity(0.77);
    painter.drawPixmap(0, 0, canvas);
    return result;
}

} // namespace ui::video
