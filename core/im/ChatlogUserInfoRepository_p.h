/*
 * Holds the registered contacts, the shared sender records and the timer and handlers that refresh
 * or drop them.
 */
#pragma once

#include "core/im/ChatlogUserInfoRepository.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

namespace core::im {

class ChatlogUserInfoRepositoryPrivate : public QObject
{
    Q_OBJECT

public:
    ChatlogUserInfoRepositoryPrivate(ChatlogUserInfoRepository* q, MyUserInfo* myUserInfo);

    // Overwrites what differs; emits the change when something did.
    void refresh(chatlog::ChatlogUserInfo& record, const chatlog::ChatlogUserInfo& fresh);
    chatlog::ChatlogUserInfo fromUser(const core::IZul& user) const;
    chatlog::ChatlogUserInfo fromMyself() const;
    void prune();

    void onUserChanged(int userId);
    void onMyUserInfoChanged();

    ChatlogUserInfoRepository* q;
    // Turns null by itself when the object is destroyed, so it is tested before use.
    QPointer<MyUserInfo> myUserInfo;
    QTimer pruneTimer;
    QHash<brevont::domain::UserId, QSharedPointer<core::IZul>> users;
    // Each entry holds one reference, the count prune compares with.
    QHash<brevont::domain::UserId, std::shared_ptr<chatlog::ChatlogUserInfo>> records;
};

} // namespace core::im
