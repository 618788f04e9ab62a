#pragma once

#include "domain/UserGeneralInfo.h"
#include "domain/UserId.h"

#include <QObject>
#include <QVector>

#include <chrono>
#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core {
class SessionState;
} // namespace core

namespace core::helpers {

class UserInfoQueryPrivate;

// General information of other users, from a cache or from the chat service (one batched request
// per call). A request the service leaves unanswered fails after a time-out, or when the
// connection drops or the user signs out, so callers never wait for ever.
class UserInfoQuery : public QObject
{
    Q_OBJECT

public:
    UserInfoQuery(SessionState* sessionState, std::shared_ptr<brevont::domain::ServerGateway> gateway);
    ~UserInfoQuery() override;

    // One reply per id, in the order of the ids; a reply completes on a later event-loop turn.
    QVector<duzi::base::Reply<brevont::domain::UserGeneralInfo>*> query(
        QVector<brevont::domain::UserId> userIds);

    // How long an answer is awaited (30 s unless changed; tests shorten it).
    void setReplyTimeout(std::chrono::milliseconds timeout);

private:
    std::unique_ptr<UserInfoQueryPrivate> d;
};

} // namespace core::helpers
