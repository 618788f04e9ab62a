#pragma once

#include "domain/im/UnreadConversations.h"

#include <memory>

namespace brevont::data::im {

class UnreadConversationsImplPrivate;

// Unread counts per partner, in memory. The conversation-count signal follows a write only when
// the partner had no entry or an entry of 0, so it may repeat an unchanged number.
class UnreadConversationsImpl : public brevont::domain::im::UnreadConversations
{
    Q_OBJECT

public:
    UnreadConversationsImpl();
    ~UnreadConversationsImpl() override;

    QVector<brevont::domain::UserId> unreadUserIds() const override;
    qint32 unreadMessageCount(brevont::domain::UserId userId) const override;
    bool hasUnreadMessages(brevont::domain::UserId userId) const override;
    void setUnreadMessageCount(brevont::domain::UserId userId, qint32 count) override;
    void incrementUnreadMessageCount(brevont::domain::UserId userId) override;
    void markAsRead(brevont::domain::UserId userId) override;
    void clear() override;

private:
    std::unique_ptr<UnreadConversationsImplPrivate> d;
};

} // namespace brevont::data::im
