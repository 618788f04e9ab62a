#pragma once

#include "core/rooms/Id.h"

#include <QObject>

#include <memory>

class QWidget;

namespace ui::rooms {

namespace models {
class CategoriesModel;
class RoomsModel;
} // namespace models

class AllRoomsBrowserControllerPrivate;
class AllRoomsBrowserWidget;
class FilterMenuWidget;

// Drives the All Rooms tab: loads the category tree and the default category of the UI language,
// lists a clicked subcategory or a search, follows the room filters, and joins a clicked room.
class AllRoomsBrowserController : public QObject
{
    Q_OBJECT

public:
    // Join sources of a clicked room.
    static constexpr int kJoinSourceListing = 24;
    static constexpr int kJoinSourceSearch = 31;

    explicit AllRoomsBrowserController(QObject* parent = nullptr);
    ~AllRoomsBrowserController() override;

    // Called once; the page belongs to the parent.
    AllRoomsBrowserWidget* createWidget(QWidget* parent);
    void showCategory(int categoryId, int subcategoryId);
    void search(const QString& text, int source);
    // The language's default category.
    void reload();
    void loadCategories(int categoryId, int subcategoryId);

    int currentCategoryId() const;
    int currentSubcategoryId() const;
    int defaultCategoryId() const;
    int defaultSubcategoryId() const;
    models::CategoriesModel* categoriesModel() const;
    models::RoomsModel* roomsModel() const;
    AllRoomsBrowserWidget* widget() const;
    FilterMenuWidget* filterMenu() const;
    // Opens the sort-and-filter menu below the page's top-right corner.
    void showSortMenu();

signals:
    void allowAdultContentRequested(int categoryId, int subcategoryId);
    void contextMenuRequested(core::rooms::Id roomId);

private:
    std::unique_ptr<AllRoomsBrowserControllerPrivate> d;
};

} // namespace ui::rooms
