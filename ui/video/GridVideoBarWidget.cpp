/*
 * Lays a room's videos out as square tiles on a grid of fixed-size cells and keeps tiles, cell
 * groups and the model's slots in step. Slots added by the model get a cell group and a wrapper,
 * and what finds no cells is handed to the video repository for a window of its own. Slots that
 * arrive before the first show are queued, because the grid's size is not settled yet. A tile ends
 * either from the model's side, where the wrapper goes before its group, or from the grid's side,
 * where the group's destruction decides what becomes of the video. Dragging moves a tile to free
 * cells or swaps two groups.
 */
#include "ui/video/GridVideoBarWidget.h"

#include "core/Core.h"
#include "core/rooms/Info.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/video/GridVideoBarModel.h"
#include "core/video/RoomVideoRepository.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/Viewer.h"
#include "diduda/Separator.h"
#include "duzi/base/Reply.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/CellGroup.h"
#include "ui/video/CommonRoomVideoSlotWidget.h"
#include "ui/video/CommonVideoOverlayWidget.h"
#include "ui/video/Grid.h"
#include "ui/video/GridOverflow.h"
#include "ui/video/GridSlotWrapper.h"
#include "ui/video/SelfOverlayVideoWidget.h"
#include "ui/video/SelfRoomVideoSlotWidget.h"
#include "ui/video/UpgradePlaceholderWidget.h"
#include "ui/video/VideoOverlays.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace ui::video {

namespace {

// The empty cells drawn once into a pixmap and repeated over the whole area.
class GridBackground : public QWidget
{
public:
    GridBackground(const QSize& cellSize, int columnSpacing, int rowSpacing, QWidget* parent = nullptr)
        : QWidget(parent)
        , cellSize_(cellSize)
        , columnSpacing_(columnSpacing)
        , rowSpacing_(rowSpacing)
    {
    }

protected:
    // Draws whole cells only, from the cached pixmap, which is rebuilt when the widget comes to a
    // screen with another pixel ratio.
    void paintEvent(QPaintEvent* event) override
    {
        // In device pixels, so the cells are drawn pixel for pixel on a high-density screen too.
        if (cell_.isNull() || cell_.devicePixelRatio() != devicePixelRatioF())
            cell_ = makeCell(devicePixelRatioF());
        QPainter painter(this);
        // A gap follows each cell but the last, so one gap is added before dividing. With cells
        // 188 wide and a gap of 2, a width of 568 gives 570 / 190 = 3 columns, while 568 / 190
        // would give 2.
        const int rows = (height() + rowSpacing_) / (cellSize_.height() + rowSpacing_);
        const int columns = (width() + columnSpacing_) / (cellSize_.width() + columnSpacing_);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                painter.drawPixmap(QPoint(column * (cellSize_.width() + columnSpacing_),
                                       row * (cellSize_.height() + rowSpacing_)),
                    cell_);
            }
        }
        painter.end();
        QWidget::paintEvent(event);
    }

private:
    // The pixmap has device size, but once its ratio is set the painter works in logical units, so
    // the drawing below uses the plain cell size.
    QPixmap makeCell(qreal ratio) const
    {
        QPixmap cell(cellSize_ * ratio);
        cell.setDevicePixelRatio(ratio);
        cell.fill(QColor(QStringLiteral("#1D1D1D")));
        QPainter painter(&cell);
        painter.setPen(QColor(QStringLiteral("#282828")));
        painter.drawRect(QRect(QPoint(), cellSize_)
                             .adjusted(helpers::dpiScaledX(3), helpers::dpiScaledY(3),
                                 helpers::dpiScaledX(-3) - 1, helpers::dpiScaledY(-3) - 1));
        const QPixmap icon
            = cachedSvgPixmap(QStringLiteral(":/resources/images/common/person-icon-for-empty-grid-cell.svg"),
                helpers::dpiScaledSize(QSize(31, 38)), Qt::transparent);
        // The ratio is cut to a whole number and kept at 1 or more: 1.5 leaves the icon's size
        // undivided, 2.0 halves it.
        const int iconRatio = qMax(1, int(ratio));
        QRect target(QPoint(),
            QSize(qRound(double(icon.width()) / iconRatio), qRound(double(icon.height()) / iconRatio)));
        target.moveCenter(QRect(QPoint(), cellSize_).center());
        painter.drawPixmap(target, icon);
        return cell;
    }

    QSize cellSize_;
    int columnSpacing_;
    int rowSpacing_;
    QPixmap cell_;
};

// Catches the mouse over free cells for the hover tile; its events go through the grid's filter.
class MouseCatcher : public QWidget
{
public:
    explicit MouseCatcher(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        // Without tracking, moves arrive only while a button is held, and the hover tile would not
        // follow the pointer.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 0));
        painter.end();
        QWidget::paintEvent(event);
    }
};

// Where a dragged tile would land: a grey block with a dark border.
class DropPlaceholderWidget : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(QStringLiteral("#1D1D1D")));
        painter.fillRect(rect().adjusted(helpers::dpiScaledX(3), helpers::dpiScaledY(3), helpers::dpiScaledX(-3),
                             helpers::dpiScaledY(-3)),
            QColor(QStringLiteral("#777777")));
        painter.end();
        QWidget::paintEvent(event);
    }
};

// Null while there is no core, so callers test the result before using it.
core::video::RoomVideoRepository* gridVideoRepository()
{
    return core::Core::instance() ? core::Core::instance()->roomVideoRepository() : nullptr;
}

// Without a core or a known user the answer is false, which means the unrestricted paths are
// taken.
bool isFreeTierLimited()
{
    const core::MyUserInfo* me = core::Core::instance() ? core::Core::instance()->myUserInfo() : nullptr;
    return me && me->isFreeTierVideoLimited();
}

bool isValidCell(const CellIndex& cell)
{
    return cell.first >= 0 && cell.second >= 0;
}

} // namespace

// Holds the widget's state and is the context object of its connections, so these end when it is
// deleted. It has no parent: the widget's destructor deletes it explicitly, after the grid.
class GridVideoBarWidgetPrivate : public QObject
{
public:
    using SlotPtr = QSharedPointer<core::video::RoomVideoViewerSlot>;

    GridVideoBarWidgetPrivate(GridVideoBarWidget* widget, QSharedPointer<core::video::GridVideoBarModel> m,
        QWidget* h)
        : q(widget)
        , model(std::move(m))
        , header(h)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

    void updateLayout();
    QRect rectOf(const CellIndexRect& rect) const;
    void placeWidget(QWidget* widget, const CellIndexRect& rect) const;
    CellIndex cellIndexAt(const QPoint& point) const;
    int freeCellCount() const;

    void onSlotsAdded(QVector<SlotPtr> slotList);
    void onSlotRemoved(const SlotPtr& slot);
    void onSlotRemovedDueToRestrictionTimeout(const SlotPtr& slot);
    void onAdditionalEmptySlotFilled();
    void onCleared();
    void onCellGroupDestroyed(QObject* group);
    void removeUpgradePlaceholder();
    // The grid's free places to the room's cameras that no one shows yet.
    // `waitingOnly`: only the cameras left out for want of a place.
    void fillFreePlaces(bool waitingOnly = false);
    // Every tile down to one cell, so more of them fit; whether any shrank.
    bool shrinkLargerTiles();

    RoomVideoSlotWidgetInterface* createOwnTile(const SlotPtr& slot);
    CommonRoomVideoSlotWidget* createCommonTile(const SlotPtr& slot, QWidget* parent);
    void createHoverTile();
    void addWrapper(RoomVideoSlotWidgetInterface* tile, CellGroup* group);
    void attach(GridSlotWrapper* wrapper, CellGroup* group);
    GridSlotWrapper* wrapperOfGroup(const QObject* group) const;
    GridSlotWrapper* wrapperOfSlot(const SlotPtr& slot) const;
    QString roomName() const;

    void detach(const SlotPtr& slot);
    void resize(const SlotPtr& slot, bool expand);
    void closeVideo(const SlotPtr& slot);
    void stopOwnVideo(const SlotPtr& slot);
    template <typename Signal> void memberSignal(const SlotPtr& slot, Signal signal);
    void contextMenu(const SlotPtr& slot, const QPoint& point);
    void selectUser(const SlotPtr& slot, const QPoint& anchorGlobal);
    QWidget* memberOverlay(const QWeakPointer<core::video::RoomVideoViewerSlot>& weak);

    GridSlotDragData sourceOf(const QMimeData* mime, CellGroup** group) const;
    QVector<QPoint> candidatesOf(CellGroup* group) const;
    void resetDragState();

    GridVideoBarWidget* q;
    QSharedPointer<core::video::GridVideoBarModel> model;
    // Read when a member overlay is built, so a change reaches overlays created after it.
    bool roomAdmin = false;
    GridVideoBarWidget::SelectUserVideoMenu selectUserVideoMenu;
    QWidget* header = nullptr;
    diduda::Separator* separator = nullptr;
    QWidget* gridArea = nullptr;
    GridBackground* background = nullptr;
    MouseCatcher* mouseCatcher = nullptr;
    // The spare tile that follows the pointer over free cells. It becomes an ordinary tile once
    // its slot is filled.
    QPointer<CommonRoomVideoSlotWidget> hoverTile;
    // The free cell the hover tile was last shown on, or (-1, -1). It is kept when the pointer
    // leaves, so a user picked from a menu afterwards still lands there.
    CellIndex hoverCell { -1, -1 };
    // Raw pointers, so a wrapper has to be taken out of this list before it is deleted. A wrapper
    // found here also means that its tile has not been dealt with yet, which onCellGroupDestroyed
    // relies on.
    QVector<GridSlotWrapper*> wrappers;
    QPointer<UpgradePlaceholderWidget> upgradePlaceholder;
    // Reset when the group is destroyed, so it can be compared and removed without a guard.
    CellGroup* upgradePlaceholderGroup = nullptr;
    Grid* grid = nullptr;
    bool initialized = false;
    // Slots received before the first show. They have no tile yet, so removing one only takes it
    // from this list.
    QVector<SlotPtr> pendingSlots;
    QSize cellSize;
    int rowSpacing = 0;
    int columnSpacing = 0;

    // Guarded because the tile can be deleted while it is being dragged.
    QPointer<GridSlotWrapper> draggedWrapper;
    DropPlaceholderWidget* dropPlaceholder = nullptr;
    // Top-left cell of the place the placeholder shows. A drop on free cells uses this, not the
    // cell under the pointer.
    CellIndex dropCell { -1, -1 };
    QVector<QPoint> dropCandidates;
    // Added to the pointer position, it gives the centre of the dragged tile's first cell.
    QPoint dragOffset;
    bool dragActive = false;
};

// Watches the mouse catcher without consuming its events. The hover tile appears over free cells
// and hides elsewhere, and it stays put while a tile is dragged.
bool GridVideoBarWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mouseCatcher && hoverTile) {
        if (event->type() == QEvent::MouseMove && !draggedWrapper) {
            const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
            const CellIndex index = cellIndexAt(mouseCatcher->mapTo(gridArea, pos));
            Cell* cell = isValidCell(index) ? grid->cellAt(index) : nullptr;
            if (cell && cell->isFree()) {
                hoverCell = index;
                // The hover tile is a child of the catcher, which fills the grid area without
                // margins, so grid coordinates apply to it unchanged.
                placeWidget(hoverTile, { index.first, index.second, 1 });
                hoverTile->show();
            } else {
                hoverCell = { -1, -1 };
                hoverTile->hide();
            }
        } else if (event->type() == QEvent::Leave) {
            hoverTile->hide();
        }
    }
    return QObject::eventFilter(watched, event);
}

// Stacks header, separator and grid area from the top, then fits as many whole cells as possible
// into what is left. It runs on each resize and once at the end of the constructor, so it needs
// the cell size, the spacings and the grid to be set.
void GridVideoBarWidgetPrivate::updateLayout()
{
    header->setGeometry(0, 0, q->width(), header->height());
    separator->setGeometry(0, header->y() + header->height(), q->width(), separator->height());
    const int top = header->height() + separator->height() + helpers::dpiScaledY(5);
    gridArea->move(0, top);
    gridArea->setFixedSize(q->width(), qMax(0, q->height() - top));
    const int rows = (gridArea->height() + rowSpacing) / (cellSize.height() + rowSpacing);
    const int columns = (gridArea->width() + columnSpacing) / (cellSize.width() + columnSpacing);
    // Compared before setSize overwrites the old dimensions. The total number of cells counts, so
    // going from 2 by 3 to 1 by 7 is growth.
    const bool grows = rows * columns > grid->rowCount() * grid->columnCount();
    grid->setSize(rows, columns);
    // The cameras that found no place on the screen take the new places, once the videos the
    // grown room sends back have taken theirs.
    if (grows && initialized) {
        QPointer<GridVideoBarWidgetPrivate> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->fillFreePlaces(true);
        });
    }
}

// Pixel rectangle of a square of cells, including the gaps inside it. With cells of 188 by 141 and
// gaps of 2, row 1, column 2, size 2 gives x = 380, y = 143, width 378 and height 284.
QRect GridVideoBarWidgetPrivate::rectOf(const CellIndexRect& rect) const
{
    return QRect(rect.column * (cellSize.width() + columnSpacing), rect.row * (cellSize.height() + rowSpacing),
        rect.size * cellSize.width() + (rect.size - 1) * columnSpacing,
        rect.size * cellSize.height() + (rect.size - 1) * rowSpacing);
}

void GridVideoBarWidgetPrivate::placeWidget(QWidget* widget, const CellIndexRect& rect) const
{
    const QRect r = rectOf(rect);
    // The size is fixed so that nothing but the next placement changes it. Code that reuses a
    // placed widget inside a layout has to lift the limits again.
    widget->setFixedSize(r.size());
    widget->move(r.topLeft());
}

// Maps a point of the grid area to its cell. A point in a gap belongs to the cell before it: with
// a step of 190, x = 189 is still column 0. Coordinates of 0 or less count as outside, so a
// default QPoint gives (-1, -1), which dragMoveEvent uses for "no candidate".
CellIndex GridVideoBarWidgetPrivate::cellIndexAt(const QPoint& point) const
{
    if (point.x() <= 0 || point.y() <= 0)
        return { -1, -1 };
    const int row = point.y() / (cellSize.height() + rowSpacing);
    const int column = point.x() / (cellSize.width() + columnSpacing);
    if (row >= grid->rowCount() || column >= grid->columnCount())
        return { -1, -1 };
    return { row, column };
}

int GridVideoBarWidgetPrivate::freeCellCount() const
{
    // The searches take a matrix of one cell at least.
    if (grid->rowCount() <= 0 || grid->columnCount() <= 0)
        return 0;
    return GridPacking::freeSquarePositions(1, grid->cells()).size();
}

// Compares addresses and does not touch the group, so it also works from a destroyed signal, when
// only the QObject part is left.
GridSlotWrapper* GridVideoBarWidgetPrivate::wrapperOfGroup(const QObject* group) const
{
    for (GridSlotWrapper* wrapper : wrappers) {
        if (wrapper->cellGroup() == group)
            return wrapper;
    }
    return nullptr;
}

// Searches by the slot the tile shows now. Null gives null, so callers can pass an expired weak
// reference straight in.
GridSlotWrapper* GridVideoBarWidgetPrivate::wrapperOfSlot(const SlotPtr& slot) const
{
    if (!slot)
        return nullptr;
    for (GridSlotWrapper* wrapper : wrappers) {
        if (wrapper->contentWidget() && wrapper->contentWidget()->slot() == slot)
            return wrapper;
    }
    return nullptr;
}

QString GridVideoBarWidgetPrivate::roomName() const
{
    auto* rooms = core::Core::instance() ? core::Core::instance()->roomManager() : nullptr;
    const auto session = rooms ? rooms->findSession(model->roomId()) : nullptr;
    const auto info = session ? session->info() : nullptr;
    return info ? info->name() : QString();
}

// Ties the wrapper's geometry to its group for as long as both live. The wrapper is guarded
// because it is often deleted before its group, whose signals may still arrive. The group's
// destruction leads to onCellGroupDestroyed, which decides about a tile that is still listed.
void GridVideoBarWidgetPrivate::attach(GridSlotWrapper* wrapper, CellGroup* group)
{
    placeWidget(wrapper, group->indexRect());
    QPointer<GridSlotWrapper> guarded(wrapper);
    QObject::connect(group, &CellGroup::indexRectChanged, this, [this, guarded](CellIndexRect rect) {
        if (guarded)
            placeWidget(guarded, rect);
    });
    QObject::connect(group, &QObject::destroyed, this, [this](QObject* gone) { onCellGroupDestroyed(gone); });
}

void GridVideoBarWidgetPrivate::addWrapper(RoomVideoSlotWidgetInterface* tile, CellGroup* group)
{
    auto* wrapper = new GridSlotWrapper(tile, group, gridArea);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    wrapper->show();
    wrappers.append(wrapper);
    attach(wrapper, group);
}

// Creates the tile for the user's own camera, together with a factory that builds its overlay on
// demand. The factory holds the slot weakly, so an overlay does not keep a removed slot alive, and
// the buttons resolve the slot at the moment of the click.
RoomVideoSlotWidgetInterface* GridVideoBarWidgetPrivate::createOwnTile(const SlotPtr& slot)
{
    QPointer<GridVideoBarWidgetPrivate> self(this);
    const QWeakPointer<core::video::RoomVideoViewerSlot> weak = slot;
    auto factory = [self, weak]() -> QWidget* {
        if (!self)
            return nullptr;
        SelfOverlayVideoWidget::Options options;
        options.showDetach = true;
        options.showShrink = true;
        options.showExpand = true;
        options.roomName = self->roomName();
        auto* overlay = new SelfOverlayVideoWidget(options);
        auto slotOf = [weak] { return weak.toStrongRef(); };
        QObject::connect(overlay, &SelfOverlayVideoWidget::shrinkButtonClicked, self,
            [self, slotOf] { self->resize(slotOf(), false); });
        QObject::connect(overlay, &SelfOverlayVideoWidget::expandButtonClicked, self,
            [self, slotOf] { self->resize(slotOf(), true); });
        QObject::connect(overlay, &SelfOverlayVideoWidget::detachButtonClicked, self,
            [self, slotOf] { self->detach(slotOf()); });
        // Both buttons end the broadcast itself, since closing one's own tile has no separate
        // meaning for the video.
        for (auto stop : { &SelfOverlayVideoWidget::stopButtonClicked, &SelfOverlayVideoWidget::closeVideoButtonClicked })
            QObject::connect(overlay, stop, self, [self, slotOf] { self->stopOwnVideo(slotOf()); });
        QObject::connect(overlay, &SelfOverlayVideoWidget::settingsButtonClicked, self->q,
            &GridVideoBarWidget::myBroadcastSettingsButtonClicked);
        return overlay;
    };
    auto* tile = new SelfRoomVideoSlotWidget(slot, 1, factory, true);
    QPointer<SelfRoomVideoSlotWidget> guardedTile(tile);
    // The close button shows while the tile has no video: closing gives its cells back, and the
    // group's end takes the tile and its empty slot out of the model.
    QObject::connect(tile, &SelfRoomVideoSlotWidget::closeSlotButtonClicked, this, [this, weak] {
        if (GridSlotWrapper* wrapper = wrapperOfSlot(weak.toStrongRef()); wrapper && wrapper->cellGroup())
            wrapper->cellGroup()->remove();
    });
    // The menu opens 18 scaled pixels below the tile's anchor. The guard covers a tile deleted
    // before the click is handled.
    QObject::connect(tile, &SelfRoomVideoSlotWidget::publishButtonClicked, this, [this, guardedTile] {
        if (guardedTile) {
            startMyBroadcast(model->roomId(), guardedTile->menuAnchorGlobal() + helpers::dpiScaledPoint(QPoint(0, 18)),
                guardedTile);
        }
    });
    return tile;
}

// Builds the overlay for another member's video, one kind for a blurred video and another for a
// plain one. The choice, the name and the buttons offered are fixed at creation. The slot is
// looked up again on each click, and the handlers accept the null that a vanished slot gives.
QWidget* GridVideoBarWidgetPrivate::memberOverlay(const QWeakPointer<core::video::RoomVideoViewerSlot>& weak)
{
    const SlotPtr slot = weak.toStrongRef();
    if (!slot)
        return nullptr;
    const auto viewer = slot->viewer();
    const auto member = slot->roomMember();
    const QString userName = member ? member->displayName() : QString();
    QPointer<GridVideoBarWidgetPrivate> self(this);
    auto slotOf = [weak] { return weak.toStrongRef(); };
    if (viewer && viewer->isBlurred()) {
        BlurredVideoOverlayOptions options;
        options.showCloseButton = true;
        options.showDetachButton = true;
        options.showShrinkButton = true;
        options.showExpandButton = true;
        options.userName = userName;
        auto* overlay = new BlurredVideoOverlayWidget(options);
        overlay->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(overlay, &BlurredVideoOverlayWidget::shrinkButtonClicked, this,
            [self, slotOf] { self->resize(slotOf(), false); });
        QObject::connect(overlay, &BlurredVideoOverlayWidget::expandButtonClicked, this,
            [self, slotOf] { self->resize(slotOf(), true); });
        QObject::connect(overlay, &BlurredVideoOverlayWidget::detachButtonClicked, this,
            [self, slotOf] { self->detach(slotOf()); });
        QObject::connect(overlay, &BlurredVideoOverlayWidget::closeButtonClicked, this,
            [self, slotOf] { self->closeVideo(slotOf()); });
        QObject::connect(overlay, &BlurredVideoOverlayWidget::upgradeButtonClicked, q,
            &GridVideoBarWidget::upgradeButtonOnBlurredVideoClicked);
        QPointer<BlurredVideoOverlayWidget> guarded(overlay);
        QObject::connect(overlay, &BlurredVideoOverlayWidget::optionsButtonClicked, this, [self, slotOf, guarded] {
            if (guarded)
                self->contextMenu(slotOf(), guarded->menuAnchorGlobal());
        });
        QObject::connect(overlay, &QWidget::customContextMenuRequested, this, [self, slotOf, guarded](QPoint pos) {
            if (guarded)
                self->contextMenu(slotOf(), guarded->mapToGlobal(pos));
        });
        return overlay;
    }
    CommonVideoOverlayWidget::Options options;
    options.showDetach = true;
    options.showShrink = true;
    options.showExpand = true;
    options.showSendMessage = roomAdmin;
    options.showBounce = roomAdmin;
    // A missing member counts as not restricted. For an administrator exactly one of the restrict
    // and unrestrict buttons is shown, while other users get neither.
    const bool restricted = member && member->isRestricted();
    options.showRestrict = roomAdmin && !restricted;
    options.showUnrestrict = roomAdmin && restricted;
    options.showSelectUser = !roomAdmin;
    options.showGift = !roomAdmin;
    options.showNext = !roomAdmin;
    options.userName = userName;
    auto* overlay = new CommonVideoOverlayWidget(options);
    overlay->setContextMenuPolicy(Qt::CustomContextMenu);
    using Overlay = CommonVideoOverlayWidget;
    // A tile that cannot grow (a full grid) or shrink (one cell) shows so instead of doing nothing.
    const auto groupOf = [self, slotOf]() -> CellGroup* {
        GridSlotWrapper* wrapper = self ? self->wrapperOfSlot(slotOf()) : nullptr;
        return wrapper ? wrapper->cellGroup() : nullptr;
    };
    overlay->setSizeChecks(
        [groupOf] {
            CellGroup* group = groupOf();
            return group && group->growWouldChangeIt();
        },
        [groupOf] {
            CellGroup* group = groupOf();
            return group && group->isMultiCell();
        });
    QObject::connect(overlay, &Overlay::shrinkButtonClicked, this, [self, slotOf] { self->resize(slotOf(), false); });
    QObject::connect(overlay, &Overlay::expandButtonClicked, this, [self, slotOf] { self->resize(slotOf(), true); });
    QObject::connect(overlay, &Overlay::detachButtonClicked, this, [self, slotOf] { self->detach(slotOf()); });
    QObject::connect(overlay, &Overlay::closeButtonClicked, this, [self, slotOf] { self->closeVideo(slotOf()); });
    QObject::connect(overlay, &Overlay::selectUserButtonClicked, this, [self, slotOf, guardedOverlay = QPointer<Overlay>(overlay)] {
        if (self && guardedOverlay)
            self->selectUser(slotOf(), guardedOverlay->mapToGlobal(guardedOverlay->rect().center()));
    });
    QObject::connect(overlay, &Overlay::nextButtonClicked, this, [slotOf] {
        if (auto* videos = gridVideoRepository(); videos && slotOf())
            videos->showNextVideo(slotOf());
    });
    // These buttons differ only in the widget signal they lead to. memberSignal adds the id of the
    // user the slot shows at the time of the click.
    const std::pair<void (Overlay::*)(), void (GridVideoBarWidget::*)(int)> memberSignals[] = {
        { &Overlay::giftButtonClicked, &GridVideoBarWidget::giftButtonClicked },
        { &Overlay::sendMessageButtonClicked, &GridVideoBarWidget::sendMessageButtonClicked },
        { &Overlay::restrictButtonClicked, &GridVideoBarWidget::restrictButtonClicked },
        { &Overlay::unrestrictButtonClicked, &GridVideoBarWidget::unrestrictButtonClicked },
        { &Overlay::bounceButtonClicked, &GridVideoBarWidget::bounceButtonClicked },
    };
    for (const auto& [from, to] : memberSignals) {
        // A structured binding cannot be captured by a lambda in C++17, so it is copied to a plain
        // variable first.
        auto signal = to;
        QObject::connect(overlay, from, this, [self, slotOf, signal] { self->memberSignal(slotOf(), signal); });
    }
    QPointer<Overlay> guarded(overlay);
    QObject::connect(overlay, &Overlay::optionsButtonClicked, this, [self, slotOf, guarded] {
        if (guarded)
            self->contextMenu(slotOf(), guarded->menuAnchorGlobal());
    });
    QObject::connect(overlay, &QWidget::customContextMenuRequested, this, [self, slotOf, guarded](QPoint pos) {
        if (guarded)
            self->contextMenu(slotOf(), guarded->mapToGlobal(pos));
    });
    return overlay;
}

// Creates a tile for a member's video or for an empty place. The parent is the mouse catcher for
// the hover tile and null for the others, which get their parent when the wrapper's layout takes
// them.
CommonRoomVideoSlotWidget* GridVideoBarWidgetPrivate::createCommonTile(const SlotPtr& slot, QWidget* parent)
{
    QPointer<GridVideoBarWidgetPrivate> self(this);
    const QWeakPointer<core::video::RoomVideoViewerSlot> weak = slot;
    auto* tile = new CommonRoomVideoSlotWidget(
        slot, 1, [self, weak]() -> QWidget* { return self ? self->memberOverlay(weak) : nullptr; }, parent);
    tile->setClosable(false);
    QPointer<CommonRoomVideoSlotWidget> guardedTile(tile);
    QObject::connect(tile, &CommonRoomVideoSlotWidget::addUserButtonClicked, this, [this, guardedTile] {
        if (guardedTile)
            selectUser(guardedTile->slot(), guardedTile->mapToGlobal(guardedTile->rect().center()));
    });
    return tile;
}

// Makes a hover tile from the model's spare slot. Without one the field is left as it is, so
// callers make sure it is null beforehand.
void GridVideoBarWidgetPrivate::createHoverTile()
{
    const SlotPtr spare = model->additionalEmptySlot();
    if (!spare)
        return;
    hoverTile = createCommonTile(spare, mouseCatcher);
    hoverTile->hide();
}

// Places new slots in a fixed order: the own camera first, at the right edge, and then the others
// in the cells left over. The list is taken by value because the own slot is removed from it on
// the way.
void GridVideoBarWidgetPrivate::onSlotsAdded(QVector<SlotPtr> slotList)
{
    if (!initialized) {
        pendingSlots += slotList;
        return;
    }
    // A camera shown waits no more, however it came.
    for (const SlotPtr& slot : qAsConst(slotList)) {
        if (slot && slot->kind() == 0 && slot->viewer())
            takeWaitingForGridPlace(slot->viewer()->roomId(), { slot->viewer()->userId() });
    }
    const bool limited = isFreeTierLimited();
    for (int i = 0; i < slotList.size(); ++i) {
        const SlotPtr own = slotList.at(i);
        if (!own || own->kind() != 1)
            continue;
        CellGroup* group = nullptr;
        // Looks from the rightmost column, top row first, so the own camera takes the top-right
        // corner when that is free.
        const CellIndex place = grid->findFreeSquareFromRight(1);
        if (isValidCell(place)) {
            group = grid->createPinnedGroup({ place.first, place.second, 1 });
        } else if (!limited) {
            if (auto* videos = gridVideoRepository())
                videos->detachSlot(own);
        } else {
            // A limited user cannot have the video in a separate window, so the top-right cell is
            // cleared for it, whether a placeholder or another member's video holds it.
            const int lastColumn = grid->columnCount() - 1;
            Cell* corner = grid->cellAt(0, lastColumn);
            CellGroup* taken = corner ? corner->group() : nullptr;
            if (taken && taken == upgradePlaceholderGroup) {
                removeUpgradePlaceholder();
            } else if (GridSlotWrapper* wrapper = taken ? wrapperOfGroup(taken) : nullptr) {
                // The closed video's group goes first, so the own camera takes free cells.
                const SlotPtr closed = wrapper->contentWidget() ? wrapper->contentWidget()->slot() : nullptr;
                // The wrapper leaves the list before its group ends, so onCellGroupDestroyed finds
                // nothing to handle. The slot was copied above because deleting the wrapper takes
                // the tile that refers to it.
                wrappers.removeAll(wrapper);
                delete wrapper;
                taken->remove();
                closeVideo(closed);
            }
            group = grid->createPinnedGroup({ 0, lastColumn, 1 });
        }
        if (group)
            addWrapper(createOwnTile(own), group);
        // Removing an entry shifts the indexes, so the loop ends here. Another own slot in the
        // same batch would go through the general placement below.
        slotList.remove(i);
        break;
    }
    if (slotList.isEmpty())
        return;
    // May return fewer places than asked for. A limited user gets single cells, others may get
    // tiles of side 2. If places are lacking, larger tiles are shrunk and the search runs once
    // more on the cells this freed.
    QVector<CellIndexRect> placements = grid->tilePositions(slotList.size(), limited ? 1 : 2);
    if (placements.size() < slotList.size() && shrinkLargerTiles())
        placements = grid->tilePositions(slotList.size(), limited ? 1 : 2);
    for (int i = 0; i < slotList.size(); ++i) {
        const SlotPtr& slot = slotList.at(i);
        if (i < placements.size()) {
            CellGroup* group = grid->createGroup(placements.at(i));
            RoomVideoSlotWidgetInterface* tile
                = slot->kind() == 1 ? createOwnTile(slot) : static_cast<RoomVideoSlotWidgetInterface*>(createCommonTile(slot, nullptr));
            addWrapper(tile, group);
        } else if (auto* videos = gridVideoRepository()) {
            // The mark is set before detaching, so it is already there for whatever detachSlot
            // triggers.
            markGridOverflow(slot->viewer());
            videos->detachSlot(slot);
        }
    }
}

// Returns true only if some tile really lost size, since otherwise a second placement search would
// give the same result.
bool GridVideoBarWidgetPrivate::shrinkLargerTiles()
{
    bool shrunk = false;
    for (GridSlotWrapper* wrapper : qAsConst(wrappers)) {
        CellGroup* group = wrapper->cellGroup();
        // A step at a time, as the tile's own button does; a group that cannot shrink ends it.
        for (int side = Grid::MaxGridSide; group && !group->isRemoved() && group->isMultiCell() && side > 0; --side) {
            const int before = group->indexRect().size;
            group->shrink();
            // A shrink without effect ends the loop for this group. The step counter bounds it as
            // well, so it cannot run on endlessly.
            if (group->indexRect().size >= before)
                break;
            shrunk = true;
        }
    }
    return shrunk;
}

// Handles a removal decided by the model. The wrapper is unlisted and deleted before the group is
// removed. In the opposite order the group's end would find the tile and hand the removed video on
// to a window or close it.
void GridVideoBarWidgetPrivate::onSlotRemoved(const SlotPtr& slot)
{
    if (pendingSlots.contains(slot)) {
        pendingSlots.removeAll(slot);
        return;
    }
    GridSlotWrapper* wrapper = wrapperOfSlot(slot);
    if (!wrapper)
        return;
    CellGroup* group = wrapper->cellGroup();
    wrappers.removeAll(wrapper);
    delete wrapper;
    if (group)
        group->remove();
}

// Removes placeholder and group, and does nothing if there is none. The fields are cleared before
// remove(), so code that runs while the group ends no longer sees this placeholder as the current
// one.
void GridVideoBarWidgetPrivate::removeUpgradePlaceholder()
{
    delete upgradePlaceholder.data();
    upgradePlaceholder = nullptr;
    if (CellGroup* group = upgradePlaceholderGroup) {
        upgradePlaceholderGroup = nullptr;
        group->remove();
    }
}

// Replaces the timed-out video with an upgrade placeholder on the same cells. The rectangle is
// read first, because onSlotRemoved ends the group that knows it, and the cells have to be given
// up before a new group can be created there. An earlier placeholder goes, so there is one at a
// time.
void GridVideoBarWidgetPrivate::onSlotRemovedDueToRestrictionTimeout(const SlotPtr& slot)
{
    GridSlotWrapper* wrapper = wrapperOfSlot(slot);
    // Without a tile there is no place to hand over: the removal alone.
    if (!wrapper || !wrapper->cellGroup()) {
        onSlotRemoved(slot);
        return;
    }
    const CellIndexRect rect = wrapper->cellGroup()->indexRect();
    onSlotRemoved(slot);
    removeUpgradePlaceholder();
    auto* placeholder = new UpgradePlaceholderWidget(gridArea);
    upgradePlaceholder = placeholder;
    CellGroup* group = grid->createGroup(rect);
    upgradePlaceholderGroup = group;
    QObject::connect(placeholder, &UpgradePlaceholderWidget::closeButtonClicked, this, [this, group] {
        // A click that comes from an older placeholder must not remove the current one.
        if (group == upgradePlaceholderGroup)
            removeUpgradePlaceholder();
    });
    QObject::connect(placeholder, &UpgradePlaceholderWidget::upgradeButtonClicked, q,
        &GridVideoBarWidget::upgradeButtonOnPlaceholderWidgetClicked);
    placeWidget(placeholder, group->indexRect());
    QPointer<UpgradePlaceholderWidget> guarded(placeholder);
    QObject::connect(group, &CellGroup::indexRectChanged, this, [this, guarded](CellIndexRect r) {
        if (guarded)
            placeWidget(guarded, r);
    });
    QObject::connect(group, &QObject::destroyed, this, [this, guarded](QObject* gone) {
        // A later placeholder may already be in the field, so it is cleared only if it still names
        // the group that went.
        if (upgradePlaceholderGroup == gone)
            upgradePlaceholderGroup = nullptr;
        if (guarded) {
            if (upgradePlaceholder == guarded)
                upgradePlaceholder = nullptr;
            delete guarded.data();
        }
    });
    placeholder->show();
}

// Turns the hover tile into an ordinary one when its slot gets a video. The recorded cell is used
// if it is still free, otherwise the first free one. Without any free cell the tile is dropped and
// the video goes to a window. A new hover tile is then made from the model's next spare slot.
void GridVideoBarWidgetPrivate::onAdditionalEmptySlotFilled()
{
    CommonRoomVideoSlotWidget* tile = hoverTile;
    // Without a recorded free cell the filled slot takes the first free place, if any.
    CellIndex place = hoverCell;
    Cell* cell = isValidCell(place) ? grid->cellAt(place) : nullptr;
    if (!cell || !cell->isFree())
        place = grid->findFreeSquare(1);
    // The field is emptied first, so the event filter no longer moves or hides the tile that is
    // now becoming permanent.
    hoverTile = nullptr;
    hoverCell = { -1, -1 };
    if (tile && isValidCell(place)) {
        // Hovering gave the tile a fixed size of one cell. Without lifting the limits it could not
        // fill its wrapper when the group grows.
        tile->setMinimumSize(0, 0);
        tile->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        tile->show();
        CellGroup* group = grid->createGroup({ place.first, place.second, 1 });
        addWrapper(tile, group);
    } else if (tile) {
        // Deleting the tile must not take the last reference to the slot, which is still needed
        // for detaching.
        const SlotPtr filled = tile->slot();
        delete tile;
        if (auto* videos = gridVideoRepository())
            videos->detachSlot(filled);
    }
    createHoverTile();
}

void GridVideoBarWidgetPrivate::onCleared()
{
    pendingSlots.clear();
    // The list is emptied before the wrappers and groups go, so the groups' destruction finds no
    // tile and no video is handed on.
    const QVector<GridSlotWrapper*> all = wrappers;
    wrappers.clear();
    qDeleteAll(all);
    removeUpgradePlaceholder();
    // A group larger than one cell is met once for each of its cells. The set makes sure it is
    // removed once, and collecting first keeps the scan apart from the changes that remove()
    // makes.
    QSet<CellGroup*> groups;
    for (int row = 0; row < Grid::MaxGridSide; ++row) {
        for (int column = 0; column < Grid::MaxGridSide; ++column) {
            Cell* cell = grid->cellAt(row, column);
            if (cell && cell->group())
                groups.insert(cell->group());
        }
    }
    for (CellGroup* group : groups)
        group->remove();
}

// Reached for each group that ends, but acts only if its tile is still listed, which means that
// the grid and not the model ended it. An empty slot is taken out of the model, a video moves to a
// window, and a limited user's video is stopped.
void GridVideoBarWidgetPrivate::onCellGroupDestroyed(QObject* group)
{
    GridSlotWrapper* wrapper = wrapperOfGroup(group);
    if (!wrapper)
        return;
    const SlotPtr slot = wrapper->contentWidget() ? wrapper->contentWidget()->slot() : nullptr;
    wrappers.removeAll(wrapper);
    delete wrapper;
    if (!slot)
        return;
    if (slot->isEmpty()) {
        model->removeSlot(slot);
        return;
    }
    // The grid grew too small for it (its window restored or another room's shown): the video goes
    // on in a window of its own, as one the grid has no place for, rather than being closed.
    auto* videos = gridVideoRepository();
    if (videos && !isFreeTierLimited()) {
        // The own camera gets no mark, as marks are for other members' videos that lack a place.
        if (slot->kind() != 1)
            markGridOverflow(slot->viewer());
        videos->detachSlot(slot);
    } else if (slot->kind() == 1) {
        stopOwnVideo(slot);
    } else {
        closeVideo(slot);
    }
}

void GridVideoBarWidgetPrivate::detach(const SlotPtr& slot)
{
    if (isFreeTierLimited()) {
        emit q->restrictedActionPrevented();
        return;
    }
    auto* videos = gridVideoRepository();
    if (!videos || !slot)
        return;
    // Its cells stay free for it to come back to: nothing waiting takes them.
    videos->detachSlot(slot);
}

// Asks for the videos of members who publish, are not viewed yet and are not the user. With two
// free cells, candidates 5, 7 and 9, and 9 waiting, the order is 9, 5, 7, and the request is for 9
// and 5. User 7 was not waiting, so it is not put in the queue.
void GridVideoBarWidgetPrivate::fillFreePlaces(bool waitingOnly)
{
    auto* rooms = core::Core::instance() ? core::Core::instance()->roomManager() : nullptr;
    const auto session = rooms ? rooms->findSession(model->roomId()) : nullptr;
    auto* videos = gridVideoRepository();
    if (!session || !videos || isFreeTierLimited())
        return;
    const int free = freeCellCount();
    QVector<int> candidates;
    for (const auto& member : session->members()) {
        if (member && member->isPublishing() && !member->isViewedNow() && member->uid() != session->ownUserId())
            candidates.append(member->uid());
    }
    // Those left out for want of a place first; after a detach, any camera no one shows.
    if (!session->info())
        return;
    const core::rooms::Id roomId = session->info()->id();
    // Takes the candidates off the waiting list at once. Those beyond the free cells are put back
    // below, or they would be forgotten. Waiting users who are no candidates at the moment stay
    // listed.
    const QVector<int> wereWaiting = takeWaitingForGridPlace(roomId, candidates);
    QVector<int> waiting = wereWaiting;
    if (!waitingOnly) {
        for (int userId : qAsConst(candidates)) {
            if (!waiting.contains(userId))
                waiting.append(userId);
        }
    }
    if (waiting.size() > free) {
        // The rest keep waiting.
        for (int i = free; i < waiting.size(); ++i) {
            if (wereWaiting.contains(waiting.at(i)))
                waitForGridPlace(roomId, waiting.at(i));
        }
        waiting.resize(free);
    }
    // The session's own id: the model's may name the room by its table alone.
    if (!waiting.isEmpty())
        videos->viewWebcams(roomId, waiting);
}

// Grows or shrinks a tile by one step and moves the pointer along, so repeated clicks hit the same
// button. If the size cannot change, it returns before the pointer is touched.
void GridVideoBarWidgetPrivate::resize(const SlotPtr& slot, bool expand)
{
    if (isFreeTierLimited()) {
        emit q->restrictedActionPrevented();
        return;
    }
    GridSlotWrapper* wrapper = wrapperOfSlot(slot);
    CellGroup* group = wrapper ? wrapper->cellGroup() : nullptr;
    if (!group)
        return;
    const QPoint cursor = wrapper->mapFromGlobal(QCursor::pos());
    const QPoint corner = wrapper->rect().topRight();
    if (expand && group->growWouldChangeIt())
        group->grow();
    else if (!expand && group->isMultiCell())
        group->shrink();
    else
        return;
    for (auto* overlay : wrapper->findChildren<CommonVideoOverlayWidget*>())
        overlay->updateSizeButtons();
    // Keep the pointer on the size buttons, which sit at the tile's top-right corner.
    const QPoint moved = wrapper->rect().topRight() - corner;
    QCursor::setPos(wrapper->mapToGlobal(cursor + moved));
}

// Stops watching a member. An empty slot or a missing repository makes it do nothing, so it can be
// called with whatever slot is left.
void GridVideoBarWidgetPrivate::closeVideo(const SlotPtr& slot)
{
    const auto viewer = slot && !slot->isEmpty() ? slot->viewer() : nullptr;
    if (auto* videos = gridVideoRepository(); videos && viewer)
        videos->stopViewWebcam(viewer->roomId(), viewer->userId());
}

void GridVideoBarWidgetPrivate::stopOwnVideo(const SlotPtr& slot)
{
    const auto viewer = slot && !slot->isEmpty() ? slot->viewer() : nullptr;
    if (auto* videos = gridVideoRepository(); videos && viewer)
        videos->stopMyBroadcast(viewer->roomId());
}

// Emits the given widget signal with the id of the user shown in the slot. Nothing is emitted for
// an empty slot, so receivers get the id of a real viewer.
template <typename Signal> void GridVideoBarWidgetPrivate::memberSignal(const SlotPtr& slot, Signal signal)
{
    const auto viewer = slot && !slot->isEmpty() ? slot->viewer() : nullptr;
    if (viewer)
        emit(q->*signal)(viewer->userId());
}

void GridVideoBarWidgetPrivate::contextMenu(const SlotPtr& slot, const QPoint& point)
{
    if (!slot)
        return;
    const auto member = slot->roomMember();
    GridSlotWrapper* wrapper = wrapperOfSlot(slot);
    QObject* context = wrapper ? static_cast<QObject*>(wrapper->contentWidget()) : nullptr;
    // The user id is -1 when the slot has no member, and the context object is null when the slot
    // has no tile on the grid.
    emit q->contextMenuRequested(slot, member ? member->uid() : -1, point, context);
}

void GridVideoBarWidgetPrivate::selectUser(const SlotPtr& slot, const QPoint& anchorGlobal)
{
    if (slot && selectUserVideoMenu && model)
        selectUserVideoMenu(slot, model->roomId(), anchorGlobal, q);
}

// Decodes the drag data and finds the group that now holds the recorded cell. It is looked up
// afresh for each drag event, so a group that ended in the meantime is not used. The group is null
// if the cell is missing or holds none.
GridSlotDragData GridVideoBarWidgetPrivate::sourceOf(const QMimeData* mime, CellGroup** group) const
{
    const GridSlotDragData data = GridSlotWrapper::fromMimeData(mime);
    Cell* cell = grid->cellAt(data.row, data.column);
    *group = cell ? cell->group() : nullptr;
    return data;
}

// Lists where the dragged tile could go, as the centres of the first cell of each place. Its own
// cells are cleared in the copy, so it may overlap its present position: on 2 rows by 3 columns, a
// tile of side 2 at (0, 0) can move to (0, 1) although it covers column 1 itself.
QVector<QPoint> GridVideoBarWidgetPrivate::candidatesOf(CellGroup* group) const
{
    OccupancyMatrix matrix = grid->cells();
    const CellIndexRect own = group->indexRect();
    GridPacking::fillSquare(matrix, own.row, own.column, own.size, 0);
    QVector<QPoint> centres;
    for (const CellIndex& index : GridPacking::freeSquarePositions(own.size, matrix))
        centres.append(rectOf({ index.first, index.second, 1 }).center());
    return centres;
}

// Ends a drag from any state and can be called repeatedly. The dragged tile was hidden while the
// placeholder stood for it, so it is shown again here.
void GridVideoBarWidgetPrivate::resetDragState()
{
    delete dropPlaceholder;
    dropPlaceholder = nullptr;
    dropCell = { -1, -1 };
    if (draggedWrapper) {
        draggedWrapper->show();
        draggedWrapper = nullptr;
    }
    dropCandidates.clear();
    dragOffset = QPoint();
    dragActive = false;
}

// The order matters: cell size and spacings come before the background that copies them, the mouse
// catcher before the hover tile that lives on it, and updateLayout last, since it uses header,
// separator, grid area and grid together.
GridVideoBarWidget::GridVideoBarWidget(
    QSharedPointer<core::video::GridVideoBarModel> model, QWidget* header, QWidget* parent)
    : QWidget(parent)
    , d(new GridVideoBarWidgetPrivate(this, std::move(model), header))
{
    // A room's grid starts with no camera waiting for it: those of an earlier visit are gone.
    if (d->model)
        forgetWaitingForGridPlace(d->model->roomId());
    if (!d->header) {
        d->header = new QWidget();
        d->header->setFixedHeight(0);
    }
    d->cellSize = helpers::dpiScaledSize(QSize(188, 141));
    d->rowSpacing = helpers::dpiScaledX(2);
    d->columnSpacing = helpers::dpiScaledY(2);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(QStringLiteral("#151515")));
    setPalette(pal);
    setAutoFillBackground(true);
    d->header->setParent(this);
    d->separator = new diduda::Separator(this);
    d->separator->setFixedHeight(helpers::dpiScaledY(1));
    d->separator->setColor(QColor(QStringLiteral("#282828")));
    d->background = new GridBackground(d->cellSize, d->columnSpacing, d->rowSpacing);
    d->mouseCatcher = new MouseCatcher();
    d->mouseCatcher->installEventFilter(d);
    d->gridArea = new QWidget(this);
    auto* stack = new QGridLayout(d->gridArea);
    stack->setSpacing(0);
    stack->setContentsMargins(0, 0, 0, 0);
    // Both widgets share one layout cell. The catcher is added later and lies on top, and the tile
    // wrappers created afterwards lie above the catcher, so it gets the mouse only where no tile
    // is.
    stack->addWidget(d->background, 0, 0);
    stack->addWidget(d->mouseCatcher, 0, 0);
    d->grid = new Grid();
    if (d->model) {
        d->createHoverTile();
        // The model is shared and may outlive this widget, so the functions given to it hold
        // guarded pointers. The destructor also withdraws them.
        d->model->setHasFreePlaceFunction([p = QPointer<GridVideoBarWidgetPrivate>(d)] {
            return p && isValidCell(p->grid->findFreeSquare(1));
        });
        // Answers at once when the grid is initialized, and otherwise after the first show, when
        // the number of cells is known. If the grid is already gone, the reply finishes without a
        // value.
        d->model->setFreePlaceCountFunction([p = QPointer<GridVideoBarWidgetPrivate>(d)]() {
            auto* reply = new duzi::base::Reply<int>();
            if (!p) {
                reply->finishLater();
                return reply;
            }
            auto answer = [p, reply] {
                if (p)
                    reply->setValue(p->freeCellCount());
                reply->finishLater();
            };
            if (p->initialized) {
                answer();
            } else {
                // A grid that goes before its first show has no count: the reply fails.
                QObject::connect(p.data(), &QObject::destroyed, reply, [reply] { reply->finishLater(); });
                // The handler has to disconnect itself, but its connection is known only after
                // connect returns, so both sides share it through this pointer.
                auto once = std::make_shared<QMetaObject::Connection>();
                *once = QObject::connect(p->q, &GridVideoBarWidget::gridFullyInitialized, p.data(), [answer, once] {
                    QObject::disconnect(*once);
                    answer();
                });
            }
            return reply;
        });
        using Model = core::video::GridVideoBarModel;
        connect(d->model.data(), &Model::slotsAdded, d, [this](auto slotList) { d->onSlotsAdded(slotList); });
        connect(d->model.data(), &Model::slotRemoved, d, [this](auto slot) { d->onSlotRemoved(slot); });
        connect(d->model.data(), &Model::slotRemovedDueToRestrictionTimeout, d,
            [this](auto slot) { d->onSlotRemovedDueToRestrictionTimeout(slot); });
        connect(d->model.data(), &Model::additionalEmptySlotFilled, d, [this] { d->onAdditionalEmptySlotFilled(); });
        connect(d->model.data(), &Model::cleared, d, [this] { d->onCleared(); });
    }
    d->updateLayout();
}

// Takes things down in dependency order: drag state, tiles, the model's functions, groups, grid
// and finally the private object, in whose context the group handlers run.
GridVideoBarWidget::~GridVideoBarWidget()
{
    if (d->model)
        forgetWaitingForGridPlace(d->model->roomId());
    d->resetDragState();
    // Tiles go before the grid, so no group's end reaches a half-destroyed widget.
    const QVector<GridSlotWrapper*> all = d->wrappers;
    d->wrappers.clear();
    qDeleteAll(all);
    if (d->model) {
        d->model->setHasFreePlaceFunction({});
        d->model->setFreePlaceCountFunction({});
    }
    QObject::disconnect(d->grid, nullptr, d, nullptr);
    // Groups are owned by nobody but the cells they hold: those still holding cells go with the grid.
    QVector<CellGroup*> live;
    for (int r = 0; r < Grid::MaxGridSide; ++r) {
        for (int c = 0; c < Grid::MaxGridSide; ++c) {
            CellGroup* group = d->grid->cellAt(r, c)->group();
            // Groups of several cells turn up repeatedly, so each is listed once. They are removed
            // after the scan, because removing one changes the cells being read.
            if (group && !group->isRemoved() && !live.contains(group))
                live.append(group);
        }
    }
    for (CellGroup* group : live)
        group->remove();
    delete d->grid;
    delete d;
}

void GridVideoBarWidget::setSelectUserVideoMenu(SelectUserVideoMenu menu)
{
    d->selectUserVideoMenu = std::move(menu);
}

void GridVideoBarWidget::setRoomAdmin(bool roomAdmin)
{
    d->roomAdmin = roomAdmin;
}

// Width that shows the current columns exactly, the reverse of the division in updateLayout: three
// columns of 188 with gaps of 2 need 564 + 4 = 568.
int GridVideoBarWidget::preferredWidth() const
{
    const int columns = d->grid->columnCount();
    return columns * d->cellSize.width() + (columns - 1) * d->columnSpacing;
}

Grid* GridVideoBarWidget::grid() const
{
    return d->grid;
}

QWidget* GridVideoBarWidget::gridArea() const
{
    return d->gridArea;
}

QVector<GridSlotWrapper*> GridVideoBarWidget::wrappers() const
{
    return d->wrappers;
}

QWidget* GridVideoBarWidget::hoverTile() const
{
    return d->hoverTile;
}

QWidget* GridVideoBarWidget::upgradePlaceholder() const
{
    return d->upgradePlaceholder;
}

QWidget* GridVideoBarWidget::dropPlaceholder() const
{
    return d->dropPlaceholder;
}

CellIndex GridVideoBarWidget::cellIndexAt(const QPoint& gridAreaPoint) const
{
    return d->cellIndexAt(gridAreaPoint);
}

QRect GridVideoBarWidget::cellRect(const CellIndexRect& rect) const
{
    return d->rectOf(rect);
}

bool GridVideoBarWidget::isInitialized() const
{
    return d->initialized;
}

void GridVideoBarWidget::resizeEvent(QResizeEvent* event)
{
    d->updateLayout();
    QWidget::resizeEvent(event);
}

// The first show completes the setup from the event loop, once the pending layout work of showing
// is done. Later shows change nothing.
void GridVideoBarWidget::showEvent(QShowEvent* event)
{
    if (!d->initialized) {
        QTimer::singleShot(0, this, [this] {
            // Several shows can each queue a timer before the first one fires, so the later ones
            // stop here.
            if (d->initialized)
                return;
            // Set before the queue is handed over, because onSlotsAdded would otherwise put the
            // slots back into it.
            d->initialized = true;
            if (!d->pendingSlots.isEmpty()) {
                const auto waiting = d->pendingSlots;
                d->pendingSlots.clear();
                d->onSlotsAdded(waiting);
            }
            // Comes after the queued slots are placed, so replies waiting for the free-cell count
            // do not count cells those slots have taken.
            emit gridFullyInitialized();
        });
    }
    QWidget::showEvent(event);
}

// Accepts a drag only if it carries a grid tile of the same room and that tile is still on this
// grid. It then records what the move and drop handlers need. The candidates are computed once
// here and not again while the pointer moves.
void GridVideoBarWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(GridSlotWrapper::gridSlotMimeType()) || !d->model) {
        event->ignore();
        return;
    }
    CellGroup* source = nullptr;
    const GridSlotDragData data = d->sourceOf(event->mimeData(), &source);
    GridSlotWrapper* wrapper = source ? d->wrapperOfGroup(source) : nullptr;
    if (!(data.roomId == d->model->roomId()) || !wrapper) {
        event->ignore();
        return;
    }
    d->resetDragState();
    d->dragActive = true;
    d->draggedWrapper = wrapper;
    d->dropPlaceholder = new DropPlaceholderWidget(d->gridArea);
    d->dropCell = { data.row, data.column };
    d->dropCandidates = d->candidatesOf(source);
    // For a cell of 188 by 141 the centre is (93, 70). A press at (20, 10) gives the offset (73,
    // 60), which leads from the pointer to the centre of the tile's first cell.
    d->dragOffset = QRect(QPoint(), d->cellSize).center() - data.pressPosition;
    d->placeWidget(d->dropPlaceholder, { data.row, data.column, source->indexRect().size });
    event->acceptProposedAction();
}

// Gives one of two previews. Over another tile that tile shows its swap hint and the dragged one
// stays visible, while elsewhere the dragged tile hides and the placeholder marks the nearest
// place it fits.
void GridVideoBarWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!d->draggedWrapper) {
        d->resetDragState();
        event->ignore();
        return;
    }
    CellGroup* source = nullptr;
    d->sourceOf(event->mimeData(), &source);
    const QPoint inArea = d->gridArea->mapFrom(this, event->pos());
    const CellIndex index = d->cellIndexAt(inArea);
    if (!isValidCell(index) || !source) {
        event->ignore();
        return;
    }
    Cell* target = d->grid->cellAt(index);
    CellGroup* targetGroup = target ? target->group() : nullptr;
    // Hints are set on all wrappers with each move, so the one the pointer has just left goes dark
    // without being remembered.
    for (GridSlotWrapper* wrapper : d->wrappers)
        wrapper->setSwapHintVisible(targetGroup && wrapper->cellGroup() == targetGroup && targetGroup != source);
    event->acceptProposedAction();
    if (targetGroup && targetGroup != source) {
        d->draggedWrapper->show();
        if (d->dropPlaceholder)
            d->dropPlaceholder->hide();
        return;
    }
    d->draggedWrapper->hide();
    if (d->dropPlaceholder)
        d->dropPlaceholder->show();
    const QPoint p = inArea + d->dragOffset;
    QPoint chosen;
    int best = -1;
    // Picks the nearest candidate by Manhattan distance. For p = (400, 70) and centres at (93, 70)
    // and (473, 70) the distances are 307 and 73, so the second wins. Ties go to the earlier
    // candidate. Without candidates the point stays at (0, 0), which maps to no cell.
    for (const QPoint& candidate : d->dropCandidates) {
        const int length = (p - candidate).manhattanLength();
        if (best < 0 || length < best) {
            best = length;
            chosen = candidate;
        }
    }
    const CellIndex next = d->cellIndexAt(chosen);
    // The placeholder is already there, so it is not placed again for each pixel of movement.
    if (next == d->dropCell)
        return;
    d->dropCell = next;
    if (d->dropPlaceholder) {
        if (isValidCell(next))
            d->placeWidget(d->dropPlaceholder, { next.first, next.second, source->indexRect().size });
        else
            d->dropPlaceholder->move(-d->dropPlaceholder->width() - 1, -d->dropPlaceholder->height() - 1);
    }
}

void GridVideoBarWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    for (GridSlotWrapper* wrapper : d->wrappers)
        wrapper->setSwapHintVisible(false);
    d->resetDragState();
    QWidget::dragLeaveEvent(event);
}

void GridVideoBarWidget::dropEvent(QDropEvent* event)
{
    // A drop counts only after an accepted enter, which set up the state used below.
    if (!d->dragActive) {
        event->ignore();
        return;
    }
    CellGroup* source = nullptr;
    d->sourceOf(event->mimeData(), &source);
    const CellIndex index = d->cellIndexAt(d->gridArea->mapFrom(this, event->pos()));
    if (!isValidCell(index) || !source) {
        d->resetDragState();
        event->ignore();
        return;
    }
    Cell* target = d->grid->cellAt(index);
    CellGroup* targetGroup = target ? target->group() : nullptr;
    // Over another tile the two groups trade places. Otherwise the tile goes to the cell the
    // placeholder showed, which can differ from the cell under the pointer.
    if (targetGroup && targetGroup != source) {
        targetGroup->swapWith(source);
        if (GridSlotWrapper* wrapper = d->wrapperOfGroup(targetGroup))
            wrapper->setSwapHintVisible(false);
    } else if (isValidCell(d->dropCell)) {
        source->moveTo(d->dropCell.first, d->dropCell.second);
    }
    // Has to follow the move, because it clears the drop cell. It also shows the hidden tile
    // again, now at its new place.
    d->resetDragState();
    event->acceptProposedAction();
}

} // namespace ui::video
