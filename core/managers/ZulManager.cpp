/*
 * Keeps one list of contacts, whether buddies, recent chat partners or search hits, and updates it
 * from gateway signals, session events, searches and user-info replies. The public class is a
 * front: its private holds the list, an index of the same objects by id and the sign-in flags, and
 * reports changes through the manager's signals. Roles decide whether a contact stays when one
 * reason for keeping it ends. buddiesAdded and buddyRemoved are emitted for contacts of other
 * roles too, not just for buddies. The session, the repositories and the cache may be null, and
 * each use checks for that.
 */
#include "core/managers/ZulManager.h"

#include "core/Core.h"
#include "core/UsersInfoCache.h"
#include "core/Zul.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/managers/ZulSearchManager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "domain/ServerGateway.h"
#include "domain/UserGeneralInfo.h"
#include "domain/im/RecentConversationsRepository.h"
#include "domain/im/UnreadConversations.h"
#include "domain/pictureinfo/ContactSource.h"
#include "duzi/base/Clock.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QHash>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace core::managers {

namespace {

// Casts by number, so both enums must give the same value to the same status; a value added to or
// moved in one of them has to be matched in the other.
globals::ZulStatus zulStatusOf(brevont::domain::UserOnlineStatus status)
{
    return static_cast<globals::ZulStatus>(static_cast<int>(status));
}

// The contact list as the picture providers read it.
class ZulContactSource : public brevont::domain::ContactSource
{
public:
    explicit ZulContactSource(ZulManager* zuls)
        : zuls_(zuls)
    {
        // Signal to signal: the source repeats the manager's buddiesAdded, so its readers need not
        // know the manager.
        connect(zuls, &ZulManager::buddiesAdded, this, &ContactSource::buddiesAdded);
    }

    std::shared_ptr<brevont::domain::Contact> findZul(brevont::domain::UserId userId) const override
    {
        QSharedPointer<IZul> zul = zuls_->findZul(userId);
        if (!zul)
            return nullptr;
        // Bridges two kinds of shared pointer. The deleter deletes nothing; its captured
        // QSharedPointer keeps the contact alive for as long as the returned pointer is held, even
        // if the manager erases the contact meanwhile.
        return std::shared_ptr<brevont::domain::Contact>(
            zul.data(), [keep = zul](brevont::domain::Contact*) {});
    }

private:
    ZulManager* zuls_;
};

} // namespace

// State and event handling behind ZulManager. It has no signals of its own: each announcement goes
// out through q.
class ZulManagerPrivate : public QObject
{
public:
    ZulManagerPrivate(ZulManager* q, MyUserInfo* myUserInfo, SessionState* sessionState,
        std::shared_ptr<brevont::domain::ServerGateway> gateway,
        std::shared_ptr<brevont::domain::im::RecentConversationsRepository> recentConversations,
        std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations,
        std::unique_ptr<UsersInfoCache> usersInfoCache);

    QSharedPointer<Zul> findZul(int userId) const { return index.value(userId); }
    QSharedPointer<Zul> createZul(IZul::Roles roles, int userId, const QString& nickname);
    void addZul(const QSharedPointer<Zul>& zul);
    void eraseZul(int userId);
    helpers::UserInfoQuery* infoQuery() const;

    void onZulsAdded(const std::vector<std::pair<brevont::domain::UserId, QString>>& zuls);
    void onStateChanged(const brevont::domain::ZulOnlineState& state);
    void onZulRemoved(brevont::domain::UserId userId);
    void onLogout();
    // Neither waiting for the sign-in's list nor taking its starting states any more.
    void endSignInStates();

    void addRecent(int userId, const QString& nickname);
    void requestUserInfo(const QVector<int>& userIds);
    void applyUserInfo(duzi::base::Reply<brevont::domain::UserGeneralInfo>* reply);
    void addRecentFromUserInfo(const brevont::domain::UserGeneralInfo& info);
    void removeRecent(int userId);
    void onSearchResults(const QVector<ZulSearchManager::SearchResult>& results);

    void clearUnread(int userId)
    {
        if (unreadConversations)
            unreadConversations->markAsRead(userId);
    }

    ZulManager* q;
    // In the order of adding. Whatever adds or removes here must do the same in the index, or
    // look-ups and listings disagree.
    std::vector<QSharedPointer<IZul>> contacts;
    // The same objects by id: every event looks a contact up.
    QHash<int, QSharedPointer<Zul>> index;
    // The first non-empty nickname each id was added with. It outlives the contact's removal and
    // is emptied only at logout; addZul() uses it for contacts that come without a name.
    QMap<int, QString> knownNicknames;
    QSharedPointer<ZulSearchManager> searchManager;
    MyUserInfo* myUserInfo = nullptr;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::shared_ptr<brevont::domain::im::RecentConversationsRepository> recentConversations;
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations;
    std::unique_ptr<UsersInfoCache> usersInfoCache;
    // While false, status changes are still stored on the contacts but buddyStatusChanged is not
    // emitted.
    bool loggedIn = false;
    // The list the service sends after each sign-in comes with every contact's starting state, until
    // the service says the sign-in's status changes are complete.
    bool awaitingSignInList = false;
    bool holdingSignInStates = false;
    // Not owned. When null, infoQuery() falls back to the one of Core.
    helpers::UserInfoQuery* userInfoQuery = nullptr;
    std::unique_ptr<ZulContactSource> contactSource;
};

ZulManagerPrivate::ZulManagerPrivate(ZulManager* q, MyUserInfo* myUserInfo, SessionState* sessionState,
    std::shared_ptr<brevont::domain::ServerGateway> gateway,
    std::shared_ptr<brevont::domain::im::RecentConversationsRepository> recentConversations,
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations,
    std::unique_ptr<UsersInfoCache> usersInfoCache)
    : QObject(q)
    , q(q)
    , myUserInfo(myUserInfo)
    , gateway(std::move(gateway))
    , recentConversations(std::move(recentConversations))
    , unreadConversations(std::move(unreadConversations))
    , usersInfoCache(std::move(usersInfoCache))
{
    // The parameter of the same name has been moved from by now, so the member must be named
    // through this-> here and below.
    searchManager = QSharedPointer<ZulSearchManager>::create(this->gateway);
    // Registered so that signals carrying these types can also be delivered through queued
    // connections.
    qRegisterMetaType<QVector<QPair<int, QString>>>("QVector<QPair<int, QString>>");
    qRegisterMetaType<globals::ZulStatus>("globals::ZulStatus");
    if (sessionState) {
        // The session may already be signed in when the manager is built. awaitingSignInList stays
        // false then, so a list arriving later is not taken for a sign-in's list.
        loggedIn = sessionState->isLoggedIn();
        connect(sessionState, &SessionState::loggedIn, this, [this] {
            loggedIn = true;
            awaitingSignInList = true;
        });
        // Unlike a logout, a lost connection keeps the contacts and their last known statuses;
        // only the sign-in flags are reset.
        connect(sessionState, &SessionState::connectionLost, this, [this] {
            loggedIn = false;
            endSignInStates();
        });
        // Both logout signals may come for one logout. The second run finds an empty list and
        // therefore announces no removal twice.
        connect(
            sessionState, &SessionState::aboutToSendLogoutRequestToTheServer, this, [this] { onLogout(); });
        // A session the server or a failure ends sends no logout request: empty the list all the same,
        // so one account's contacts never reach the next sign-in.
        connect(sessionState, &SessionState::loggedOut, this, [this] { onLogout(); });
    }
    if (!this->gateway)
        return;
    using G = brevont::domain::ServerGateway;
    G* g = this->gateway.get();
    connect(
        g, &G::zulsAdded, this, [this](const std::vector<std::pair<brevont::domain::UserId, QString>>& zuls) {
            // Only the first list after a sign-in opens the period of starting states. The flags
            // change before the contacts are added, so a slot on buddiesAdded that asks
            // receivesSignInStates() already gets true.
            if (loggedIn && awaitingSignInList) {
                awaitingSignInList = false;
                holdingSignInStates = true;
            }
            onZulsAdded(zuls);
        });
    connect(g, &G::loginRelatedStatusChangesCompleted, this, [this] { endSignInStates(); });
    connect(g, &G::zulOnlineStateChanged, this, &ZulManagerPrivate::onStateChanged);
    connect(g, &G::zulRemoved, this, &ZulManagerPrivate::onZulRemoved);
    connect(
        g, &G::userFlairIconChanged, this, [this](brevont::domain::UserId userId, const QString& iconName) {
            if (const auto zul = findZul(userId))
                zul->setFlairIconName(iconName);
        });
    connect(g, &G::achievementLevelChanged, this,
        [this](brevont::domain::UserId userId, const brevont::domain::Achievement& achievement,
            const brevont::domain::Gift& gift) {
            if (const auto zul = findZul(userId)) {
                zul->setAchievement(achievement);
                zul->setGift(gift);
            }
        });
}

// Looked up at each call rather than kept, so a query set later through setUserInfoQuery() takes
// effect at once. Null when none was set and there is no Core; callers must check.
helpers::UserInfoQuery* ZulManagerPrivate::infoQuery() const
{
    if (userInfoQuery)
        return userInfoQuery;
    Core* core = Core::instance();
    return core ? core->userInfoQuery() : nullptr;
}

QSharedPointer<Zul> ZulManagerPrivate::createZul(IZul::Roles roles, int userId, const QString& nickname)
{
    auto zul = QSharedPointer<Zul>::create(userId, nickname, roles);
    addZul(zul);
    return zul;
}

// Does not look for an existing contact: callers call findZul() first. Adding an id twice would
// leave two objects in the list while the index knows only the later one.
void ZulManagerPrivate::addZul(const QSharedPointer<Zul>& zul)
{
    contacts.push_back(zul);
    index.insert(zul->userId(), zul);
    const int userId = zul->userId();
    if (!zul->nickname().isEmpty()) {
        if (!knownNicknames.contains(userId))
            knownNicknames.insert(userId, zul->nickname());
    } else if (knownNicknames.contains(userId)) {
        // For example, user 7 was added as "Ann" and erased, and comes back with an empty
        // nickname: the new object is called "Ann" again.
        zul->setNickname(knownNicknames.value(userId));
    }
}

// Removes the contact from both containers but emits nothing; announcing it is up to the caller.
// Whoever still holds a shared pointer keeps the object.
void ZulManagerPrivate::eraseZul(int userId)
{
    contacts.erase(std::remove_if(contacts.begin(), contacts.end(),
                       [userId](const QSharedPointer<IZul>& zul) { return zul->userId() == userId; }),
        contacts.end());
    index.remove(userId);
}

void ZulManagerPrivate::onZulsAdded(const std::vector<std::pair<brevont::domain::UserId, QString>>& zuls)
{
    QVector<qint32> added;
    for (const auto& [userId, nickname] : zuls) {
        // A contact already listed is updated in place, so pointers held elsewhere stay valid. A
        // buddy takes the new nickname; a recent contact or search hit becomes a buddy and keeps
        // its nickname. Neither goes into the buddiesAdded signal, which names new objects only.
        if (const auto zul = findZul(userId)) {
            if (zul->isBuddy())
                zul->setNickname(nickname);
            else
                zul->addRoles(IZul::Buddy);
            // A buddy is listed in its own right, so clearSearchResults() need not consider it any
            // more.
            if (zul->isSearchResult())
                zul->removeRoles(IZul::SearchResult);
            continue;
        }
        auto zul = QSharedPointer<Zul>::create(userId, nickname);
        addZul(zul);
        added.append(userId);
        // Colour and achievement remembered from earlier state changes fill the gap until the
        // contact's first state arrives.
        if (usersInfoCache) {
            zul->setColor(usersInfoCache->color(userId));
            zul->setAchievement(brevont::domain::Achievement(usersInfoCache->achievement(userId)));
        }
    }
    // One signal for the whole list, sent after the loop, so slots find every new contact through
    // findZul().
    if (!added.isEmpty())
        emit q->buddiesAdded(added);
}

void ZulManagerPrivate::onStateChanged(const brevont::domain::ZulOnlineState& state)
{
    // A state never creates a contact: one that comes before its contact was added is logged and
    // dropped.
    const auto zul = findZul(state.userId);
    if (!zul) {
        qWarning() << "Weird. Received UIDStateChange for the UID we do not have." << state.userId;
        return;
    }
    zul->setRoomName(state.statusText);
    zul->setRoomId(state.room);
    zul->setAchievement(brevont::domain::Achievement(state.achievementLevel));
    zul->setGift(brevont::domain::Gift(state.level));
    zul->setColor(state.color);
    // Written at every state change and read back in onZulsAdded() when the contact is next
    // created.
    if (usersInfoCache) {
        usersInfoCache->setAchievement(state.userId, zul->achievement().value());
        usersInfoCache->setColor(state.userId, zul->color());
    }
    // The old status has to be read before setStatus() overwrites it, since the signal carries
    // both.
    const globals::ZulStatus oldStatus = zul->status();
    const globals::ZulStatus newStatus = zulStatusOf(state.status);
    zul->setStatus(newStatus);
    if (loggedIn && newStatus != oldStatus) {
        // The own account coming online is the sign-in itself, not news.
        const bool ownSignIn = myUserInfo && state.userId == myUserInfo->uid()
            && oldStatus == globals::ZulStatus::Offline && newStatus == globals::ZulStatus::Online;
        // Only the own account's step from Offline to Online is held back. Its later changes, such
        // as Online to Offline, are announced like any other contact's.
        if (!ownSignIn)
            emit q->buddyStatusChanged(state.userId, oldStatus, newStatus);
    }
    zul->setProfilePictureName(state.detailText);
    zul->setBigSpenderTier(brevont::domain::BigSpenderTier(state.royalStatus));
    zul->setSubscriptionLevel(static_cast<brevont::domain::SubscriptionLevel>(state.subscriptionTier));
    zul->setFlairIconName(state.iconName);
}

void ZulManagerPrivate::onZulRemoved(brevont::domain::UserId userId)
{
    const auto zul = findZul(userId);
    if (!zul)
        return;
    // A buddy that is also a search hit stays in the list as a hit, with its conversation and
    // unread messages untouched and no buddyRemoved.
    if (zul->isSearchResult() && zul->isBuddy()) {
        zul->removeRoles(IZul::Buddy);
        return;
    }
    if (recentConversations)
        recentConversations->deleteConversation(userId);
    clearUnread(userId);
    // Sent before the contact is erased, so slots that run directly can still look it up. The
    // Recent role does not save it here: its stored conversation is deleted as well.
    emit q->buddyRemoved(userId);
    eraseZul(userId);
}

// Called when the service completes the sign-in, when the connection drops and at logout. Taking
// the flag and clearing it in one step means signInStatesEnded is emitted once for each period
// that began, and not at all if no list came.
void ZulManagerPrivate::endSignInStates()
{
    awaitingSignInList = false;
    if (std::exchange(holdingSignInStates, false))
        emit q->signInStatesEnded();
}

void ZulManagerPrivate::onLogout()
{
    loggedIn = false;
    endSignInStates();
    searchManager->cancelAll();
    // The loop runs over a copy, because slots may change the list. The list and the index are
    // emptied only after the loop, so each contact can still be found while its removal is
    // announced.
    const auto dropped = contacts;
    for (const auto& zul : dropped)
        emit q->buddyRemoved(zul->userId());
    contacts.clear();
    index.clear();
    // Nicknames belong to the account that signed out; left here, they would name contacts of the
    // next one.
    knownNicknames.clear();
    if (unreadConversations)
        unreadConversations->clear();
}

// The caller has checked that the user is not listed. The contact is announced at once as Offline,
// and its real status and looks follow when the user-info reply arrives.
void ZulManagerPrivate::addRecent(int userId, const QString& nickname)
{
    const auto zul = createZul(IZul::Recent, userId, nickname);
    zul->setStatus(globals::ZulStatus::Offline);
    zul->setLastMessageTime(duzi::base::currentDateTime());
    emit q->buddiesAdded({ userId });
    requestUserInfo({ userId });
}

void ZulManagerPrivate::requestUserInfo(const QVector<int>& userIds)
{
    auto* query = infoQuery();
    if (!query || userIds.isEmpty())
        return;
    // The private is the connection's context, so a reply that becomes ready after its destruction
    // calls nothing.
    for (auto* reply : query->query(userIds)) {
        connect(reply, &duzi::base::BaseReply::ready, this, [this, reply] { applyUserInfo(reply); });
    }
}

void ZulManagerPrivate::applyUserInfo(duzi::base::Reply<brevont::domain::UserGeneralInfo>* reply)
{
    if (!reply->hasValue())
        return;
    const brevont::domain::UserGeneralInfo info = reply->value();
    // The contact may have been removed while the question was under way; the answer is then
    // dropped rather than bringing it back.
    const auto zul = findZul(info.userId);
    if (!zul)
        return;
    zul->setNickname(info.nickname);
    zul->setAchievement(brevont::domain::Achievement(info.value3));
    zul->setColor(info.color);
    // Sets the status without emitting buddyStatusChanged: filling in a contact is not reported as
    // a change.
    zul->setStatus(zulStatusOf(info.onlineStatus));
    zul->setProfilePictureName(info.detailText);
    zul->setBigSpenderTier(brevont::domain::BigSpenderTier(info.value12));
    if (info.alwaysAcceptMessages)
        zul->markAlwaysAcceptsMessages();
    // An empty icon name leaves the current icon alone, whereas onStateChanged() sets whatever
    // name it is given.
    if (!info.iconName.isEmpty())
        zul->setFlairIconName(info.iconName);
}

// Adds the user as a recent contact with all details in place before buddiesAdded is emitted, so
// no second look-up is needed. A user already listed is left as is, whatever the reply says.
void ZulManagerPrivate::addRecentFromUserInfo(const brevont::domain::UserGeneralInfo& info)
{
    if (findZul(info.userId))
        return;
    const auto zul = createZul(IZul::Recent, info.userId, info.nickname);
    zul->setAchievement(brevont::domain::Achievement(info.value3));
    zul->setColor(info.color);
    zul->setStatus(zulStatusOf(info.onlineStatus));
    zul->setLastMessageTime(duzi::base::currentDateTime());
    zul->setProfilePictureName(info.detailText);
    if (!info.iconName.isEmpty())
        zul->setFlairIconName(info.iconName);
    zul->setBigSpenderTier(brevont::domain::BigSpenderTier(info.value12));
    if (info.alwaysAcceptMessages)
        zul->markAlwaysAcceptsMessages();
    emit q->buddiesAdded({ info.userId });
}

void ZulManagerPrivate::removeRecent(int userId)
{
    const auto zul = findZul(userId);
    if (!zul)
        return;
    // An invalid date stands for no last message. This and the signal below apply to any listed
    // contact, even one without the Recent role.
    zul->setLastMessageTime(QDateTime());
    emit q->contactRemovedFromRecents(userId);
    // A recent contact that is no buddy leaves the list, even if it is a search hit too. A buddy
    // only loses the Recent role. Here buddyRemoved follows the erasing, so slots no longer find
    // the contact.
    if (zul->isRecent() && !zul->isBuddy()) {
        clearUnread(userId);
        eraseZul(userId);
        emit q->buddyRemoved(userId);
        return;
    }
    zul->removeRoles(IZul::Recent);
}

void ZulManagerPrivate::onSearchResults(const QVector<ZulSearchManager::SearchResult>& results)
{
    QVector<qint32> added;
    QVector<int> fillIn;
    for (const ZulSearchManager::SearchResult& result : results) {
        // A user who comes twice in the results is created at the first hit and found at the
        // second, so it is announced once.
        auto zul = findZul(result.userId);
        if (zul) {
            // A buddy never takes the SearchResult role here. A recent contact takes it beside its
            // own, and clearSearchResults() later removes just that role.
            if (zul->isRecent() && !zul->isBuddy())
                zul->addRoles(IZul::SearchResult);
        } else {
            zul = QSharedPointer<Zul>::create(result.userId, result.nickname, IZul::SearchResult);
            addZul(zul);
            added.append(result.userId);
        }
        // Buddies get their details through state changes; the others have to be asked about. The
        // contains() check keeps an id from being asked twice.
        if (!zul->isBuddy() && !fillIn.contains(result.userId))
            fillIn.append(result.userId);
    }
    // Contacts are announced before searchFinished, so a listener to the latter finds the hits in
    // the list. An empty result still ends with searchFinished. Details are requested last and
    // arrive later.
    if (!added.isEmpty())
        emit q->buddiesAdded(added);
    emit q->searchFinished();
    if (!fillIn.isEmpty())
        requestUserInfo(fillIn);
}

ZulManager::ZulManager(MyUserInfo* myUserInfo, SessionState* sessionState,
    std::shared_ptr<brevont::domain::ServerGateway> gateway,
    std::shared_ptr<brevont::domain::im::RecentConversationsRepository> recentConversations,
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations,
    std::unique_ptr<UsersInfoCache> usersInfoCache)
    : d(new ZulManagerPrivate(this, myUserInfo, sessionState, std::move(gateway),
        std::move(recentConversations), std::move(unreadConversations), std::move(usersInfoCache)))
{
}

// Without a session loggedIn stays false, so a manager built this way never emits
// buddyStatusChanged.
ZulManager::ZulManager(
    std::shared_ptr<brevont::domain::ServerGateway> gateway, helpers::UserInfoQuery* userInfoQuery)
    : ZulManager(nullptr, nullptr, std::move(gateway), userInfoQuery)
{
}

ZulManager::ZulManager(MyUserInfo* myUserInfo, SessionState* sessionState,
    std::shared_ptr<brevont::domain::ServerGateway> gateway, helpers::UserInfoQuery* userInfoQuery)
    : ZulManager(myUserInfo, sessionState, std::move(gateway), nullptr, nullptr, nullptr)
{
    // Setting the query after the delegated constructor is early enough, as it is read only when a
    // question is asked.
    d->userInfoQuery = userInfoQuery;
}

// The private saves the users-info cache as it goes.
ZulManager::~ZulManager() = default;

void ZulManager::setUserInfoQuery(helpers::UserInfoQuery* userInfoQuery)
{
    d->userInfoQuery = userInfoQuery;
}

QSharedPointer<IZul> ZulManager::findZul(int userId) const
{
    return d->findZul(userId);
}

// Returns a copy: later additions and removals do not show in it, but the contacts are the shared
// objects and go on changing.
std::vector<QSharedPointer<IZul>> ZulManager::zuls() const
{
    return d->contacts;
}

QVector<QSharedPointer<IZul>> ZulManager::users() const
{
    return QVector<QSharedPointer<IZul>>(d->contacts.begin(), d->contacts.end());
}

// Only passes the request on. Contacts enter the list when the gateway emits zulsAdded.
void ZulManager::watchUser(int userId)
{
    if (d->gateway)
        d->gateway->watchUID(userId);
}

void ZulManager::addBuddyByInviteCode(const QString& code)
{
    // The request's code is required: an empty one is no request.
    if (d->gateway && !code.isEmpty())
        d->gateway->addBuddyByInviteCode(code);
}

void ZulManager::forgetUser(int userId)
{
    if (d->gateway)
        d->gateway->forgetUID(userId);
}

void ZulManager::touchRecent(int userId, const QString& nickname)
{
    // A listed contact gets a new time and nothing else: the nickname passed in is ignored, its
    // roles stay and no signal is sent from here.
    if (const auto zul = d->findZul(userId)) {
        zul->setLastMessageTime(duzi::base::currentDateTime());
        return;
    }
    d->addRecent(userId, nickname);
}

// Adds a contact that is shown Online from the start and, unlike addRecent(), asks for no user
// information and sets no message time. An invalid colour keeps the default one; a user already
// listed is not changed.
void ZulManager::addServiceZul(int userId, const QString& nickname, const QColor& color)
{
    if (d->findZul(userId))
        return;
    const auto zul = d->createZul(IZul::Recent, userId, nickname);
    zul->setStatus(globals::ZulStatus::Online);
    if (color.isValid())
        zul->setColor(color);
    emit buddiesAdded({ userId });
}

// Each reply ends with the user's id, or without a value if the look-up failed. A successful
// look-up also adds the user to the contacts as a recent one, unless already listed.
QVector<duzi::base::Reply<int>*> ZulManager::queryUsers(const QVector<int>& userIds)
{
    QVector<duzi::base::Reply<int>*> result;
    auto* query = d->infoQuery();
    if (!query) {
        // No user information at all: every look-up fails, later.
        for (int i = 0; i < userIds.size(); ++i) {
            // Three ids give three failed replies. finishLater() puts the end off, so the caller
            // can still connect to them after this returns.
            auto* failed = new duzi::base::Reply<int>();
            failed->finishLater();
            result.append(failed);
        }
        return result;
    }
    for (auto* info : query->query(userIds)) {
        auto* reply = new duzi::base::Reply<int>();
        // A question the service never answers goes with the manager, not at nobody's hands.
        reply->setParent(this);
        result.append(reply);
        connect(info, &duzi::base::BaseReply::ready, this, [this, info, reply] {
            if (info->hasValue()) {
                // The contact is added before the reply gets its value, so whoever receives the id
                // can look it up with findZul().
                d->addRecentFromUserInfo(info->value());
                reply->setValue(info->value().userId);
            }
            reply->finishLater();
        });
    }
    return result;
}

duzi::base::Reply<int>* ZulManager::queryUser(int userId)
{
    const auto replies = queryUsers({ userId });
    if (!replies.isEmpty())
        return replies.first();
    // The caller gets a reply in every case, never null; an empty answer from queryUsers() becomes
    // one that finishes without a value.
    auto* reply = new duzi::base::Reply<int>();
    reply->finishLater();
    return reply;
}

// False while the sign-in's list is still awaited, true from its arrival until endSignInStates().
bool ZulManager::receivesSignInStates() const
{
    return d->holdingSignInStates;
}

void ZulManager::clearRecents()
{
    // The ids are collected first, because erasing below, or a slot, changes the list being
    // walked.
    QVector<int> recents;
    for (const auto& zul : d->contacts) {
        if (zul->isRecent())
            recents.append(zul->userId());
    }
    for (int userId : qAsConst(recents)) {
        // Looked up afresh, since a slot called for an earlier id may have removed this contact.
        const auto zul = d->findZul(userId);
        if (!zul)
            continue;
        zul->setLastMessageTime(QDateTime());
        emit contactRemovedFromRecents(userId);
        // With user 4 recent only and user 9 recent and a buddy, 4 is erased and announced as
        // removed, while 9 stays without the Recent role.
        if (zul->isRecent() && !zul->isBuddy()) {
            d->clearUnread(userId);
            d->eraseZul(userId);
            emit buddyRemoved(userId);
        } else {
            zul->removeRoles(IZul::Recent);
        }
    }
    if (d->recentConversations)
        d->recentConversations->deleteAllConversations();
}

// The stored conversation is deleted even if the user is not in the list, where removeRecent()
// does nothing.
void ZulManager::removeFromRecents(int userId)
{
    d->removeRecent(userId);
    if (d->recentConversations)
        d->recentConversations->deleteConversation(userId);
}

void ZulManager::search(const QString& text)
{
    // Hits of the previous search go before the new one starts, so they are gone even if it fails.
    // A failure emits searchFailed and not searchFinished.
    clearSearchResults();
    d->searchManager->search(text)->subscribe(
        this, [this](duzi::base::Reply<QVector<ZulSearchManager::SearchResult>>* reply) {
            if (!reply->hasValue()) {
                emit searchFailed();
                return;
            }
            d->onSearchResults(reply->value());
        });
}

void ZulManager::clearSearchResults()
{
    // A copy: the role signals below may reach code that changes the list.
    const auto current = d->contacts;
    QVector<int> dropped;
    for (const auto& zul : current) {
        // Only contacts listed for no other reason are dropped; a recent contact or a buddy just
        // loses the SearchResult role.
        if (zul->isSearchResult() && !zul->isBuddy() && !zul->isRecent())
            dropped.append(zul->userId());
        else if (zul->isSearchResult())
            d->findZul(zul->userId())->removeRoles(IZul::SearchResult);
    }
    // All are erased before the first signal, so a slot sees the list without any of the old hits.
    for (int userId : qAsConst(dropped))
        d->eraseZul(userId);
    for (int userId : qAsConst(dropped))
        emit buddyRemoved(userId);
}

// Returns the hits as id, nickname and status without touching the contact list or emitting the
// manager's search signals. A failed search finishes the reply without a value, which differs from
// an empty list of hits.
duzi::base::Reply<ZulManager::SearchHits>* ZulManager::searchUsers(const QString& text)
{
    auto* result = new duzi::base::Reply<SearchHits>();
    auto* search = d->searchManager->search(text);
    // Tied to the result, not the manager: a search still running when the manager goes completes it.
    connect(search, &duzi::base::BaseReply::ready, result, [search, result] {
        if (search->hasValue()) {
            SearchHits hits;
            for (const ZulSearchManager::SearchResult& hit : search->value())
                hits.append(std::make_tuple(hit.userId, hit.nickname, hit.status));
            result->setValue(hits);
        }
        result->finishLater();
    });
    return result;
}

brevont::domain::ContactSource* ZulManager::contactSource() const
{
    // Created at the first call and owned by the private, so callers must neither delete it nor
    // use it after the manager. The cast is needed because the source keeps a non-const manager
    // while this method is const.
    if (!d->contactSource)
        d->contactSource = std::make_unique<ZulContactSource>(const_cast<ZulManager*>(this));
    return d->contactSource.get();
}

// Roles are added to those a listed contact has, never replaced, and an empty nickname keeps the
// current one. A buddy passed with Recent ends up with both, and no buddiesAdded is sent; only a
// new contact is announced.
void ZulManager::addUser(brevont::domain::UserId userId, const QString& nickname, int roles)
{
    if (const auto zul = d->findZul(userId)) {
        if (!nickname.isEmpty())
            zul->setNickname(nickname);
        zul->addRoles(IZul::Roles(roles));
        return;
    }
    d->createZul(IZul::Roles(roles), userId, nickname);
    emit buddiesAdded({ userId });
}

} // namespace core::managers
