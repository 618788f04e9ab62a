#include "data/gateway/BvlibGateway_p.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <QColor>
#include <QDateTime>
#include <QUrl>
#include <QVector>

#include <memory>
#include <optional>

namespace brevont::data {

namespace {

const QString kAccepted = QStringLiteral("accepted");

bool isStickerMarkup(const QString& message)
{
    return message.startsWith(QLatin1String("<pembed id="), Qt::CaseSensitive);
}

bool isImageMarkup(const QString& message)
{
    return message.startsWith(QLatin1String("<pimage uid="), Qt::CaseSensitive);
}

// The text between the double quote that follows key and the next double quote; empty when
// the key, or either quote, is missing.
QString markupValue(const QString& markup, QLatin1String key)
{
    const int at = markup.indexOf(key);
    if (at < 0)
        return QString();
    const int open = markup.indexOf(QLatin1Char('"'), at + key.size());
    if (open < 0)
        return QString();
    const int close = markup.indexOf(QLatin1Char('"'), open + 1);
    if (close < 0)
        return QString();
    return markup.mid(open + 1, close - open - 1);
}

QString stickerMarkup(const QString& stickerId, const QString& stickerName)
{
    return QStringLiteral("<pembed id=\"%1\" name=\"%2\"/>").arg(stickerId, stickerName);
}

// Message ids travel as decimal text; anything that is not a number reads 0.
domain::ServerMessageId signedId(const std::string& decimal)
{
    return text(decimal).toLongLong();
}

domain::ServerMessageId unsignedId(const std::string& decimal)
{
    return static_cast<domain::ServerMessageId>(text(decimal).toULongLong());
}

QString decimal(domain::ClientMessageId id)
{
    return QString::number(id);
}

QDateTime fromMilliseconds(const std::string& milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(text(milliseconds).toLongLong());
}

QString hexColor(const QColor& color)
{
    return color.name(QColor::HexRgb).toUpper();
}

} // namespace

void BvlibGateway::sendInstantTextMessage(domain::UserId userId, const QString& text,
    const std::optional<QColor>& color, std::optional<domain::ClientMessageId> clientMessageId)
{
    CliInstantMessage m;
    m.set_type(Cli_InstantMessage);
    m.set_target_uid(userId);
    m.set_text(utf8(text));
    if (color)
        m.set_font_color(utf8(hexColor(*color)));
    if (clientMessageId)
        m.set_client_message_id(utf8(decimal(*clientMessageId)));
    d->send(m);
}

void BvlibGateway::sendInstantStickerMessage(domain::UserId userId, const QString& stickerId,
    const QString& stickerName, domain::ClientMessageId clientMessageId)
{
    CliInstantMessage m;
    m.set_type(Cli_InstantMessage);
    m.set_target_uid(userId);
    m.set_text(utf8(stickerMarkup(stickerId, stickerName)));
    m.set_client_message_id(utf8(decimal(clientMessageId)));
    d->send(m);
}

void BvlibGateway::webFileTransferV2(
    domain::UserId recipient, const QString& uploadSignature, domain::ClientMessageId clientMessageId)
{
    // A refused upload comes back as a failure event that names no upload; it is matched to
    // the latest one.
    d->pendingImageUploadId = uploadSignature;
    CliWebFileTransferV2 m;
    m.set_type(Cli_WebFileTransferV2);
    m.set_transfer_option(1);
    m.set_destination_kind(WebFileTransfer_InstantMessage);
    m.set_destination_id(recipient);
    m.set_upload_signature(utf8(uploadSignature));
    m.set_client_message_id(utf8(decimal(clientMessageId)));
    d->send(m);
}

void BvlibGateway::editIm(const QString& imId, domain::ServerMessageId messageId, const QString& newText)
{
    CliEditIm m;
    m.set_type(Cli_EditIm);
    m.set_im_id(utf8(imId));
    m.set_message_id(utf8(QString::number(messageId)));
    m.set_text(utf8(newText));
    d->send(m);
}

void BvlibGateway::deleteIm(const QString& imId, domain::ServerMessageId messageId)
{
    CliDeleteIm m;
    m.set_type(Cli_DeleteIm);
    m.set_im_id(utf8(imId));
    m.set_message_id(utf8(QString::number(messageId)));
    d->send(m);
}

void BvlibGateway::imDeleteConversation(const QString& imId)
{
    CliImDeleteConversation m;
    m.set_type(Cli_ImDeleteConversation);
    m.set_im_id(utf8(imId));
    d->send(m);
}

void BvlibGateway::imDeleteAllConversations()
{
    CliImDeleteAllConversations m;
    m.set_type(Cli_ImDeleteAllConversations);
    d->send(m);
}

void BvlibGateway::imClearHistoryForMe(const QString& imId)
{
    CliImControlHistory m;
    m.set_type(Cli_ImControlHistory);
    m.set_action(Action_Clean_for_me);
    m.set_im_id(utf8(imId));
    d->send(m);
}

void BvlibGateway::imClearHistoryForBoth(const QString& imId)
{
    CliImControlHistory m;
    m.set_type(Cli_ImControlHistory);
    m.set_action(Action_Clean_for_all);
    m.set_im_id(utf8(imId));
    d->send(m);
}

void BvlibGateway::Impl::onInstantMessage(const Payload& payload)
{
    SvrInstantMessage m;
    if (!parse(m, payload))
        return;
    const domain::UserId senderId = m.uid();
    const QString senderNickname = text(m.nickname());
    const QDateTime timestamp = fromMilliseconds(m.timestamp());
    const QString message = text(m.text()).trimmed();
    if (message.isEmpty()) {
        qCDebug(lcGateway).nospace().noquote()
            << "Received empty message from UID: " << senderId << ". Ignoring..";
        return;
    }
    std::optional<domain::ServerMessageId> messageId;
    const domain::ServerMessageId id = signedId(m.message_id());
    if (id > 0)
        messageId = id;

    if (isStickerMarkup(message)) {
        domain::im::IncomingStickerMessageData data;
        data.senderId = senderId;
        data.senderNickname = senderNickname;
        data.timestamp = timestamp;
        data.stickerName = markupValue(message, QLatin1String("name="));
        data.messageId = messageId;
        emit owner->instantStickerMessageReceived(data);
        return;
    }
    if (isImageMarkup(message)) {
        auto image = std::make_shared<domain::ChatlogImage>();
        image->size = QSize(240, 240);
        image->imageUrl = QUrl(markupValue(message, QLatin1String("src=")), QUrl::TolerantMode);
        image->thumbnailUrl = QUrl(markupValue(message, QLatin1String("thumbnail=")), QUrl::TolerantMode);
        image->uuid = markupValue(message, QLatin1String("uuid="));
        domain::im::IncomingImageMessageData data;
        data.senderId = senderId;
        data.senderNickname = senderNickname;
        data.timestamp = timestamp;
        data.image = image;
        data.messageId = messageId;
        emit owner->instantImageMessageReceived(data);
        return;
    }
    domain::im::IncomingTextMessageData data;
    data.senderId = senderId;
    data.senderNickname = senderNickname;
    data.timestamp = timestamp;
    data.text = message;
    if (m.has_text_color()) {
        const QString colorName = text(m.text_color());
        if (QColor::isValidColor(colorName))
            data.color = QColor(colorName);
    }
    data.messageId = messageId;
    emit owner->instantTextMessageReceived(data);
}

void BvlibGateway::Impl::onHistoryServiceTokenRequestOut(const Payload& payload)
{
    SvrHistoryServiceTokenRequestOut m;
    if (!parse(m, payload))
        return;
    if (!m.token().empty())
        emit owner->imChatHistoryTokenReceived(text(m.token()));
    if (!m.error_text().empty())
        emit owner->imChatHistoryTokenRequestFailed(text(m.error_text()));
}

void BvlibGateway::Impl::onConversations(const Payload& payload)
{
    SvrConversations m;
    if (!parse(m, payload))
        return;
    QVector<domain::im::RecentConversation> conversations;
    conversations.reserve(m.conversations_size());
    for (const SvrIm& entry : m.conversations()) {
        domain::im::RecentConversation conversation;
        conversation.imId = text(entry.im_id());
        conversation.unreadCount = static_cast<int>(entry.unread_count());
        conversation.pendingAcceptance = entry.pending_acceptance();
        conversation.value1 = static_cast<int>(entry.uint_1());
        conversation.value2 = static_cast<int>(entry.uint_2());
        conversation.lastMessageId = signedId(entry.string_6());
        if (entry.has_timestamp())
            conversation.timestamp = fromMilliseconds(entry.timestamp());
        conversation.text = text(entry.string_4());
        conversations.push_back(conversation);
    }
    emit owner->recentConversationsReceived(conversations);
}

void BvlibGateway::Impl::onConversationDeleteConfirm(const Payload& payload)
{
    SvrConversationDeleteConfirm m;
    if (!parse(m, payload))
        return;
    const QString imId = text(m.im_id());
    const bool accepted = text(m.result()) == kAccepted;
    const bool clear = m.all_conversations();
    if (accepted && clear)
        emit owner->recentConversationsClearConfirmed(imId);
    else if (accepted)
        emit owner->recentConversationDeleteConfirmed(imId);
    else if (clear)
        emit owner->recentConversationsClearUnconfirmed(imId);
    else
        emit owner->recentConversationDeleteUnconfirmed(imId);
}

void BvlibGateway::Impl::onInstantMessageConfirm(const Payload& payload)
{
    SvrInstantMessageConfirm m;
    if (!parse(m, payload))
        return;
    const domain::ClientMessageId clientMessageId = m.client_message_id();
    if (m.success())
        emit owner->instantMessageConfirmed(m.uid(), clientMessageId, signedId(m.message_id()));
    else
        emit owner->instantMessageUnconfirmed(m.uid(), clientMessageId, text(m.error_text()));
}

void BvlibGateway::Impl::onImControlHistoryResult(const Payload& payload)
{
    SvrImControlHistoryResult m;
    if (!parse(m, payload))
        return;
    if (m.action() != Action_Clean_for_all)
        return;
    const QString imId = text(m.im_id());
    const QString result = text(m.result());
    if (result == kAccepted)
        emit owner->imChatHistoryClearForBothConfirmed(imId);
    else
        emit owner->imChatHistoryClearForBothUnconfirmed(imId, result);
}

void BvlibGateway::Impl::onImHistoryAction(const Payload& payload)
{
    SvrImHistoryAction m;
    if (!parse(m, payload))
        return;
    if (m.action() != Action_Clean_for_all)
        return;
    emit owner->imChatHistoryClearedForBoth(
        text(m.im_id()), m.uid(), signedId(m.message_id()), fromMilliseconds(m.timestamp()));
}

void BvlibGateway::Impl::onConversationsClear(const Payload& payload)
{
    SvrConversationsClear m;
    if (!parse(m, payload))
        return;
    emit owner->recentConversationsCleared();
}

void BvlibGateway::Impl::onConversationDelete(const Payload& payload)
{
    SvrConversationDelete m;
    if (!parse(m, payload))
        return;
    emit owner->recentConversationDeleted(text(m.im_id()));
}

void BvlibGateway::Impl::onImMessageEditResult(const Payload& payload)
{
    SvrImMessageEditResult m;
    if (!parse(m, payload))
        return;
    const QString imId = text(m.im_id());
    const domain::ServerMessageId messageId = signedId(m.message_id());
    if (text(m.result()) == kAccepted)
        emit owner->editInstantMessageSucceeded(imId, messageId);
    else
        emit owner->editInstantMessageFailed(imId, messageId);
}

void BvlibGateway::Impl::onImMessageDeleteResult(const Payload& payload)
{
    SvrImMessageDeleteResult m;
    if (!parse(m, payload))
        return;
    const QString imId = text(m.im_id());
    const domain::ServerMessageId messageId = signedId(m.message_id());
    if (text(m.result()) == kAccepted)
        emit owner->deleteInstantMessageSucceeded(imId, messageId);
    else
        emit owner->deleteInstantMessageFailed(imId, messageId);
}

void BvlibGateway::Impl::onImMessageUpdate(const Payload& payload)
{
    SvrImMessageUpdate m;
    if (!parse(m, payload))
        return;
    emit owner->instantMessageUpdated(text(m.im_id()), text(m.message_json()));
}

void BvlibGateway::Impl::onConversationCleaned(const Payload& payload)
{
    SvrConversationCleaned m;
    if (!parse(m, payload))
        return;
    emit owner->imChatHistoryClearedForMe(text(m.im_id()));
}

void BvlibGateway::Impl::onImUrlMetadataUpdated(const Payload& payload)
{
    SvrImUrlMetadataUpdated m;
    if (!parse(m, payload))
        return;
    emit owner->instantMessageUrlMetadataUpdated(
        text(m.im_id()), signedId(m.message_id()), text(m.metadata_json()));
}

void BvlibGateway::Impl::onImMessageReported(const Payload& payload)
{
    SvrImMessageReported m;
    if (!parse(m, payload))
        return;
    const QString imId = text(m.im_id());
    const domain::ServerMessageId messageId = unsignedId(m.message_id());
    qCDebug(lcGateway) << "onImMessageReported" << imId << messageId;
    emit owner->imMessageReported(imId, messageId);
}

void BvlibGateway::Impl::onOneToOneCallMissed(const Payload& payload)
{
    SvrOneToOneCallMissed m;
    if (!parse(m, payload))
        return;
    const QDateTime timestamp = QDateTime::fromString(text(m.timestamp()), Qt::ISODateWithMs).toLocalTime();
    emit owner->oneToOneCallMissed(m.sender_uid(), m.receiver_uid(), signedId(m.message_id()), timestamp);
}

} // namespace brevont::data
