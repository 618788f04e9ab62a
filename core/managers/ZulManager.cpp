#include "core/managers/ZulManager.h"

#include "core/helpers/UserInfoQuery.h"
#include "domain/ServerGateway.h"
#include "domain/UserGeneralInfo.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QHash>

namespace core::managers {

namespace {

class ZulRecord : public IZul
{
public:
    ZulRecord(brevont::domain::UserId userId, const QString& nickname, int roles)
        : userId_(userId)
        , nickname_(nickname)
        , roles_(roles)
    {
    }

    brevont::domain::UserId userId() const override { return userId_; }
    QString nickname() const override { return nickname_; }
    int roles() const override { return roles_; }

    brevont::domain::UserId userId_;
    QString nickname_;
    int roles_;
};

} // namespace

class ZulManagerPrivate
{
public:
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    helpers::UserInfoQuery* userInfoQuery = nullptr;
    QHash<brevont::domain::UserId, std::shared_ptr<ZulRecord>> users;
};

ZulManager::ZulManager(
    std::shared_ptr<brevont::domain::ServerGateway> gateway, helpers::UserInfoQuery* userInfoQuery)
    : d(std::make_unique<ZulManagerPrivate>())
{
    d->gateway = std::move(gateway);
    d->userInfoQuery = userInfoQuery;
}

ZulManager::~ZulManager() = default;

std::shared_ptr<IZul> ZulManager::findZul(brevont::domain::UserId userId) const
{
    return d->users.value(userId);
}

duzi::base::Reply<int>* ZulManager::queryUser(brevont::domain::UserId userId)
{
    auto* result = new duzi::base::Reply<int>();
    if (findZul(userId)) {
        result->setValue(userId);
        result->finishLater();
        return result;
    }
    if (!d->userInfoQuery || userId <= 0) {
        result->finishLater();
        return result;
    }
    auto replies = d->userInfoQuery->query({ userId });
    auto* info = replies.value(0);
    if (!info) {
        result->finishLater();
        return result;
    }
    info->subscribe(result, [this, result, userId](duzi::base::Reply<brevont::domain::UserGeneralInfo>* r) {
        if (r->hasValue()) {
            addUser(userId, r->value().nickname, IZul::RecentRole);
            result->setValue(userId);
        }
        result->finishLater();
    });
    return result;
}

void ZulManager::addUser(brevont::domain::UserId userId, const QString& nickname, int roles)
{
    auto& record = d->users[userId];
    if (record) {
        const int before = record->roles_;
        record->roles_ |= roles;
        if (!nickname.isEmpty())
            record->nickname_ = nickname;
        if (record->roles_ != before)
            emit roleChanged(userId);
        return;
    }
    record = std::make_shared<ZulRecord>(userId, nickname, roles);
    emit buddiesAdded({ userId });
}

void ZulManager::watchUser(brevont::domain::UserId userId)
{
    if (d->gateway)
        d->gateway->watchUID(userId);
}

void ZulManager::addZulByInviteCode(const QString& code)
{
    if (d->gateway && !code.isEmpty())
        d->gateway->addBuddyByInviteCode(code);
}

void ZulManager::removeZul(brevont::domain::UserId userId)
{
    if (d->gateway)
        d->gateway->forgetUID(userId);
}

void ZulManager::removeFromRecents(brevont::domain::UserId userId)
{
    const auto record = d->users.value(userId);
    if (!record || !record->isRecent())
        return;
    // Leaving the recent list also ends the search-history entry.
    record->roles_ &= ~(IZul::RecentRole | IZul::SearchResultRole);
    emit contactRemovedFromRecents(userId);
    emit roleChanged(userId);
    if (record->roles_ == 0) {
        d->users.remove(userId);
        emit buddyRemoved(userId);
    }
}

void ZulManager::searchUsers(const QString& pattern)
{
    if (d->gateway && !pattern.trimmed().isEmpty())
        d->gateway->searchForUser(pattern.trimmed());
}

QVector<std::shared_ptr<IZul>> ZulManager::users() const
{
    QVector<std::shared_ptr<IZul>> all;
    for (const auto& record : qAsConst(d->users))
        all.append(record);
    return all;
}

} // namespace core::managers
