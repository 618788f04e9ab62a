/*
 * Holds the state of one directory search and the slots that its timer and the manager call.
 */
#pragma once

#include "ui/contact_list/ContactListGlobalSearch.h"

#include <QTimer>
#include <QVector>

namespace ui::contact_list {

class ContactListGlobalSearchPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ContactListGlobalSearchPrivate(ContactListGlobalSearch* q)
        : q(q)
    {
    }

    void onSearchTimeout();
    void onZulsAdded(const QVector<qint32>& buddies);
    void onZulRemoved(int userId);
    void onZulRoleChanged(int userId);

    ContactListGlobalSearch* q;
    QString searchText;
    bool active = false;
    QTimer timer;
    // Ids announced as added and not yet as removed.
    QSet<brevont::domain::UserId> results;
    // Not owned; with null no search is sent.
    core::managers::ZulManager* zulManager = nullptr;
};

} // namespace ui::contact_list
