/*
 * Holds the muted ids and a back pointer for ImNotificationFilter, which owns this object through
 * a unique_ptr.
 */
#pragma once

#include "ui/im/ImNotificationFilter.h"

#include <QSet>

namespace ui::im {

class ImNotificationFilterPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ImNotificationFilterPrivate(ImNotificationFilter* owner)
        : owner(owner)
    {
    }

    ImNotificationFilter* owner;
    QSet<int> mutedUsers;
};

} // namespace ui::im
