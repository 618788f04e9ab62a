#pragma once

#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QVector>

class QAbstractItemModel;

namespace duzi::models {

class TreeToListProxyModel;

class TreeToListProxyModelPrivate : public QObject
{
    Q_OBJECT

public:
    explicit TreeToListProxyModelPrivate(TreeToListProxyModel* proxy);

    void connectSource(QAbstractItemModel* source);
    void disconnectSource(QAbstractItemModel* source);

    bool isPending(int group) const;
    int groupChildCount(int group) const;
    // Flat row of group `group`'s own row; `group` may be one past the last group.
    int groupFlatRow(int group) const;
    // Flat row of source row `row` under `parent` (a group's items, or the groups themselves);
    // `row` may be one past the last row.
    int flatRow(const QModelIndex& parent, int row) const;
    int flatRowCount() const;

    void onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsAboutToBeMoved(const QModelIndex& sourceParent, int first, int last,
        const QModelIndex& destinationParent, int destinationRow);
    void onRowsMoved();
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onRowsRemoved();
    void onModelAboutToBeReset();
    void onModelReset();
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void onLayoutAboutToBeChanged();
    void onLayoutChanged();

    TreeToListProxyModel* q;
    QMap<QModelIndex, QPersistentModelIndex> layoutMapping;
    QVector<int> pendingGroups;
    // A move the flat list cannot express is shown as a reset instead.
    bool moveAsReset = false;
};

} // namespace duzi::models
