/*
 * Hands out one private-chat session and one admin console session per partner, creating each on
 * first request and keeping it in a table by user id. Manager is the outward face; ManagerPrivate
 * holds the tables, the active session and the handlers wired up in the Manager constructor.
 * Events from the gateway, the recent-conversations store, the contact list and sign-out arrive at
 * those handlers, which pass them to sessions or adjust the unread counts. At most one session is
 * the active one, and its being looked at keeps late service counts from marking it unread again.
 */
#include "core/im/Manager.h"
#include "core/im/Manager_p.h"

#include "core/BlockedUsers.h"
#include "core/IZul.h"
#include "core/MessageCastListener.h"
#include "core/Zul.h"
#include "core/events/Bus.h"
#include "core/events/FocusUpdate.h"
#include "core/gifts/GiftRecords.h"
#include "core/gifts/Listener.h"
#include "core/im/ChatlogUserInfoRepository.h"
#include "core/im/ImAdminConsoleSessionImpl.h"
#include "core/im/ImSessionImpl.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "domain/ServerGateway.h"
#include "domain/chathistory/ChatHistoryGateway.h"
#include "domain/im/RecentConversationsRepository.h"
#include "domain/im/UnreadConversations.h"
#include "domain/rooms/RoomInvitesRepository.h"
#include "duzi/base/Clock.h"
#include "duzi/base/Reply.h"

#include <QtDebug>

namespace core::im {

using brevont::domain::UserId;
using brevont::domain::im::RecentConversationsRepository;

namespace {

// How far behind its real end a call under way may be kept: what a killed program loses of it.
constexpr int callUnderWayKeptEveryMs = 5000;

} // namespace

ManagerPrivate::ManagerPrivate(Manager* q)
    : q(q)
{
}

// Yields 0 while there is no user info object.
UserId ManagerPrivate::myUserId() const
{
    return myUserInfo ? myUserInfo->uid() : 0;
}

// Moves the partner's last conversation time. An unknown user, or one whose object is not a Zul,
// is skipped because the cast then gives null.
void ManagerPrivate::touchConversation(UserId userId, const QDateTime& time)
{
    if (!zulManager)
        return;
    // A time from another clock that runs ahead of ours would read as the smallest age until our
    // clock caught up with it, and then only start to move: it is taken as now.
    const QDateTime now = duzi::base::currentDateTimeUtc();
    // With our clock at 12:00:00, a stamp of 12:00:07 is stored as 12:00:00 and one of 11:59:50 is
    // stored unchanged. An invalid time is passed on as it is.
    if (auto* zul = qobject_cast<Zul*>(zulManager->findZul(userId).data()))
        zul->setLastConversationTime(time.isValid() && time > now ? now : time);
}

// Only looks up and never creates, so event handlers can use it without bringing a session into
// being.
QSharedPointer<ImSessionImpl> ManagerPrivate::findImSession(UserId userId) const
{
    const auto it = imSessions.find(userId);
    return it == imSessions.end() ? nullptr : it->second;
}

QSharedPointer<ImAdminConsoleSessionImpl> ManagerPrivate::findAdminConsoleSession(UserId userId) const
{
    const auto it = adminConsoleSessions.find(userId);
    return it == adminConsoleSessions.end() ? nullptr : it->second;
}

// When a user has both kinds of session, the admin console one is returned.
QSharedPointer<SessionInterface> ManagerPrivate::findSession(UserId userId) const
{
    if (const auto console = findAdminConsoleSession(userId))
        return console;
    return findImSession(userId);
}

// Null when the user cannot be found. That null is not stored in the table, so a later call tries
// again.
QSharedPointer<ImSessionImpl> ManagerPrivate::imSessionFor(UserId userId)
{
    if (const auto existing = findImSession(userId))
        return existing;
    return createImSession(userId);
}

QSharedPointer<ImAdminConsoleSessionImpl> ManagerPrivate::adminConsoleSessionFor(UserId userId)
{
    if (const auto existing = findAdminConsoleSession(userId))
        return existing;
    return createAdminConsoleSession(userId);
}

// Wiring common to both kinds of session. It has to run once for each new session, since a second
// run would deliver every signal twice.
void ManagerPrivate::connectSession(SessionInterface& session)
{
    connect(&session, &SessionInterface::activated, this, &ManagerPrivate::onSessionActivated);
    connect(&session, &SessionInterface::deactivated, this, [this, raw = &session](UserId userId) {
        // The raw pointer is only compared, not dereferenced. The session stays the active one
        // after deactivation; just the shown flag drops, so returning to it needs no new lookup of
        // a former session.
        if (activeSession.data() == raw)
            activeSessionShown = false;
        emit q->imSessionDeactivated(userId);
    });
    connect(&session, &SessionInterface::closed, q, &Manager::imSessionClosed);
}

// Builds the session, brings it up to date with what arrived before it existed (history token,
// acceptance flag), connects it and puts it in the table last. Needs a known peer, otherwise the
// result is null.
QSharedPointer<ImSessionImpl> ManagerPrivate::createImSession(UserId userId)
{
    const QSharedPointer<IZul> peer = zulManager ? zulManager->findZul(userId) : nullptr;
    if (!peer)
        return nullptr;
    const QString imId = privateConversationId(myUserId(), userId);
    std::shared_ptr<brevont::domain::ChatHistoryGateway> history
        = services.makeChatHistoryGateway ? services.makeChatHistoryGateway(imId) : nullptr;
    // The token may have come before this session was made, so the new gateway gets the remembered
    // one ahead of the session's construction. Later tokens reach it through
    // onChatHistoryTokenReceived().
    if (history && services.sessionServices && services.sessionServices->setChatHistoryToken)
        services.sessionServices->setChatHistoryToken(*history, chatHistoryToken);
    auto session = QSharedPointer<ImSessionImpl>::create(
        peer, serverGateway, blockedUsers, history, chatlogUserInfoRepository, services.sessionServices);
    // Without a record no flag is set at all, which the session can tell apart from a flag that
    // says false.
    if (recentConversations && recentConversations->contains(userId))
        session->setNotAcceptedFlag(recentConversations->conversation(userId).pendingAcceptance);
    connectSession(*session);
    connect(session.data(), &ImSession::messageSent, this,
        [this, userId] { touchConversation(userId, duzi::base::currentDateTimeUtc()); });
    // The session is the receiver, so the connection ends with it even though the peer object may
    // live on.
    connect(peer.data(), &IZul::roleChanged, session.data(), &ImSession::updateAcceptanceStatus);
    // Runs before the session gets its source of local lines, so that source is first read after
    // the leftover calls have been handled.
    endCallsLeftUnderWay();
    // Callers share ownership of the session, which can therefore outlive the manager. The guarded
    // pointer then reads as null and the session gets an empty list.
    session->setLocalLines([manager = QPointer<ManagerPrivate>(this), userId] {
        return manager ? manager->storedCallLines(userId)
                       : QVector<QSharedPointer<chatlog::messages::Message>>();
    });
    imSessions[userId] = session;
    qDebug().noquote() << "[IM Manager] Create ImSession for user ID: " << userId;
    return session;
}

QSharedPointer<ImAdminConsoleSessionImpl> ManagerPrivate::createAdminConsoleSession(UserId userId)
{
    const QSharedPointer<IZul> peer = zulManager ? zulManager->findZul(userId) : nullptr;
    if (!peer)
        return nullptr;
    auto session = QSharedPointer<ImAdminConsoleSessionImpl>::create(serverGateway, peer);
    connectSession(*session);
    adminConsoleSessions[userId] = session;
    return session;
}

// Makes the user's session the active one and retires the former one first. The check compares
// user ids, so activating the same user again deactivates nothing.
void ManagerPrivate::onSessionActivated(UserId userId)
{
    if (activeSession && activeSession->peer() && activeSession->peer()->userId() != userId) {
        const QSharedPointer<SessionInterface> previous = activeSession;
        // Cleared before setActive(false), so a deactivated signal sent from inside that call no
        // longer matches the active session. The local copy keeps the object alive meanwhile.
        activeSession.reset();
        previous->setActive(false);
    }
    const QSharedPointer<SessionInterface> found = findSession(userId);
    if (!found)
        return;
    activeSession = found;
    activeSessionShown = true;
    if (unreadConversations)
        unreadConversations->markAsRead(userId);
    emit q->imSessionActivated(userId);
}

void ManagerPrivate::onLoggedOut()
{
    // A call under way ends with the account that took it.
    endAnsweredCalls();
    // The next sign-in looks again for what another run of the program left under way.
    leftoversEnded.clear();
    // Closing may run the windows' code, which may ask for sessions: work on copies.
    const auto ims = std::exchange(imSessions, {});
    // The live tables are already empty here, so a session created during close() goes into a
    // fresh table and cannot disturb this loop.
    for (const auto& entry : ims)
        entry.second->close();
    const auto consoles = std::exchange(adminConsoleSessions, {});
    for (const auto& entry : consoles)
        entry.second->close();
    activeSession.reset();
    activeSessionShown = false;
    chatlogUserInfoRepository->clearRecords();
    // The next account must not send this account's credential before its own token arrives.
    chatHistoryToken.clear();
}

// Forgets the user's chat log record even if no session exists; the remaining steps need a
// session.
void ManagerPrivate::onBuddyRemoved(int userId)
{
    chatlogUserInfoRepository->removeUser(userId);
    const QSharedPointer<SessionInterface> found = findSession(userId);
    if (!found)
        return;
    if (found->isOpened())
        found->close();
    // Erased after close(), so code run by closing can still look the session up, and before the
    // signal, whose listeners no longer find it. The local pointer holds the object until the end.
    imSessions.erase(userId);
    adminConsoleSessions.erase(userId);
    emit q->imSessionRemoved(userId);
    if (events::Bus::isInitialized())
        events::Bus::send(new events::FocusUpdate(0));
}

void ManagerPrivate::onBuddiesAdded(const QVector<qint32>& userIds)
{
    if (!zulManager)
        return;
    for (const qint32 userId : userIds)
        chatlogUserInfoRepository->addUser(zulManager->findZul(userId));
}

// Remembered for sessions created later and handed at once to those that exist.
void ManagerPrivate::onChatHistoryTokenReceived(const QString& token)
{
    chatHistoryToken = token;
    for (const auto& entry : imSessions)
        entry.second->setChatHistoryToken(token);
}

// Sets the conversation times from the loaded records. With records for users 3 and 8 and only 3
// known, 3 is updated now and 8 is queried and updated when its reply arrives.
void ManagerPrivate::onRecentConversationsInitialized()
{
    QVector<int> missing;
    for (const UserId userId : recentConversations->userIds()) {
        if (zulManager && zulManager->findZul(userId))
            touchConversation(userId, recentConversations->conversation(userId).timestamp);
        else
            missing.append(userId);
    }
    if (missing.isEmpty() || !zulManager)
        return;
    for (auto* reply : zulManager->queryUsers(missing)) {
        reply->subscribe(this, [this](duzi::base::Reply<int>* answer) {
            if (!answer->hasValue())
                return;
            const UserId userId = answer->value();
            // The record is read when the answer comes, not when the query was sent, so the
            // timestamp is the current one.
            touchConversation(userId, recentConversations->conversation(userId).timestamp);
        });
    }
}

void ManagerPrivate::onRecentConversationsAdded(const QVector<UserId>& userIds)
{
    for (const UserId userId : userIds) {
        const auto record = recentConversations->conversation(userId);
        if (const auto session = findImSession(userId)) {
            // Set ahead of the reading check, so a conversation on screen also learns its
            // acceptance state.
            session->setNotAcceptedFlag(record.pendingAcceptance);
            // The user is reading it: the service's count lags behind the read marker.
            if (isLookedAt(session))
                continue;
        }
        // A count of 0 leaves the present unread state alone here, unlike in
        // onRecentConversationChanged(), where it marks the conversation as read.
        if (record.unreadCount > 0)
            unreadConversations->setUnreadMessageCount(userId, record.unreadCount);
    }
}

void ManagerPrivate::onRecentConversationChanged(UserId userId)
{
    if (isLookedAt(findSession(userId)))
        return;
    const int count = recentConversations->conversation(userId).unreadCount;
    if (count != 0)
        unreadConversations->setUnreadMessageCount(userId, count);
    else
        unreadConversations->markAsRead(userId);
}

void ManagerPrivate::onRecentConversationRemoved(UserId userId)
{
    unreadConversations->markAsRead(userId);
}

void ManagerPrivate::onRecentConversationsCleared()
{
    for (const UserId userId : unreadConversations->unreadUserIds()) {
        // Unread entries of other ids are not covered by the cleared list and stay.
        if (IZul::isRegularUserId(userId))
            unreadConversations->markAsRead(userId);
    }
}

// Each group of connections is made only if its source is given. Handlers have the private object
// as receiver, so they are disconnected when it is destroyed.
Manager::Manager(managers::ZulManager* zulManager, MyUserInfo* myUserInfo, SessionState* sessionState,
    gifts::Listener* giftsListener, MessageCastListener* messageCastListener,
    std::shared_ptr<core::BlockedUsers> blockedUsers,
    std::shared_ptr<brevont::domain::RoomInvitesRepository> roomInvitesRepository,
    std::shared_ptr<RecentConversationsRepository> recentConversations,
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations,
    std::shared_ptr<brevont::domain::ServerGateway> serverGateway, ImManagerServices services)
    : d(std::make_unique<ManagerPrivate>(this))
{
    d->zulManager = zulManager;
    d->myUserInfo = myUserInfo;
    d->sessionState = sessionState;
    d->giftsListener = giftsListener;
    d->blockedUsers = std::move(blockedUsers);
    d->roomInvitesRepository = std::move(roomInvitesRepository);
    d->recentConversations = std::move(recentConversations);
    d->unreadConversations = std::move(unreadConversations);
    d->serverGateway = std::move(serverGateway);
    d->services = std::move(services);
    d->chatlogUserInfoRepository = std::make_shared<ChatlogUserInfoRepository>(myUserInfo);
    d->callsUnderWayKept.setInterval(callUnderWayKeptEveryMs);
    // Each tick stores the calls under way again. A program killed 3 seconds after a tick leaves a
    // call recorded about 3 seconds short.
    connect(&d->callsUnderWayKept, &QTimer::timeout, d.get(), [this] {
        for (const auto& entry : d->callsUnderWay)
            d->keepCallUnderWay(entry.first);
    });

    if (auto* gateway = d->serverGateway.get()) {
        using G = brevont::domain::ServerGateway;
        connect(
            gateway, &G::imChatHistoryTokenReceived, d.get(), &ManagerPrivate::onChatHistoryTokenReceived);
        connect(
            gateway, &G::imChatHistoryTokenRequestFailed, this, &Manager::imChatHistoryTokenRequestFailed);
        d->connectIncoming();
    }
    // Both are required because the handlers connected here use them without checking for null.
    if (d->recentConversations && d->unreadConversations) {
        auto* recents = d->recentConversations.get();
        using R = RecentConversationsRepository;
        connect(recents, &R::initialized, d.get(), &ManagerPrivate::onRecentConversationsInitialized);
        connect(recents, &R::added, d.get(), &ManagerPrivate::onRecentConversationsAdded);
        connect(recents, &R::changed, d.get(), &ManagerPrivate::onRecentConversationChanged);
        connect(recents, &R::removed, d.get(), &ManagerPrivate::onRecentConversationRemoved);
        connect(recents, &R::cleared, d.get(), &ManagerPrivate::onRecentConversationsCleared);
    }
    if (giftsListener) {
        connect(giftsListener, &gifts::Listener::giftReceived, d.get(),
            [this](QSharedPointer<gifts::BaseGift> gift) { d->onGiftReceived(gift); });
    }
    if (messageCastListener) {
        connect(messageCastListener, &MessageCastListener::messageReceived, d.get(),
            &ManagerPrivate::onMessageCastReceived);
    }
    if (d->roomInvitesRepository) {
        connect(d->roomInvitesRepository.get(),
            &brevont::domain::RoomInvitesRepository::roomInvitationReceived, d.get(),
            &ManagerPrivate::onRoomInvitationReceived);
    }
    if (sessionState)
        connect(sessionState, &SessionState::loggedOut, d.get(), &ManagerPrivate::onLoggedOut);
    if (zulManager) {
        connect(zulManager, &managers::ZulManager::buddiesAdded, d.get(), &ManagerPrivate::onBuddiesAdded);
        connect(zulManager, &managers::ZulManager::buddyRemoved, d.get(), &ManagerPrivate::onBuddyRemoved);
    }
}

Manager::~Manager()
{
    // Done in the destructor body, while the private object and its members still exist.
    d->endAnsweredCalls();
}

QSharedPointer<ImSession> Manager::imSession(UserId userId)
{
    return d->imSessionFor(userId);
}

QSharedPointer<ImAdminConsoleSession> Manager::adminConsoleSession(UserId userId)
{
    return d->adminConsoleSessionFor(userId);
}

// Does not create a session; a user without one counts as not open.
bool Manager::isSessionOpen(UserId userId) const
{
    const QSharedPointer<SessionInterface> found = d->findSession(userId);
    return found && found->isOpened();
}

// Reverses privateConversationId(). For "21474836489" the upper half is 5 and the lower 9: user 9
// gets 5, user 5 gets 9, and anyone else gets nothing. Text that is not a decimal number, or does
// not fit 64 bits, also gives nothing.
std::optional<UserId> Manager::partnerOf(const QString& imId) const
{
    bool ok = false;
    const quint64 id = imId.toULongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    const UserId upper = UserId(quint32(id >> 32));
    const UserId lower = UserId(quint32(id & 0xffffffffu));
    const UserId own = d->myUserId();
    if (lower == own)
        return upper;
    if (upper == own)
        return lower;
    return std::nullopt;
}

} // namespace core::im
