#include "core/helpers/UserInfoQuery.h"

#include "core/IZul.h"
#include "core/helpers/UserInfoQuery_p.h"
#include "core/managers/ZulSearchManager.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "domain/ServerGateway.h"

#include <utility>

namespace core::helpers {

UserInfoQueryPrivate::UserInfoQueryPrivate(UserInfoQuery* q, std::shared_ptr<web::WebServices> webServices,
    std::shared_ptr<brevont::domain::ServerGateway> gateway)
    : q(q)
    , webServices(std::move(webServices))
    , gateway(std::move(gateway))
{
    if (this->gateway)
        searchManager = std::make_unique<managers::ZulSearchManager>(this->gateway);
}

UserInfoQueryPrivate::~UserInfoQueryPrivate()
{
    purgeTimer.stop();
    entries.clear();
    if (nicknameReply)
        std::exchange(nicknameReply, nullptr)->finishLater();
}

bool UserInfoQueryPrivate::expired(const Entry& entry) const
{
    return entry.stamp.addSecs(ttlSeconds) < now();
}

void UserInfoQueryPrivate::fetch(const std::vector<brevont::domain::UserId>& userIds)
{
    if (webServices) {
        webServices->getMultiUserInfoByUids(userIds)->subscribe(
            this, [this, userIds](duzi::base::Reply<std::vector<brevont::domain::UserGeneralInfo>>* reply) {
                if (reply->hasValue())
                    onRecordsReceived(reply->value());
                dropUnanswered(userIds);
            });
        return;
    }
    if (!gateway) {
        QTimer::singleShot(0, this, [this, userIds] { dropUnanswered(userIds); });
        return;
    }
    gateway->getMultiUsersGeneralInfo(userIds);
    // The chat protocol's answer names no request: whoever it leaves out fails after a while.
    QTimer::singleShot(replyTimeout, this, [this, userIds] { dropUnanswered(userIds); });
}

void UserInfoQueryPrivate::onRecordsReceived(const std::vector<brevont::domain::UserGeneralInfo>& infos)
{
    for (const brevont::domain::UserGeneralInfo& info : infos) {
        const auto entry = entries.value(info.userId);
        if (!entry)
            continue;
        entry->info = info;
        entry->state = 2;
        if (InfoReply* reply = std::exchange(entry->reply, nullptr)) {
            reply->setValue(info);
            reply->finishLater();
        }
    }
}

void UserInfoQueryPrivate::dropUnanswered(const std::vector<brevont::domain::UserId>& userIds)
{
    for (const brevont::domain::UserId userId : userIds) {
        const auto entry = entries.value(userId);
        if (entry && entry->reply && entry->state == 1)
            entries.remove(userId); // the entry's destructor fails the reply
    }
}

void UserInfoQueryPrivate::failChatProtocolRequests()
{
    // Answers of the chat protocol do not survive the connection; a late one still fills the cache.
    for (const auto& entry : qAsConst(entries)) {
        if (InfoReply* reply = std::exchange(entry->reply, nullptr))
            reply->finishLater();
    }
}

void UserInfoQueryPrivate::purge()
{
    // By the cache's own key: an entry that never got a record (its chat-protocol request ended
    // with the connection) holds user id 0 in it and would otherwise stay for good.
    for (auto it = entries.begin(); it != entries.end();) {
        if (expired(**it))
            it = entries.erase(it); // the entry's destructor fails a waiting reply
        else
            ++it;
    }
}

void UserInfoQueryPrivate::finishLookup()
{
    pendingNickname.clear();
    if (nicknameReply)
        std::exchange(nicknameReply, nullptr)->finishLater();
}

UserInfoQuery::UserInfoQuery(Router* router, SessionState* sessionState,
    std::shared_ptr<brevont::domain::ServerGateway> gateway, std::shared_ptr<web::WebServices> webServices)
    : QObject(nullptr)
    , d(new UserInfoQueryPrivate(this, std::move(webServices), std::move(gateway)))
{
    d->purgeTimer.setInterval(d->purgeIntervalMinutes * 60000);
    d->purgeTimer.start();
    connect(&d->purgeTimer, &QTimer::timeout, d.get(), [this] { d->purge(); });
    if (router) {
        d->ttlSeconds = router->recentUserInfoTtl();
        connect(
            router, &Router::changed, this, [this, router] { d->ttlSeconds = router->recentUserInfoTtl(); });
    }
    if (sessionState) {
        connect(sessionState, &SessionState::loggedOut, d.get(), [this] { d->finishLookup(); });
        if (!d->webServices) {
            connect(sessionState, &SessionState::connectionLost, d.get(),
                [this] { d->failChatProtocolRequests(); });
            connect(
                sessionState, &SessionState::loggedOut, d.get(), [this] { d->failChatProtocolRequests(); });
        }
    }
    if (d->gateway && !d->webServices) {
        connect(d->gateway.get(), &brevont::domain::ServerGateway::multiUsersGeneralInfoReceived, d.get(),
            [this](
                const std::vector<brevont::domain::UserGeneralInfo>& infos) { d->onRecordsReceived(infos); });
    }
}

UserInfoQuery::UserInfoQuery(
    SessionState* sessionState, std::shared_ptr<brevont::domain::ServerGateway> gateway)
    : UserInfoQuery(nullptr, sessionState, std::move(gateway), nullptr)
{
}

UserInfoQuery::~UserInfoQuery() = default;

void UserInfoQuery::setReplyTimeout(std::chrono::milliseconds timeout)
{
    d->replyTimeout = timeout;
}

void UserInfoQuery::setClock(std::function<QDateTime()> now)
{
    d->now = std::move(now);
}

void UserInfoQuery::setPurgeInterval(std::chrono::milliseconds interval)
{
    d->purgeTimer.start(interval);
}

int UserInfoQuery::cachedUserCount() const
{
    return d->entries.size();
}

QVector<duzi::base::Reply<brevont::domain::UserGeneralInfo>*> UserInfoQuery::query(
    QVector<brevont::domain::UserId> userIds)
{
    using InfoReply = UserInfoQueryPrivate::InfoReply;
    QVector<InfoReply*> result;
    result.reserve(userIds.size());
    std::vector<brevont::domain::UserId> fetch;
    const QDateTime now = d->now();
    for (const brevont::domain::UserId userId : qAsConst(userIds)) {
        // Service accounts and non-users have no information: fail at once, keep nothing.
        if (!IZul::isRegularUserId(userId)) {
            auto* none = new InfoReply();
            none->finishLater();
            result << none;
            continue;
        }
        auto& slot = d->entries[userId];
        if (!slot)
            slot = std::make_shared<UserInfoQueryPrivate::Entry>();
        const std::shared_ptr<UserInfoQueryPrivate::Entry> entry = slot;
        const bool expired = d->expired(*entry);
        if (entry->state == 0 || (entry->state == 1 && !entry->reply) || (entry->state == 2 && expired)) {
            entry->reply = new InfoReply();
            entry->stamp = now;
            entry->state = 1;
            result << entry->reply;
            fetch.push_back(userId);
        } else if (entry->state == 1) {
            result << entry->reply;
            if (expired) {
                entry->stamp = now;
                fetch.push_back(userId);
            }
        } else {
            auto* cached = new InfoReply();
            cached->setValue(entry->info);
            cached->finishLater();
            result << cached;
        }
    }
    if (!fetch.empty())
        d->fetch(fetch);
    return result;
}

duzi::base::Reply<int>* UserInfoQuery::findUserIdByNickname(const QString& nickname)
{
    d->finishLookup();
    d->pendingNickname = nickname.toLower();
    auto* reply = new duzi::base::Reply<int>();
    d->nicknameReply = reply;
    if (!d->searchManager) {
        d->finishLookup();
        return reply;
    }
    // Through the shared search line, so only this lookup's own answer settles it.
    d->searchManager->search(nickname)->subscribe(
        d.get(), [this, reply](duzi::base::Reply<QVector<managers::ZulSearchManager::SearchResult>>* search) {
            if (d->nicknameReply != reply)
                return;
            if (search->hasValue()) {
                for (const auto& hit : search->value()) {
                    if (hit.nickname == d->pendingNickname) {
                        reply->setValue(hit.userId);
                        break;
                    }
                }
            }
            d->finishLookup();
        });
    return reply;
}

} // namespace core::helpers
