#pragma once

#include "domain/UserId.h"
#include "domain/chathistory/ChatHistoryGateway.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace core::web {
class WebServices;
} // namespace core::web

namespace brevont::data {

class ChatHistoryGatewayImplPrivate;

// The chat-history service for one conversation over the web-service client: a room (the access
// token names it) until setImId, a private conversation from then on.
class ChatHistoryGatewayImpl : public domain::ChatHistoryGateway
{
    Q_OBJECT

public:
    // The client is not owned; the parent is not used (owners hold the gateway by shared pointer).
    explicit ChatHistoryGatewayImpl(core::web::WebServices* webServices, QObject* parent = nullptr);
    ~ChatHistoryGatewayImpl() override;

    void setToken(const QString& token);
    void setImId(const QString& imId);
    bool hasToken() const;

    BlockReply* getHistory(bool ignoreBlocklist) override;
    BlockReply* getHistoryBefore(domain::ServerMessageId messageId, bool ignoreBlocklist) override;
    BlockReply* getHistoryAfter(domain::ServerMessageId messageId, bool ignoreBlocklist) override;
    BlockReply* getHistoryAround(domain::ServerMessageId messageId, bool ignoreBlocklist) override;
    MarkerReply* getMarker() override;
    void sendMarker(domain::ServerMessageId messageId) override;
    void sendMarkerAtEnd() override;
    void markMentionsRead() override;

private:
    std::unique_ptr<ChatHistoryGatewayImplPrivate> d;
};

// The id of the private conversation of two users: the smaller id in the high 32 bits, the larger in
// the low ones, in decimal; the same in either order.
QString imConversationId(domain::UserId first, domain::UserId second);
// The two user ids of a private conversation id (the smaller first); empty when it is not a number.
std::optional<std::pair<domain::UserId, domain::UserId>> splitConversationId(const QString& imId);
// A decimal id as text, 0 when it is not a number.
domain::ServerMessageId serverMessageIdFromString(const QString& text);

} // namespace brevont::data
