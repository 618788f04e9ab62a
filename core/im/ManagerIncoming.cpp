// The IM manager's handlers of incoming private-message events.

#include "core/im/Manager.h"
#include "core/im/Manager_p.h"

#include "core/IZul.h"
#include "core/MessageCastListener.h"
#include "core/chatlog/MentionMarkup.h"
#include "core/chatlog/messages/CallInfo.h"
#include "core/chatlog/messages/Gift.h"
#include "core/chatlog/messages/HistoryCleared.h"
#include "core/chatlog/messages/Image.h"
#include "core/chatlog/messages/MsgCast.h"
#include "core/chatlog/messages/PrivateRoomInvite.h"
#include "core/chatlog/messages/PublicRoomInvite.h"
#include "core/chatlog/messages/Sticker.h"
#include "core/chatlog/messages/Text.h"
#include "core/gifts/GiftRecords.h"
#include "core/gifts/Listener.h"
#include "core/helpers/UserPrivacyChecker.h"
#include "core/im/AnsweredCallStore.h"
#include "core/im/ChatlogUserInfoRepository.h"
#include "core/im/ImAdminConsoleSessionImpl.h"
#include "core/im/ImSessionImpl.h"
#include "core/managers/ZulManager.h"
#include "core/session/SessionState.h"
#include "domain/ServerGateway.h"
#include "domain/chathistory/ChatHistoryRecords.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "domain/im/UnreadConversations.h"
#include "domain/rooms/RoomInvitesRepository.h"
#include "duzi/base/Clock.h"
#include "duzi/base/Reply.h"

#include <QTimer>
#include <QUuid>
#include <QtDebug>

namespace core::im {

using brevont::domain::ServerMessageId;
using brevont::domain::UserId;
using chatlog::messages::Message;

namespace {

const char* const teamNickname = "Brevont Team";

// Senders 1 and 2 get an admin console session instead of an ordinary conversation. In this file
// only onTextReceived asks; the other handlers go straight to ensureContact and deliverMessage.
bool isConsoleId(UserId userId)
{
    return userId == 1 || userId == 2;
}

} // namespace

// Turns a conversation id into the partner through Manager::partnerOf and logs when that yields
// nothing. `event` serves the warning alone, so callers pass a phrase that reads well after
// "Dropped", such as "a message update". An empty result means the caller must stop.
std::optional<UserId> ManagerPrivate::partnerFromImId(const QString& imId, const char* event) const
{
    const std::optional<UserId> partner = q->partnerOf(imId);
    // A malformed or foreign id names nobody: no contact 0, no wrong conversation.
    if (!partner)
        qWarning().noquote() << "[IM Manager] Dropped" << event
                             << "for a conversation id not of this user:" << imId;
    return partner;
}

// Adds the user to the contact list when missing. Handlers call it before senderInfo, which reads
// the nickname from the contact, and before deliverMessage, because a user who is not a known
// contact gets no session. An existing contact is left as it is, so a new nickname in the event
// does not reach it from here.
void ManagerPrivate::ensureContact(UserId userId, const QString& nickname, bool skipPrivacyCheck)
{
    if (!zulManager || zulManager->findZul(userId))
        return;
    // Id 10 is the sender that onMessageCastReceived uses. It is tested ahead of the general
    // service case so that it gets its red colour.
    if (userId == 10) {
        zulManager->addServiceZul(userId, nickname, QColor(Qt::red));
    } else if (!IZul::isRegularUserId(userId)) {
        zulManager->addServiceZul(userId, nickname, QColor());
    } else {
        // The flag does not filter the incoming message. It decides whether a regular user just
        // added is also passed to addUserICanIm: texts, stickers, images and cleared histories do
        // that, while gifts and room invitations pass true and leave it out.
        zulManager->touchRecent(userId, nickname);
        if (!skipPrivacyCheck && services.privacyChecker)
            services.privacyChecker->addUserICanIm(userId);
    }
}

// Tells whether a new message would be seen at once; the callers raise an unread counter when it
// is false. A null session counts as not looked at.
bool ManagerPrivate::isLookedAt(const QSharedPointer<SessionInterface>& session) const
{
    return session && session->isOpened() && session == activeSession && activeSessionShown;
}

// Builds the sender details a message is created with. Without a contact the nickname is empty, so
// for a first-time sender ensureContact has to run earlier.
std::shared_ptr<chatlog::ChatlogUserInfo> ManagerPrivate::senderInfo(UserId userId)
{
    const QSharedPointer<IZul> zul = zulManager ? zulManager->findZul(userId) : nullptr;
    return chatlogUserInfoRepository->chatlogUserInfo(userId, zul ? zul->nickname() : QString());
}

// The common last step for every line that enters an ordinary session here. It does not emit
// messageReceived: missed calls, answered calls and cleared-history notices call it directly and
// so stay unannounced, while deliverMessage adds the signal on top.
void ManagerPrivate::appendToSession(
    const QSharedPointer<ImSessionImpl>& session, const QSharedPointer<Message>& message)
{
    const QSharedPointer<IZul> peer = session->peer();
    const UserId userId = peer ? peer->userId() : 0;
    // The conversation is stamped with the present time, not with the message's own time. A
    // session whose peer is gone passes id 0.
    touchConversation(userId, duzi::base::currentDateTimeUtc());
    session->addMessage(message);
    // Only peers that are not regular users are counted here, such as service contacts. For a
    // regular user this method leaves the unread counter alone.
    if (peer && !peer->isRegularUser() && !isLookedAt(session) && unreadConversations)
        unreadConversations->incrementUnreadMessageCount(userId);
}

// Puts the message into the partner's session, then decides whether to announce it. The message is
// stored whatever the acceptance status is; only messageReceived depends on it. True announces at
// once, false stays silent, and an empty status waits for the second look. Without a session the
// message goes no further.
void ManagerPrivate::deliverMessage(UserId userId, QSharedPointer<Message> message)
{
    const QSharedPointer<ImSessionImpl> session = imSessionFor(userId);
    if (!session)
        return;
    appendToSession(session, message);
    const std::optional<bool> status = session->acceptanceStatus();
    if (status) {
        if (*status)
            emit q->messageReceived(userId, message);
        return;
    }
    // One second look: the user may accept meanwhile. Dies with the session.
    QTimer::singleShot(
        services.secondLookDelay, session.data(), [this, userId, message, raw = session.data()] {
            // The session is the timer's context object, so Qt drops this callback when the
            // session is destroyed and `raw` is valid whenever it runs. Capturing the shared
            // pointer instead would keep the session alive for the delay. If the status is still
            // empty or false now, no signal follows and no further look is planned.
            if (raw->acceptanceStatus() == std::optional<bool>(true))
                emit q->messageReceived(userId, message);
        });
}

void ManagerPrivate::onTextReceived(const brevont::domain::im::IncomingTextMessageData& data)
{
    // A null session state does not block the message; it is dropped only when a state exists and
    // says that nobody is logged in.
    if (sessionState && !sessionState->isLoggedIn()) {
        qDebug() << "IM message received while not logged in: KV-5815";
        return;
    }
    if (isConsoleId(data.senderId)) {
        // The console session is built around its contact: make it first.
        if (zulManager && !zulManager->findZul(data.senderId))
            zulManager->addServiceZul(data.senderId, data.senderNickname, QColor());
        const QSharedPointer<ImAdminConsoleSessionImpl> console = adminConsoleSessionFor(data.senderId);
        if (!console)
            return;
        // The console branch ends here with the raw text: no mention parsing, no acceptance status
        // and no messageReceived. Its unread counter is raised below because appendToSession,
        // which does so for other service contacts, is bypassed.
        console->addIncomingMessage(data.text);
        if (!isLookedAt(console) && unreadConversations)
            unreadConversations->incrementUnreadMessageCount(data.senderId);
        return;
    }
    ensureContact(data.senderId, data.senderNickname, false);
    auto message = chatlog::messages::Text::create(data.messageId, data.timestamp, data.text, data.color,
        std::nullopt, senderInfo(data.senderId), false);
    message->senderId = data.senderId;
    // The own id is handed to the parser along with the text. The new text and the mentions come
    // from the same parse, so they are replaced together, and before deliverMessage shares the
    // message with the session and the signal's receivers.
    const chatlog::TextWithMentions parsed = chatlog::parseMentionMarkup(message->text, false, myUserId());
    message->text = parsed.text;
    message->mentions = parsed.mentions;
    deliverMessage(data.senderId, message);
}

// Takes the same route as a text, without the console branch and the mention parsing.
void ManagerPrivate::onStickerReceived(const brevont::domain::im::IncomingStickerMessageData& data)
{
    if (sessionState && !sessionState->isLoggedIn()) {
        qDebug() << "IM message received while not logged in: KV-5815";
        return;
    }
    ensureContact(data.senderId, data.senderNickname, false);
    auto message = chatlog::messages::Sticker::create(
        data.messageId, data.timestamp, data.stickerName, senderInfo(data.senderId), false);
    message->senderId = data.senderId;
    deliverMessage(data.senderId, message);
}

void ManagerPrivate::onImageReceived(const brevont::domain::im::IncomingImageMessageData& data)
{
    if (sessionState && !sessionState->isLoggedIn()) {
        qDebug() << "IM message received while not logged in: KV-5815";
        return;
    }
    ensureContact(data.senderId, data.senderNickname, false);
    auto message = chatlog::messages::Image::create(
        data.messageId, data.timestamp, senderInfo(data.senderId), data.image);
    message->senderId = data.senderId;
    deliverMessage(data.senderId, message);
}

// Handles gifts in both directions; a kind other than UserToMe or MeToUser is ignored. `queried`
// is false for a fresh gift and true when the method calls itself after looking up the recipient.
void ManagerPrivate::onGiftReceived(QSharedPointer<gifts::BaseGift> gift, bool queried)
{
    if (!gift)
        return;
    if (gift->kind == gifts::BaseGift::UserToMe) {
        // The cast is unchecked and relies on `kind` naming the real type of the gift; the same
        // holds for MeToUserGift below.
        const auto& received = static_cast<const gifts::UserToMeGift&>(*gift);
        ensureContact(received.senderUserId, received.senderUsername, true);
        auto message = chatlog::messages::Gift::createForUser(received.messageId, QDateTime(),
            brevont::domain::Gift(received.giftId), received.giftName, received.vgiftCredits,
            received.hasAnimation, received.messageText, senderInfo(received.senderUserId),
            chatlogUserInfoRepository->myUserInfo());
        message->senderId = received.senderUserId;
        deliverMessage(received.senderUserId, message);
        return;
    }
    if (gift->kind != gifts::BaseGift::MeToUser)
        return;
    const auto& sent = static_cast<const gifts::MeToUserGift&>(*gift);
    const UserId recipient = sent.receiverUserId;
    // A gift to oneself has no partner to show it under. Without the contact list the recipient
    // could be neither found nor queried.
    if (recipient == myUserId() || !zulManager)
        return;
    if (zulManager->findZul(recipient)) {
        // Compared with a received gift the two user records change places: own details first, the
        // recipient's second. The line belongs to the recipient's conversation although its
        // senderId is the own id.
        auto message = chatlog::messages::Gift::createForUser(sent.messageId, QDateTime(),
            brevont::domain::Gift(sent.giftId), QString(), sent.vgiftCredits, sent.hasAnimation, QString(),
            chatlogUserInfoRepository->myUserInfo(), senderInfo(recipient));
        message->senderId = myUserId();
        deliverMessage(recipient, message);
        return;
    }
    // One look-up; a recipient the contact list still does not hold afterwards is dropped, not
    // asked about again and again.
    if (queried) {
        qWarning() << "[IM Manager] Dropped a sent gift for an unknown recipient:" << recipient;
        return;
    }
    // The captured shared pointer keeps the gift alive until the reply comes. On success the
    // method runs again with `queried` set, and either finds the contact or drops the gift with a
    // warning. A failed query ends it without a retry.
    zulManager->queryUser(recipient)->subscribe(this, [this, gift](duzi::base::Reply<int>* reply) {
        if (reply->hasValue())
            onGiftReceived(gift, true);
    });
}

// Shows a broadcast as a message from contact 10, which is created on first use. The constant
// nickname also stands in when there is no contact to take one from.
void ManagerPrivate::onMessageCastReceived(QSharedPointer<brevont::domain::MessageCastData> cast)
{
    if (!cast)
        return;
    ensureContact(10, QString::fromLatin1(teamNickname), true);
    const QSharedPointer<IZul> team = zulManager ? zulManager->findZul(10) : nullptr;
    auto message = chatlog::messages::MsgCast::create(
        *cast, 10, team ? team->nickname() : QString::fromLatin1(teamNickname));
    message->senderId = 10;
    deliverMessage(10, message);
}

void ManagerPrivate::onCallMissed(
    UserId sender, UserId receiver, ServerMessageId messageId, const QDateTime& time)
{
    // The partner is whichever side is not the own user. With own id 50, a call from 50 to 80 and
    // a call from 80 to 50 both give 80.
    const UserId partner = sender == myUserId() ? receiver : sender;
    // Unlike the message handlers, this one does not add an unknown partner to the contacts; the
    // call then leaves no line.
    if (!zulManager || !zulManager->findZul(partner))
        return;
    const QSharedPointer<ImSessionImpl> session = imSessionFor(partner);
    if (!session)
        return;
    auto message = chatlog::messages::CallInfo::create(messageId, time, 0);
    message->senderId = sender;
    appendToSession(session, message);
}

// Starts the record of an answered call: a line in the conversation, an entry in callsUnderWay and
// a first copy in the store. The contact and session checks come first, so a call that cannot be
// shown does not end one already under way with that partner.
void Manager::addAnsweredCallLine(UserId partner, UserId caller)
{
    if (!d->zulManager || !d->zulManager->findZul(partner))
        return;
    const QSharedPointer<ImSessionImpl> session = d->imSessionFor(partner);
    if (!session)
        return;
    // A second answer with the same peer ends the first call: one call per peer at a time.
    endAnsweredCall(partner);
    // The service keeps no record of an answered call: the line is stamped here, when it was taken,
    // and the call is kept on this machine once it ends.
    const QDateTime start = duzi::base::currentDateTimeUtc();
    auto message = chatlog::messages::CallInfo::create(
        std::nullopt, start, int(chatlog::messages::CallInfo::Type::Answered));
    message->senderId = caller;
    // The entry must exist before keepCallUnderWay, which looks the call up by peer. The own id is
    // saved with it so that the call is later filed under the account that took it, even if
    // another account is signed in by then.
    d->callsUnderWay[partner]
        = { QUuid::createUuid().toString(QUuid::WithoutBraces), d->myUserId(), caller, start, message };
    // Kept at once: a program killed during the call still leaves it in the conversation.
    d->keepCallUnderWay(partner);
    // Started only when idle: starting a running QTimer again would push back the next update for
    // the other calls.
    if (!d->callsUnderWayKept.isActive())
        d->callsUnderWayKept.start();
    d->appendToSession(session, message);
}

void Manager::endAnsweredCall(UserId partner)
{
    const auto found = d->callsUnderWay.find(partner);
    if (found == d->callsUnderWay.end())
        return;
    // A copy is needed because erase destroys the map element, while its fields are still read
    // below.
    const ManagerPrivate::CallUnderWay call = found->second;
    d->callsUnderWay.erase(found);
    // The timer serves all calls together, so it stops only when the last one has ended.
    if (d->callsUnderWay.empty())
        d->callsUnderWayKept.stop();
    AnsweredCall record;
    record.id = call.id;
    record.peer = partner;
    record.caller = call.caller;
    record.start = call.start;
    // The clock may be set back during a call. With a start at 12:00:00 and a clock now showing
    // 11:59:50, the end becomes 12:00:00, so it never lies before the start.
    record.end = std::max(call.start, duzi::base::currentDateTimeUtc());
    if (d->services.answeredCalls)
        d->services.answeredCalls->add(call.own, record);
    // The entry holds the line weakly, so the line may already be gone, for example with its
    // session. The store has its record by then, and only the visible update is left out.
    const QSharedPointer<chatlog::messages::CallInfo> line = call.line.toStrongRef();
    if (!line)
        return;
    // The line object is shared with the session, so setting the length here changes it there too;
    // refreshMessage then tells the session which message to show anew.
    line->lengthSeconds = record.lengthSeconds();
    // The line of another account's session went with it.
    if (call.own != d->myUserId())
        return;
    if (const auto session = d->findImSession(partner))
        session->refreshMessage(line->clientMessageId);
}

// Writes the present state of a running call to the store, under the same id that endAnsweredCall
// uses for the final record. `underWay` marks the end as provisional, which lets
// endCallsLeftUnderWay deal with calls whose program was killed. Does nothing without a store or
// without a call with this peer.
void ManagerPrivate::keepCallUnderWay(UserId peer)
{
    const auto found = callsUnderWay.find(peer);
    if (found == callsUnderWay.end() || !services.answeredCalls)
        return;
    AnsweredCall record;
    record.id = found->second.id;
    record.peer = peer;
    record.caller = found->second.caller;
    record.start = found->second.start;
    record.end = std::max(record.start, duzi::base::currentDateTimeUtc());
    record.underWay = true;
    services.answeredCalls->add(found->second.own, record);
}

void ManagerPrivate::endCallsLeftUnderWay()
{
    const UserId own = myUserId();
    // Stops when nobody is signed in, when there is no store, or when this account was already
    // handled.
    if (own <= 0 || !services.answeredCalls || leftoversEnded.contains(own))
        return;
    leftoversEnded.append(own);
    QStringList mine;
    // The ids of calls running in this process go along, so that they can be told apart from the
    // leftovers of an earlier run.
    for (const auto& [peer, call] : callsUnderWay)
        mine.append(call.id);
    services.answeredCalls->endCallsUnderWay(own, mine);
}

void ManagerPrivate::endAnsweredCalls()
{
    // Takes the first entry afresh each time because endAnsweredCall erases it, which would
    // invalidate the iterator of a range loop. Each pass removes one entry, so the loop ends.
    while (!callsUnderWay.empty())
        q->endAnsweredCall(callsUnderWay.begin()->first);
}

// Rebuilds conversation lines from the store for the signed-in account and hands them back without
// adding them to a session. They carry no server message id. Without a store the list is empty.
QVector<QSharedPointer<Message>> ManagerPrivate::storedCallLines(UserId peer) const
{
    QVector<QSharedPointer<Message>> lines;
    if (!services.answeredCalls)
        return lines;
    for (const AnsweredCall& call : services.answeredCalls->calls(myUserId(), peer)) {
        // A call under way here has its own line already.
        const bool live = std::any_of(callsUnderWay.cbegin(), callsUnderWay.cend(),
            [&call](const auto& entry) { return entry.second.id == call.id; });
        // With calls a, b and c in the store and b still running, only a and c become lines; b
        // would otherwise appear twice.
        if (live)
            continue;
        auto line = chatlog::messages::CallInfo::create(
            std::nullopt, call.start, int(chatlog::messages::CallInfo::Type::Answered));
        line->senderId = call.caller;
        line->lengthSeconds = call.lengthSeconds();
        lines.append(line);
    }
    return lines;
}

// Acts on the signed-in account's calls alone; both callers in this file pass the present time as
// the limit.
void ManagerPrivate::forgetStoredCalls(UserId peer, const QDateTime& before)
{
    if (services.answeredCalls)
        services.answeredCalls->forget(myUserId(), peer, before);
}

void ManagerPrivate::onHistoryClearedForMe(const QString& imId)
{
    const std::optional<UserId> partner = partnerFromImId(imId, "a history cleared for me");
    if (!partner)
        return;
    ensureContact(*partner, QString(), false);
    // The answered calls kept here go with the rest of the conversation.
    forgetStoredCalls(*partner, duzi::base::currentDateTimeUtc());
    // No session is made just to be emptied. The stored calls were dropped above even without one,
    // since storedCallLines would otherwise bring them back.
    if (const auto session = findImSession(*partner))
        session->clearChatHistory();
}

void ManagerPrivate::onHistoryClearedForBoth(
    const QString& imId, UserId userId, ServerMessageId messageId, const QDateTime& time)
{
    const std::optional<UserId> partner = partnerFromImId(imId, "a history cleared for both");
    if (!partner)
        return;
    ensureContact(*partner, QString(), false);
    forgetStoredCalls(*partner, duzi::base::currentDateTimeUtc());
    const auto session = findImSession(*partner);
    // Without a session there is nothing to empty and no notice is added; only the conversation's
    // time moves forward.
    if (!session) {
        touchConversation(*partner, duzi::base::currentDateTimeUtc());
        return;
    }
    // Clearing has to come before the notice is appended, or the notice would be wiped out with
    // the old messages.
    session->clearChatHistory();
    auto message = chatlog::messages::HistoryCleared::create(
        messageId, time, chatlogUserInfoRepository->chatlogUserInfo(userId, QString()));
    message->senderId = userId;
    appendToSession(session, message);
}

// Applies a change pushed by the server to a message of an existing session. The partner comes
// from the conversation id, the change itself from the decoded JSON. Without a session or a parser
// the update is dropped.
void ManagerPrivate::onMessageUpdated(const QString& imId, const QString& json)
{
    const std::optional<UserId> partner = partnerFromImId(imId, "a message update");
    if (!partner || !services.parseHistoryMessage)
        return;
    const auto session = findImSession(*partner);
    if (!session)
        return;
    const std::optional<brevont::domain::ChatHistoryMessage> message = services.parseHistoryMessage(json);
    // A message that cannot be decoded, or that carries no revision, describes no change to apply.
    if (!message || !message->revision)
        return;
    using Action = brevont::domain::ChatHistoryRevisionAction;
    // An edit without text changes nothing: it fails this test and is not a delete either.
    if (message->revision->action == Action::Edit && message->text)
        session->updateMessageText(message->id, *message->text);
    else if (message->revision->action == Action::Delete)
        session->removeMessage(message->id);
}

void ManagerPrivate::onRoomInvitationReceived(const brevont::domain::RoomInvitation& invitation)
{
    const UserId inviter = invitation.inviterId;
    // Comes before senderInfo, which takes the inviter's nickname from the contact.
    ensureContact(inviter, invitation.inviterName, true);
    const brevont::domain::RoomInfoModel& room = invitation.room;
    const auto sender = senderInfo(inviter);
    // The rating is the one number the invitation carries for the public entry; "A" (2) is adult.
    duzi::base::Reply<QSharedPointer<Message>>* reply = room.id.isPrivate()
        ? chatlog::messages::PrivateRoomInvite::create(
            room.id, room.name, room.ownerNick, room.publisherCount, room.memberCount, sender)
        : chatlog::messages::PublicRoomInvite::create(
            room.id, room.name, room.rating, room.rating == 2, room.publisherCount, room.memberCount, sender);
    if (!reply)
        return;
    // The message arrives later through the reply, and is delivered under the senderId it carries.
    // A failed reply or a null message shows no invitation.
    reply->subscribe(this, [this](duzi::base::Reply<QSharedPointer<Message>>* done) {
        if (done->hasValue() && done->value())
            deliverMessage(done->value()->senderId, done->value());
    });
}

// Ties the gateway's signals to the handlers above. Call it once per manager: Qt would accept a
// second round of connections, and each event would then be handled twice. Passing `this` as the
// receiver ends the connections when the object is destroyed.
void ManagerPrivate::connectIncoming()
{
    auto* gateway = serverGateway.get();
    if (!gateway)
        return;
    using G = brevont::domain::ServerGateway;
    connect(gateway, &G::instantTextMessageReceived, this, &ManagerPrivate::onTextReceived);
    connect(gateway, &G::instantStickerMessageReceived, this, &ManagerPrivate::onStickerReceived);
    connect(gateway, &G::instantImageMessageReceived, this, &ManagerPrivate::onImageReceived);
    connect(gateway, &G::instantMessageConfirmed, this,
        [this](UserId userId, brevont::domain::ClientMessageId clientId, ServerMessageId serverId) {
            // The outcome of an own message goes to an existing session only, which gets the
            // client id it was sent under together with the server's id.
            if (const auto session = findImSession(userId))
                session->messageConfirmed(clientId, serverId);
        });
    connect(gateway, &G::instantMessageUnconfirmed, this,
        [this](UserId userId, brevont::domain::ClientMessageId clientId, const QString& error) {
            if (const auto session = findImSession(userId))
                session->messageUnconfirmed(clientId, error);
        });
    connect(gateway, &G::instantMessageUpdated, this, &ManagerPrivate::onMessageUpdated);
    // The outcome events that only name the conversation and the message.
    const auto forward = [this](const char* event, void (ImSessionImpl::*operation)(ServerMessageId)) {
        // Builds one slot per event, differing in the log phrase and the session method to call.
        // The captures are by value because `forward` and its arguments are gone once
        // connectIncoming returns, while the slots live on.
        return [this, event, operation](const QString& imId, ServerMessageId messageId) {
            const std::optional<UserId> partner = partnerFromImId(imId, event);
            if (!partner)
                return;
            if (const auto session = findImSession(*partner))
                (session.data()->*operation)(messageId);
        };
    };
    // Written out separately because this signal also carries the preview's JSON, which does not
    // fit the two-argument slots made by `forward`.
    connect(gateway, &G::instantMessageUrlMetadataUpdated, this,
        [this](const QString& imId, ServerMessageId messageId, const QString& json) {
            const std::optional<UserId> partner = partnerFromImId(imId, "a link preview");
            if (!partner)
                return;
            if (const auto session = findImSession(*partner))
                session->updateMessageUrlMetadata(messageId, json);
        });
    connect(gateway, &G::editInstantMessageSucceeded, this,
        forward("an edit confirmation", &ImSessionImpl::editMessageSucceeded));
    connect(gateway, &G::editInstantMessageFailed, this,
        forward("an edit refusal", &ImSessionImpl::editMessageFailed));
    connect(gateway, &G::deleteInstantMessageSucceeded, this,
        forward("a delete confirmation", &ImSessionImpl::deleteMessageSucceeded));
    connect(gateway, &G::deleteInstantMessageFailed, this,
        forward("a delete refusal", &ImSessionImpl::deleteMessageFailed));
    connect(gateway, &G::imChatHistoryClearedForMe, this, &ManagerPrivate::onHistoryClearedForMe);
    connect(gateway, &G::imChatHistoryClearedForBoth, this, &ManagerPrivate::onHistoryClearedForBoth);
    connect(gateway, &G::imMessageReported, this, forward("a report", &ImSessionImpl::markMessageReported));
    // A missed call names both users instead of a conversation id, so onCallMissed works out the
    // partner itself.
    connect(gateway, &G::oneToOneCallMissed, this, &ManagerPrivate::onCallMissed);
}

} // namespace core::im
