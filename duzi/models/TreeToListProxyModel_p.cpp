#include "duzi/models/TreeToListProxyModel_p.h"

#include "duzi/models/TreeToListProxyModel.h"

namespace duzi::models {

TreeToListProxyModelPrivate::TreeToListProxyModelPrivate(TreeToListProxyModel* proxy)
    : q(proxy)
{
}

void TreeToListProxyModelPrivate::connectSource(QAbstractItemModel* source)
{
    using M = QAbstractItemModel;
    using P = TreeToListProxyModelPrivate;
    connect(source, &M::rowsAboutToBeInserted, this, &P::onRowsAboutToBeInserted);
    connect(source, &M::rowsInserted, this, &P::onRowsInserted);
    connect(source, &M::rowsAboutToBeMoved, this, &P::onRowsAboutToBeMoved);
    connect(source, &M::rowsMoved, this, &P::onRowsMoved);
    connect(source, &M::rowsAboutToBeRemoved, this, &P::onRowsAboutToBeRemoved);
    connect(source, &M::rowsRemoved, this, &P::onRowsRemoved);
    connect(source, &M::modelAboutToBeReset, this, &P::onModelAboutToBeReset);
    connect(source, &M::modelReset, this, &P::onModelReset);
    connect(source, &M::dataChanged, this, &P::onDataChanged);
    connect(source, &M::layoutAboutToBeChanged, this, &P::onLayoutAboutToBeChanged);
    connect(source, &M::layoutChanged, this, &P::onLayoutChanged);
}

void TreeToListProxyModelPrivate::disconnectSource(QAbstractItemModel* source)
{
    disconnect(source, nullptr, this, nullptr);
}

bool TreeToListProxyModelPrivate::isPending(int group) const
{
    return !pendingGroups.isEmpty() && pendingGroups.contains(group);
}

int TreeToListProxyModelPrivate::groupChildCount(int group) const
{
    const QAbstractItemModel* source = q->sourceModel();
    return source->rowCount(source->index(group, 0));
}

int TreeToListProxyModelPrivate::groupFlatRow(int group) const
{
    int flat = 0;
    for (int g = 0; g < group; ++g) {
        if (!isPending(g))
            flat += 1 + groupChildCount(g);
    }
    return flat;
}

int TreeToListProxyModelPrivate::flatRow(const QModelIndex& parent, int row) const
{
    if (!parent.isValid())
        return groupFlatRow(row);
    return groupFlatRow(parent.row()) + 1 + row;
}

int TreeToListProxyModelPrivate::flatRowCount() const
{
    const QAbstractItemModel* source = q->sourceModel();
    if (!source)
        return 0;
    return groupFlatRow(source->rowCount());
}

void TreeToListProxyModelPrivate::onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    // Groups are announced once they exist, together with any items they already hold.
    if (parent.isValid())
        q->beginInsertRows({}, flatRow(parent, first), flatRow(parent, last));
}

void TreeToListProxyModelPrivate::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid()) {
        q->endInsertRows();
        return;
    }
    const int begin = groupFlatRow(first);
    const int end = groupFlatRow(last + 1);
    // While the insertion is announced, clients must still see the list without the new groups.
    for (int g = first; g <= last; ++g)
        pendingGroups.append(g);
    q->beginInsertRows({}, begin, end - 1);
    pendingGroups.clear();
    q->endInsertRows();
}

void TreeToListProxyModelPrivate::onRowsAboutToBeMoved(const QModelIndex& sourceParent, int first, int last,
    const QModelIndex& destinationParent, int destinationRow)
{
    const int begin = flatRow(sourceParent, first);
    const int end = flatRow(sourceParent, last + 1) - 1;
    const int destination = flatRow(destinationParent, destinationRow);
    if (!q->beginMoveRows({}, begin, end, {}, destination)) {
        moveAsReset = true;
        q->beginResetModel();
    }
}

void TreeToListProxyModelPrivate::onRowsMoved()
{
    if (moveAsReset) {
        moveAsReset = false;
        q->endResetModel();
        return;
    }
    q->endMoveRows();
}

void TreeToListProxyModelPrivate::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    // A removed group takes its items' rows with it.
    q->beginRemoveRows({}, flatRow(parent, first), flatRow(parent, last + 1) - 1);
}

void TreeToListProxyModelPrivate::onRowsRemoved()
{
    q->endRemoveRows();
}

void TreeToListProxyModelPrivate::onModelAboutToBeReset()
{
    q->beginResetModel();
}

void TreeToListProxyModelPrivate::onModelReset()
{
    q->endResetModel();
}

void TreeToListProxyModelPrivate::onDataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    const QModelIndex first = q->mapFromSource(topLeft);
    const QModelIndex last = q->mapFromSource(bottomRight);
    if (first.isValid() && last.isValid() && first.row() <= last.row())
        emit q->dataChanged(first, last, roles);
}

void TreeToListProxyModelPrivate::onLayoutAboutToBeChanged()
{
    // Announce first: views and selection models make the persistent indexes they want kept
    // while handling the announcement.
    emit q->layoutAboutToBeChanged();
    const QModelIndexList indexes = q->persistentIndexList();
    for (const QModelIndex& index : indexes)
        layoutMapping.insert(index, QPersistentModelIndex(q->mapToSource(index)));
}

void TreeToListProxyModelPrivate::onLayoutChanged()
{
    const QModelIndexList from = q->persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from)
        to.append(q->mapFromSource(layoutMapping.value(index)));
    q->changePersistentIndexList(from, to);
    layoutMapping.clear();
    emit q->layoutChanged();
}

} // namespace duzi::models
