/*
 * Defines the defaulted destructor of the room information lookup interface.
 */
#include "domain/pictureinfo/RoomInfoSource.h"

namespace brevont::domain {

RoomInfoSource::~RoomInfoSource() = default;

} // namespace brevont::domain
