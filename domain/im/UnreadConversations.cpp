#include "domain/im/UnreadConversations.h"

namespace brevont::domain::im {

UnreadConversations::~UnreadConversations() = default;

unsigned int UnreadConversations::unreadMessageCount(UserId userId) const
{
    return counts_.value(userId, 0);
}

void UnreadConversations::setUnreadMessageCount(UserId userId, unsigned int count)
{
    if (unreadMessageCount(userId) == count)
        return;
    if (count == 0)
        counts_.remove(userId);
    else
        counts_.insert(userId, count);
    emit unreadMessageCountChanged(userId);
}

unsigned int UnreadConversations::totalUnreadMessageCount() const
{
    unsigned int total = 0;
    for (const unsigned int count : counts_)
        total += count;
    return total;
}

} // namespace brevont::domain::im
