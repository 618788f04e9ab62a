/*
 * Defines the virtual destructor that lets shared member pointers release any implementation.
 */
#include "domain/pictureinfo/RoomMember.h"

namespace brevont::domain {

RoomMember::~RoomMember() = default;

} // namespace brevont::domain
