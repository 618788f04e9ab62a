/*
 * Counts unread messages per partner in a map held by the private object. Setting and incrementing
 * both go through store(), while markAsRead() and clear() take entries out themselves. The map is
 * updated before a signal is emitted, so a listener that reads back sees the new state.
 */
#include "data/im/UnreadConversationsImpl.h"
#include "data/im/UnreadConversationsImpl_p.h"

namespace brevont::data::im {

using brevont::domain::UserId;

void UnreadConversationsImplPrivate::store(UserId userId, qint32 count)
{
    // Read before the insert overwrites it. Going from 0 to 1 also announces the number of
    // conversations; going from 1 to 2 announces only the partner's count.
    const qint32 previous = counts.value(userId, 0);
    counts.insert(userId, count);
    emit q->unreadMessageCountChanged(userId);
    if (previous == 0)
        emit q->unreadConversationsCountChanged(unsigned(counts.size()));
}

UnreadConversationsImpl::UnreadConversationsImpl()
    : d(std::make_unique<UnreadConversationsImplPrivate>(this))
{
}

UnreadConversationsImpl::~UnreadConversationsImpl() = default;

QVector<UserId> UnreadConversationsImpl::unreadUserIds() const
{
    return d->counts.keys().toVector();
}

qint32 UnreadConversationsImpl::unreadMessageCount(UserId userId) const
{
    return d->counts.value(userId, 0);
}

bool UnreadConversationsImpl::hasUnreadMessages(UserId userId) const
{
    return d->counts.contains(userId);
}

void UnreadConversationsImpl::setUnreadMessageCount(UserId userId, qint32 count)
{
    d->store(userId, count);
}

void UnreadConversationsImpl::incrementUnreadMessageCount(UserId userId)
{
    d->store(userId, d->counts.value(userId, 0) + 1);
}

void UnreadConversationsImpl::markAsRead(UserId userId)
{
    // Without an entry nothing changes, so no signal goes out.
    if (d->counts.remove(userId) == 0)
        return;
    emit unreadMessageCountChanged(userId);
    emit unreadConversationsCountChanged(unsigned(d->counts.size()));
}

void UnreadConversationsImpl::clear()
{
    d->counts.clear();
    // Only the total is announced here, with no signal per partner.
    emit unreadConversationsCountChanged(0);
}

} // namespace brevont::data::im
