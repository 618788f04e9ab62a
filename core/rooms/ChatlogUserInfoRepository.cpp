#include "core/rooms/ChatlogUserInfoRepository.h"

#include "core/helpers/UserInfoQuery.h"
#include "core/rooms/ChatlogUserInfoRepository_p.h"
#include "core/rooms/IMember.h"
#include "duzi/base/Reply.h"

namespace core::rooms {

namespace {

// Assigns when different; tells whether it did.
template <typename T> bool assignIfChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

ChatlogUserInfoRepositoryPrivate::ChatlogUserInfoRepositoryPrivate(
    ChatlogUserInfoRepository* q, helpers::UserInfoQuery* userInfoQuery)
    : q(q)
    , userInfoQuery(userInfoQuery)
{
    sweepTimer.setInterval(120000);
    connect(&sweepTimer, &QTimer::timeout, this, &ChatlogUserInfoRepositoryPrivate::sweep);
    sweepTimer.start();
}

bool ChatlogUserInfoRepositoryPrivate::fillFromMember(chatlog::ChatlogUserInfo& record, const IMember& member)
{
    bool changed = false;
    changed |= assignIfChanged(record.name, member.nickname());
    changed |= assignIfChanged(record.nameColor, member.nameColor());
    changed |= assignIfChanged(record.flairIconName, member.flairIconName());
    changed |= assignIfChanged(record.flair, member.gift());
    changed |= assignIfChanged(record.achievement, member.achievement());
    changed |= assignIfChanged(record.bigSpenderTier, member.bigSpenderTier().value());
    changed |= assignIfChanged(record.status, int(member.subscriptionLevel()));
    changed |= assignIfChanged(record.adminLevel, int(member.adminLevel()));
    return changed;
}

void ChatlogUserInfoRepositoryPrivate::refreshFromMember(
    chatlog::ChatlogUserInfo& record, const IMember& member)
{
    if (fillFromMember(record, member))
        emit q->chatlogUserInfoChanged(cache.value(record.userId));
}

void ChatlogUserInfoRepositoryPrivate::refreshFromUser(
    chatlog::ChatlogUserInfo& record, const brevont::domain::UserGeneralInfo& info)
{
    bool changed = false;
    changed |= assignIfChanged(record.name, info.nickname);
    changed |= assignIfChanged(record.nameColor, info.color);
    changed |= assignIfChanged(record.flairIconName, info.iconName);
    changed |= assignIfChanged(record.achievement, brevont::domain::Achievement(info.value3));
    changed |= assignIfChanged(record.bigSpenderTier, info.value12);
    if (changed)
        emit q->chatlogUserInfoChanged(cache.value(record.userId));
}

void ChatlogUserInfoRepositoryPrivate::sweep()
{
    for (auto it = cache.begin(); it != cache.end();) {
        if (it.value().use_count() == 1)
            it = cache.erase(it);
        else
            ++it;
    }
}

void ChatlogUserInfoRepositoryPrivate::followMember(IMember& member)
{
    // Only members with a record are followed: a change of anyone else has nothing to refresh, and
    // four connections per member would dominate a room of thousands.
    using P = ChatlogUserInfoRepositoryPrivate;
    connect(&member, &IMember::achievementChanged, this, &P::onMemberChanged, Qt::UniqueConnection);
    connect(&member, &IMember::bigSpenderTierChanged, this, &P::onMemberChanged, Qt::UniqueConnection);
    connect(&member, &IMember::flairIconChanged, this, &P::onMemberChanged, Qt::UniqueConnection);
    connect(&member, &IMember::giftIdChanged, this, &P::onMemberChanged, Qt::UniqueConnection);
}

void ChatlogUserInfoRepositoryPrivate::onMemberChanged(int uid)
{
    const auto record = cache.value(uid);
    const QSharedPointer<IMember> member = members.value(uid);
    // A member that left keeps sending its signals; they no longer count.
    if (!record || !member || member.data() != sender())
        return;
    refreshFromMember(*record, *member);
}

ChatlogUserInfoRepository::ChatlogUserInfoRepository(helpers::UserInfoQuery* userInfoQuery)
    : chatlog::ChatlogUserInfoRepository(nullptr)
    , d(std::make_unique<ChatlogUserInfoRepositoryPrivate>(this, userInfoQuery))
{
}

ChatlogUserInfoRepository::~ChatlogUserInfoRepository() = default;

void ChatlogUserInfoRepository::setSweepInterval(std::chrono::milliseconds interval)
{
    d->sweepTimer.start(int(interval.count()));
}

std::shared_ptr<chatlog::ChatlogUserInfo> ChatlogUserInfoRepository::chatlogUserInfo(
    int userId, const QString& nickname)
{
    if (const auto cached = d->cache.value(userId))
        return cached;
    auto record = std::make_shared<chatlog::ChatlogUserInfo>();
    record->userId = userId;
    d->cache.insert(userId, record);
    if (const QSharedPointer<IMember> member = d->members.value(userId)) {
        d->fillFromMember(*record, *member);
        d->followMember(*member);
        return record;
    }
    record->name = nickname;
    if (d->userInfoQuery) {
        const auto replies = d->userInfoQuery->query({ userId });
        if (!replies.isEmpty()) {
            replies.first()->subscribe(
                d.get(), [this, userId](duzi::base::Reply<brevont::domain::UserGeneralInfo>* reply) {
                    const auto cached = d->cache.value(userId);
                    if (reply->hasValue() && cached)
                        d->refreshFromUser(*cached, reply->value());
                });
        }
    }
    return record;
}

void ChatlogUserInfoRepository::addMember(const QSharedPointer<IMember>& member)
{
    if (!member)
        return;
    const int uid = member->uid();
    d->members.insert(uid, member);
    if (const auto cached = d->cache.value(uid)) {
        d->refreshFromMember(*cached, *member);
        d->followMember(*member);
    }
}

void ChatlogUserInfoRepository::removeMember(int userId)
{
    d->members.remove(userId);
}

void ChatlogUserInfoRepository::clearMembers()
{
    d->members.clear();
}

} // namespace core::rooms
