#pragma once

#include "ui/contact_list/ContactListSortFilterModel.h"

#include <QMetaObject>
#include <QObject>
#include <QPersistentModelIndex>
#include <QVector>

namespace ui::contact_list {

class ContactListSortFilterModelPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ContactListSortFilterModelPrivate(ContactListSortFilterModel* q)
        : q(q)
    {
    }

    bool accepts(int sourceRow) const;
    bool lessThan(int leftSourceRow, int rightSourceRow) const;
    // The proxy row a shown source row belongs at, among the rows shown now: after every row that
    // does not sort after it.
    int insertPosition(int sourceRow) const;
    // Every shown source row, in order, from nothing.
    void rebuild();
    void renumber();
    void insertRun(int proxyRow, const QVector<int>& sourceRows);
    void removeRun(int proxyRow, int count);
    // One row, shown or not, against its hidden flag and its neighbours.
    void refreshRow(int sourceRow, bool filterMayChange, bool orderMayChange);

    void connectSource();
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void onLayoutAboutToBeChanged();
    void onLayoutChanged();

    ContactListSortFilterModel* q;
    QAbstractItemModel* source = nullptr;
    int sortCriteria = 1;
    // Proxy row to source row, and source row to proxy row (-1 for a hidden row).
    QVector<int> toSource;
    QVector<int> toProxy;
    QVector<QMetaObject::Connection> sourceConnections;
    // Across a source layout change: the proxy's persistent indexes and the source rows they showed.
    QModelIndexList heldProxyIndexes;
    QVector<QPersistentModelIndex> heldSourceIndexes;
};

} // namespace ui::contact_list
