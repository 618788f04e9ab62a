#include "core/managers/ZulManager.h"

#include "core/helpers/UserInfoQuery.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "domain/ServerGateway.h"
#include "domain/UserGeneralInfo.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QHash>
#include <QMap>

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

    void addRoles(int roles)
    {
        roles_ |= roles;
        emit roleChanged(userId_);
        emit changed(userId_);
    }
    // Only when every bit is set, as the role flags are cleared together.
    void removeRoles(int roles)
    {
        if ((roles_ & roles) != roles || (roles == 0 && roles_ != 0))
            return;
        roles_ &= ~roles;
        emit roleChanged(userId_);
        emit changed(userId_);
    }
    void setNickname(const QString& nickname)
    {
        nickname_ = nickname;
        emit changed(userId_);
    }

    brevont::domain::UserOnlineStatus status() const override { return status_; }
    brevont::domain::RoomId roomId() const override { return roomId_; }
    QColor color() const override { return color_; }
    int achievement() const override { return achievement_; }
    int gift() const override { return gift_; }
    QString flairIconName() const override { return flairIconName_; }
    int subscriptionLevel() const override { return subscriptionLevel_; }
    QDateTime onlineSince() const override { return onlineSince_; }

    brevont::domain::UserId userId_;
    QString nickname_;
    int roles_;
    brevont::domain::UserOnlineStatus status_ = brevont::domain::UserOnlineStatus::Offline;
    brevont::domain::RoomId roomId_;
    QColor color_;
    int achievement_ = 0;
    int gift_ = 0;
    QString flairIconName_;
    int subscriptionLevel_ = 0;
    QDateTime onlineSince_;
};

// Invalid, opaque black or unchanged colours keep the one the contact has.
bool takesColor(const QColor& current, const QColor& incoming)
{
    return incoming.isValid() && incoming != QColor(Qt::black) && incoming != current;
}

} // namespace

class ZulManagerPrivate
{
public:
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    helpers::UserInfoQuery* userInfoQuery = nullptr;
    QHash<brevont::domain::UserId, std::shared_ptr<ZulRecord>> users;
    // The first non-empty nickname seen for an id, for later records that come without one.
    QMap<int, QString> knownNicknames;
    // User ids in the order they became known: sign-out reports them in this order.
    QVector<brevont::domain::UserId> order;
    MyUserInfo* myUserInfo = nullptr;
    // Presence changes are announced only between sign-in and a lost connection or sign-out.
    bool loggedIn = false;

    void insert(const std::shared_ptr<ZulRecord>& record)
    {
        users.insert(record->userId_, record);
        order.append(record->userId_);
    }
    void erase(brevont::domain::UserId userId)
    {
        users.remove(userId);
        order.removeAll(userId);
    }
    void onStateChanged(ZulManager* owner, const brevont::domain::ZulOnlineState& state);
    void onSignOut(ZulManager* owner);

    void onZulsAdded(ZulManager* owner, const std::vector<std::pair<brevont::domain::UserId, QString>>& zuls);
    void onZulRemoved(ZulManager* owner, brevont::domain::UserId userId);
};

void ZulManagerPrivate::onZulsAdded(
    ZulManager* owner, const std::vector<std::pair<brevont::domain::UserId, QString>>& zuls)
{
    QVector<brevont::domain::UserId> added;
    for (const auto& [userId, nickname] : zuls) {
        if (const auto record = users.value(userId)) {
            const int before = record->roles_;
            if (record->isZul())
                record->setNickname(nickname);
            else
                record->addRoles(IZul::ZulRole);
            if (record->isSearchResult())
                record->removeRoles(IZul::SearchResultRole);
            if (record->roles_ != before)
                emit owner->roleChanged(userId);
            continue;
        }
        auto record = std::make_shared<ZulRecord>(userId, nickname, IZul::ZulRole);
        if (!nickname.isEmpty() && !knownNicknames.contains(userId))
            knownNicknames.insert(userId, nickname);
        else if (nickname.isEmpty() && knownNicknames.contains(userId))
            record->nickname_ = knownNicknames.value(userId);
        insert(record);
        added.append(userId);
    }
    if (!added.isEmpty())
        emit owner->buddiesAdded(added);
}

void ZulManagerPrivate::onZulRemoved(ZulManager* owner, brevont::domain::UserId userId)
{
    const auto record = users.value(userId);
    if (!record)
        return;
    if (record->isSearchResult() && record->isZul()) {
        record->removeRoles(IZul::ZulRole);
        emit owner->roleChanged(userId);
        return;
    }
    emit owner->buddyRemoved(userId);
    erase(userId);
}

void ZulManagerPrivate::onStateChanged(ZulManager* owner, const brevont::domain::ZulOnlineState& state)
{
    const auto record = users.value(state.userId);
    if (!record) {
        qWarning() << "Weird. Received UIDStateChange for the UID we do not have." << state.userId;
        return;
    }
    record->roomId_ = state.room;
    record->achievement_ = state.achievementLevel;
    if (takesColor(record->color_, state.color))
        record->color_ = state.color;
    const auto oldStatus = record->status_;
    record->status_ = state.status;
    if (state.status == brevont::domain::UserOnlineStatus::Offline)
        record->onlineSince_ = QDateTime();
    else if (oldStatus != state.status)
        record->onlineSince_ = QDateTime::currentDateTime();
    record->flairIconName_ = state.iconName;
    record->subscriptionLevel_ = state.subscriptionTier;
    emit record->changed(state.userId);
    if (!loggedIn || oldStatus == state.status)
        return;
    // The own account coming online is the sign-in itself, not news.
    const bool ownSignIn = myUserInfo && state.userId == myUserInfo->uid()
        && oldStatus == brevont::domain::UserOnlineStatus::Offline
        && state.status == brevont::domain::UserOnlineStatus::Online;
    if (!ownSignIn)
        emit owner->buddyStatusChanged(state.userId, oldStatus, state.status);
}

void ZulManagerPrivate::onSignOut(ZulManager* owner)
{
    loggedIn = false;
    const auto ids = order;
    for (const auto userId : ids)
        emit owner->buddyRemoved(userId);
    users.clear();
    order.clear();
    knownNicknames.clear();
}

ZulManager::ZulManager(
    std::shared_ptr<brevont::domain::ServerGateway> gateway, helpers::UserInfoQuery* userInfoQuery)
    : ZulManager(nullptr, nullptr, std::move(gateway), userInfoQuery)
{
}

ZulManager::ZulManager(MyUserInfo* myUserInfo, SessionState* sessionState,
    std::shared_ptr<brevont::domain::ServerGateway> gateway, helpers::UserInfoQuery* userInfoQuery)
    : d(std::make_unique<ZulManagerPrivate>())
{
    d->gateway = std::move(gateway);
    d->userInfoQuery = userInfoQuery;
    d->myUserInfo = myUserInfo;
    if (sessionState) {
        d->loggedIn = sessionState->isLoggedIn();
        connect(sessionState, &SessionState::loggedIn, this, [this] { d->loggedIn = true; });
        connect(sessionState, &SessionState::connectionLost, this, [this] { d->loggedIn = false; });
        connect(sessionState, &SessionState::aboutToSendLogoutRequestToTheServer, this,
            [this] { d->onSignOut(this); });
        // A sign-out the server or a failure ends without the request: empty the list all the same.
        connect(sessionState, &SessionState::loggedOut, this, [this] { d->onSignOut(this); });
    }
    if (!d->gateway)
        return;
    using G = brevont::domain::ServerGateway;
    connect(d->gateway.get(), &G::zulsAdded, this,
        [this](const std::vector<std::pair<brevont::domain::UserId, QString>>& zuls) {
            d->onZulsAdded(this, zuls);
        });
    connect(d->gateway.get(), &G::zulRemoved, this,
        [this](brevont::domain::UserId userId) { d->onZulRemoved(this, userId); });
    connect(d->gateway.get(), &G::zulOnlineStateChanged, this,
        [this](const brevont::domain::ZulOnlineState& state) { d->onStateChanged(this, state); });
    connect(d->gateway.get(), &G::userFlairIconChanged, this,
        [this](brevont::domain::UserId userId, const QString& iconName) {
            if (const auto record = d->users.value(userId)) {
                record->flairIconName_ = iconName;
                emit record->changed(userId);
            }
        });
    connect(d->gateway.get(), &G::achievementLevelChanged, this,
        [this](brevont::domain::UserId userId, const brevont::domain::Achievement& achievement,
            const brevont::domain::Gift& gift) {
            if (const auto record = d->users.value(userId)) {
                record->achievement_ = achievement.value();
                record->gift_ = gift.value();
                emit record->changed(userId);
            }
        });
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
    if (const auto record = d->users.value(userId)) {
        const int before = record->roles_;
        if (!nickname.isEmpty())
            record->nickname_ = nickname;
        record->addRoles(roles);
        if (record->roles_ != before)
            emit roleChanged(userId);
        return;
    }
    d->insert(std::make_shared<ZulRecord>(userId, nickname, roles));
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
    emit record->roleChanged(userId);
    emit record->changed(userId);
    emit contactRemovedFromRecents(userId);
    emit roleChanged(userId);
    if (record->roles_ == 0) {
        d->erase(userId);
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
    for (const auto userId : qAsConst(d->order))
        all.append(d->users.value(userId));
    return all;
}

} // namespace core::managers
