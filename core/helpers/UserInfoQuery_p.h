#pragma once

#include "domain/UserGeneralInfo.h"
#include "duzi/base/Reply.h"

#include <QDateTime>
#include <QHash>
#include <QObject>

#include <chrono>
#include <memory>
#include <vector>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core::helpers {

class UserInfoQuery;

class UserInfoQueryPrivate : public QObject
{
public:
    using InfoReply = duzi::base::Reply<brevont::domain::UserGeneralInfo>;

    struct Entry
    {
        bool known = false;
        QDateTime stamp; // when the record arrived
        brevont::domain::UserGeneralInfo info;
        InfoReply* reply = nullptr; // the request in progress; shared by every caller meanwhile
        quint64 request = 0; // tells requests apart for the time-out
    };

    UserInfoQueryPrivate(UserInfoQuery* q, std::shared_ptr<brevont::domain::ServerGateway> gateway);

    void onRecordsReceived(const std::vector<brevont::domain::UserGeneralInfo>& infos);
    void failPending();

    UserInfoQuery* q;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    QHash<int, Entry> entries;
    // How long a record is served from the cache.
    int ttlSeconds = 3600;
    std::chrono::milliseconds replyTimeout { 30000 };
    quint64 lastRequest = 0;
};

} // namespace core::helpers
