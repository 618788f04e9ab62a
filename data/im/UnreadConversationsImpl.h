#pragma once

#include "domain/im/UnreadConversations.h"

#include <QHash>

namespace brevont::data::im {

class UnreadConversationsImpl : public brevont::domain::im::UnreadConversations
{
    Q_OBJECT

public:
    UnreadConversationsImpl();
    ~UnreadConversationsImpl() override;

    // Kept by the private-message manager as messages arrive and are read.
    void setUnreadCount(int userId, int count);
    int unreadCount(int userId) const;
    uint unreadConversationsCount() const;

    void clearUnread(int userId) override;
    void clearAll() override;

private:
    QHash<int, int> counts_;
};

} // namespace brevont::data::im
