#pragma once

#include "domain/gateway/MemberData.h"

class GroupMember;

namespace brevont::data {

// One member entry of a room event. achievementLimit is the gateway's current limit: a gift
// id counts only when strictly greater.
domain::MemberData toMemberData(const GroupMember& member, int achievementLimit);

inline domain::MemberData toRoomMemberData(const GroupMember& member, int achievementLimit)
{
    return toMemberData(member, achievementLimit);
}

} // namespace brevont::data
