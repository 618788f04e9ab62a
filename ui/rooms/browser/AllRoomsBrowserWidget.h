#pragma once

#include "core/rooms/Id.h"
#include "domain/rooms/RoomSortCriteria.h"
#include "ui/rooms/menus/BaseMenuWidget.h"

#include <QModelIndex>
#include <QWidget>

#include <memory>

class QAbstractItemModel;

namespace ui::rooms {

class AllRoomsBrowserWidgetPrivate;
class CategoriesView;
class FilterMenuWidgetPrivate;
class RoomsView;
class RoomsViewError;

// The All Rooms tab: the categories column beside a header (subcategory title or searched text,
// refresh and sort buttons) over the room tiles or the empty-result view. Passive: its controller
// fills and switches it and listens to its signals.
class AllRoomsBrowserWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AllRoomsBrowserWidget(QWidget* parent = nullptr);
    ~AllRoomsBrowserWidget() override;

    void setLoading(bool loading);
    void setRoomsModel(QAbstractItemModel* model);
    void setCategoriesModel(QAbstractItemModel* model);
    void selectCategory(const QModelIndex& category, const QModelIndex& subcategory);
    void setCategoriesVisible(bool visible);
    void setTitle(const QString& title);
    QString title() const;
    void setSearchText(const QString& text);
    QString searchText() const;
    void setSearchVisible(bool visible);
    bool isSearchVisible() const;
    void scrollToTop();
    void showRooms();
    void showLoadError();
    void showSearchError();
    // 0 the tiles, 1 the empty-result view.
    int currentPage() const;

    CategoriesView* categoriesView() const;
    RoomsView* roomsView() const;
    RoomsViewError* errorView() const;

signals:
    void roomClicked(core::rooms::Id roomId);
    void categoryClicked(QModelIndex index);
    void contextMenuRequested(core::rooms::Id roomId);
    void refreshRequested();
    void createRoomClicked();
    void listingPageClicked();
    void sortMenuRequested();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<AllRoomsBrowserWidgetPrivate> d;
};

// The pop-up that sorts the room list and hides empty rooms; a choice is reported at once.
class FilterMenuWidget : public BaseMenuWidget
{
    Q_OBJECT

public:
    explicit FilterMenuWidget(QWidget* parent = nullptr);
    ~FilterMenuWidget() override;

    // A value without an option changes nothing.
    void setSortCriteria(brevont::domain::RoomSortCriteria criteria);
    void setFilterEmptyRoomsEnabled(bool enabled);

signals:
    void sortCriteriaChanged(brevont::domain::RoomSortCriteria criteria);
    void filterEmptyRoomsEnabledChanged(bool enabled);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<FilterMenuWidgetPrivate> d;
};

} // namespace ui::rooms
