// Routing of a room's incoming messages, of changes to shown messages and of gifts to the session
// of that room. Events for rooms without a session are dropped without a trace.

#include "core/rooms/Manager.h"
#include "core/rooms/Manager_p.h"

#include "core/gifts/GiftRecords.h"
#include "core/rooms/Session.h"
#include "domain/ServerGateway.h"

#include <QDebug>

namespace core::rooms {

// Each route takes the room id from the event, asks sessionForEvent for that room's session and
// calls one handler on it; a null result ends the route. The private object is the context of
// every connection, so Qt drops the routes when it or the gateway is destroyed. A second call
// would connect them all again and deliver each message twice.
void ManagerPrivate::connectIncomingMessages()
{
    using G = brevont::domain::ServerGateway;
    using brevont::domain::RoomId;
    using brevont::domain::ServerMessageId;
    using brevont::domain::UserId;
    G* g = gateway.get();
    // The shared pointer in the condition lives until the handler returns, so the session outlasts
    // the call even if handling the message takes it out of the room list.
    connect(g, &G::textMessageReceived, this, [this](const brevont::domain::IncomingTextMessageData& data) {
        if (const QSharedPointer<Session> s = sessionForEvent(data.roomId))
            s->onTextMessageReceived(data);
    });
    connect(
        g, &G::stickerMessageReceived, this, [this](const brevont::domain::IncomingStickerMessageData& data) {
            if (const QSharedPointer<Session> s = sessionForEvent(data.roomId))
                s->onStickerMessageReceived(data);
        });
    connect(
        g, &G::whisperMessageReceived, this, [this](const brevont::domain::IncomingWhisperMessageData& data) {
            if (const QSharedPointer<Session> s = sessionForEvent(data.roomId))
                s->onWhisperMessageReceived(data);
        });
    connect(
        g, &G::systemMessageReceived, this, [this](const brevont::domain::IncomingSystemMessageData& data) {
            if (const QSharedPointer<Session> s = sessionForEvent(data.roomId))
                s->onSystemMessageReceived(data);
        });
    connect(
        g, &G::welcomeMessageReceived, this, [this](const brevont::domain::IncomingWelcomeMessageData& data) {
            if (const QSharedPointer<Session> s = sessionForEvent(data.roomId))
                s->onWelcomeMessageReceived(data);
        });
    // The room id serves only the lookup; the session gets the message id and the new text.
    connect(
        g, &G::messageUpdated, this, [this](const RoomId& roomId, ServerMessageId id, const QString& text) {
            if (const QSharedPointer<Session> s = sessionForEvent(roomId))
                s->onMessageUpdated(id, text);
        });
    connect(g, &G::messageDeleted, this, [this](const RoomId& roomId, ServerMessageId id, bool byAdmin) {
        if (const QSharedPointer<Session> s = sessionForEvent(roomId))
            s->onMessageDeleted(id, byAdmin);
    });
    connect(g, &G::roomMessageUrlMetadataUpdated, this,
        [this](const RoomId& roomId, ServerMessageId id, const QString& json) {
            if (const QSharedPointer<Session> s = sessionForEvent(roomId))
                s->onUrlMetadataUpdated(id, json);
        });
    // Both ids have the same type, so the compiler would not notice a swap: first the user whose
    // messages go, then the admin.
    connect(g, &G::allMessagesFromUserDeleted, this,
        [this](const RoomId& roomId, UserId userId, UserId adminUserId, const QString& adminUsername) {
            if (const QSharedPointer<Session> s = sessionForEvent(roomId))
                s->onAllMessagesFromUserDeleted(userId, adminUserId, adminUsername);
        });
    connect(g, &G::roomChatHistoryCleared, this,
        [this](const RoomId& roomId, UserId userId, const QDateTime& timestamp, ServerMessageId id) {
            if (const QSharedPointer<Session> s = sessionForEvent(roomId))
                s->onRoomChatHistoryCleared(userId, timestamp, id);
        });
    connect(
        g, &G::followerChangedReceived, this, [this](const brevont::domain::RoomFollowerChangedData& data) {
            if (const QSharedPointer<Session> s = sessionForEvent(data.roomId))
                s->onFollowerChanged(data);
        });
    connect(g, &G::messageFlaggedAsInappropriate, this, [this](const RoomId& roomId, ServerMessageId id) {
        if (const QSharedPointer<Session> s = sessionForEvent(roomId))
            s->onMessageReported(id);
    });
    // Ends in the same handler as messageFlaggedAsInappropriate, so the session cannot tell which
    // of the two signals arrived.
    connect(g, &G::roomMessageReported, this, [this](const RoomId& roomId, ServerMessageId id) {
        if (const QSharedPointer<Session> s = sessionForEvent(roomId))
            s->onMessageReported(id);
    });
}

// Takes the room id out of the gift record and hands the whole gift to that room's session. A null
// gift, or one of a kind other than the two below, is dropped silently.
void Manager::onGiftReceived(const QSharedPointer<gifts::BaseGift>& gift)
{
    if (!gift)
        return;
    Id roomId;
    // The kind decides which record type the pointer is cast to. The cast is unchecked, so a
    // gift's kind must match its real type.
    if (gift->kind == gifts::BaseGift::UserToRoom)
        roomId = static_cast<const gifts::UserToRoomGift*>(gift.data())->roomId;
    else if (gift->kind == gifts::BaseGift::UserToUser)
        roomId = static_cast<const gifts::UserToUserGift*>(gift.data())->roomId;
    else
        return;
    // A gift whose room has no session, including a user-to-user gift with an id that matches
    // none, ends in the debug line.
    if (const QSharedPointer<Session> s = findSession(roomId))
        s->onGiftReceived(gift);
    else
        qDebug() << "Ignoring UserToRoomGift, no active room session found with id: " << roomId;
}

} // namespace core::rooms
