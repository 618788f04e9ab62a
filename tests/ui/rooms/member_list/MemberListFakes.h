/*
 * Supplies in-memory members, a mic queue and a talker set that a test can change at will and hand
 * to the member list in place of a live room. Members share one change stream, so the model under
 * test has to be given memberChanges() to hear about them. A setter stores the value, reports to
 * that stream and then emits the member's own signal, while writing a public field changes the
 * state silently. That makes fields right for setup before the model knows the member, and setters
 * right for changes it should react to.
 */
#pragma once

// Stand-ins for a room's members, queue and talkers, for the member list's tests.

#include "core/rooms/ICurrentTalkers.h"
#include "core/rooms/IMember.h"
#include "core/rooms/MemberChanges.h"
#include "core/rooms/WaitingList.h"
#include "duzi/base/Reply.h"

#include <QPixmap>
#include <QSharedPointer>

#include <algorithm>

namespace memberlistfakes {

// The change stream every fake member reports to, as a room's members report to their room's.
inline core::rooms::MemberChanges& memberChanges()
{
    // One stream for the whole process, created on first use. It outlives every test, so models
    // from different tests are fed by the same object.
    static core::rooms::MemberChanges changes;
    return changes;
}

class FakeMember : public core::rooms::IMember
{
public:
    FakeMember(int uid, QString name)
        : uid_(uid)
        , name_(std::move(name))
    {
    }

    int uid() const override { return uid_; }
    core::rooms::Id roomId() const override { return {}; }
    QString nickname() const override { return name_; }
    QString displayName() const override { return name_; }
    QColor nameColor() const override { return color; }
    brevont::domain::Achievement achievement() const override
    {
        // Kept as a plain int and converted on each read, so a test can put in a number without
        // naming an enumerator. The gift and the tier work the same way.
        return brevont::domain::Achievement(achievementValue);
    }
    brevont::domain::Gift gift() const override { return brevont::domain::Gift(giftValue); }
    brevont::domain::AdminLevel adminLevel() const override { return level; }
    brevont::domain::SubscriptionLevel subscriptionLevel() const override { return subscription; }
    core::rooms::ClientPlatform clientPlatform() const override { return core::rooms::ClientPlatform::Qx; }
    bool isAskingForMic() const override { return false; }
    bool isRestricted() const override { return restricted; }
    bool isPublishing() const override { return publishing; }
    bool isViewedNow() const override { return viewed; }
    bool isIgnored() const override { return ignored; }
    bool isPublishingH264() const override { return false; }
    bool isMuted() const override { return false; }
    bool isProfilePictureHidden() const override { return false; }
    QString profilePictureName() const override { return {}; }
    // Each call makes a new reply that carries no pixmap. It is finished through finishLater() and
    // not before the return, which gives the caller time to connect to it.
    duzi::base::Reply<QPixmap>* flairIcon(const QSize&) const override
    {
        auto* reply = new duzi::base::Reply<QPixmap>();
        reply->finishLater();
        return reply;
    }
    QString flairIconName() const override { return flair; }
    brevont::domain::BigSpenderTier bigSpenderTier() const override
    {
        return brevont::domain::BigSpenderTier(tier);
    }
    // The value is stored before anyone is told, because a listener may read isIgnored() back from
    // inside the notification. The setters below keep the same order.
    void setIgnored(bool value) override
    {
        ignored = value;
        memberChanges().report(uid_, core::rooms::MemberChange::Ignored);
        emit ignoredChanged(uid_);
    }

    void setRestricted(bool value)
    {
        restricted = value;
        memberChanges().report(uid_, core::rooms::MemberChange::Restricted);
        emit restrictedChanged(uid_);
    }
    void setPublishing(bool value)
    {
        publishing = value;
        memberChanges().report(uid_, core::rooms::MemberChange::Publishing);
        emit publishingChanged(uid_);
    }
    void setViewed(bool value)
    {
        viewed = value;
        memberChanges().report(uid_, core::rooms::MemberChange::ViewedNow);
        emit viewedNowChanged(uid_);
    }
    void setAchievement(int value)
    {
        achievementValue = value;
        memberChanges().report(uid_, core::rooms::MemberChange::Achievement);
        emit achievementChanged(uid_);
    }
    void setGift(int value)
    {
        giftValue = value;
        memberChanges().report(uid_, core::rooms::MemberChange::GiftId);
        emit giftIdChanged(uid_);
    }
    void setFlair(const QString& value)
    {
        flair = value;
        memberChanges().report(uid_, core::rooms::MemberChange::FlairIcon);
        emit flairIconChanged(uid_);
    }
    void setTier(int value)
    {
        tier = value;
        memberChanges().report(uid_, core::rooms::MemberChange::BigSpenderTier);
        emit bigSpenderTierChanged(uid_);
    }

    int uid_;
    QString name_;
    QColor color = Qt::darkBlue;
    int achievementValue = 0;
    int giftValue = 0;
    int tier = 0;
    QString flair;
    brevont::domain::AdminLevel level = brevont::domain::AdminLevel::Regular;
    brevont::domain::SubscriptionLevel subscription = brevont::domain::SubscriptionLevel::Free;
    bool restricted = false;
    bool publishing = false;
    bool viewed = false;
    bool ignored = false;
};

class FakeWaitingList : public core::rooms::WaitingList
{
public:
    bool isEmpty() const override { return queue.empty(); }
    bool contains(int userId) const override { return position(userId) > 0; }
    // Positions count from 1, and -1 means not queued. With uids 5 and 9 waiting, 9 gives 2 and 7
    // gives -1, which is why contains() tests for greater than 0.
    int position(int userId) const override
    {
        for (std::size_t i = 0; i < queue.size(); ++i)
            if (queue[i]->uid() == userId)
                return int(i) + 1;
        return -1;
    }
    std::vector<QSharedPointer<core::rooms::IMember>> entries() const override { return queue; }

    // Replaces the whole queue and emits changed() once, even if the new order equals the old one.
    void set(std::vector<QSharedPointer<core::rooms::IMember>> members)
    {
        queue = std::move(members);
        emit changed();
    }

    std::vector<QSharedPointer<core::rooms::IMember>> queue;
};

class FakeTalkers : public core::rooms::ICurrentTalkers
{
public:
    QVector<int> talkers() const override { return ids; }
    bool contains(int userId) const override { return ids.contains(userId); }
    // Does not look for duplicates: adding 4 twice stores it twice and emits twice. A single
    // remove(4) then drops both entries.
    void add(int userId)
    {
        ids << userId;
        emit talkerAdded(userId);
    }
    // Emits even when the id was not talking.
    void remove(int userId)
    {
        ids.removeAll(userId);
        emit talkerRemoved(userId);
    }

    QVector<int> ids;
};

// Returns the concrete type, not IMember, so that tests can reach the fields and the extra
// setters.
inline QSharedPointer<FakeMember> fakeMember(int uid, const char* name)
{
    return QSharedPointer<FakeMember>::create(uid, QString::fromUtf8(name));
}

} // namespace memberlistfakes
