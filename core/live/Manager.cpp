/*
 * Tracks which buddies can go live, whether the user wants to hear of each, and two master
 * switches for sending and receiving. Buddy and role changes decide who is in the set. Login asks
 * the gateway for the stored state, and the answer is merged with what the user changed while the
 * question was open. The setters update local state and the gateway before they signal, and logout
 * empties the set.
 */
#include "core/live/Manager.h"

#include "core/IZul.h"
#include "core/live/Manager_p.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "domain/ServerGateway.h"

#include <QDebug>

#include <utility>

namespace core::live {

namespace {

const char* const kRedundantSwitchWarning
    = "Shouldn't call twice with the same flag to avoid redundand data being sent to the server";

// The buddy test also matters for later role changes: onBuddyRemoved leaves the roleChanged
// connection in place, and a former buddy must not come back through it.
bool qualifies(const IZul& contact)
{
    return contact.isRegularUser() && contact.isBuddy();
}

} // namespace

ManagerPrivate::ManagerPrivate(Manager* q)
    : q(q)
{
}

Followee ManagerPrivate::makeFollowee(const IZul& contact) const
{
    Followee followee;
    followee.userId = contact.userId();
    followee.nickname = contact.nickname();
    // Notifications count as on unless the id is listed as disabled, so a followee added before
    // the server's first list starts with them on.
    followee.notificationsEnabled = !disabledIds.contains(followee.userId);
    return followee;
}

void ManagerPrivate::onLiveNotificationsUpdated(
    bool send, bool receive, const std::vector<std::pair<brevont::domain::UserId, bool>>& users)
{
    // True for the first update after login asked for the state. Only then can the user's own
    // changes outrank the server's values; other updates are taken as they come.
    const bool stale = std::exchange(stateAsked, false);
    // The answer may have been written before the user's change reached the server. If the user
    // turns receiving on while the question is open and the answer says off, the switch stays on.
    if (!(stale && receiveChangedMeanwhile))
        receiveSwitch = receive;
    if (!(stale && sendChangedMeanwhile))
        sendSwitch = send;
    // Rebuilt from the whole list, including ids that are not followees yet, so that makeFollowee
    // finds the right flag when such a buddy is added later.
    disabledIds.clear();
    for (const auto& [userId, enabled] : users) {
        if (!enabled)
            disabledIds.insert(userId);
    }
    if (stale) {
        // Followees the user changed since the question keep the flag the user gave them.
        for (auto it = followees.cbegin(); it != followees.cend(); ++it) {
            if (!allChangedMeanwhile && !followeesChangedMeanwhile.contains(it.key()))
                continue;
            if (it->notificationsEnabled)
                disabledIds.remove(it.key());
            else
                disabledIds.insert(it.key());
        }
    }
    receiveChangedMeanwhile = sendChangedMeanwhile = allChangedMeanwhile = false;
    followeesChangedMeanwhile.clear();
    // Both signals go out even when the value is the same as before, so a listener must read them
    // as the current state, not as a toggle.
    emit q->receiveNotificationsSwitchChanged(receiveSwitch);
    emit q->sendNotificationsSwitchChanged(sendSwitch);

    // Followees the list does not name keep their flag.
    QVector<Followee> changed;
    for (auto it = followees.begin(); it != followees.end(); ++it) {
        if (disabledIds.contains(it.key())) {
            it->notificationsEnabled = false;
            changed.append(*it);
        }
    }
    if (!changed.isEmpty())
        emit q->notificationsChanged(changed);
}

void ManagerPrivate::onBuddiesAdded(const QVector<brevont::domain::UserId>& userIds)
{
    QVector<Followee> batch;
    for (const auto userId : userIds) {
        if (myUserInfo && userId == myUserInfo->uid())
            continue;
        const auto contact = zulManager->findZul(userId);
        if (!contact)
            continue;
        // One connection per contact however often it is reported.
        connect(
            contact.get(), &IZul::roleChanged, this, &ManagerPrivate::onRoleChanged, Qt::UniqueConnection);
        // Tested after connecting on purpose: a buddy who does not qualify yet is still watched,
        // and onRoleChanged adds them once they do.
        if (!qualifies(*contact))
            continue;
        const auto followee = makeFollowee(*contact);
        followees.insert(followee.userId, followee);
        // A buddy reported again is announced again; FolloweesListModel replaces the row in that
        // case.
        batch.append(followee);
    }
    if (!batch.isEmpty())
        emit q->followeesAdded(batch);
}

void ManagerPrivate::onRoleChanged(int)
{
    // sender() is only set while a signal is being delivered, so a direct call ends here. The role
    // in the argument is not used, because qualifies() reads the contact itself.
    const auto* contact = qobject_cast<IZul*>(sender());
    if (!contact)
        return;
    const int userId = contact->userId();
    const bool isFollowee = followees.contains(userId);
    const bool qualifiesNow = qualifies(*contact);
    // Only a change of the outcome is acted on; a new role that leaves the contact in or out as
    // before sends nothing.
    if (isFollowee && !qualifiesNow) {
        removeFollowee(userId);
    } else if (!isFollowee && qualifiesNow) {
        const auto followee = makeFollowee(*contact);
        followees.insert(userId, followee);
        emit q->followeesAdded({ followee });
    }
}

void ManagerPrivate::onBuddyRemoved(int userId)
{
    if (followees.contains(userId))
        removeFollowee(userId);
}

void ManagerPrivate::removeFollowee(int userId)
{
    followees.remove(userId);
    // With the id forgotten, a contact who qualifies again starts with notifications on, until a
    // server list disables them.
    disabledIds.remove(userId);
    emit q->followeeRemoved(userId);
}

void ManagerPrivate::onLoggedOut()
{
    // Emptied before the signal, so a listener that calls followees() in its slot already gets the
    // empty set.
    followees.clear();
    emit q->followeesCleared();
    disabledIds.clear();
    receiveSwitch = false;
}

Manager::Manager(MyUserInfo* myUserInfo, SessionState* sessionState, managers::ZulManager* zulManager,
    std::shared_ptr<brevont::domain::ServerGateway> gateway)
    : d(std::make_unique<ManagerPrivate>(this))
{
    // The signal spells the room id by its core name; queued receivers and spies need it known.
    qRegisterMetaType<core::rooms::Id>("core::rooms::Id");
    qRegisterMetaType<Followee>();
    qRegisterMetaType<QVector<Followee>>();
    d->myUserInfo = myUserInfo;
    d->sessionState = sessionState;
    d->zulManager = zulManager;
    d->gateway = std::move(gateway);

    auto* p = d.get();
    using G = brevont::domain::ServerGateway;
    // Each collaborator may be null. Its connections are then left out, and without a gateway the
    // setters work on local state alone.
    if (sessionState) {
        connect(sessionState, &SessionState::loggedIn, p, [p](bool) {
            if (!p->gateway)
                return;
            // Set before the request, so an answer delivered during the call is already
            // recognised. Marks left from an earlier question are dropped at the same point.
            p->stateAsked = true;
            p->receiveChangedMeanwhile = p->sendChangedMeanwhile = p->allChangedMeanwhile = false;
            p->followeesChangedMeanwhile.clear();
            p->gateway->getLiveNotifications();
        });
        connect(sessionState, &SessionState::loggedOut, p, [p] { p->onLoggedOut(); });
    }
    if (zulManager) {
        connect(zulManager, &managers::ZulManager::buddiesAdded, p, &ManagerPrivate::onBuddiesAdded);
        connect(zulManager, &managers::ZulManager::buddyRemoved, p, &ManagerPrivate::onBuddyRemoved);
    }
    if (d->gateway) {
        connect(
            d->gateway.get(), &G::liveNotificationsUpdated, p, &ManagerPrivate::onLiveNotificationsUpdated);
        // Passed on as it comes: neither the receive switch nor the followee's flag is consulted
        // here.
        connect(d->gateway.get(), &G::followingUserWentLive, this,
            [this](brevont::domain::UserId userId, const QString& username,
                const brevont::domain::RoomId& roomId,
                const QString& roomName) { emit followingUserWentLive(userId, username, roomId, roomName); });
    }
}

Manager::~Manager() = default;

QVector<Followee> Manager::followees() const
{
    return d->followees.values().toVector();
}

bool Manager::receiveNotificationsSwitch() const
{
    return d->receiveSwitch;
}

bool Manager::sendNotificationsSwitch() const
{
    return d->sendSwitch;
}

bool Manager::isFolloweeNotificationEnabled(int userId) const
{
    // An unknown id yields a default Followee, whose flag is off, so the answer is false.
    return d->followees.value(userId).notificationsEnabled;
}

void Manager::setReceiveNotificationsSwitch(bool enabled)
{
    if (enabled == d->receiveSwitch) {
        qWarning() << kRedundantSwitchWarning;
        return;
    }
    d->receiveSwitch = enabled;
    // Marks the switch only while the login question is open. Turning it on and back off still
    // counts as a change, and the answer then leaves it alone.
    d->receiveChangedMeanwhile = d->stateAsked;
    // One request carries both switches, so the other one's current value has to go along.
    if (d->gateway)
        d->gateway->updateMasterLiveNotificationsSwitch(d->sendSwitch, d->receiveSwitch);
    emit receiveNotificationsSwitchChanged(d->receiveSwitch);
}

void Manager::setSendNotificationsSwitch(bool enabled)
{
    if (enabled == d->sendSwitch) {
        qWarning() << kRedundantSwitchWarning;
        return;
    }
    d->sendSwitch = enabled;
    d->sendChangedMeanwhile = d->stateAsked;
    if (d->gateway)
        d->gateway->updateMasterLiveNotificationsSwitch(d->sendSwitch, d->receiveSwitch);
    emit sendNotificationsSwitchChanged(d->sendSwitch);
}

void Manager::setFolloweeNotification(int userId, bool enabled)
{
    auto it = d->followees.find(userId);
    // An unknown user or an unchanged flag ends here, with nothing sent and no signal.
    if (it == d->followees.end() || it->notificationsEnabled == enabled)
        return;
    it->notificationsEnabled = enabled;
    if (d->stateAsked)
        d->followeesChangedMeanwhile.insert(userId);
    if (d->gateway)
        d->gateway->updateLiveNotification(userId, enabled);
    emit notificationsChanged({ *it });
}

void Manager::setAllFolloweesNotifications(bool enabled)
{
    // One mark stands for every followee, including those added before the answer arrives.
    if (d->stateAsked)
        d->allChangedMeanwhile = true;
    if (d->gateway)
        d->gateway->updateAllLiveNotifications(enabled);
    for (auto& followee : d->followees)
        followee.notificationsEnabled = enabled;
    // Carries the whole set, also followees whose flag was already right, and is sent even when
    // the set is empty.
    emit notificationsChanged(followees());
}

} // namespace core::live
