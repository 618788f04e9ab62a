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

class RecentConversationsRepositoryImplPrivate;

// The client's copy of the service's recent conversations, keyed by partner; records change only
// through the service's events.
class RecentConversationsRepositoryImpl : public brevont::domain::im::RecentConversationsRepository
{
    Q_OBJECT

public:
    // The session state serves the connections made here and is not kept; the own user's
    // information is kept for as long as the repository lives.
    RecentConversationsRepositoryImpl(std::shared_ptr<brevont::domain::ServerGateway> gateway,
        std::shared_ptr<core::SessionState> sessionState, std::shared_ptr<core::MyUserInfo> myUserInfo);
    ~RecentConversationsRepositoryImpl() override;

    brevont::domain::im::RecentConversation conversation(brevont::domain::UserId userId) const override;
    bool contains(brevont::domain::UserId userId) const override;
    QVector<brevont::domain::UserId> userIds() const override;

    void deleteConversation(int userId) override;
    void deleteAllConversations() override;

    // The decimal text of smaller id * 2^32 + larger id.
    static QString conversationId(int userId, int otherUserId);
    // The other participant of a conversation id; 0 for text that is no id.
    static brevont::domain::UserId partnerOf(const QString& imId, brevont::domain::UserId ownId);

private:
    friend class RecentConversationsRepositoryImplPrivate;
    std::unique_ptr<RecentConversationsRepositoryImplPrivate> d;
};

} // namespace brevont::data::im
