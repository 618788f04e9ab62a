#pragma once

#include "ui/contact_list/ContactListSortFilterModel.h"

#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <QPersistentModelIndex>
#include <QString>
#include <QVector>

#include <vector>

namespace ui::contact_list {

// What a row is ordered by, read from its source row once: a sort or a binary search then compares
// these instead of asking the source for several roles at every comparison.
struct ContactListSortKey
{
    bool user = false;
    int section = 0;
    int status = 0;
    QDateTime statusTime;
    QDateTime lastConversation;
    QString nickname;
};

class ContactListSortFilterModelPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ContactListSortFilterModelPrivate(ContactListSortFilterModel* q)
        : q(q)
    {
    }

    bool accepts(int sourceRow) const;
    ContactListSortKey keyOf(int sourceRow) const;
    bool lessThan(int leftSourceRow, int rightSourceRow) const;
    // The proxy row a shown source row belongs at, among the rows shown now: after every row that
    // does not sort after it.
    int insertPosition(int sourceRow) const;
    // Every shown source row, in order, from nothing.
    void rebuild();
    void renumber();
    // Every source row's key, from nothing.
    void readKeys();
    const ContactListSortKey& keyAt(int sourceRow) const { return keyPool[keySlots.at(sourceRow)]; }
    // A place in the pool for a new row's key.
    int takeKeySlot();
    void insertRun(int proxyRow, const QVector<int>& sourceRows);
    void removeRun(int proxyRow, int count);
    // One row, shown or not, against its hidden flag and its neighbours.
    void refreshRow(int sourceRow, bool filterMayChange, bool orderMayChange);

    void connectSource();
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    // A change of the source's layout follows every source row through it; a change of the sort
    // criterion sorts anew from the source order.
    void onLayoutAboutToBeChanged(bool followRows);
    void followHeldRows();
    void onLayoutChanged();

    ContactListSortFilterModel* q;
    QAbstractItemModel* source = nullptr;
    int sortCriteria = 1;
    // Proxy row to source row, and source row to proxy row (-1 for a hidden row).
    QVector<int> toSource;
    QVector<int> toProxy;
    // Source row to the place of its order key in the pool, kept up to date by every change naming an
    // order role. The keys stay where they are when rows come and go: only the slot numbers move.
    QVector<int> keySlots;
    std::vector<ContactListSortKey> keyPool;
    QVector<int> freeKeySlots;
    QVector<QMetaObject::Connection> sourceConnections;
    // Across a source layout change: the proxy's persistent indexes and the source rows they showed.
    QModelIndexList heldProxyIndexes;
    QVector<QPersistentModelIndex> heldSourceIndexes;
    // Across a source layout change: every source row, by its row before.
    QVector<QPersistentModelIndex> heldRows;
};

} // namespace ui::contact_list
