/*
 * Describes a room through one record that the getters read and the setters write. Some setters
 * emit a change signal; others, such as those for rating, category, tags and owner, are silent, so
 * a reader sees the new value only when it asks again. Nothing is checked against other fields,
 * and only a few setters reject or adjust their input.
 */
#include "core/rooms/Info.h"

#include "core/rooms/Info_p.h"

namespace core::rooms {

IInfo::IInfo()
    : QObject(nullptr)
{
}

IInfo::~IInfo() = default;

// A lower-case "a" or an empty string gives 0, the same as "G", so the result does not tell an
// unknown letter from a real "G".
int ratingFromLetter(const QString& letter)
{
    if (letter == QLatin1String("A"))
        return 2;
    if (letter == QLatin1String("G"))
        return 0;
    if (letter == QLatin1String("R"))
        return 1;
    return 0;
}

// Only the id is set here; until a setter runs, every other getter returns the record's default.
Info::Info(Id id)
    : d(std::make_unique<InfoPrivate>(this))
{
    d->record.id = id;
}

Info::~Info() = default;

Id Info::id() const
{
    return d->record.id;
}
QString Info::name() const
{
    return d->record.name;
}
int Info::rating() const
{
    return d->record.rating;
}
// The pay type lives in the record's subscription field.
int Info::payType() const
{
    return d->record.subscription;
}
QColor Info::nameColor() const
{
    return d->record.nameColor;
}
int Info::categoryId() const
{
    return d->record.category;
}
int Info::subcategoryId() const
{
    return d->record.subcategory;
}
int Info::memberCount() const
{
    return d->record.memberCount;
}
int Info::publisherCount() const
{
    return d->record.publisherCount;
}
int Info::followerCount() const
{
    return d->record.followerCount;
}
int Info::unreadCount() const
{
    return d->record.unreadCount;
}
bool Info::hasMentions() const
{
    return d->record.hasMentions;
}
QDateTime Info::lastActive() const
{
    return d->record.lastActive;
}
int Info::achievement() const
{
    return d->record.achievementLevel;
}
bool Info::isOnline() const
{
    return d->record.online;
}
// Premium is a flag of its own, kept apart from the colour: setNameColor() does not make a room
// premium, and setPremium() leaves the colour alone.
bool Info::isPremium() const
{
    return d->record.hasNameColor;
}
bool Info::isLocked() const
{
    return d->record.locked;
}
std::vector<std::pair<QString, int>> Info::tags() const
{
    return d->record.tags;
}
QString Info::ownerName() const
{
    return d->record.ownerNick;
}
// 0 stands for an owner not yet known, as callers get no optional here.
int Info::ownerUserId() const
{
    return d->record.ownerUid.value_or(0);
}
bool Info::isFollowedByMe() const
{
    return d->record.followedByMe;
}
bool Info::isAdministeredByMe() const
{
    return d->record.administered;
}
// The record's flag at this place is the one the join answer fills: only users with a webcam on.
bool Info::isWebcamRequired() const
{
    return d->record.speakersRestricted;
}
// Derived from the id, so there is no field to keep in step and no setter.
bool Info::isPrivate() const
{
    return d->record.id.isPrivate();
}
// No value means that no name was ever set, which differs from an empty name.
std::optional<QString> Info::profilePictureName() const
{
    return d->record.profilePictureName;
}
QDateTime Info::lastJoinedTimestamp() const
{
    return d->record.lastVisited;
}
int Info::notificationLevel() const
{
    return d->record.notificationLevel;
}

void Info::setName(const QString& name)
{
    d->record.name = name;
    emit nameChanged();
}

void Info::setNameColor(const QColor& color)
{
    d->record.nameColor = color;
    emit nameColorChanged();
}

void Info::setRating(const int& rating)
{
    d->record.rating = rating;
}
// An unknown letter is not ignored: it overwrites the stored rating with 0.
void Info::setRatingFromLetter(const QString& letter)
{
    d->record.rating = ratingFromLetter(letter);
}
void Info::setPayType(const int& payType)
{
    d->record.subscription = payType;
}
void Info::setCategoryId(int categoryId)
{
    d->record.category = categoryId;
}
void Info::setSubcategoryId(int subcategoryId)
{
    d->record.subcategory = subcategoryId;
}

void Info::setMemberCount(int count)
{
    d->record.memberCount = count;
    emit memberCountChanged();
}

void Info::setPublisherCount(int count)
{
    d->record.publisherCount = count;
    emit publisherCountChanged();
}

void Info::setFollowerCount(int count)
{
    d->record.followerCount = count;
    emit followerCountChanged();
}

void Info::setUnreadCount(int count)
{
    d->record.unreadCount = count;
    emit unreadCountChanged();
}

void Info::setHasMentions(bool hasMentions)
{
    d->record.hasMentions = hasMentions;
    emit hasMentionsChanged();
}

// With 10:00 stored, 09:59 is dropped, while a second 10:00 is stored and emits again, because
// only strictly earlier times are refused. While nothing valid is stored, the first valid time is
// taken whatever it is.
void Info::setLastActive(const QDateTime& time)
{
    if (!time.isValid())
        return;
    if (d->record.lastActive.isValid() && time < d->record.lastActive)
        return;
    d->record.lastActive = time;
    emit lastActiveChanged();
}

void Info::setAchievement(int achievement)
{
    d->record.achievementLevel = achievement;
    emit achievementChanged();
}

void Info::setOnline(bool online)
{
    if (d->record.online == online)
        return;
    d->record.online = online;
    emit onlineChanged();
}

void Info::setPremium(bool premium)
{
    d->record.hasNameColor = premium;
}

void Info::setLocked(bool locked)
{
    d->record.locked = locked;
    emit lockedChanged();
}

void Info::setTags(const std::vector<std::pair<QString, int>>& tags)
{
    d->record.tags = tags;
}
void Info::setOwnerName(const QString& name)
{
    d->record.ownerNick = name;
}
void Info::setOwnerUserId(int userId)
{
    d->record.ownerUid = userId;
}

void Info::setFollowedByMe(bool followed)
{
    d->record.followedByMe = followed;
    emit followedByMeChanged();
}

void Info::setAdministeredByMe(bool administered)
{
    d->record.administered = administered;
}
void Info::setWebcamRequired(bool required)
{
    d->record.speakersRestricted = required;
}

// The test needs a stored value before it compares, so a first call with "" gets through and a
// second one with "" returns early.
void Info::setProfilePictureName(const QString& name)
{
    if (d->record.profilePictureName && *d->record.profilePictureName == name)
        return;
    d->record.profilePictureName = name;
    emit profilePictureNameChanged();
}

// Every kind of invalid time is stored as the same null QDateTime.
void Info::setLastJoinedTimestamp(const QDateTime& time)
{
    d->record.lastVisited = time.isValid() ? time : QDateTime();
}

void Info::setNotificationLevel(int level)
{
    d->record.notificationLevel = level;
}

// Changes the room's identity in place and without a signal. Copies of the id taken earlier, for
// instance as a lookup key, keep the old group.
void Info::setGroupId(int groupId)
{
    d->record.id.setGroupId(groupId);
}

} // namespace core::rooms
