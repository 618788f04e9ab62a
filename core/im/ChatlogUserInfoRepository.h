#pragma once

#include "core/IZul.h"
#include "core/chatlog/ChatlogUserInfoRepository.h"

#include <QSharedPointer>

#include <chrono>
#include <memory>

namespace core {
class MyUserInfo;
} // namespace core

namespace core::im {

class ChatlogUserInfoRepositoryPrivate;

// The sender records of private conversations: one shared record per user, filled from the contact
// objects the IM manager announces and from the own user's information, refreshed in place. Records
// nobody else holds are dropped every two minutes.
class ChatlogUserInfoRepository : public chatlog::ChatlogUserInfoRepository
{
    Q_OBJECT

public:
    // Not owned; may be null (then the own id is 0).
    explicit ChatlogUserInfoRepository(MyUserInfo* myUserInfo);
    ~ChatlogUserInfoRepository() override;

    std::shared_ptr<chatlog::ChatlogUserInfo> chatlogUserInfo(int userId, const QString& nickname) override;
    std::shared_ptr<chatlog::ChatlogUserInfo> myUserInfo();
    brevont::domain::UserId myUserId() const;

    void addUser(const QSharedPointer<core::IZul>& user);
    // The cached record stays until pruned.
    void removeUser(brevont::domain::UserId userId);
    void clearRecords();

    // 120 s unless changed; tests shorten it.
    void setPruneInterval(std::chrono::milliseconds interval);

private:
    std::unique_ptr<ChatlogUserInfoRepositoryPrivate> d;
};

} // namespace core::im
