#pragma once

#include "domain/UserId.h"

#include <QHash>
#include <QObject>
#include <QVector>

namespace brevont::domain::im {

// Unread private-message counts per conversation partner; the conversations report them here and the
// contact list reads them.
class UnreadConversations : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~UnreadConversations() override;

    // 0 when there is no conversation with the user.
    unsigned int unreadMessageCount(UserId userId) const;
    void setUnreadMessageCount(UserId userId, unsigned int count);
    // The sum over every conversation.
    unsigned int totalUnreadMessageCount() const;

    // Forgets the user's count; announces only when one was kept.
    void clearUnread(UserId userId);
    void clearAll();

    // The private-message core's view of the same counters.
    QVector<UserId> usersWithUnread() const;
    // A count of 0 or below forgets the user's count.
    void setUnreadCount(UserId userId, int count);
    void addUnreadMessage(UserId userId);
    void markRead(UserId userId);

signals:
    void unreadMessageCountChanged(brevont::domain::UserId userId);
    // The number of conversations with unread messages.
    void unreadConversationsCountChanged(unsigned int count);

private:
    QHash<UserId, unsigned int> counts_;
};

} // namespace brevont::domain::im
