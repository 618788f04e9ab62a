#pragma once

#include "domain/UserGeneralInfo.h"
#include "domain/UserId.h"

#include <QDateTime>
#include <QObject>
#include <QVector>

#include <chrono>
#include <functional>
#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core {
class Router;
class SessionState;
} // namespace core
namespace core::web {
class WebServices;
} // namespace core::web

namespace core::helpers {

class UserInfoQueryPrivate;

// General information of other users from a cache with a lifetime, backed by one batched
// web-service request per call, and the user id of a nickname through the user search. Every
// reply completes on a later event-loop turn, with or without a value.
class UserInfoQuery : public QObject
{
    Q_OBJECT

public:
    UserInfoQuery(Router* router, SessionState* sessionState,
        std::shared_ptr<brevont::domain::ServerGateway> gateway,
        std::shared_ptr<web::WebServices> webServices);
    // Without web services the chat protocol's user-information request answers (tests, tools).
    UserInfoQuery(SessionState* sessionState, std::shared_ptr<brevont::domain::ServerGateway> gateway);
    ~UserInfoQuery() override;

    // One reply per id, in the order of the ids; one id asked twice gets one reply twice.
    QVector<duzi::base::Reply<brevont::domain::UserGeneralInfo>*> query(
        QVector<brevont::domain::UserId> userIds);
    // A newer lookup ends the one before it without a value.
    duzi::base::Reply<int>* findUserIdByNickname(const QString& nickname);

    // How long the chat protocol's answer is awaited (30 s unless changed; tests shorten it).
    void setReplyTimeout(std::chrono::milliseconds timeout);
    // The local time lifetimes are judged by (the system clock unless changed; tests move it).
    void setClock(std::function<QDateTime()> now);
    // How often expired users leave the cache (every ten minutes unless changed).
    void setPurgeInterval(std::chrono::milliseconds interval);
    // Users the cache holds, known or asked for.
    int cachedUserCount() const;

private:
    std::unique_ptr<UserInfoQueryPrivate> d;
};

} // namespace core::helpers
