#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QSharedPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace brevont::domain {
class ChatHistoryGateway;
struct ChatHistoryMessage;
class RoomInvitesRepository;
class ServerGateway;
} // namespace brevont::domain
namespace brevont::domain::im {
class RecentConversationsRepository;
class UnreadConversations;
} // namespace brevont::domain::im
namespace core {
class BlockedUsers;
class MessageCastListener;
class MyUserInfo;
class SessionState;
} // namespace core
namespace core::chatlog::messages {
struct Message;
} // namespace core::chatlog::messages
namespace core::gifts {
class Listener;
} // namespace core::gifts
namespace core::helpers {
class UserPrivacyChecker;
} // namespace core::helpers
namespace core::managers {
class ZulManager;
} // namespace core::managers

namespace core::im {

class AnsweredCallStore;
class ImAdminConsoleSession;
class ImSession;
class ManagerPrivate;
struct ImSessionServices;

// How the manager reaches the chat-history service; the start-up code supplies the web-service one.
struct ImManagerServices
{
    // Decodes one message of the chat-history format (an edit or delete pushed by the server).
    std::function<std::optional<brevont::domain::ChatHistoryMessage>(const QString& json)>
        parseHistoryMessage;
    // Learns the users who wrote first, so that they may be answered.
    helpers::UserPrivacyChecker* privacyChecker = nullptr;
    // The second look at an undecided conversation before the windows hear of its message.
    std::chrono::milliseconds secondLookDelay { 2000 };
    // A new gateway for one private conversation id, holding no token yet.
    std::function<std::shared_ptr<brevont::domain::ChatHistoryGateway>(const QString& imId)>
        makeChatHistoryGateway;
    // Shared by every session (token access, colour, upload, analytics).
    std::shared_ptr<ImSessionServices> sessionServices;
    // Where the answered calls are kept; none kept without it.
    std::shared_ptr<AnsweredCallStore> answeredCalls;
};

// The signed-in user's private conversations: one session per partner made on demand, the active
// one, the chat-history token handed to each, and the contacts' last conversation times and unread
// counters kept in step with the service's list of recent conversations.
class Manager : public QObject
{
    Q_OBJECT

public:
    Manager(managers::ZulManager* zulManager, MyUserInfo* myUserInfo, SessionState* sessionState,
        gifts::Listener* giftsListener, MessageCastListener* messageCastListener,
        std::shared_ptr<core::BlockedUsers> blockedUsers,
        std::shared_ptr<brevont::domain::RoomInvitesRepository> roomInvitesRepository,
        std::shared_ptr<brevont::domain::im::RecentConversationsRepository> recentConversations,
        std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations,
        std::shared_ptr<brevont::domain::ServerGateway> serverGateway, ImManagerServices services = {});
    ~Manager() override;

    // Null for a user who is not a known contact.
    QSharedPointer<ImSession> imSession(brevont::domain::UserId userId);
    QSharedPointer<ImAdminConsoleSession> adminConsoleSession(brevont::domain::UserId userId);
    bool isSessionOpen(brevont::domain::UserId userId) const;

    // The partner a conversation id names for the signed-in user; empty when the id is not a number
    // or neither half is the own id.
    std::optional<brevont::domain::UserId> partnerOf(const QString& imId) const;

    // Leaves the line of a call with `partner` that was answered, as the service leaves a missed one;
    // `caller` is the side that started it. The call is under way until `endAnsweredCall`.
    void addAnsweredCallLine(brevont::domain::UserId partner, brevont::domain::UserId caller);
    // The answered call with `partner` ended now: its line gets its length and the call is kept
    // in the answered-call store. Nothing when no call with `partner` is under way.
    void endAnsweredCall(brevont::domain::UserId partner);

signals:
    void messageReceived(
        brevont::domain::UserId userId, QSharedPointer<core::chatlog::messages::Message> message);
    void imSessionRemoved(brevont::domain::UserId userId);
    void imSessionActivated(brevont::domain::UserId userId);
    void imSessionDeactivated(brevont::domain::UserId userId);
    void imSessionClosed(brevont::domain::UserId userId);
    void imChatHistoryTokenRequestFailed(const QString& errorText);

private:
    friend class ManagerPrivate;
    std::unique_ptr<ManagerPrivate> d;
};

} // namespace core::im
