#pragma once

#include "core/chatlog/CommonChatlog.h"
#include "domain/UserId.h"

#include <QSharedPointer>

#include <functional>
#include <memory>

namespace brevont::domain {
class ChatHistoryGateway;
struct ChatlogImage;
} // namespace brevont::domain
namespace core {
class BlockedUsers;
} // namespace core
namespace core::rooms {
class IInfo;
class RoomMessageMentionParser;
} // namespace core::rooms

namespace core::chatlog {

class ChatlogUserInfoRepository;
class CommonChatlogImplPrivate;

// The chat log of one conversation: the displayed list, the live buffer of entries that arrived
// while the conversation was open, history paging over the conversation's chat-history gateway,
// the last-read marker and unread mentions. The most entries kept is the client option
// "room_chatlog_max_messages_count" (at least 100).
class CommonChatlogImpl : public CommonChatlog
{
    Q_OBJECT

public:
    // `blockedUsers` is not owned and may be null (nobody blocked).
    CommonChatlogImpl(std::shared_ptr<brevont::domain::ChatHistoryGateway> chatHistoryGateway,
        std::shared_ptr<ChatlogUserInfoRepository> userInfoRepository, core::BlockedUsers* blockedUsers);
    ~CommonChatlogImpl() override;

    QSharedPointer<messages::Message> findMessage(brevont::domain::ClientMessageId messageId) const override;
    messages::MessageList messages() const override;
    bool isLatestLoaded() const override;
    std::optional<brevont::domain::ServerMessageId> lastServerMessageId() const override;
    std::optional<brevont::domain::ServerMessageId> lastReadMarker() const override;
    int unreadCount() const override;
    QVector<brevont::domain::ServerMessageId> unreadMentions() const override;
    void markMentionRead(brevont::domain::ServerMessageId messageId) override;
    void clearUnreadMentions() override;
    void navigateToFirstUnreadMention() override;
    void loadOlder() override;
    void loadNewer() override;
    void navigateToMessage(brevont::domain::ServerMessageId messageId) override;
    void navigateToLastRead() override;
    void reload() override;
    void retryLoading() override;
    int pageSize() const override;

    // Rooms only, once after creation.
    void setRoomInfo(QSharedPointer<core::rooms::IInfo> roomInfo);
    void setMentionParser(std::shared_ptr<core::rooms::RoomMessageMentionParser> mentionParser);

    // Live entries and what the server reports about messages.
    void addMessage(QSharedPointer<messages::Message> message);
    void confirmMessage(brevont::domain::ClientMessageId clientId, brevont::domain::ServerMessageId serverId);
    void removeMessage(brevont::domain::ClientMessageId messageId);
    void removeMessageByServerId(brevont::domain::ServerMessageId messageId);
    void removeMessagesOfUser(brevont::domain::UserId userId);
    void updateMessageText(brevont::domain::ServerMessageId messageId, const QString& text);
    void setMessageActionState(
        brevont::domain::ServerMessageId messageId, std::optional<messages::MessageAction> action);
    void markMessageUnconfirmed(
        brevont::domain::ClientMessageId messageId, std::optional<messages::MessageAction> action);
    void markMessageReported(brevont::domain::ServerMessageId messageId);
    void setUrlMetadata(brevont::domain::ServerMessageId messageId, const QString& json);
    void setUploadedImage(
        brevont::domain::ClientMessageId messageId, std::shared_ptr<brevont::domain::ChatlogImage> image);
    // Lines kept on this machine, not by the history service (answered calls), oldest first: each
    // page of history takes those that fall in its time span, once.
    void setLocalLines(std::function<messages::MessageList()> localLines);
    // The entry changed in place: its rows are asked again.
    void refreshMessage(brevont::domain::ClientMessageId messageId);
    // Only for a line the log holds, shown or live.
    void addUnreadMention(brevont::domain::ServerMessageId messageId);
    void requestLastReadMarker();
    // Before (re)loading the conversation: drops the lists, the marker data and any pending reply.
    void reset();
    void loadLatest();
    void loadAround(brevont::domain::ServerMessageId messageId);

private:
    friend class CommonChatlogImplPrivate;
    std::unique_ptr<CommonChatlogImplPrivate> d;
};

} // namespace core::chatlog
