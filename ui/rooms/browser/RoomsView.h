#pragma once

#include "core/rooms/Id.h"
#include "ui/rooms/models/MyRoomsTypes.h"

#include <QModelIndex>
#include <QWidget>

#include <memory>

class QAbstractItemModel;

namespace ui::rooms {

class RoomsTableView;
class RoomsViewPrivate;

// A room list with its loading page: three pulsing dots while a list is fetched, the room table
// once it has come. Holds no room data of its own.
class RoomsView : public QWidget
{
    Q_OBJECT

public:
    explicit RoomsView(QWidget* parent = nullptr);
    ~RoomsView() override;

    // Given once per view.
    void setModel(QAbstractItemModel* model);
    // Only switches the page: the rows and the scroll position stay.
    void setLoading(bool loading);
    bool isLoading() const;
    void scrollToTop();
    void scrollToRow(const QModelIndex& index);
    RoomsTableView* table() const;

signals:
    void roomClicked(core::rooms::Id roomId);
    void contextMenuRequested(core::rooms::Id roomId);
    void maximizeClosableListClicked(ui::rooms::MyRoomsGroupType type);
    void minimizeClosableListClicked(ui::rooms::MyRoomsGroupType type);
    void filterStateChanged(ui::rooms::MyRoomsGroupType type, ui::rooms::FilterState state);
    void createPublicRoomClicked();
    void createPrivateRoomClicked();
    void clearAllClicked(ui::rooms::MyRoomsGroupType type);

private:
    std::unique_ptr<RoomsViewPrivate> d;
};

} // namespace ui::rooms
