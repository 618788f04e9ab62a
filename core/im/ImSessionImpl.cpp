/*
 * Runs one private conversation: it decides whether the peer is accepted, loads history when
 * allowed, and sends, edits and deletes messages through the gateway. An outgoing message is first
 * added to the chatlog as an unconfirmed row, its request is stored for a retry, and then it is
 * sent; the answer comes back through the confirmed, unconfirmed, succeeded and failed methods.
 * Acceptance, the blocked list and the history token together gate the history. When the chatlog
 * restarts, own rows the service has not confirmed are carried over, and are dropped again once
 * the history shows the same message.
 */
#include "core/im/ImSessionImpl.h"
#include "core/im/ImSessionImpl_p.h"

#include "core/BlockedUsers.h"
#include "core/Zul.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/ExplicitlyTriggeredLastReadMessageSender.h"
#include "core/chatlog/MessageActionStorage.h"
#include "core/chatlog/messages/Image.h"
#include "core/chatlog/messages/Sticker.h"
#include "core/chatlog/messages/Text.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/im/ChatlogUserInfoRepository.h"
#include "domain/ServerGateway.h"
#include "domain/UserGeneralInfo.h"
#include "domain/analytics/Analytics.h"
#include "domain/chathistory/ChatHistoryGateway.h"
#include "domain/gateway/ChatlogImage.h"
#include "duzi/base/Reply.h"

#include <QtDebug>

#include <algorithm>

namespace core::im {

using brevont::domain::ClientMessageId;
using brevont::domain::ServerMessageId;
using brevont::domain::UserId;
using chatlog::messages::MessageAction;

ImSessionImplPrivate::ImSessionImplPrivate(ImSessionImpl* q)
    : q(q)
    , pendingActions(std::make_unique<chatlog::MessageActionStorage>())
{
}

UserId ImSessionImplPrivate::peerId() const
{
    return peer ? peer->userId() : 0;
}

// The order is the rule: explicit acceptance wins, then peers who need none, and only then the
// flag from outside. No value means not known yet, which is different from refused.
std::optional<bool> ImSessionImplPrivate::computeAcceptanceStatus() const
{
    if (acceptedExplicitly)
        return true;
    if (peer) {
        const bool myself = userInfoRepository && peer->userId() == userInfoRepository->myUserId();
        if (myself || peer->isZul() || !peer->isRegularUser() || peer->alwaysAcceptsMessages())
            return true;
    }
    if (notAcceptedFlag)
        return !*notAcceptedFlag;
    return std::nullopt;
}

bool ImSessionImplPrivate::hasToken() const
{
    return historyGateway && services && services->hasChatHistoryToken
        && services->hasChatHistoryToken(*historyGateway);
}

bool ImSessionImplPrivate::historyAvailable() const
{
    if (!peer || !peer->isRegularUser())
        return false;
    // Only a definite refusal blocks the history; an unknown status lets it through.
    if (acceptanceStatus && !*acceptanceStatus)
        return false;
    if (blockedUsers && blockedUsers->isBlocked(peerId()))
        return false;
    return hasToken();
}

void ImSessionImplPrivate::loadHistoryWhenNeeded()
{
    // Called from every place where one of these conditions may have become true, and does nothing
    // until all hold. historyLoaded keeps a later call from loading the first page again.
    if (!historyAvailable() || !opened || historyLoaded)
        return;
    // Asks for the marker with the unread mentions; a request under way is not repeated.
    chatlog->requestLastReadMarker();
    // Rows already present count: with a page of 20, three rows lead to a load, while 20 rows do
    // not.
    if (chatlog->messages().size() < chatlog->pageSize())
        chatlog->loadOlder();
}

void ImSessionImplPrivate::afterSend()
{
    if (services && services->analytics)
        services->analytics->privateMessageSent();
    emit q->messageSent();
}

void ImSessionImplPrivate::refreshRecentStranger()
{
    if (!peer || !peer->isRegularUser() || !peer->isRecent() || peer->isZul() || !services
        || !services->userInfoQuery)
        return;
    const auto replies = services->userInfoQuery->query({ peerId() });
    if (replies.isEmpty())
        return;
    // Only a weak hold: the peer may be gone when the answer comes.
    QWeakPointer<core::IZul> weakPeer = peer;
    replies.first()->subscribe(this, [weakPeer](duzi::base::Reply<brevont::domain::UserGeneralInfo>* reply) {
        const QSharedPointer<core::IZul> strong = weakPeer.toStrongRef();
        // A vanished peer and a peer of another type both give null here, so one test covers both.
        auto* zul = qobject_cast<core::Zul*>(strong.data());
        if (!reply->hasValue() || !zul)
            return;
        const brevont::domain::UserGeneralInfo info = reply->value();
        zul->setAchievement(brevont::domain::Achievement(info.value3));
        zul->setColor(info.color);
        // Holds the number within 0 to 4 before the cast: 7 becomes 4 and -1 becomes 0.
        zul->setStatus(globals::ZulStatus(std::clamp(int(info.onlineStatus), 0, 4)));
        zul->setFlairIconName(info.iconName);
    });
}

// Collects own rows without a server id. Texts and stickers count as they are, pictures only under
// the condition below, and other message types are left out.
QVector<QSharedPointer<chatlog::messages::Message>> ImSessionImplPrivate::unsentOwnMessages() const
{
    using Type = chatlog::messages::Message::Type;
    QVector<QSharedPointer<chatlog::messages::Message>> unsent;
    if (!userInfoRepository)
        return unsent;
    const UserId own = userInfoRepository->myUserId();
    for (const auto& message : chatlog->messages()) {
        if (message->senderId != own || message->serverMessageId)
            continue;
        if (message->type == Type::Image) {
            // An uploaded picture was handed over: the service has it and the history brings it back.
            const auto& image = static_cast<const chatlog::messages::Image&>(*message).image;
            // No uuid means the upload has not finished, so no history can bring this picture
            // back.
            if (!image || image->uuid.isEmpty())
                unsent.append(message);
        } else if (message->type == Type::Text || message->type == Type::Sticker) {
            unsent.append(message);
        }
    }
    return unsent;
}

void ImSessionImplPrivate::restartChatlog()
{
    historyLoaded = false;
    // What the service does not hold yet is in no history: it comes back after the restart, with
    // its resend, so nothing the user sent vanishes from the conversation.
    const auto unsent = unsentOwnMessages();
    // Runs parallel to the unsent list, index by index. The actions must be fetched before the
    // clear below, which discards them.
    QVector<std::function<void()>> resends;
    for (const auto& message : unsent)
        resends.append(pendingActions->actionFor(message->clientMessageId));
    pendingActions->clear();
    chatlog->reset();
    carriedOver.clear();
    for (int i = 0; i < unsent.size(); ++i) {
        chatlog->addMessage(unsent.at(i));
        // Marks the row as one the history may bring a second time; dropCarriedOverDuplicates
        // looks only at these.
        carriedOver.insert(unsent.at(i)->clientMessageId);
        // Pictures have no stored request, since sendImage adds none, so their slot is empty and
        // only the row returns.
        if (resends.at(i))
            pendingActions->add(unsent.at(i), resends.at(i));
    }
}

// Works in two passes: the first notes the server ids and picture uuids of ordinary rows, the
// second removes each carried-over row that matches one. If a carried text is confirmed as id 12
// and the history already brought row 12, the carried row goes.
void ImSessionImplPrivate::dropCarriedOverDuplicates()
{
    if (carriedOver.isEmpty())
        return;
    using Type = chatlog::messages::Message::Type;
    QSet<ServerMessageId> serverIds;
    QSet<QString> pictures;
    // Removal works from this separate list, so the chatlog's messages are not altered while being
    // walked.
    QVector<QSharedPointer<chatlog::messages::Message>> kept;
    for (const auto& message : chatlog->messages()) {
        if (carriedOver.contains(message->clientMessageId)) {
            kept.append(message);
            continue;
        }
        if (message->serverMessageId)
            serverIds.insert(*message->serverMessageId);
        if (message->type == Type::Image) {
            const auto& image = static_cast<const chatlog::messages::Image&>(*message).image;
            if (image && !image->uuid.isEmpty())
                pictures.insert(image->uuid);
        }
    }
    for (const auto& message : kept) {
        // A carried-over row has a server id only after its confirmation, which is why
        // messageConfirmed runs this check again.
        bool shown = message->serverMessageId && serverIds.contains(*message->serverMessageId);
        if (message->type == Type::Image) {
            const auto& image = static_cast<const chatlog::messages::Image&>(*message).image;
            // The uuid can match a picture whose own row still has no server id.
            shown = shown || (image && !image->uuid.isEmpty() && pictures.contains(image->uuid));
        }
        if (shown) {
            carriedOver.remove(message->clientMessageId);
            chatlog->removeMessage(message->clientMessageId);
        }
    }
}

void ImSessionImplPrivate::onHistoryLoaded()
{
    // Each successful load ends up here, but only the first after a start or restart goes on.
    if (historyLoaded)
        return;
    // Done before the signal, so listeners find the list already without doubles.
    dropCarriedOverDuplicates();
    historyLoaded = true;
    emit q->chatHistoryLoaded();
    if (active && historyAvailable())
        lastReadSender->markLatestAsRead();
}

void ImSessionImplPrivate::onPeerChanged()
{
    // Other changes of the peer are ignored, and so is this one once the conversation is accepted.
    if (peer && peer->alwaysAcceptsMessages() && acceptanceStatus != std::optional<bool>(true))
        q->updateAcceptanceStatus();
}

void ImSessionImplPrivate::onUserUnblocked(UserId userId)
{
    if (userId != peerId())
        return;
    // Must come before the status is computed again, as unblocking counts as accepting the peer.
    acceptedExplicitly = true;
    restartChatlog();
    // The windows wait for the status: a stranger's screen goes once the unblock is done.
    q->updateAcceptanceStatus();
    // updateAcceptanceStatus returns early when the status was already true, so the history
    // emptied by the restart has to be asked for here.
    loadHistoryWhenNeeded();
}

ImSessionImpl::ImSessionImpl(QSharedPointer<core::IZul> peer,
    std::shared_ptr<brevont::domain::ServerGateway> gateway, std::shared_ptr<core::BlockedUsers> blockedUsers,
    std::shared_ptr<brevont::domain::ChatHistoryGateway> historyGateway,
    std::shared_ptr<ChatlogUserInfoRepository> userInfoRepository,
    std::shared_ptr<const ImSessionServices> services)
    : d(std::make_unique<ImSessionImplPrivate>(this))
{
    d->peer = std::move(peer);
    d->gateway = std::move(gateway);
    d->blockedUsers = std::move(blockedUsers);
    d->historyGateway = std::move(historyGateway);
    d->userInfoRepository = std::move(userInfoRepository);
    // A missing set of services becomes an empty one, so the rest of the code tests the single
    // functions and not the pointer.
    d->services = services ? std::move(services) : std::make_shared<const ImSessionServices>();
    d->chatlog = std::make_shared<chatlog::CommonChatlogImpl>(
        d->historyGateway, d->userInfoRepository, d->blockedUsers.get());
    // Connected before the first possible load below, so its result is not missed.
    connect(d->chatlog.get(), &chatlog::CommonChatlog::loadingMessagesSucceeded, d.get(),
        &ImSessionImplPrivate::onHistoryLoaded);
    d->lastReadSender
        = std::make_unique<chatlog::ExplicitlyTriggeredLastReadMessageSender>(d->historyGateway, d->chatlog);
    const std::optional<bool> status = d->computeAcceptanceStatus();
    if (status) {
        d->acceptanceStatus = status;
        emit acceptanceStatusChanged();
        d->loadHistoryWhenNeeded();
    }
    if (d->peer)
        connect(d->peer.data(), &brevont::domain::Contact::changed, d.get(),
            &ImSessionImplPrivate::onPeerChanged);
    if (d->blockedUsers)
        connect(d->blockedUsers.get(), &core::BlockedUsers::userUnblocked, d.get(),
            &ImSessionImplPrivate::onUserUnblocked);
}

ImSessionImpl::~ImSessionImpl() = default;

QString privateConversationId(UserId first, UserId second)
{
    // Ordering the ids gives both sides the same result: 5 and 7, either way round, give 5 * 2^32
    // + 7 = 21474836487. The casts through quint32 keep a negative id from spreading its sign into
    // the upper half.
    const UserId smaller = std::min(first, second);
    const UserId larger = std::max(first, second);
    return QString::number((quint64(quint32(smaller)) << 32) | quint64(quint32(larger)));
}

void ImSessionImpl::setLocalLines(std::function<QVector<QSharedPointer<chatlog::messages::Message>>()> localLines)
{
    d->chatlog->setLocalLines(std::move(localLines));
}

void ImSessionImpl::refreshMessage(brevont::domain::ClientMessageId messageId)
{
    d->chatlog->refreshMessage(messageId);
}

QString ImSessionImpl::conversationId() const
{
    return privateConversationId(d->userInfoRepository ? d->userInfoRepository->myUserId() : 0, d->peerId());
}

void ImSessionImpl::open()
{
    d->opened = true;
    d->loadHistoryWhenNeeded();
}

void ImSessionImpl::close()
{
    d->opened = false;
    setActive(false);
    emit closed(d->peerId());
}

void ImSessionImpl::setActive(bool active)
{
    d->active = active;
    // Catches up on messages that arrived while the conversation was not active, which addMessage
    // leaves unmarked.
    if (active && d->historyAvailable())
        d->lastReadSender->markLatestAsRead();
    if (active)
        d->refreshRecentStranger();
    if (active)
        emit activated(d->peerId());
    else
        emit deactivated(d->peerId());
}

QSharedPointer<core::IZul> ImSessionImpl::peer() const
{
    return d->peer;
}

bool ImSessionImpl::isOpened() const
{
    return d->opened;
}

bool ImSessionImpl::isChatHistoryAvailable() const
{
    return d->historyAvailable();
}

bool ImSessionImpl::isChatHistoryLoaded() const
{
    return d->historyLoaded;
}

bool ImSessionImpl::hasMessages() const
{
    return !d->chatlog->messages().isEmpty();
}

void ImSessionImpl::accept()
{
    if (d->acceptedExplicitly)
        return;
    d->acceptedExplicitly = true;
    updateAcceptanceStatus();
}

void ImSessionImpl::updateAcceptanceStatus()
{
    const std::optional<bool> status = d->computeAcceptanceStatus();
    // An unchanged status ends here, so listeners hear only real changes. A change may open the
    // history, hence the load attempt after the signal.
    if (status == d->acceptanceStatus)
        return;
    d->acceptanceStatus = status;
    emit acceptanceStatusChanged();
    d->loadHistoryWhenNeeded();
}

std::optional<bool> ImSessionImpl::acceptanceStatus() const
{
    return d->acceptanceStatus;
}

void ImSessionImpl::sendTextMessage(const QString& text)
{
    // Also folds inner white space and line breaks into single spaces: "a", a line break and "b"
    // go out as "a b".
    const QString simplified = text.simplified();
    const UserId peerId = d->peerId();
    if (simplified.isEmpty()) {
        qDebug() << "Attempted to send empty message to UID: " << peerId << ". Ignoring..";
        return;
    }
    std::optional<QColor> color
        = d->services->outgoingTextColor ? d->services->outgoingTextColor() : std::optional<QColor>();
    // A stored value that is no colour would go out as black: it counts as none.
    if (color && !color->isValid())
        color.reset();
    auto message = chatlog::messages::Text::create(std::nullopt, QDateTime(), simplified, color, std::nullopt,
        d->userInfoRepository ? d->userInfoRepository->myUserInfo() : nullptr, false);
    // Set before addMessage, which compares it with the own id to treat the sending as acceptance.
    message->senderId = d->userInfoRepository ? d->userInfoRepository->myUserId() : 0;
    addMessage(message);
    const ClientMessageId clientId = message->clientMessageId;
    // Kept whatever the history state: a refused send must stay resendable.
    d->pendingActions->add(message, [session = d.get(), peerId, simplified, color, clientId] {
        // The request repeats the captured peer, text, colour and client id, so the answer to a
        // resend finds the same row.
        session->gateway->sendInstantTextMessage(peerId, simplified, color, clientId);
    });
    d->gateway->sendInstantTextMessage(peerId, simplified, color, clientId);
    d->afterSend();
}

void ImSessionImpl::sendSticker(const QString& packId, const QString& stickerName)
{
    const UserId peerId = d->peerId();
    if (packId.isEmpty() || stickerName.isEmpty()) {
        qDebug() << "Attempted to send empty sticker (pack or sticker name) to UID: " << peerId
                 << ". Ignoring..";
        return;
    }
    auto message = chatlog::messages::Sticker::create(std::nullopt, QDateTime(), stickerName,
        d->userInfoRepository ? d->userInfoRepository->myUserInfo() : nullptr, false);
    message->senderId = d->userInfoRepository ? d->userInfoRepository->myUserId() : 0;
    addMessage(message);
    const ClientMessageId clientId = message->clientMessageId;
    // Stored before sending, as for texts, so a refusal finds the request to repeat.
    d->pendingActions->add(message, [session = d.get(), peerId, packId, stickerName, clientId] {
        session->gateway->sendInstantStickerMessage(peerId, packId, stickerName, clientId);
    });
    d->gateway->sendInstantStickerMessage(peerId, packId, stickerName, clientId);
    d->afterSend();
}

void ImSessionImpl::sendImage(const QString& filePath)
{
    auto placeholder = std::make_shared<brevont::domain::ChatlogImage>();
    // Gives the row a size to show until the uploaded picture replaces the placeholder.
    placeholder->size = QSize(240, 240);
    auto message = chatlog::messages::Image::create(std::nullopt, QDateTime(),
        d->userInfoRepository ? d->userInfoRepository->myUserInfo() : nullptr, placeholder);
    message->senderId = d->userInfoRepository ? d->userInfoRepository->myUserId() : 0;
    addMessage(message);
    const ClientMessageId clientId = message->clientMessageId;
    ImSessionServices::ImageReply* reply
        = d->services->uploadImage ? d->services->uploadImage(d->peerId(), filePath, clientId) : nullptr;
    // Without an upload service, or when it starts no upload, the row just added is taken back.
    if (!reply) {
        d->chatlog->removeMessage(clientId);
    } else {
        reply->subscribe(d.get(), [this, clientId](ImSessionServices::ImageReply* done) {
            // A reply that succeeds but holds no picture is treated like a failure, and the row
            // goes.
            if (done->hasValue() && done->value()) {
                d->chatlog->setUploadedImage(clientId, done->value());
                // After a restart the history may already show this picture; only now does the
                // carried row have a uuid to compare.
                d->dropCarriedOverDuplicates();
            } else {
                d->carriedOver.remove(clientId);
                d->chatlog->removeMessage(clientId);
            }
        });
    }
    d->afterSend();
}

void ImSessionImpl::editMessage(ClientMessageId id, const QString& text)
{
    const auto message = d->chatlog->findMessage(id);
    // An unconfirmed message has no server id to name in the request, so it cannot be edited yet.
    if (!message || !message->serverMessageId)
        return;
    if (message->type == chatlog::messages::Message::Type::Text
        && static_cast<const chatlog::messages::Text&>(*message).text == text)
        return;
    const QString imId = conversationId();
    const ServerMessageId serverId = *message->serverMessageId;
    if (d->historyAvailable()) {
        d->pendingActions->add(message,
            [session = d.get(), imId, serverId, text] { session->gateway->editIm(imId, serverId, text); });
    }
    // The row keeps its text here; updateMessageText is what changes it.
    d->gateway->editIm(imId, serverId, text);
}

void ImSessionImpl::deleteMessage(ClientMessageId id)
{
    const auto message = d->chatlog->findMessage(id);
    if (!message || !message->serverMessageId)
        return;
    const QString imId = conversationId();
    const ServerMessageId serverId = *message->serverMessageId;
    // The request is kept for a retry only while the history is available; the deletion itself is
    // sent either way.
    if (d->historyAvailable()) {
        d->pendingActions->add(
            message, [session = d.get(), imId, serverId] { session->gateway->deleteIm(imId, serverId); });
    }
    d->gateway->deleteIm(imId, serverId);
}

void ImSessionImpl::clearChatHistoryForMe()
{
    // Only sends the request. The local rows are emptied separately by clearChatHistory.
    d->gateway->imClearHistoryForMe(conversationId());
}

void ImSessionImpl::clearChatHistoryForBoth()
{
    d->gateway->imClearHistoryForBoth(conversationId());
}

void ImSessionImpl::resendMessage(ClientMessageId id)
{
    // Resets the row's failed action first, so a new refusal can set it again.
    d->chatlog->markMessageUnconfirmed(id, std::nullopt);
    // Empty when no request is stored for the message; then nothing is sent.
    if (const std::function<void()> action = d->pendingActions->actionFor(id))
        action();
}

std::shared_ptr<chatlog::CommonChatlog> ImSessionImpl::chatlog() const
{
    return d->chatlog;
}

void ImSessionImpl::addMessage(QSharedPointer<chatlog::messages::Message> message)
{
    if (!message)
        return;
    // Writing to the peer accepts the conversation. This also covers own messages that did not
    // come from the send methods here.
    if (d->userInfoRepository && message->senderId == d->userInfoRepository->myUserId())
        accept();
    d->chatlog->addMessage(message);
    // Read only while the conversation is on screen in the active window; otherwise the marker
    // waits for the next activation.
    if (d->historyAvailable() && d->active && message->serverMessageId)
        d->lastReadSender->markAsRead(*message->serverMessageId);
}

void ImSessionImpl::setNotAcceptedFlag(bool notAccepted)
{
    // Only one input of the status: explicit acceptance and peers who need none still outweigh it.
    d->notAcceptedFlag = notAccepted;
    updateAcceptanceStatus();
}

void ImSessionImpl::setChatHistoryToken(const QString& token)
{
    if (d->historyGateway && d->services->setChatHistoryToken)
        d->services->setChatHistoryToken(*d->historyGateway, token);
    if (!d->peer || !d->peer->isRegularUser())
        return;
    // The restart clears historyLoaded; without that the load below would return at once after an
    // earlier one. Unsent rows survive it.
    d->restartChatlog();
    d->loadHistoryWhenNeeded();
}

void ImSessionImpl::clearChatHistory()
{
    // Unlike restartChatlog, nothing is carried over: unsent rows and their stored requests go
    // too. historyLoaded stays as it is, so no reload starts from here.
    d->carriedOver.clear();
    d->pendingActions->clear();
    d->chatlog->reset();
}

void ImSessionImpl::messageConfirmed(ClientMessageId clientId, ServerMessageId serverId)
{
    d->pendingActions->removeByClientId(clientId);
    // Gives the row its server id, so it has to precede the duplicate check, which matches by that
    // id.
    d->chatlog->confirmMessage(clientId, serverId);
    if (d->carriedOver.contains(clientId))
        d->dropCarriedOverDuplicates();
}

void ImSessionImpl::messageUnconfirmed(ClientMessageId clientId, const QString&)
{
    // Refused is refused, whatever the history state: the row shows it failed and keeps its retry.
    d->chatlog->markMessageUnconfirmed(clientId, MessageAction::Send);
}

void ImSessionImpl::editMessageSucceeded(ServerMessageId messageId)
{
    // Edits and deletions are looked up by server id, since they concern only messages the service
    // has confirmed.
    d->pendingActions->removeByServerId(messageId);
}

void ImSessionImpl::editMessageFailed(ServerMessageId messageId)
{
    // The stored request is kept, so resendMessage can repeat the edit.
    d->chatlog->setMessageActionState(messageId, MessageAction::Edit);
}

void ImSessionImpl::deleteMessageSucceeded(ServerMessageId messageId)
{
    d->pendingActions->removeByServerId(messageId);
}

void ImSessionImpl::deleteMessageFailed(ServerMessageId messageId)
{
    // The row stays in the chatlog with the failed deletion noted, and a stored request can be
    // repeated.
    d->chatlog->setMessageActionState(messageId, MessageAction::Delete);
}

void ImSessionImpl::removeMessage(ServerMessageId messageId)
{
    // Takes out only the row; a stored request for it is removed by deleteMessageSucceeded.
    d->chatlog->removeMessageByServerId(messageId);
}

void ImSessionImpl::updateMessageText(ServerMessageId messageId, const QString& text)
{
    d->chatlog->updateMessageText(messageId, text);
}

void ImSessionImpl::markMessageReported(ServerMessageId messageId)
{
    d->chatlog->markMessageReported(messageId);
}

void ImSessionImpl::updateMessageUrlMetadata(ServerMessageId messageId, const QString& json)
{
    d->chatlog->setUrlMetadata(messageId, json);
}

} // namespace core::im
