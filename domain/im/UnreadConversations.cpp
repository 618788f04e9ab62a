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
    const int conversations = counts_.size();
    if (count == 0)
        counts_.remove(userId);
    else
        counts_.insert(userId, count);
    emit unreadMessageCountChanged(userId);
    if (counts_.size() != conversations)
        emit unreadConversationsCountChanged(unsigned(counts_.size()));
}

unsigned int UnreadConversations::totalUnreadMessageCount() const
{
    unsigned int total = 0;
    for (const unsigned int count : counts_)
        total += count;
    return total;
}

void UnreadConversations::clearUnread(UserId userId)
{
    if (!counts_.remove(userId))
        return;
    emit unreadMessageCountChanged(userId);
    emit unreadConversationsCountChanged(unsigned(counts_.size()));
}

void UnreadConversations::clearAll()
{
    counts_.clear();
    emit unreadConversationsCountChanged(0);
}

QVector<UserId> UnreadConversations::usersWithUnread() const
{
    return counts_.keys().toVector();
}

void UnreadConversations::setUnreadCount(UserId userId, int count)
{
    setUnreadMessageCount(userId, count > 0 ? unsigned(count) : 0u);
}

void UnreadConversations::addUnreadMessage(UserId userId)
{
    setUnreadMessageCount(userId, unreadMessageCount(userId) + 1);
}

void UnreadConversations::markRead(UserId userId)
{
    clearUnread(userId);
}

} // namespace brevont::domain::im
