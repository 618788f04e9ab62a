#include "core/helpers/UserInfoQuery.h"

#include "core/helpers/UserInfoQuery_p.h"
#include "core/session/SessionState.h"
#include "domain/ServerGateway.h"

#include <QTimer>

#include <utility>

namespace core::helpers {

UserInfoQueryPrivate::UserInfoQueryPrivate(
    UserInfoQuery* q, std::shared_ptr<brevont::domain::ServerGateway> gateway)
    : q(q)
    , gateway(std::move(gateway))
{
}

void UserInfoQueryPrivate::onRecordsReceived(const std::vector<brevont::domain::UserGeneralInfo>& infos)
{
    for (const brevont::domain::UserGeneralInfo& info : infos) {
        const auto it = entries.find(info.userId);
        if (it == entries.end())
            continue;
        it->info = info;
        it->known = true;
        it->stamp = QDateTime::currentDateTimeUtc();
        if (InfoReply* reply = std::exchange(it->reply, nullptr)) {
            reply->setValue(info);
            reply->finishLater();
        }
    }
}

void UserInfoQueryPrivate::failPending()
{
    for (Entry& entry : entries) {
        if (InfoReply* reply = std::exchange(entry.reply, nullptr))
            reply->finishLater();
    }
}

UserInfoQuery::UserInfoQuery(
    SessionState* sessionState, std::shared_ptr<brevont::domain::ServerGateway> gateway)
    : QObject(nullptr)
    , d(std::make_unique<UserInfoQueryPrivate>(this, std::move(gateway)))
{
    using G = brevont::domain::ServerGateway;
    if (d->gateway) {
        connect(d->gateway.get(), &G::multiUsersGeneralInfoReceived, d.get(),
            [this](
                const std::vector<brevont::domain::UserGeneralInfo>& infos) { d->onRecordsReceived(infos); });
    }
    if (sessionState) {
        connect(sessionState, &SessionState::connectionLost, d.get(), [this] { d->failPending(); });
        connect(sessionState, &SessionState::loggedOut, d.get(), [this] { d->failPending(); });
    }
}

UserInfoQuery::~UserInfoQuery()
{
    d->failPending();
}

void UserInfoQuery::setReplyTimeout(std::chrono::milliseconds timeout)
{
    d->replyTimeout = timeout;
}

QVector<duzi::base::Reply<brevont::domain::UserGeneralInfo>*> UserInfoQuery::query(
    QVector<brevont::domain::UserId> userIds)
{
    using InfoReply = UserInfoQueryPrivate::InfoReply;
    QVector<InfoReply*> result;
    result.reserve(userIds.size());
    std::vector<brevont::domain::UserId> fetch;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (brevont::domain::UserId userId : userIds) {
        UserInfoQueryPrivate::Entry& entry = d->entries[userId];
        if (entry.reply) {
            result << entry.reply;
            continue;
        }
        if (entry.known && entry.stamp.addSecs(d->ttlSeconds) >= now) {
            auto* cached = new InfoReply();
            cached->setValue(entry.info);
            cached->finishLater();
            result << cached;
            continue;
        }
        entry.reply = new InfoReply();
        entry.request = ++d->lastRequest;
        result << entry.reply;
        fetch.push_back(userId);
        // A user the answer leaves out fails here, so nobody waits for ever.
        QTimer::singleShot(d->replyTimeout, d.get(), [this, userId, request = entry.request] {
            const auto it = d->entries.find(userId);
            if (it == d->entries.end() || it->request != request || !it->reply)
                return;
            std::exchange(it->reply, nullptr)->finishLater();
        });
    }
    if (!fetch.empty() && d->gateway)
        d->gateway->getMultiUsersGeneralInfo(fetch);
    return result;
}

} // namespace core::helpers
