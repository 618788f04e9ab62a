#include "data/im/UnreadConversationsImpl.h"

namespace brevont::data::im {

UnreadConversationsImpl::UnreadConversationsImpl() = default;
UnreadConversationsImpl::~UnreadConversationsImpl() = default;

void UnreadConversationsImpl::setUnreadCount(int userId, int count)
{
    if (count <= 0) {
        clearUnread(userId);
        return;
    }
    if (counts_.value(userId) == count)
        return;
    counts_.insert(userId, count);
    emit unreadMessageCountChanged(userId);
    emit unreadConversationsCountChanged(unreadConversationsCount());
}

int UnreadConversationsImpl::unreadCount(int userId) const
{
    return counts_.value(userId);
}

uint UnreadConversationsImpl::unreadConversationsCount() const
{
    return uint(counts_.size());
}

void UnreadConversationsImpl::clearUnread(int userId)
{
    if (!counts_.remove(userId))
        return;
    emit unreadMessageCountChanged(userId);
    emit unreadConversationsCountChanged(unreadConversationsCount());
}

void UnreadConversationsImpl::clearAll()
{
    counts_.clear();
    emit unreadConversationsCountChanged(0);
}

} // namespace brevont::data::im
