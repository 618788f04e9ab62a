#pragma once

#include <QObject>

#include <memory>

namespace brevont::domain::im {
class RecentConversationsRepository;
class UnreadConversations;
} // namespace brevont::domain::im
namespace core::managers {
class ZulManager;
} // namespace core::managers

namespace core::im {

class ManagerPrivate;

// The signed-in user's private conversations: keeps the contacts' last conversation times and the
// unread counters in step with the service's list of recent conversations.
class Manager : public QObject
{
    Q_OBJECT

public:
    Manager(managers::ZulManager* zulManager,
        std::shared_ptr<brevont::domain::im::RecentConversationsRepository> recentConversations,
        std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations);
    ~Manager() override;

private:
    std::unique_ptr<ManagerPrivate> d;
};

} // namespace core::im
