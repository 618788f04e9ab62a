#pragma once

#include "core/rooms/RoomMessageMentionParser.h"

namespace core::rooms {

class RoomMessageMentionParserPrivate
{
public:
    brevont::domain::UserId ownUid = 0;
    bool ownUserIsAdmin = false;
    bool mentioningEnabled = true;
    QVector<brevont::domain::MentionCandidate> candidates;
};

} // namespace core::rooms
