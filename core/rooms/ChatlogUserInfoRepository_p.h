#pragma once

#include "core/chatlog/ChatlogUserInfo.h"

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QTimer>

#include <memory>

namespace brevont::domain {
struct UserGeneralInfo;
} // namespace brevont::domain

namespace core::helpers {
class UserInfoQuery;
} // namespace core::helpers

namespace core::rooms {

class ChatlogUserInfoRepository;
class IMember;

class ChatlogUserInfoRepositoryPrivate : public QObject
{
    Q_OBJECT

public:
    ChatlogUserInfoRepositoryPrivate(ChatlogUserInfoRepository* q, helpers::UserInfoQuery* userInfoQuery);

    // Copies what differs; true when something did.
    bool fillFromMember(chatlog::ChatlogUserInfo& record, const IMember& member);
    void refreshFromMember(chatlog::ChatlogUserInfo& record, const IMember& member);
    void refreshFromUser(chatlog::ChatlogUserInfo& record, const brevont::domain::UserGeneralInfo& info);
    void sweep();
    // Refreshes the member's record on each change of what the record shows.
    void followMember(IMember& member);

    ChatlogUserInfoRepository* q;
    QHash<int, std::shared_ptr<chatlog::ChatlogUserInfo>> cache;
    QTimer sweepTimer;
    QHash<int, QSharedPointer<IMember>> members;
    helpers::UserInfoQuery* userInfoQuery;

public slots:
    void onMemberChanged(int uid);
};

} // namespace core::rooms
