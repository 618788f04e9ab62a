#include "duzi/models/TwoLevelTreeModel.h"

#include "duzi/models/TreeItem.h"
#include "duzi/models/TwoLevelTreeModel_p.h"

#include <QDebug>
#include <QSet>

namespace duzi::models {

TwoLevelTreeModel::TwoLevelTreeModel(QObject* parent)
    : QAbstractItemModel(parent)
    , d(std::make_unique<TwoLevelTreeModelPrivate>(this))
{
}

TwoLevelTreeModel::~TwoLevelTreeModel()
{
    d->root.reset();
}

QModelIndex TwoLevelTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const TreeItem* item = parent.isValid() ? itemFromIndex(parent) : d->root.get();
    if (!item || column != 0 || row < 0 || row >= item->childCount())
        return {};
    return createIndex(row, column, item->child(row));
}

QModelIndex TwoLevelTreeModel::parent(const QModelIndex& index) const
{
    const TreeItem* item = itemFromIndex(index);
    if (!item || !item->parent || item->parent == d->root.get())
        return {};
    TreeItem* parentItem = item->parent;
    return createIndex(parentItem->row(), 0, parentItem);
}

int TwoLevelTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return d->root->childCount();
    const TreeItem* item = itemFromIndex(parent);
    return item ? item->childCount() : 0;
}

int TwoLevelTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QModelIndex TwoLevelTreeModel::indexOf(TreeItem* item) const
{
    if (!item || item == d->root.get() || !item->parent)
        return {};
    const int row = item->row();
    if (row < 0)
        return {};
    return createIndex(row, 0, item);
}

void TwoLevelTreeModel::appendItems(const QVector<TreeItem*>& items, TreeItem* parent)
{
    TreeItem* target = parent ? parent : d->root.get();
    insertItems(items, target->childCount(), parent);
}

void TwoLevelTreeModel::insertItems(const QVector<TreeItem*>& items, int row, TreeItem* parent)
{
    TreeItem* target = parent ? parent : d->root.get();
    QVector<TreeItem*> accepted;
    accepted.reserve(items.size());
    QSet<TreeItem*> seen;
    for (TreeItem* item : items) {
        if (!item)
            continue;
        // An item that already hangs somewhere, or comes twice, would end up owned twice.
        if (!item->parent && item != d->root.get() && !seen.contains(item)) {
            seen.insert(item);
            accepted.append(item);
        } else {
            qWarning() << "TwoLevelTreeModel: refused to insert an item that already has a parent";
        }
    }
    if (target != d->root.get() && !d->isGroup(target)) {
        // Only two levels exist; the items were handed over, so they go.
        qWarning() << "TwoLevelTreeModel: insertion under an item that is not a group of this model";
        qDeleteAll(accepted);
        return;
    }
    if (accepted.isEmpty())
        return;

    row = qBound(0, row, target->childCount());
    const int n = accepted.size();
    beginInsertRows(indexOf(target), row, row + n - 1);
    for (int i = 0; i < n; ++i)
        target->insertChild(accepted.at(i), row + i);
    endInsertRows();
}

void TwoLevelTreeModel::removeItem(TreeItem* item)
{
    if (!d->contains(item)) {
        qWarning() << "TwoLevelTreeModel: refused to remove an item that is not in the model";
        return;
    }
    TreeItem* parentItem = item->parent;
    const int row = item->row();
    beginRemoveRows(indexOf(parentItem), row, row);
    parentItem->removeChild(item);
    delete item;
    endRemoveRows();
}

void TwoLevelTreeModel::moveItemToParent(TreeItem* item, TreeItem* newParent)
{
    moveItemToParent(item, newParent, -1);
}

void TwoLevelTreeModel::moveItemToParent(TreeItem* item, TreeItem* newParent, int destination)
{
    // Groups stay at the top level and items move between groups only.
    if (!d->contains(item) || d->isGroup(item) || !d->isGroup(newParent)) {
        qWarning() << "TwoLevelTreeModel: refused to move an item to a parent that is not a group";
        return;
    }
    TreeItem* oldParent = item->parent;
    const int row = item->row();
    const int at
        = destination < 0 || destination > newParent->childCount() ? newParent->childCount() : destination;
    if (!beginMoveRows(indexOf(oldParent), row, row, indexOf(newParent), at))
        return;
    oldParent->removeChild(item);
    newParent->insertChild(item, at);
    endMoveRows();
}

void TwoLevelTreeModel::moveItem(TreeItem* item, int row)
{
    if (!d->contains(item))
        return;
    TreeItem* parentItem = item->parent;
    const int current = item->row();
    if (row < 0 || row > parentItem->childCount())
        return;
    const QModelIndex parentIndex = indexOf(parentItem);
    if (!beginMoveRows(parentIndex, current, current, parentIndex, row))
        return;
    parentItem->children.removeAt(current);
    // Moving down, the destination counted the item itself.
    parentItem->children.insert(row > current ? row - 1 : row, item);
    endMoveRows();
}

void TwoLevelTreeModel::clear()
{
    d->root = std::make_unique<TreeItem>();
}

TreeItem* TwoLevelTreeModel::root() const
{
    return d->root.get();
}

TreeItem* TwoLevelTreeModel::itemFromIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<TreeItem*>(index.internalPointer());
}

} // namespace duzi::models
