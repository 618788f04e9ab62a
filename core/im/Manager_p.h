#pragma once

#include "core/im/Manager.h"
#include "domain/UserId.h"
#include "domain/gateway/InstantMessageRecords.h"
#include "domain/gateway/MessageIds.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <map>

namespace brevont::domain {
struct MessageCastData;
struct RoomInvitation;
} // namespace brevont::domain
namespace core::chatlog {
struct ChatlogUserInfo;
} // namespace core::chatlog
namespace core::gifts {
struct BaseGift;
} // namespace core::gifts

namespace core::chatlog::messages {
struct CallInfo;
} // namespace core::chatlog::messages

namespace core::im {

class ChatlogUserInfoRepository;
class ImAdminConsoleSessionImpl;
class ImSessionImpl;
class SessionInterface;

class ManagerPrivate : public QObject
{
    Q_OBJECT

public:
    ManagerPrivate(Manager* q);

    brevont::domain::UserId myUserId() const;
    void touchConversation(brevont::domain::UserId userId, const QDateTime& time);

    QSharedPointer<ImSessionImpl> findImSession(brevont::domain::UserId userId) const;
    QSharedPointer<ImAdminConsoleSessionImpl> findAdminConsoleSession(brevont::domain::UserId userId) const;
    QSharedPointer<SessionInterface> findSession(brevont::domain::UserId userId) const;
    QSharedPointer<ImSessionImpl> imSessionFor(brevont::domain::UserId userId);
    QSharedPointer<ImAdminConsoleSessionImpl> adminConsoleSessionFor(brevont::domain::UserId userId);
    QSharedPointer<ImSessionImpl> createImSession(brevont::domain::UserId userId);
    QSharedPointer<ImAdminConsoleSessionImpl> createAdminConsoleSession(brevont::domain::UserId userId);
    void connectSession(SessionInterface& session);

    void onSessionActivated(brevont::domain::UserId userId);
    void onLoggedOut();
    void onBuddyRemoved(int userId);
    void onBuddiesAdded(const QVector<qint32>& userIds);
    void onChatHistoryTokenReceived(const QString& token);

    // Incoming events.
    std::optional<brevont::domain::UserId> partnerFromImId(const QString& imId, const char* event) const;
    void ensureContact(brevont::domain::UserId userId, const QString& nickname, bool skipPrivacyCheck);
    void deliverMessage(
        brevont::domain::UserId userId, QSharedPointer<core::chatlog::messages::Message> message);
    void appendToSession(const QSharedPointer<ImSessionImpl>& session,
        const QSharedPointer<core::chatlog::messages::Message>& message);
    bool isLookedAt(const QSharedPointer<SessionInterface>& session) const;
    std::shared_ptr<core::chatlog::ChatlogUserInfo> senderInfo(brevont::domain::UserId userId);
    void connectIncoming();

    void onTextReceived(const brevont::domain::im::IncomingTextMessageData& data);
    void onStickerReceived(const brevont::domain::im::IncomingStickerMessageData& data);
    void onImageReceived(const brevont::domain::im::IncomingImageMessageData& data);
    void onGiftReceived(QSharedPointer<core::gifts::BaseGift> gift, bool queried = false);
    void onMessageCastReceived(QSharedPointer<brevont::domain::MessageCastData> cast);
    void onCallMissed(brevont::domain::UserId sender, brevont::domain::UserId receiver,
        brevont::domain::ServerMessageId messageId, const QDateTime& time);
    void onHistoryClearedForMe(const QString& imId);
    void onHistoryClearedForBoth(const QString& imId, brevont::domain::UserId userId,
        brevont::domain::ServerMessageId messageId, const QDateTime& time);
    void onMessageUpdated(const QString& imId, const QString& json);
    void onRoomInvitationReceived(const brevont::domain::RoomInvitation& invitation);

    void onRecentConversationsInitialized();
    void onRecentConversationsAdded(const QVector<brevont::domain::UserId>& userIds);
    void onRecentConversationChanged(brevont::domain::UserId userId);
    void onRecentConversationRemoved(brevont::domain::UserId userId);
    void onRecentConversationsCleared();
    // Ends every answered call still under way, as when the user signs out or the program ends.
    void endAnsweredCalls();
    // The stored answered calls with `peer` as lines of their conversation.
    QVector<QSharedPointer<core::chatlog::messages::Message>> storedCallLines(
        brevont::domain::UserId peer) const;
    void forgetStoredCalls(brevont::domain::UserId peer, const QDateTime& before);
    // Keeps the call with `peer` under way in the store, with now as its end so far.
    void keepCallUnderWay(brevont::domain::UserId peer);
    // Ends, once per account, the calls a killed program left under way in the store.
    void endCallsLeftUnderWay();

    // An answered call with a peer, from its answer until it ends.
    struct CallUnderWay
    {
        QString id;
        brevont::domain::UserId own = 0;
        brevont::domain::UserId caller = 0;
        QDateTime start;
        QWeakPointer<core::chatlog::messages::CallInfo> line;
    };

    Manager* q;
    managers::ZulManager* zulManager = nullptr;
    QPointer<MyUserInfo> myUserInfo;
    SessionState* sessionState = nullptr;
    gifts::Listener* giftsListener = nullptr;
    std::shared_ptr<brevont::domain::RoomInvitesRepository> roomInvitesRepository;
    std::shared_ptr<brevont::domain::ServerGateway> serverGateway;
    std::shared_ptr<core::BlockedUsers> blockedUsers;
    std::shared_ptr<ChatlogUserInfoRepository> chatlogUserInfoRepository;
    std::shared_ptr<brevont::domain::im::RecentConversationsRepository> recentConversations;
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations;
    std::map<brevont::domain::UserId, QSharedPointer<ImSessionImpl>> imSessions;
    std::map<brevont::domain::UserId, QSharedPointer<ImAdminConsoleSessionImpl>> adminConsoleSessions;
    QSharedPointer<SessionInterface> activeSession;
    // The active session stays named after it was deactivated; it is looked at only until then.
    bool activeSessionShown = false;
    QString chatHistoryToken;
    ImManagerServices services;
    std::map<brevont::domain::UserId, CallUnderWay> callsUnderWay;
    // Brings the ends of the calls under way up to date in the store while they last.
    QTimer callsUnderWayKept;
    // The accounts whose calls left under way were ended since the last sign-out.
    QVector<brevont::domain::UserId> leftoversEnded;
};

} // namespace core::im
