#pragma once

#include "core/rooms/RoomMemberNowTalkingNotifier.h"

namespace core::rooms {

class RoomMemberNowTalkingNotifierPrivate : public QObject
{
public:
    RoomMemberNowTalkingNotifierPrivate(
        RoomMemberNowTalkingNotifier* q, RoomMemberNowTalkingNotifier::SessionLookup lookup);

    void onTalkerAdded(int id);
    void onTalkerRemoved(int id);

    RoomMemberNowTalkingNotifier* q;
    int userId = -1;
    bool talking = false;
    // Keeps the bound room's session, and with it its talkers, alive while bound.
    QSharedPointer<Session> session;
    RoomMemberNowTalkingNotifier::SessionLookup lookup;
};

} // namespace core::rooms
