#pragma once

#include "ui/contact_list/ContactListSortFilterModel.h"

#include <QObject>

namespace ui::contact_list {

class ContactListSortFilterModelPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ContactListSortFilterModelPrivate(ContactListSortFilterModel* q)
        : q(q)
    {
    }

    ContactListSortFilterModel* q;
    int sortCriteria = 1;
};

} // namespace ui::contact_list
