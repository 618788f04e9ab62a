#include "duzi/models/TreeToListProxyModel.h"

#include "duzi/models/TreeToListProxyModel_p.h"

namespace duzi::models {

TreeToListProxyModel::TreeToListProxyModel(QAbstractItemModel* sourceModel, QObject* parent)
    : QAbstractProxyModel(parent)
    , d(std::make_unique<TreeToListProxyModelPrivate>(this))
{
    setSourceModel(sourceModel);
}

TreeToListProxyModel::~TreeToListProxyModel() = default;

void TreeToListProxyModel::setSourceModel(QAbstractItemModel* newSource)
{
    QAbstractItemModel* oldSource = sourceModel();
    if (newSource == oldSource)
        return;
    // Clients must not keep rows of the old source.
    beginResetModel();
    if (oldSource)
        d->disconnectSource(oldSource);
    if (newSource)
        d->connectSource(newSource);
    QAbstractProxyModel::setSourceModel(newSource);
    endResetModel();
}

QModelIndex TreeToListProxyModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= rowCount())
        return {};
    return createIndex(row, column);
}

QModelIndex TreeToListProxyModel::parent(const QModelIndex&) const
{
    return {};
}

int TreeToListProxyModel::rowCount(const QModelIndex& parent) const
{
    // A list: rows have no children.
    if (parent.isValid())
        return 0;
    return d->flatRowCount();
}

int TreeToListProxyModel::columnCount(const QModelIndex&) const
{
    return 1;
}

bool TreeToListProxyModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && rowCount() > 0;
}

QModelIndex TreeToListProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!sourceIndex.isValid() || !source || sourceIndex.model() != source)
        return {};
    const QModelIndex sourceParent = sourceIndex.parent();
    const int group = sourceParent.isValid() ? sourceParent.row() : sourceIndex.row();
    if (d->isPending(group))
        return {};
    return createIndex(d->flatRow(sourceParent, sourceIndex.row()), 0);
}

QModelIndex TreeToListProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!proxyIndex.isValid() || !source || proxyIndex.model() != this)
        return {};
    const int flat = proxyIndex.row();
    const int groups = source->rowCount();
    int h = 0;
    for (int g = 0; g < groups; ++g) {
        if (d->isPending(g))
            continue;
        const QModelIndex groupIndex = source->index(g, 0);
        if (flat == h)
            return groupIndex;
        const int n = source->rowCount(groupIndex);
        if (h + n >= flat)
            return source->index(flat - h - 1, 0, groupIndex);
        h += n + 1;
    }
    return {};
}

} // namespace duzi::models
