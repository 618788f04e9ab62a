#pragma once

#include "core/rooms/Id.h"
#include "ui/rooms/models/MyRoomsTypes.h"
#include "ui/widgets/BaseItemDelegate.h"

#include <memory>

namespace ui::rooms {

class RoomItemDelegatePrivate;

// Makes and fills the row widgets of a room list: a room tile per room row, the loading row at
// the end of a list and the my-rooms group headers; the tiles' clicks and menu requests are forwarded as its own signals.
class RoomItemDelegate : public widgets::BaseItemDelegate
{
    Q_OBJECT

public:
    explicit RoomItemDelegate(QObject* parent = nullptr);
    ~RoomItemDelegate() override;

signals:
    void contextMenuRequested(core::rooms::Id roomId);
    void roomClicked(core::rooms::Id roomId);
    void maximizeClosableListClicked(ui::rooms::MyRoomsGroupType type);
    void minimizeClosableListClicked(ui::rooms::MyRoomsGroupType type);
    void filterStateChanged(ui::rooms::MyRoomsGroupType type, ui::rooms::FilterState state);
    void createPublicRoomClicked();
    void createPrivateRoomClicked();
    void clearAllClicked(ui::rooms::MyRoomsGroupType type);

protected:
    QWidget* createItemWidget(const QModelIndex& index, QWidget* parent) const override;
    void connectItemWidget(QWidget* widget, const QModelIndex& index) const override;
    void disconnectItemWidget(QWidget* widget) const override;
    void updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>& roles) const override;
    void setItemWidgetSelected(QWidget* widget, const QModelIndex& index, bool selected) const override;
    QSize itemSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int itemWidgetKind(const QModelIndex& index) const override;
};

} // namespace ui::rooms
