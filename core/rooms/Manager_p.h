#pragma once

#include "core/rooms/Manager.h"

#include "domain/gateway/RoomVoiceRecords.h"

#include <QPointer>
#include <QTimer>

#include <deque>
#include <map>

namespace core::rooms {

struct PendingJoin
{
    std::function<void()> action;
    QSharedPointer<Session> session;
};

class ManagerPrivate : public QObject
{
public:
    ManagerPrivate(Manager* q, std::shared_ptr<brevont::domain::ServerGateway> gateway,
        QSharedPointer<IgnoreList> ignoreList, ManagerServices services);

    void join(const Id& roomId, int joinSource, bool deferred);
    // Unrequested sessions never join invisibly: the server opened them, not the user's choice.
    QSharedPointer<Session> createSession(
        const QSharedPointer<Info>& info, int joinSource, bool requested = true);
    void addSession(const QSharedPointer<Session>& session);
    void enqueueJoin(const QSharedPointer<Session>& session);
    // The join queue's changes, each telling the session whether it is queued.
    void queueJoin(const QSharedPointer<Session>& session);
    QSharedPointer<Session> takeQueuedJoin();
    void unqueueJoin(Session* session);
    void clearJoinQueue();
    void processJoinQueue();
    void endJoinAttempt(Session* sender);
    void onSessionClosed(Session* sender, bool wasFullyJoined);
    void updateBroadcastRoom();
    bool isListed(const Session* session) const;
    // The session a room event belongs to, by Id; none for a room without a session.
    QSharedPointer<Session> sessionForEvent(const Id& roomId) const;
    void connectGateway();
    // The answers to the sessions' own messages and message actions (ManagerMessageRoutes.cpp).
    void connectMessageActionAnswers();
    // Room state, locked rooms, refused joins and removal.
    void connectRoomStateRoutes();
    // A member's flair, crown, recent gift and big-spender tier after the join.
    void connectMemberBadgeRoutes();
    void onJoinWithPasswordRequested(Session* sender);
    // The room's messages and what the server says about shown ones (ManagerIncoming.cpp).
    void connectIncomingMessages();
    // The shared-video records, by Id.
    void connectYouTubeRoutes();
    void onConnectionLost();
    void onLoggedIn();
    void onAboutToLogout();
    void onLoggedOut();
    void initJoinAsInvisible();
    // A change of the own account's verified flag: rooms not fully joined are joined again.
    void onUserInfoReloaded(bool featureFlag);
    void requeueUnjoinedSessions();
    // Room statistics for the analytics service.
    void trackRoomStatistics(const Id& roomId);
    void reportRoomEntered(const Id& roomId);
    void reportRoomLeft(const Id& roomId);
    void reportAdminAction(const Id& roomId, const QString& adminName, bool banned);
    void reportVisitsEnded();
    void connectCalls();
    brevont::domain::analytics::Analytics* analytics() const { return services.analytics.get(); }
    int ownUserId() const { return services.session.ownUserId ? services.session.ownUserId() : 0; }

    Manager* q;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    QSharedPointer<IgnoreList> ignoreList;
    ManagerServices services;
    std::vector<QSharedPointer<Session>> sessions;
    QSharedPointer<Session> currentJoin;
    // Rooms closed while their join request was out: the service's answer to it is not a room the
    // service put the user in, and is left again instead of reopening the room.
    QVector<Id> abandonedJoins;
    // The join in flight that the service refused: closing it gives up nothing.
    QPointer<Session> refusedJoin;
    std::deque<QSharedPointer<Session>> joinQueue;
    QTimer joinTimer;
    QTimer joinAnswerTimer;
    QTimer firstJoinTimer;
    QVector<PendingJoin> pendingJoins;
    QMetaObject::Connection broadcastNameConnection;
    QSharedPointer<Session> broadcastSession;
    QVector<QSharedPointer<Session>> selectionHistory;
    std::map<int, brevont::domain::AudioConnectIpAndPortData> parkedAudioConnects;
    bool joinAsInvisible = false;
    // The own account's verified flag as last seen.
    bool roomFeatureFlag = false;
};

} // namespace core::rooms
