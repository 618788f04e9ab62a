/*
 * Hands every asker for a user the same shared record and updates it in place, so holders see new
 * values without asking again. Records are made on first request, from the own user's information,
 * a registered contact or just the given nickname. Later changes of a contact or of the own user
 * arrive as signals, are turned into a fresh snapshot and merged by refresh, which announces the
 * record if a field differed. The own user is kept out of the contacts, so its record has a single
 * source. A timer drops records that only the cache still holds.
 */
#include "core/im/ChatlogUserInfoRepository.h"
#include "core/im/ChatlogUserInfoRepository_p.h"

#include "core/session/MyUserInfo.h"

namespace core::im {

using brevont::domain::UserId;
using chatlog::ChatlogUserInfo;

namespace {

// Reports whether it assigned, so refresh can gather the results of several fields into one
// signal.
template <typename T> bool assignWhenDifferent(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

ChatlogUserInfoRepositoryPrivate::ChatlogUserInfoRepositoryPrivate(
    ChatlogUserInfoRepository* q, MyUserInfo* myUserInfo)
    : q(q)
    , myUserInfo(myUserInfo)
{
    pruneTimer.setInterval(120000);
    connect(&pruneTimer, &QTimer::timeout, this, &ChatlogUserInfoRepositoryPrivate::prune);
    pruneTimer.start();
    if (myUserInfo)
        connect(
            myUserInfo, &MyUserInfo::changed, this, &ChatlogUserInfoRepositoryPrivate::onMyUserInfoChanged);
}

// The record must be the one stored under its userId: the signal carries the pointer looked up by
// that id, not the reference passed in. The id itself is not copied, being the key.
void ChatlogUserInfoRepositoryPrivate::refresh(ChatlogUserInfo& record, const ChatlogUserInfo& fresh)
{
    bool changed = false;
    // The non-short-circuit |= matters: with || the first difference would stop the later fields
    // from being copied.
    changed |= assignWhenDifferent(record.name, fresh.name);
    changed |= assignWhenDifferent(record.nameColor, fresh.nameColor);
    changed |= assignWhenDifferent(record.flairIconName, fresh.flairIconName);
    changed |= assignWhenDifferent(record.flair, fresh.flair);
    changed |= assignWhenDifferent(record.achievement, fresh.achievement);
    changed |= assignWhenDifferent(record.bigSpenderTier, fresh.bigSpenderTier);
    changed |= assignWhenDifferent(record.status, fresh.status);
    if (changed)
        emit q->chatlogUserInfoChanged(records.value(record.userId));
}

ChatlogUserInfo ChatlogUserInfoRepositoryPrivate::fromUser(const core::IZul& user) const
{
    ChatlogUserInfo info;
    info.userId = user.userId();
    info.name = user.nickname();
    info.nameColor = user.color();
    info.flairIconName = user.flairIconName();
    info.flair = user.gift();
    info.achievement = user.achievement();
    info.bigSpenderTier = user.bigSpenderTier().value();
    info.status = int(user.subscriptionLevel());
    return info;
}

ChatlogUserInfo ChatlogUserInfoRepositoryPrivate::fromMyself() const
{
    ChatlogUserInfo info;
    // Without own-user information the result is a default record with no fields filled.
    if (!myUserInfo)
        return info;
    info.userId = myUserInfo->uid();
    info.name = myUserInfo->nickname();
    info.nameColor = myUserInfo->nicknameColor();
    info.flairIconName = myUserInfo->flairIconName();
    info.flair = brevont::domain::Gift(myUserInfo->stateValue());
    info.achievement = brevont::domain::Achievement(myUserInfo->achievementValue());
    info.bigSpenderTier = myUserInfo->profileValue();
    info.status = myUserInfo->serviceTier();
    return info;
}

void ChatlogUserInfoRepositoryPrivate::prune()
{
    for (auto it = records.begin(); it != records.end();) {
        // A count of 1 is the hash's own reference. Dropping a record still held elsewhere would
        // make the next lookup create a second one, and the old holder would miss later updates.
        if (it.value().use_count() == 1)
            it = records.erase(it);
        else
            ++it;
    }
}

void ChatlogUserInfoRepositoryPrivate::onUserChanged(int userId)
{
    const QSharedPointer<core::IZul> user = users.value(userId);
    const auto record = records.value(userId);
    // Only the contact registered now may update the record; a signal from an object it replaced
    // is ignored. A direct call does nothing, as sender() is then null.
    if (user && record && user.data() == sender())
        refresh(*record, fromUser(*user));
}

void ChatlogUserInfoRepositoryPrivate::onMyUserInfoChanged()
{
    if (!myUserInfo)
        return;
    // With no record yet there is nothing to refresh; the first lookup reads the current values.
    if (const auto record = records.value(myUserInfo->uid()))
        refresh(*record, fromMyself());
}

ChatlogUserInfoRepository::ChatlogUserInfoRepository(MyUserInfo* myUserInfo)
    : chatlog::ChatlogUserInfoRepository(nullptr)
    , d(std::make_unique<ChatlogUserInfoRepositoryPrivate>(this, myUserInfo))
{
}

ChatlogUserInfoRepository::~ChatlogUserInfoRepository() = default;

UserId ChatlogUserInfoRepository::myUserId() const
{
    return d->myUserInfo ? d->myUserInfo->uid() : 0;
}

std::shared_ptr<ChatlogUserInfo> ChatlogUserInfoRepository::chatlogUserInfo(
    int userId, const QString& nickname)
{
    // A cached record wins and the nickname passed in is ignored, even when it differs.
    if (const auto cached = d->records.value(userId))
        return cached;
    std::shared_ptr<ChatlogUserInfo> record;
    if (d->myUserInfo && userId == myUserId()) {
        record = std::make_shared<ChatlogUserInfo>(d->fromMyself());
    } else if (const QSharedPointer<core::IZul> user = d->users.value(userId)) {
        record = std::make_shared<ChatlogUserInfo>(d->fromUser(*user));
    } else {
        // An unknown user gets a record with just the nickname. If the contact is added later,
        // addUser fills this same record in place.
        record = std::make_shared<ChatlogUserInfo>();
        record->name = nickname;
    }
    // Needed for the nickname-only record above all, which has no id yet; refresh finds the
    // pointer to announce by this id.
    record->userId = userId;
    d->records.insert(userId, record);
    return record;
}

std::shared_ptr<ChatlogUserInfo> ChatlogUserInfoRepository::myUserInfo()
{
    return chatlogUserInfo(myUserId(), d->myUserInfo ? d->myUserInfo->nickname() : QString());
}

void ChatlogUserInfoRepository::addUser(const QSharedPointer<core::IZul>& user)
{
    // The own user is skipped so that contact values never compete with those from MyUserInfo.
    if (!user || (d->myUserInfo && user->userId() == myUserId()))
        return;
    const UserId userId = user->userId();
    // A replaced contact must stop signalling here. The same object announced again keeps its
    // connection, and UniqueConnection below prevents a second one.
    if (const QSharedPointer<core::IZul> previous = d->users.value(userId); previous && previous != user)
        QObject::disconnect(previous.data(), nullptr, d.get(), nullptr);
    d->users.insert(userId, user);
    connect(user.data(), &brevont::domain::Contact::changed, d.get(),
        &ChatlogUserInfoRepositoryPrivate::onUserChanged, Qt::UniqueConnection);
    // Brings a record made before the contact was known up to date at once, without waiting for
    // its next change.
    if (const auto record = d->records.value(userId))
        d->refresh(*record, d->fromUser(*user));
}

void ChatlogUserInfoRepository::removeUser(UserId userId)
{
    const QSharedPointer<core::IZul> user = d->users.take(userId);
    if (user)
        QObject::disconnect(user.data(), nullptr, d.get(), nullptr);
}

void ChatlogUserInfoRepository::clearRecords()
{
    // Holders keep their old records, but these get no more updates; the next lookup creates new
    // ones.
    d->records.clear();
}

void ChatlogUserInfoRepository::setPruneInterval(std::chrono::milliseconds interval)
{
    // Starting with a value both sets the interval and restarts the countdown.
    d->pruneTimer.start(int(interval.count()));
}

} // namespace core::im
