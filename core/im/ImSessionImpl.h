#pragma once

#include "core/im/SessionInterface.h"
#include "domain/gateway/MessageIds.h"

#include <QColor>

#include <functional>
#include <memory>

namespace brevont::domain {
class ChatHistoryGateway;
class ServerGateway;
struct ChatlogImage;
namespace analytics {
class Analytics;
} // namespace analytics
} // namespace brevont::domain
namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base
namespace core {
class BlockedUsers;
} // namespace core
namespace core::chatlog {
class CommonChatlogImpl;
namespace messages {
struct Message;
} // namespace messages
} // namespace core::chatlog
namespace core::helpers {
class UserInfoQuery;
} // namespace core::helpers

namespace core::im {

class ChatlogUserInfoRepository;
class ImSessionImplPrivate;

// The private conversation id of two users: the smaller id in the upper 32 bits, the larger in the
// lower ones (each taken as an unsigned 32-bit value), in decimal; the same in either order.
QString privateConversationId(brevont::domain::UserId first, brevont::domain::UserId second);

// What every IM session reaches besides its own gateways; the start-up code fills it in.
struct ImSessionServices
{
    using ImageReply = duzi::base::Reply<std::shared_ptr<brevont::domain::ChatlogImage>>;

    // The history gateway's token: handed over, and whether one is held.
    std::function<void(brevont::domain::ChatHistoryGateway&, const QString&)> setChatHistoryToken;
    std::function<bool(const brevont::domain::ChatHistoryGateway&)> hasChatHistoryToken;
    // The user's own text colour when coloured texts are on; empty otherwise.
    std::function<std::optional<QColor>()> outgoingTextColor;
    // Uploads the picture and sends it to the partner; null (or a null reply) fails the send.
    std::function<ImageReply*(brevont::domain::UserId, const QString&, brevont::domain::ClientMessageId)>
        uploadImage;
    std::shared_ptr<brevont::domain::analytics::Analytics> analytics;
    helpers::UserInfoQuery* userInfoQuery = nullptr;
};

// The private conversation with one partner: its chat log, acceptance status, the own messages'
// local echo with their pending retries, and the server's outcomes for them.
class ImSessionImpl : public ImSession
{
    Q_OBJECT

public:
    ImSessionImpl(QSharedPointer<core::IZul> peer, std::shared_ptr<brevont::domain::ServerGateway> gateway,
        std::shared_ptr<core::BlockedUsers> blockedUsers,
        std::shared_ptr<brevont::domain::ChatHistoryGateway> historyGateway,
        std::shared_ptr<ChatlogUserInfoRepository> userInfoRepository,
        std::shared_ptr<const ImSessionServices> services);
    ~ImSessionImpl() override;

    void open() override;
    void close() override;
    void setActive(bool active) override;
    QSharedPointer<core::IZul> peer() const override;
    bool isOpened() const override;

    bool isChatHistoryAvailable() const override;
    bool isChatHistoryLoaded() const override;
    bool hasMessages() const override;
    void accept() override;
    void updateAcceptanceStatus() override;
    std::optional<bool> acceptanceStatus() const override;
    void sendTextMessage(const QString& text) override;
    void sendSticker(const QString& packId, const QString& stickerName) override;
    void sendImage(const QString& filePath) override;
    void editMessage(brevont::domain::ClientMessageId id, const QString& text) override;
    void deleteMessage(brevont::domain::ClientMessageId id) override;
    void clearChatHistoryForMe() override;
    void clearChatHistoryForBoth() override;
    void resendMessage(brevont::domain::ClientMessageId id) override;
    std::shared_ptr<core::chatlog::CommonChatlog> chatlog() const override;

    // The server's events for this conversation, from the IM manager.
    void addMessage(QSharedPointer<core::chatlog::messages::Message> message);
    // The recent-conversation record's flag: true while the service waits for the user's consent.
    void setNotAcceptedFlag(bool notAccepted);
    void setChatHistoryToken(const QString& token);
    void clearChatHistory();
    void messageConfirmed(
        brevont::domain::ClientMessageId clientId, brevont::domain::ServerMessageId serverId);
    void messageUnconfirmed(brevont::domain::ClientMessageId clientId, const QString& errorText);
    void editMessageSucceeded(brevont::domain::ServerMessageId messageId);
    void editMessageFailed(brevont::domain::ServerMessageId messageId);
    void deleteMessageSucceeded(brevont::domain::ServerMessageId messageId);
    void deleteMessageFailed(brevont::domain::ServerMessageId messageId);
    void removeMessage(brevont::domain::ServerMessageId messageId);
    void updateMessageText(brevont::domain::ServerMessageId messageId, const QString& text);
    void markMessageReported(brevont::domain::ServerMessageId messageId);
    void updateMessageUrlMetadata(brevont::domain::ServerMessageId messageId, const QString& json);

    // The conversation's lines kept on this machine (answered calls), merged into its history.
    void setLocalLines(std::function<QVector<QSharedPointer<core::chatlog::messages::Message>>()> localLines);
    // A line of the conversation changed in place.
    void refreshMessage(brevont::domain::ClientMessageId messageId);

    // The conversation id the server and the history service know it by.
    QString conversationId() const;

private:
    friend class ImSessionImplPrivate;
    std::unique_ptr<ImSessionImplPrivate> d;
};

} // namespace core::im
