/*
 * Holds a room member's state, filled from the server's record and changed through setters. Those
 * that announce a change store the value first, then report to the room's change stream, then emit
 * the member's own signal, so code reacting to either reads the new value. The ignore state can
 * change from two sides: setIgnored() writes it to the shared list, and the list calls back
 * through the watcher registered in the constructor. A cached flag keeps one change from being
 * announced twice.
 */
#include "core/rooms/Member.h"

#include "core/Core.h"
#include "core/gifts/FlairManager.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Member_p.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QPixmap>

namespace core::rooms {

IMember::IMember()
    : QObject(nullptr)
{
}

IMember::~IMember() = default;

// Codes outside the table, 0 or 45 for instance, give Other, so a new client kind needs a case
// here to be told apart.
ClientPlatform clientPlatformFromCode(int clientCode)
{
    switch (clientCode) {
    case 43:
        return ClientPlatform::KvWindows;
    case 44:
        return ClientPlatform::KvMacOs;
    case 2:
        return ClientPlatform::Qx;
    case 42:
        return ClientPlatform::Android;
    case 41:
        return ClientPlatform::Ios;
    default:
        return ClientPlatform::Other;
    }
}

MemberPrivate::MemberPrivate(Member* q, QSharedPointer<IgnoreList> ignoreList)
    : q(q)
    , ignoreList(std::move(ignoreList))
{
}

MemberPrivate::~MemberPrivate()
{
    // The shared list may outlive the member and was handed a raw pointer, so the registration has
    // to go before this object does.
    if (ignoreList)
        ignoreList->removeWatcher(uid, this);
}

void MemberPrivate::ignoredStateChanged(brevont::domain::UserId userId, bool isIgnored)
{
    if (isIgnored)
        onUserIgnored(userId);
    else
        onUserUnignored(userId);
}

// Does nothing for a member built without a change stream; the member's own signals go out
// regardless.
void MemberPrivate::report(MemberChange what) const
{
    if (changes)
        changes->report(uid, what);
}

void MemberPrivate::onUserIgnored(int userId)
{
    // Drops calls about other users and calls that bring no news, such as the echo of a change
    // setIgnored() has just made.
    if (userId != uid || ignored)
        return;
    ignored = true;
    report(MemberChange::Ignored);
    emit q->ignoredChanged(uid);
}

void MemberPrivate::onUserUnignored(int userId)
{
    if (userId != uid || !ignored)
        return;
    ignored = false;
    // Carries the same value as the opposite change; a listener learns the direction from
    // isIgnored().
    report(MemberChange::Ignored);
    emit q->ignoredChanged(uid);
}

Member::Member(const brevont::domain::MemberData& data, QSharedPointer<IgnoreList> ignoreList,
    QSharedPointer<MemberChanges> changes)
    : d(std::make_unique<MemberPrivate>(this, std::move(ignoreList)))
{
    d->changes = std::move(changes);
    d->uid = data.uid;
    d->nickname = data.nickname;
    d->displayName = data.displayName;
    // Opaque black from the server means "no colour".
    if (data.nameColor != QColor(Qt::black))
        d->nameColor = data.nameColor;
    d->achievement = brevont::domain::Achievement(data.achievement);
    d->gift = brevont::domain::Gift(data.giftId);
    d->flairIconName = data.flairIconName;
    d->adminLevel = data.adminLevel;
    d->subscriptionLevel = data.subscriptionLevel;
    // The record gives a time, the member keeps a yes or no: 0 means no request.
    d->askingForMic = data.micRequestTime > 0;
    d->restricted = data.isRestricted;
    d->publishing = data.isPublishing;
    d->profilePictureHidden = data.flairHidden;
    d->profilePictureName = data.flairHidden ? QString() : data.pictureName;
    // The option counts only together with publishing; on its own it leaves the flag false.
    d->publishingH264 = d->publishing && data.publishingOption;
    d->muted = data.isMuted;
    d->bigSpenderTier = brevont::domain::BigSpenderTier(data.bigSpenderTier);
    d->clientPlatform = clientPlatformFromCode(data.clientType);
    if (d->ignoreList) {
        // Takes the starting state without a signal, then registers for later changes. The uid is
        // the key of both calls, so it has to be set by now.
        d->ignored = d->ignoreList->contains(d->uid);
        d->ignoreList->addWatcher(d->uid, d.get());
    }
}

Member::~Member() = default;

int Member::uid() const
{
    return d->uid;
}
Id Member::roomId() const
{
    return d->roomId;
}
QString Member::nickname() const
{
    return d->nickname;
}
QString Member::displayName() const
{
    return d->displayName.isEmpty() ? d->nickname : d->displayName;
}
QColor Member::nameColor() const
{
    return d->nameColor;
}
brevont::domain::Achievement Member::achievement() const
{
    return d->achievement;
}
brevont::domain::Gift Member::gift() const
{
    return d->gift;
}
brevont::domain::AdminLevel Member::adminLevel() const
{
    return d->adminLevel;
}
brevont::domain::SubscriptionLevel Member::subscriptionLevel() const
{
    return d->subscriptionLevel;
}
ClientPlatform Member::clientPlatform() const
{
    return d->clientPlatform;
}
bool Member::isAskingForMic() const
{
    return d->askingForMic;
}
bool Member::isRestricted() const
{
    return d->restricted;
}
bool Member::isPublishing() const
{
    return d->publishing;
}
bool Member::isViewedNow() const
{
    return d->viewedNow;
}
bool Member::isIgnored() const
{
    // Without a list nobody counts as ignored.
    return d->ignoreList && d->ignoreList->contains(d->uid);
}
bool Member::isPublishingH264() const
{
    return d->publishingH264;
}
bool Member::isMuted() const
{
    return d->muted;
}
bool Member::isProfilePictureHidden() const
{
    return d->profilePictureHidden;
}
QString Member::profilePictureName() const
{
    return d->profilePictureName;
}
QString Member::flairIconName() const
{
    return d->flairIconName;
}
brevont::domain::BigSpenderTier Member::bigSpenderTier() const
{
    return d->bigSpenderTier;
}

duzi::base::Reply<QPixmap>* Member::flairIcon(const QSize& size) const
{
    Core* services = Core::instance();
    gifts::FlairManager* flairs = services ? services->flairManager() : nullptr;
    if (!flairs) {
        // Without the service (tests, shutdown) the caller still gets a reply that fails.
        auto* reply = new duzi::base::Reply<QPixmap>();
        reply->finishLater();
        return reply;
    }
    return flairs->requestIcon(d->flairIconName, gifts::FlairManager::iconSizeFor(size));
}

void Member::setIgnored(bool ignored)
{
    // Compared with the cached flag, not with the list; a repeated call changes nothing and leaves
    // just a debug line.
    if (ignored == d->ignored) {
        qDebug()
            << "This is a logical error, you can't ignore/unignore member twice. This supposed to be a UI "
               "method.";
        return;
    }
    // Has to come before the list changes: if the list notifies its watchers during add() or
    // remove(), the callback then finds nothing new and the signal below is the only one.
    d->ignored = ignored;
    if (d->ignoreList) {
        if (ignored)
            d->ignoreList->add(d->uid);
        else
            d->ignoreList->remove(d->uid);
    }
    d->report(MemberChange::Ignored);
    emit ignoredChanged(d->uid);
}

void Member::setRoomId(const Id& roomId)
{
    d->roomId = roomId;
}

void Member::setAchievement(const brevont::domain::Achievement& achievement)
{
    // Equal values stop here, so an update repeating the known achievement wakes no listener.
    if (d->achievement == achievement)
        return;
    d->achievement = achievement;
    d->report(MemberChange::Achievement);
    emit achievementChanged(d->uid);
}

void Member::setGift(const brevont::domain::Gift& gift)
{
    if (d->gift == gift)
        return;
    d->gift = gift;
    d->report(MemberChange::GiftId);
    emit giftIdChanged(d->uid);
}

void Member::setAskingForMic(bool asking)
{
    if (d->askingForMic == asking)
        return;
    d->askingForMic = asking;
    d->report(MemberChange::AskingForMic);
    emit askingForMicChanged(d->uid);
}

void Member::setMuted(bool muted)
{
    if (d->muted == muted)
        return;
    d->muted = muted;
    d->report(MemberChange::MuteState);
    emit muteStateChanged(d->uid);
}

void Member::setBigSpenderTier(const brevont::domain::BigSpenderTier& tier)
{
    d->bigSpenderTier = tier;
    d->report(MemberChange::BigSpenderTier);
    emit bigSpenderTierChanged(d->uid);
}

void Member::setFlairIconName(const QString& name)
{
    d->flairIconName = name;
    d->report(MemberChange::FlairIcon);
    emit flairIconChanged(d->uid);
}

void Member::setPublishing(bool publishing)
{
    // Leaves publishingH264 alone. When both change, setPublishingH264() belongs before this call,
    // since it is silent and listeners woken here may read the flag.
    d->publishing = publishing;
    d->report(MemberChange::Publishing);
    emit publishingChanged(d->uid);
}

void Member::setRestricted(bool restricted)
{
    d->restricted = restricted;
    d->report(MemberChange::Restricted);
    emit restrictedChanged(d->uid);
}

void Member::setViewedNow(bool viewed)
{
    d->viewedNow = viewed;
    d->report(MemberChange::ViewedNow);
    emit viewedNowChanged(d->uid);
}

void Member::setPublishingH264(bool h264)
{
    d->publishingH264 = h264;
}

void Member::setRoomOwner()
{
    // Raises the level after construction without telling anyone; code that already read
    // adminLevel() has to read it again.
    d->adminLevel = brevont::domain::AdminLevel::RoomOwner;
}

} // namespace core::rooms
