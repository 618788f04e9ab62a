#pragma once

#include "domain/UserGeneralInfo.h"
#include "duzi/base/Clock.h"
#include "duzi/base/Reply.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain
namespace core {
class Router;
} // namespace core
namespace core::managers {
class ZulSearchManager;
} // namespace core::managers
namespace core::web {
class WebServices;
} // namespace core::web

namespace core::helpers {

class UserInfoQuery;

class UserInfoQueryPrivate : public QObject
{
public:
    using InfoReply = duzi::base::Reply<brevont::domain::UserGeneralInfo>;

    struct Entry
    {
        ~Entry()
        {
            if (reply)
                reply->finishLater();
        }
        int state = 0; // 0 new, 1 requested, 2 known
        QDateTime stamp; // when last requested
        brevont::domain::UserGeneralInfo info;
        InfoReply* reply = nullptr;
    };

    UserInfoQueryPrivate(UserInfoQuery* q, std::shared_ptr<web::WebServices> webServices,
        std::shared_ptr<brevont::domain::ServerGateway> gateway);
    ~UserInfoQueryPrivate() override;

    bool expired(const Entry& entry) const;
    void fetch(const std::vector<brevont::domain::UserId>& userIds);
    void onRecordsReceived(const std::vector<brevont::domain::UserGeneralInfo>& infos);
    // Ids of a finished request still waiting got no record: they fail and are forgotten.
    void dropUnanswered(const std::vector<brevont::domain::UserId>& userIds);
    void purge();
    void finishLookup();
    void failChatProtocolRequests();

    UserInfoQuery* q;
    std::shared_ptr<web::WebServices> webServices;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::unique_ptr<managers::ZulSearchManager> searchManager;
    QString pendingNickname;
    duzi::base::Reply<int>* nicknameReply = nullptr;
    QMap<brevont::domain::UserId, std::shared_ptr<Entry>> entries;
    int ttlSeconds = 3600;
    QTimer purgeTimer;
    int purgeIntervalMinutes = 10;
    std::chrono::milliseconds replyTimeout { 30000 };
    std::function<QDateTime()> now = [] { return duzi::base::currentDateTime(); };
};

} // namespace core::helpers
