#pragma once

#include <QAbstractItemModel>
#include <QVector>
#include <memory>

namespace duzi::models {

class TreeItem;
class TwoLevelTreeModelPrivate;

// Groups under an invisible root, items under the groups. Derived models supply data().
class TwoLevelTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit TwoLevelTreeModel(QObject* parent = nullptr);
    ~TwoLevelTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

    QModelIndex indexOf(TreeItem* item) const;

    // Items handed in become owned by the model. A null parent means the root.
    void appendItems(const QVector<TreeItem*>& items, TreeItem* parent = nullptr);
    void insertItems(const QVector<TreeItem*>& items, int row, TreeItem* parent = nullptr);
    void removeItem(TreeItem* item);
    void moveItemToParent(TreeItem* item, TreeItem* newParent);
    // Lands before row `destination` of the new parent; -1 (or past the end) appends.
    void moveItemToParent(TreeItem* item, TreeItem* newParent, int destination);
    // The row is the one before which the item lands, as for beginMoveRows.
    void moveItem(TreeItem* item, int row);

    // Sends no notification: callers wrap it in beginResetModel()/endResetModel().
    void clear();

protected:
    TreeItem* root() const;
    TreeItem* itemFromIndex(const QModelIndex& index) const;

private:
    std::unique_ptr<TwoLevelTreeModelPrivate> d;
};

} // namespace duzi::models
