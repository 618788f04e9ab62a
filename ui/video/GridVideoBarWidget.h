#pragma once

#include "core/rooms/Id.h"
#include "domain/UserId.h"
#include "ui/video/GridPacking.h"

#include <QPoint>
#include <QSharedPointer>
#include <QSize>
#include <QWidget>

#include <functional>

namespace core::video {
class GridVideoBarModel;
class RoomVideoViewerSlot;
} // namespace core::video

namespace ui::video {

class Grid;
class GridSlotWrapper;
class GridVideoBarWidgetPrivate;

// A public room's video area: the header, a separator and a board of equal cells on which the
// room's webcam tiles lie, one or two by two cells each; tiles are moved and swapped by dragging.
class GridVideoBarWidget : public QWidget
{
    Q_OBJECT

public:
    GridVideoBarWidget(QSharedPointer<core::video::GridVideoBarModel> model, QWidget* header, QWidget* parent = nullptr);
    ~GridVideoBarWidget() override;

    // How "Select a Video" opens: the menu lives with the room windows, above this folder.
    using SelectUserVideoMenu = std::function<void(QSharedPointer<core::video::RoomVideoViewerSlot> slot,
        core::rooms::Id roomId, const QPoint& anchorGlobal, QObject* parent)>;
    void setSelectUserVideoMenu(SelectUserVideoMenu menu);

    void setRoomAdmin(bool roomAdmin);
    int preferredWidth() const;

    // For tests and shots: the board and what lies on it.
    Grid* grid() const;
    QWidget* gridArea() const;
    QVector<GridSlotWrapper*> wrappers() const;
    QWidget* hoverTile() const;
    QWidget* upgradePlaceholder() const;
    QWidget* dropPlaceholder() const;
    CellIndex cellIndexAt(const QPoint& gridAreaPoint) const;
    QRect cellRect(const CellIndexRect& rect) const;
    bool isInitialized() const;

signals:
    void gridFullyInitialized();
    void giftButtonClicked(int userId);
    void sendMessageButtonClicked(int userId);
    void restrictButtonClicked(int userId);
    void unrestrictButtonClicked(int userId);
    void bounceButtonClicked(int userId);
    void myBroadcastSettingsButtonClicked();
    void contextMenuRequested(QSharedPointer<core::video::RoomVideoViewerSlot> roomVideoViewerSlot,
        brevont::domain::UserId userId, QPoint point, QObject* contextObject);
    void upgradeButtonOnPlaceholderWidgetClicked();
    void upgradeButtonOnBlurredVideoClicked();
    void restrictedActionPrevented();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class GridVideoBarWidgetPrivate;
    GridVideoBarWidgetPrivate* d;
};

} // namespace ui::video
