#include "data/chathistory/ChatHistoryGatewayImpl.h"

#include "core/web/WebServices.h"
#include "data/chathistory/ChatHistoryFormat.h"
#include "data/chathistory/ChatHistoryGatewayImpl_p.h"

#include <QtDebug>

#include <algorithm>

namespace brevont::data {

using domain::ServerMessageId;
using JsonReply = duzi::base::Reply<QJsonDocument>;

template <typename Result, typename Decode>
Result* ChatHistoryGatewayImplPrivate::follow(JsonReply* web, Result* result, Decode decode)
{
    if (!web) {
        result->finishLater();
        return result;
    }
    pending.append(result);
    // Bound to the gateway: a gone gateway decodes nothing more. A body that is no JSON object (a
    // proxy's page answered with 200) is a failure, not an empty page.
    // The caller may drop its reply before the answer comes: the answer then has nobody to reach.
    QPointer<Result> guarded(result);
    web->subscribe(q, [this, guarded, decode](JsonReply* answer) {
        pending.removeAll(nullptr);
        if (!guarded)
            return;
        if (answer->hasValue() && answer->value().isObject())
            guarded->setValue(decode(answer->value()));
        pending.removeAll(guarded.data());
        guarded->finishLater();
    });
    return result;
}

ChatHistoryGatewayImpl::ChatHistoryGatewayImpl(core::web::WebServices* webServices, QObject*)
    : d(std::make_unique<ChatHistoryGatewayImplPrivate>(this, webServices))
{
}

ChatHistoryGatewayImpl::~ChatHistoryGatewayImpl()
{
    for (const QPointer<duzi::base::BaseReply>& reply : qAsConst(d->pending)) {
        if (reply)
            reply->finishLater();
    }
}

void ChatHistoryGatewayImpl::setToken(const QString& token)
{
    d->token = token;
}

void ChatHistoryGatewayImpl::setImId(const QString& imId)
{
    d->imId = imId;
}

bool ChatHistoryGatewayImpl::hasToken() const
{
    return !d->token.isEmpty();
}

namespace {

// Without a token (or a client) nothing is asked: the reply finishes without a value.
template <typename Reply> Reply* unansweredHistoryReply()
{
    auto* reply = new Reply();
    reply->finishLater();
    return reply;
}

} // namespace

ChatHistoryGatewayImpl::BlockReply* ChatHistoryGatewayImpl::getHistory(bool ignoreBlocklist)
{
    if (!hasToken() || !d->webServices)
        return unansweredHistoryReply<BlockReply>();
    JsonReply* web = d->imId ? d->webServices->getImHistory(d->token, *d->imId)
                             : d->webServices->getRoomHistory(d->token, !ignoreBlocklist);
    return d->follow(web, new BlockReply(), parseChatHistoryBlock);
}

ChatHistoryGatewayImpl::BlockReply* ChatHistoryGatewayImpl::getHistoryBefore(
    ServerMessageId messageId, bool ignoreBlocklist)
{
    if (!hasToken() || !d->webServices)
        return unansweredHistoryReply<BlockReply>();
    JsonReply* web = d->imId
        ? d->webServices->getImHistoryBeforeMessage(d->token, *d->imId, messageId)
        : d->webServices->getRoomHistoryBeforeMessage(d->token, messageId, !ignoreBlocklist);
    return d->follow(web, new BlockReply(), parseChatHistoryBlock);
}

ChatHistoryGatewayImpl::BlockReply* ChatHistoryGatewayImpl::getHistoryAfter(
    ServerMessageId messageId, bool ignoreBlocklist)
{
    if (!hasToken() || !d->webServices)
        return unansweredHistoryReply<BlockReply>();
    JsonReply* web = d->imId
        ? d->webServices->getImHistoryFromMessage(d->token, *d->imId, messageId)
        : d->webServices->getRoomHistoryFromMessage(d->token, messageId, !ignoreBlocklist);
    return d->follow(web, new BlockReply(), parseChatHistoryBlock);
}

ChatHistoryGatewayImpl::BlockReply* ChatHistoryGatewayImpl::getHistoryAround(
    ServerMessageId messageId, bool ignoreBlocklist)
{
    if (!hasToken() || !d->webServices)
        return unansweredHistoryReply<BlockReply>();
    JsonReply* web = d->imId
        ? d->webServices->getImHistoryAroundMessage(d->token, *d->imId, messageId)
        : d->webServices->getRoomHistoryAroundMessage(d->token, messageId, !ignoreBlocklist);
    return d->follow(web, new BlockReply(), parseChatHistoryBlock);
}

ChatHistoryGatewayImpl::MarkerReply* ChatHistoryGatewayImpl::getMarker()
{
    if (!hasToken() || !d->webServices)
        return unansweredHistoryReply<MarkerReply>();
    JsonReply* web
        = d->imId ? d->webServices->getImMarker(d->token, *d->imId) : d->webServices->getRoomMarker(d->token);
    return d->follow(web, new MarkerReply(), [](const QJsonDocument& document) {
        qDebug() << "Received history marker =" << document;
        return parseChatHistoryMarker(document);
    });
}

void ChatHistoryGatewayImpl::sendMarker(ServerMessageId messageId)
{
    if (!hasToken() || !d->webServices)
        return;
    if (d->imId)
        d->webServices->sendImMarker(d->token, *d->imId, messageId);
    else
        d->webServices->sendRoomMarker(d->token, messageId);
}

void ChatHistoryGatewayImpl::sendMarkerAtEnd()
{
    if (!hasToken() || !d->webServices)
        return;
    if (d->imId)
        d->webServices->sendImMarkerEnd(d->token, *d->imId);
    else
        d->webServices->sendRoomMarkerEnd(d->token);
}

void ChatHistoryGatewayImpl::markMentionsRead()
{
    if (!hasToken() || !d->webServices)
        return;
    // The room path even for a private conversation.
    d->webServices->markRoomMentionsRead(d->token);
}

QString imConversationId(domain::UserId first, domain::UserId second)
{
    const domain::UserId smaller = std::min(first, second);
    const domain::UserId larger = std::max(first, second);
    // Both halves widened as unsigned 32-bit values: a negative larger id must not spill into the
    // upper half.
    const quint64 id = (quint64(quint32(smaller)) << 32) | quint64(quint32(larger));
    return QString::number(id);
}

std::optional<std::pair<domain::UserId, domain::UserId>> splitConversationId(const QString& imId)
{
    bool ok = false;
    const quint64 id = imId.toULongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return std::make_pair(domain::UserId(quint32(id >> 32)), domain::UserId(quint32(id & 0xffffffffu)));
}

ServerMessageId serverMessageIdFromString(const QString& text)
{
    bool ok = false;
    const ServerMessageId id = text.toLongLong(&ok, 10);
    return ok ? id : 0;
}

} // namespace brevont::data
