/*
 * Implements the contact object: getters read the private state, and setters write it and then
 * emit changed with the user id, so a directly connected slot already sees the new value. Some
 * setters return early when the value is the same, while others, such as those for room id, flair
 * icon and subscription level, emit on each call. The flair icon is not stored here; it is
 * requested from the flair manager by name.
 */
#include "core/Zul.h"

#include "core/Core.h"
#include "core/Zul_p.h"
#include "core/gifts/FlairManager.h"
#include "duzi/base/Clock.h"
#include "duzi/base/Reply.h"

#include <QPixmap>

namespace core {

duzi::base::Reply<QPixmap>* IZul::flairIcon(const QSize& size) const
{
    Core* core = Core::instance();
    if (auto* flairs = core ? core->flairManager() : nullptr)
        return flairs->requestIcon(flairIconName(), gifts::FlairManager::iconSizeFor(size));
    // No flair service (tests, shutdown): a reply that finishes empty.
    auto* reply = new duzi::base::Reply<QPixmap>();
    // Finishing later gives the caller time to connect to the reply.
    reply->finishLater();
    return reply;
}

Zul::Zul(int userId, const QString& nickname)
    : Zul(userId, nickname, Buddy)
{
}

Zul::Zul(int userId, const QString& nickname, Roles roles)
    : d(std::make_unique<ZulPrivate>())
{
    d->roles = roles;
    d->userId = userId;
    d->nickname = nickname;
    // With alpha 180 this default differs from opaque black, which setColor ignores.
    d->color = QColor(0, 0, 0, 180);
}

Zul::~Zul() = default;

brevont::domain::UserId Zul::userId() const
{
    return d->userId;
}
QString Zul::nickname() const
{
    return d->nickname;
}
int Zul::roles() const
{
    return int(d->roles);
}
QString Zul::roomName() const
{
    return d->roomName;
}
globals::ZulStatus Zul::status() const
{
    return d->status;
}
brevont::domain::SubscriptionLevel Zul::subscriptionLevel() const
{
    return d->subscriptionLevel;
}
brevont::domain::Achievement Zul::achievement() const
{
    return d->achievement;
}
brevont::domain::Gift Zul::gift() const
{
    return d->gift;
}
QColor Zul::color() const
{
    return d->color;
}
QDateTime Zul::onlineSince() const
{
    return d->onlineSince;
}
rooms::Id Zul::roomId() const
{
    // An id counts only together with a room name. If setRoomId runs first, listeners to its
    // signal still read an empty id here and see the real one after setRoomName.
    if (d->roomId.isEmpty() || d->roomName.isEmpty())
        return {};
    return d->roomId;
}
QDateTime Zul::lastMessageTime() const
{
    return d->lastMessageTime;
}
bool Zul::alwaysAcceptsMessages() const
{
    return d->alwaysAcceptsMessages;
}
std::optional<QString> Zul::profilePictureName() const
{
    return d->profilePictureName;
}
QString Zul::flairIconName() const
{
    return d->flairIconName;
}
brevont::domain::BigSpenderTier Zul::bigSpenderTier() const
{
    return d->bigSpenderTier;
}

// Emits both signals even when the bits were already set.
void Zul::addRoles(Roles roles)
{
    d->roles |= roles;
    emit roleChanged(d->userId);
    emit changed(d->userId);
}

void Zul::removeRoles(Roles roles)
{
    const int have = int(d->roles);
    const int want = int(roles);
    // Partial matches change nothing: with bits 110 set, removing 011 finds only 010 and returns.
    // An empty request returns too, unless no role is set at all.
    if ((have & want) != want || (want == 0 && have != 0))
        return;
    d->roles &= ~roles;
    emit roleChanged(d->userId);
    emit changed(d->userId);
}

void Zul::setNickname(const QString& nickname)
{
    if (d->nickname == nickname)
        return;
    d->nickname = nickname;
    emit changed(d->userId);
}

void Zul::setRoomName(const QString& roomName)
{
    if (d->roomName == roomName)
        return;
    d->roomName = roomName;
    emit changed(d->userId);
}

void Zul::setRoomId(rooms::Id roomId)
{
    d->roomId = std::move(roomId);
    emit changed(d->userId);
}

void Zul::setStatus(globals::ZulStatus status)
{
    // Returning here keeps onlineSince from restarting when Online is reported twice in a row.
    if (d->status == status)
        return;
    d->status = status;
    // Going offline leaves onlineSince alone, so it holds the start of the latest online period.
    if (status == globals::ZulStatus::Online)
        d->onlineSince = duzi::base::currentDateTime();
    emit changed(d->userId);
}

void Zul::setAchievement(brevont::domain::Achievement achievement)
{
    if (d->achievement == achievement)
        return;
    d->achievement = achievement;
    emit changed(d->userId);
}

void Zul::setGift(brevont::domain::Gift gift)
{
    if (d->gift == gift)
        return;
    d->gift = gift;
    emit changed(d->userId);
}

void Zul::setColor(const QColor& color)
{
    // Opaque black is what the service sends for "no colour": keep the one we have.
    if (d->color == color || color == QColor(Qt::black) || !color.isValid())
        return;
    d->color = color;
    emit changed(d->userId);
}

void Zul::setBigSpenderTier(brevont::domain::BigSpenderTier tier)
{
    d->bigSpenderTier = tier;
    emit changed(d->userId);
}

void Zul::setProfilePictureName(const QString& name)
{
    // The first name is always stored and reported, because the optional has no value until then.
    if (d->profilePictureName && *d->profilePictureName == name)
        return;
    d->profilePictureName = name;
    emit profilePictureNameChanged();
    emit changed(d->userId);
}

void Zul::setFlairIconName(const QString& name)
{
    d->flairIconName = name;
    emit changed(d->userId);
}

void Zul::setSubscriptionLevel(brevont::domain::SubscriptionLevel level)
{
    d->subscriptionLevel = level;
    emit changed(d->userId);
}

void Zul::markAlwaysAcceptsMessages()
{
    d->alwaysAcceptsMessages = true;
    emit changed(d->userId);
}

void Zul::setLastMessageTime(const QDateTime& time)
{
    // Both setters share one stored time, so this one marks the contact recent as well.
    setLastConversationTime(time);
}

void Zul::setLastConversationTime(const QDateTime& time)
{
    d->lastMessageTime = time;
    // The bit is only added here: a null time is stored but does not take Recent away.
    if (!time.isNull())
        d->roles |= Recent;
    emit changed(d->userId);
}

} // namespace core
