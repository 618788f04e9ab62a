#pragma once

#include "domain/im/RecentConversationsRepository.h"

#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain
namespace core {
class MyUserInfo;
class SessionState;
} // namespace core

namespace brevont::data::im {

// Deletes recent conversations on the service; the conversation id joins the two user ids.
class RecentConversationsRepositoryImpl : public brevont::domain::im::RecentConversationsRepository
{
    Q_OBJECT

public:
    RecentConversationsRepositoryImpl(std::shared_ptr<brevont::domain::ServerGateway> gateway,
        core::SessionState* sessionState, core::MyUserInfo* myUserInfo);
    ~RecentConversationsRepositoryImpl() override;

    void deleteConversation(int userId) override;
    void deleteAllConversations() override;

    // The decimal text of smaller id * 2^32 + larger id.
    static QString conversationId(int userId, int otherUserId);

private:
    std::shared_ptr<brevont::domain::ServerGateway> gateway_;
    core::MyUserInfo* myUserInfo_;
};

} // namespace brevont::data::im
