#pragma once

#include "duzi/base/Reply.h"

#include <QAbstractItemModel>

#include <memory>

namespace ui::rooms::models {

class CategoriesModelPrivate;

// Roles of the category tree's rows.
enum CategoryItemRole {
    IsSubcategoryRole = Qt::UserRole + 1,
    CategoryNameRole,
    RoomCountRole,
    CategoryIdRole,
    CategoryIsAdultRole,
};

// The directory's categories with their subcategories that have rooms, as the adult filter lets
// them through; subcategories leave and come back as their room counts change.
class CategoriesModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit CategoriesModel(QObject* parent = nullptr);
    ~CategoriesModel() override;

    // Fills the model from the room browser's tree; the value says whether the tree came.
    duzi::base::Reply<bool>* load();
    void clear();
    QModelIndex categoryIndex(int categoryId) const;
    QModelIndex subcategoryIndex(const QModelIndex& categoryIndex, int subcategoryId) const;
    void refreshRoomCounts(int categoryId);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    // A subcategory row went because its room count dropped to 0.
    void subcategoryRemoved(int categoryId, int subcategoryId);

private:
    friend class CategoriesModelPrivate;
    std::unique_ptr<CategoriesModelPrivate> d;
};

} // namespace ui::rooms::models
