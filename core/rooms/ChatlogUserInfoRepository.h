#pragma once

#include "core/chatlog/ChatlogUserInfoRepository.h"

#include <QSharedPointer>

#include <chrono>
#include <memory>

namespace core::helpers {
class UserInfoQuery;
} // namespace core::helpers

namespace core::rooms {

class IMember;
class ChatlogUserInfoRepositoryPrivate;

// The room's sender records for its chat log: one shared record per user, filled from the room
// member when the sender is in the room, else from the message's nickname and one user-information
// lookup. Records follow the members' changes; records no message holds any more are dropped every
// two minutes.
class ChatlogUserInfoRepository : public chatlog::ChatlogUserInfoRepository
{
    Q_OBJECT

public:
    // The query is not owned.
    explicit ChatlogUserInfoRepository(helpers::UserInfoQuery* userInfoQuery);
    ~ChatlogUserInfoRepository() override;

    std::shared_ptr<chatlog::ChatlogUserInfo> chatlogUserInfo(int userId, const QString& nickname) override;

    void addMember(const QSharedPointer<IMember>& member);
    // The cached record stays.
    void removeMember(int userId);
    void clearMembers();

    // How often records nobody holds are dropped (120 s unless changed; tests shorten it).
    void setSweepInterval(std::chrono::milliseconds interval);

private:
    std::unique_ptr<ChatlogUserInfoRepositoryPrivate> d;
};

} // namespace core::rooms
