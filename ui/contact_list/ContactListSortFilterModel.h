#pragma once

#include <QSortFilterProxyModel>

#include <memory>

namespace ui::contact_list {

class ContactListSortFilterModelPrivate;

// Drops hidden rows and orders the user rows inside each section; every other row keeps the place
// its model gave it.
class ContactListSortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ContactListSortFilterModel(QObject* parent = nullptr);
    ~ContactListSortFilterModel() override;

    // 0 by status and time of coming online, 1 (or any other value) by nickname.
    int sortCriteria() const;
    // Re-sorts on the next turn of the event loop.
    void setSortCriteria(int criteria);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    std::unique_ptr<ContactListSortFilterModelPrivate> d;
};

} // namespace ui::contact_list
