/*
 * Carries the server's answers to sending, editing and deleting a room message back to the session
 * of that room. Each gateway signal names the room; sessionForEvent turns that id into a session,
 * and the session's matching handler receives the remaining arguments. Successes and failures have
 * separate routes, and an answer for which no session is found is dropped.
 */
#include "core/rooms/Manager.h"
#include "core/rooms/Manager_p.h"

#include "core/rooms/Session.h"
#include "domain/ServerGateway.h"

namespace core::rooms {

void ManagerPrivate::connectMessageActionAnswers()
{
    using G = brevont::domain::ServerGateway;
    using brevont::domain::ClientMessageId;
    using brevont::domain::ServerMessageId;
    G* g = gateway.get();
    // The confirmation brings both ids, which lets the session tie the message it knows by client
    // id to the server id that edits and deletions use.
    connect(g, &G::messageConfirmed, this,
        [this](const Id& roomId, ClientMessageId clientId, ServerMessageId serverId) {
            if (QSharedPointer<Session> s = sessionForEvent(roomId))
                s->onMessageConfirmed(clientId, serverId);
        });
    // A message that was not accepted comes with no server id, so the client id alone identifies
    // it here.
    connect(g, &G::messageUnconfirmed, this,
        [this](const Id& roomId, ClientMessageId clientId, const QString& errorText) {
            if (QSharedPointer<Session> s = sessionForEvent(roomId))
                s->onMessageUnconfirmed(clientId, errorText);
        });
    connect(g, &G::editRoomMessageSucceeded, this,
        [this](const Id& roomId, ServerMessageId messageId, const QString& newText) {
            if (QSharedPointer<Session> s = sessionForEvent(roomId))
                s->onEditSucceeded(messageId, newText);
        });
    connect(g, &G::editRoomMessageFailed, this,
        [this](const Id& roomId, ServerMessageId messageId, const QString& errorText) {
            if (QSharedPointer<Session> s = sessionForEvent(roomId))
                s->onEditFailed(messageId, errorText);
        });
    connect(g, &G::deleteRoomMessageSucceeded, this,
        [this](const Id& roomId, ServerMessageId messageId, bool byAdmin) {
            if (QSharedPointer<Session> s = sessionForEvent(roomId))
                s->onDeleteSucceeded(messageId, byAdmin);
        });
    connect(g, &G::deleteRoomMessageFailed, this,
        [this](const Id& roomId, ServerMessageId messageId, const QString& errorText) {
            if (QSharedPointer<Session> s = sessionForEvent(roomId))
                s->onDeleteFailed(messageId, errorText);
        });
}

} // namespace core::rooms
