// The room session's own messages: text, sticker and whisper, their edit, delete, report and
// re-send, and the server's answers to them.

#include "core/rooms/Session.h"
#include "core/rooms/Session_p.h"

#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/MentionMarkup.h"
#include "core/chatlog/MessageActionStorage.h"
#include "core/chatlog/messages/LocalWarning.h"
#include "core/chatlog/messages/Sticker.h"
#include "core/chatlog/messages/Text.h"
#include "core/chatlog/messages/Whisper.h"
#include "core/rooms/ChatlogUserInfoRepository.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomMessageMentionParser.h"
#include "domain/ServerGateway.h"
#include "domain/analytics/Analytics.h"
#include "domain/gateway/MemberData.h"

#include <QDebug>

namespace core::rooms {

namespace {

// The whisper target that means every admin of the room.
constexpr int kWhisperToAdmins = -99;

// Mention tags typed by the user would read as real mentions (an @all from anyone); a zero-width
// space after "<" keeps the text as typed on screen but no tag.
QString neutraliseTypedMentionTags(const QString& text)
{
    // Without the closing bracket this matches any opening tag, whatever follows the name.
    static const QString tagStart = QStringLiteral("<pmention");
    if (!text.contains(tagStart))
        return text;
    QString safe = text;
    safe.replace(tagStart, QStringLiteral("<\u200Bpmention"));
    return safe;
}

} // namespace

// Following the room or being at least a room admin is enough, but a transient private room
// overrules both. If the own member is not known yet, only following counts.
bool Session::canMention() const
{
    const QSharedPointer<IMember> own = ownMember();
    const bool entitled = d->info->isFollowedByMe()
        || (own
            && static_cast<int>(own->adminLevel())
                >= static_cast<int>(brevont::domain::AdminLevel::RoomAdmin));
    return entitled && !isTransientPrivateRoom();
}

// Typed tags are made harmless first and the real markup is added afterwards. In the other order
// the method would break its own tags. Without the right to mention, the text leaves after the
// first step.
QString Session::prepareOutgoingText(const QString& text) const
{
    QString prepared = neutraliseTypedMentionTags(text);
    if (!canMention() || !d->mentionParser)
        return prepared;
    QVector<brevont::domain::ExtractedMention> mentions = d->mentionParser->findMentions(prepared);
    // Mentions beyond the limit stay in the message as plain text. The limit is 5 when none is
    // configured, and a negative one is raised to 0 before resizing.
    const int limit = d->services.maxMentionsPerMessage ? d->services.maxMentionsPerMessage() : 5;
    if (mentions.size() > limit)
        mentions.resize(std::max(0, limit));
    // Positions refer to the text before any replacement, so each one is moved by the growth so
    // far. Mentions at 0 to 4 and 10 to 14 with 20 characters of markup each: the first adds 16,
    // so the second is replaced at 26. This needs them in ascending order and without overlap.
    int shift = 0;
    for (const brevont::domain::ExtractedMention& m : mentions) {
        const QString markup = chatlog::mentionMarkup(m.mention);
        prepared.replace(m.start + shift, m.end - m.start, markup);
        shift += int(markup.size()) - (m.end - m.start);
    }
    return prepared;
}

std::shared_ptr<chatlog::ChatlogUserInfo> SessionPrivate::ownSenderRecord(const QSharedPointer<IMember>& own)
{
    return chatlogUserInfoRepository->chatlogUserInfo(own->uid(), own->displayName());
}

// False means that the room is not joined or the own member is missing, and nothing was sent.
// Otherwise the line is shown at once, and the server's answer is matched to it by client id.
bool Session::sendMessage(const QString& text)
{
    if (d->joinState != FullyJoined)
        return false;
    const QString prepared = prepareOutgoingText(text.trimmed());
    if (prepared.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Attempted to send empty group message for roomID:")
                + d->info->id().toString() + QStringLiteral(". Ignoring..");
        // Empty input counts as handled, so the caller does not see it as a failed send.
        return true;
    }
    const QSharedPointer<IMember> own = ownMember();
    if (!own || !d->chatlog)
        return false;
    const std::optional<QColor> color
        = d->services.outgoingTextColor ? d->services.outgoingTextColor() : std::nullopt;
    auto entry = chatlog::messages::Text::create(std::nullopt, QDateTime(), prepared, color, std::nullopt,
        d->ownSenderRecord(own), d->ownMessagesHighlighted());
    // The log shows the parsed text with its mentions, while the server gets the text with markup
    // from "prepared".
    if (d->mentionParser) {
        chatlog::TextWithMentions parsed = d->mentionParser->parseMarkup(entry->text);
        entry->text = parsed.text;
        entry->mentions = parsed.mentions;
    }
    d->addToChatlog(entry);
    const brevont::domain::ClientMessageId clientId = entry->clientMessageId;
    if (d->historyEnabled) {
        // The action repeats the request with the same client id, so the answer to a retry finds
        // the same entry. It holds a bare pointer to the private data and must not outlive it; the
        // storage belongs to that data.
        d->messageActionStorage->add(entry, [d = d.get(), prepared, color, clientId] {
            d->gateway->groupMessage(d->info->id(), prepared, color, clientId);
        });
    }
    // Sent last, so that the entry and its stored action are in place before an answer can arrive.
    d->gateway->groupMessage(d->info->id(), prepared, color, clientId);
    if (d->services.analytics)
        d->services.analytics->roomMessageSent();
    emit messageSent();
    return true;
}

void Session::sendSticker(const QString& packName, const QString& stickerName)
{
    // Only a joined room takes stickers: a left one would show a line nobody ever sees.
    if (d->joinState != FullyJoined)
        return;
    if (packName.isEmpty() || stickerName.isEmpty()) {
        qDebug().noquote() << QStringLiteral(
                                  "Attempted to send empty sticker (pack or sticker name) for roomID: ")
                + d->info->id().toString() + QStringLiteral(". Ignoring..");
        return;
    }
    const QSharedPointer<IMember> own = ownMember();
    if (!own || !d->chatlog)
        return;
    auto entry = chatlog::messages::Sticker::create(
        std::nullopt, QDateTime(), stickerName, d->ownSenderRecord(own), d->ownMessagesHighlighted());
    d->addToChatlog(entry);
    const brevont::domain::ClientMessageId clientId = entry->clientMessageId;
    const Id roomId = d->info->id();
    // Stored only for rooms with history; elsewhere retryMessage() finds no action and leaves the
    // entry as it is.
    if (d->historyEnabled) {
        d->messageActionStorage->add(entry, [d = d.get(), roomId, packName, stickerName, clientId] {
            d->gateway->groupStickerMessage(roomId, packName, stickerName, clientId);
        });
    }
    d->gateway->groupStickerMessage(roomId, packName, stickerName, clientId);
    if (d->services.analytics)
        d->services.analytics->roomMessageSent();
    emit messageSent();
}

// A whisper has no stored action and sends no client id, so unlike a text it cannot be retried or
// confirmed; the line is added right after the request.
void Session::sendWhisper(int targetUserId, const QString& text)
{
    if (d->joinState != FullyJoined)
        return;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        qDebug().noquote() << QStringLiteral("Attempted to send empty whisper message for userID: ")
                + QString::number(targetUserId) + QStringLiteral(" in roomID: ") + d->info->id().toString()
                + QStringLiteral(". Ignoring..");
        return;
    }
    const QSharedPointer<IMember> own = ownMember();
    if (!own)
        return;
    std::optional<QString> receiverName;
    if (targetUserId != kWhisperToAdmins) {
        const QSharedPointer<IMember> target = member(targetUserId);
        // A target who is not in the room gets nothing sent; the user sees a local warning
        // instead.
        if (!target) {
            d->addToChatlog(chatlog::messages::LocalWarning::create(
                static_cast<int>(chatlog::messages::LocalWarning::Kind::NoMatchingMembers)));
            return;
        }
        receiverName = target->displayName();
        d->gateway->groupUserWhisper(d->info->id(), targetUserId, trimmed);
    } else {
        d->gateway->groupAdminWhisper(d->info->id(), trimmed);
    }
    // The receiver name stays unset for a whisper to the admins, and the direction tells the two
    // cases apart.
    const int direction = targetUserId == kWhisperToAdmins ? 2 : 1;
    d->addToChatlog(
        chatlog::messages::Whisper::create(trimmed, direction, receiverName, own->uid(), own->displayName()));
    if (d->services.analytics)
        d->services.analytics->roomMessageSent();
    emit messageSent();
}

// The shown text does not change here. That happens in onEditSucceeded(), so a refused edit leaves
// the old text in place.
void Session::editMessage(brevont::domain::ClientMessageId messageId, const QString& newText)
{
    if (!d->chatlog)
        return;
    const QSharedPointer<chatlog::messages::Message> entry = d->chatlog->findMessage(messageId);
    // The server knows messages by its own id, which an entry gets only with its confirmation;
    // until then it cannot be edited.
    if (!entry || !entry->serverMessageId)
        return;
    const QString prepared = prepareOutgoingText(newText);
    const auto* text = entry->type == chatlog::messages::Message::Type::Text
        ? static_cast<const chatlog::messages::Text*>(entry.data())
        : nullptr;
    if (text && prepared == text->text)
        return;
    const brevont::domain::ServerMessageId serverId = *entry->serverMessageId;
    if (d->historyEnabled) {
        d->messageActionStorage->add(entry, [d = d.get(), serverId, prepared] {
            d->gateway->editRoomMessage(d->info->id(), serverId, prepared);
        });
    }
    d->gateway->editRoomMessage(d->info->id(), serverId, prepared);
}

// The line stays visible until onDeleteSucceeded() removes it, so a failed delete has nothing to
// restore.
void Session::deleteMessage(brevont::domain::ClientMessageId messageId)
{
    if (!d->chatlog)
        return;
    const QSharedPointer<chatlog::messages::Message> entry = d->chatlog->findMessage(messageId);
    if (!entry || !entry->serverMessageId)
        return;
    const brevont::domain::ServerMessageId serverId = *entry->serverMessageId;
    if (d->historyEnabled) {
        d->messageActionStorage->add(
            entry, [d = d.get(), serverId] { d->gateway->deleteRoomMessage(d->info->id(), serverId); });
    }
    d->gateway->deleteRoomMessage(d->info->id(), serverId);
}

void Session::reportMessage(brevont::domain::ClientMessageId messageId)
{
    if (!d->chatlog)
        return;
    const QSharedPointer<chatlog::messages::Message> entry = d->chatlog->findMessage(messageId);
    // Only a message the server knows can be reported.
    if (!entry || !entry->serverMessageId) {
        qDebug() << "No sent message to report, client message id:" << messageId;
        return;
    }
    // The mark is set without waiting for an answer, and no action is stored for a retry.
    d->chatlog->markMessageReported(*entry->serverMessageId);
    d->gateway->reportInappropriate(d->info->id(), *entry->serverMessageId);
}

void Session::retryMessage(brevont::domain::ClientMessageId messageId)
{
    if (!d->chatlog || !d->messageActionStorage)
        return;
    const std::function<void()> action = d->messageActionStorage->actionFor(messageId);
    // Nothing to send again (no history, or the connection was lost since): the failed mark stays,
    // so the entry does not wait for an answer that cannot come.
    if (!action)
        return;
    // Without an action the entry goes back to waiting; onMessageUnconfirmed() makes the same call
    // with Send to mark a failure. This comes before the resend, so that it cannot cover up a new
    // failure.
    d->chatlog->markMessageUnconfirmed(messageId, std::nullopt);
    action();
}

// A confirmed message needs no resend, so its action goes. The server id recorded here is what
// editing, deleting and reporting ask for.
void Session::onMessageConfirmed(
    brevont::domain::ClientMessageId clientMessageId, brevont::domain::ServerMessageId serverMessageId)
{
    if (d->messageActionStorage)
        d->messageActionStorage->removeByClientId(clientMessageId);
    if (d->chatlog)
        d->chatlog->confirmMessage(clientMessageId, serverMessageId);
}

void Session::onMessageUnconfirmed(brevont::domain::ClientMessageId clientMessageId, const QString& errorText)
{
    // Also without history: the entry must not stay "sending" for ever.
    if (d->chatlog)
        d->chatlog->markMessageUnconfirmed(clientMessageId, chatlog::messages::MessageAction::Send);
    // The stored action is kept, because retryMessage() needs it to send the message again.
    emit messageActionFailed(errorText);
}

// The edit's action was stored under the entry, and the answer names only the server id, so it is
// removed by that.
void Session::onEditSucceeded(brevont::domain::ServerMessageId messageId, const QString& newText)
{
    if (d->messageActionStorage)
        d->messageActionStorage->removeByServerId(messageId);
    if (d->chatlog)
        d->chatlog->updateMessageText(messageId, newText);
}

void Session::onEditFailed(brevont::domain::ServerMessageId messageId, const QString& errorText)
{
    // Marks the entry with the step that failed. Its stored action stays available for a retry.
    if (d->chatlog)
        d->chatlog->setMessageActionState(messageId, chatlog::messages::MessageAction::Edit);
    emit messageActionFailed(errorText);
}

void Session::onDeleteSucceeded(brevont::domain::ServerMessageId messageId, bool byAdmin)
{
    Q_UNUSED(byAdmin)
    if (d->messageActionStorage)
        d->messageActionStorage->removeByServerId(messageId);
    if (d->chatlog)
        d->chatlog->removeMessageByServerId(messageId);
}

void Session::onDeleteFailed(brevont::domain::ServerMessageId messageId, const QString& errorText)
{
    // The line was never taken out of the log, so marking the failed delete on it is enough.
    if (d->chatlog)
        d->chatlog->setMessageActionState(messageId, chatlog::messages::MessageAction::Delete);
    emit messageActionFailed(errorText);
}

} // namespace core::rooms
