#pragma once

#include <QObject>

namespace brevont::domain::im {

// Unread message counts per conversation partner.
class UnreadConversations : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~UnreadConversations() override;

    // Forgets the user's count; announces only when one was kept.
    virtual void clearUnread(int userId) = 0;
    virtual void clearAll() = 0;

signals:
    void unreadMessageCountChanged(int userId);
    // The number of conversations with unread messages.
    void unreadConversationsCountChanged(uint count);
};

} // namespace brevont::domain::im
