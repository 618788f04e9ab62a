#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QVector>

namespace brevont::domain::im {

// Unread private-message counts per conversation partner: the private-message core writes them,
// the main window and the contact list read them. An entry may hold 0 and still counts as a
// conversation.
class UnreadConversations : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~UnreadConversations() override;

    // Partners with an entry, ascending.
    virtual QVector<UserId> unreadUserIds() const = 0;
    // 0 when there is no entry.
    virtual qint32 unreadMessageCount(UserId userId) const = 0;
    // Whether an entry exists, whatever its count.
    virtual bool hasUnreadMessages(UserId userId) const = 0;
    virtual void setUnreadMessageCount(UserId userId, qint32 count) = 0;
    virtual void incrementUnreadMessageCount(UserId userId) = 0;
    // Drops the partner's entry; announces only when there was one.
    virtual void markAsRead(UserId userId) = 0;
    virtual void clear() = 0;

signals:
    void unreadMessageCountChanged(brevont::domain::UserId userId);
    // The number of entries.
    void unreadConversationsCountChanged(unsigned int count);
};

} // namespace brevont::domain::im
