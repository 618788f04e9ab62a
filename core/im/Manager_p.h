#pragma once

#include "core/im/Manager.h"
#include "domain/UserId.h"

#include <QDateTime>
#include <QVector>

namespace core::im {

class ManagerPrivate : public QObject
{
    Q_OBJECT

public:
    ManagerPrivate(Manager* q, managers::ZulManager* zulManager,
        std::shared_ptr<brevont::domain::im::RecentConversationsRepository> recentConversations,
        std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations);

    void touchConversation(brevont::domain::UserId userId, const QDateTime& time);

    void onRecentConversationsInitialized();
    void onRecentConversationsAdded(const QVector<brevont::domain::UserId>& userIds);
    void onRecentConversationChanged(brevont::domain::UserId userId);
    void onRecentConversationRemoved(brevont::domain::UserId userId);
    void onRecentConversationsCleared();

    Manager* q;
    managers::ZulManager* zulManager;
    std::shared_ptr<brevont::domain::im::RecentConversationsRepository> recentConversations;
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations;
};

} // namespace core::im
