#pragma once

#include "data/im/UnreadConversationsImpl.h"

#include <QMap>

namespace brevont::data::im {

class UnreadConversationsImplPrivate : public QObject
{
public:
    explicit UnreadConversationsImplPrivate(UnreadConversationsImpl* q)
        : q(q)
    {
    }

    // Stores the count, then tells the partner's count and, when it was 0 or absent, the number
    // of conversations.
    void store(brevont::domain::UserId userId, qint32 count);

    UnreadConversationsImpl* q;
    QMap<brevont::domain::UserId, qint32> counts;
};

} // namespace brevont::data::im
