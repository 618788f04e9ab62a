/*
 * Holds the session through a QPointer, which turns null when the session is destroyed, so the
 * helpers can test it.
 */
#pragma once

#include "core/rooms/RoomMessageMentionParser.h"

#include <QPointer>

namespace core::rooms {

class RoomMessageMentionParserPrivate
{
public:
    RoomMessageMentionParserPrivate(Session* session, RoomMessageMentionParser* q);

    bool isAdmin() const;
    brevont::domain::UserId ownUserId() const;

    QPointer<Session> session;
    RoomMessageMentionParser* q;
};

} // namespace core::rooms
