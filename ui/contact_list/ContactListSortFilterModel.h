#pragma once

#include <QAbstractProxyModel>

#include <memory>

namespace ui::contact_list {

class ContactListSortFilterModelPrivate;

// Drops hidden rows and orders the user rows inside each section; every other row keeps the place
// its model gave it. A flat proxy of its own rather than QSortFilterProxyModel: that one redoes its
// whole mapping for every inserted or removed source row, so with thousands of contacts each
// presence change cost time in proportion to the list. Here a change costs a binary search over the
// rows' order keys, read once per change, and a few straight passes over integer arrays.
class ContactListSortFilterModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    explicit ContactListSortFilterModel(QObject* parent = nullptr);
    ~ContactListSortFilterModel() override;

    void setSourceModel(QAbstractItemModel* source) override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

    // 0 by status and time of coming online, 1 (or any other value) by nickname.
    int sortCriteria() const;
    // Re-sorts on the next turn of the event loop.
    void setSortCriteria(int criteria);

private:
    std::unique_ptr<ContactListSortFilterModelPrivate> d;
    friend class ContactListSortFilterModelPrivate;
};

} // namespace ui::contact_list
