/*
 * Keeps one map entry per user and reports changes through the interface's signals. Both ways of
 * raising a count go through store(), which updates the map before it emits, so slots read the new
 * state.
 */
#pragma once

// Unread counts kept in a map, for the layers' tests that may not use the data layer's
// implementation; the same entries and signals.

#include "domain/im/UnreadConversations.h"

#include <QMap>

namespace testsupport {

class MemoryUnreadConversations : public brevont::domain::im::UnreadConversations
{
public:
    QVector<brevont::domain::UserId> unreadUserIds() const override { return counts.keys().toVector(); }
    qint32 unreadMessageCount(brevont::domain::UserId userId) const override { return counts.value(userId, 0); }
    bool hasUnreadMessages(brevont::domain::UserId userId) const override { return counts.contains(userId); }
    void setUnreadMessageCount(brevont::domain::UserId userId, qint32 count) override { store(userId, count); }
    void incrementUnreadMessageCount(brevont::domain::UserId userId) override
    {
        store(userId, counts.value(userId, 0) + 1);
    }
    void markAsRead(brevont::domain::UserId userId) override
    {
        // A user without an entry causes no signals, so marking the same conversation twice
        // reports it once.
        if (counts.remove(userId) == 0)
            return;
        emit unreadMessageCountChanged(userId);
        emit unreadConversationsCountChanged(unsigned(counts.size()));
    }
    void clear() override
    {
        counts.clear();
        // Only the total is announced; the users whose counts vanish get no signal of their own.
        emit unreadConversationsCountChanged(0);
    }

private:
    void store(brevont::domain::UserId userId, qint32 count)
    {
        const qint32 previous = counts.value(userId, 0);
        counts.insert(userId, count);
        emit unreadMessageCountChanged(userId);
        // The total is announced only when the count before was 0: going from 0 to 1 emits both
        // signals, from 1 to 2 just the user's.
        if (previous == 0)
            emit unreadConversationsCountChanged(unsigned(counts.size()));
    }

    QMap<brevont::domain::UserId, qint32> counts;
};

} // namespace testsupport
