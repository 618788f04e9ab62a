/*
 * Defines the defaulted destructor of the interface that finds room members.
 */
#include "domain/pictureinfo/RoomMemberList.h"

namespace brevont::domain {

RoomMemberList::~RoomMemberList() = default;

} // namespace brevont::domain
