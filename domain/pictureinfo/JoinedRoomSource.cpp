/*
 * Defines the defaulted destructor behind the joined room lookup interface.
 */
#include "domain/pictureinfo/JoinedRoomSource.h"

namespace brevont::domain {

JoinedRoomSource::~JoinedRoomSource() = default;

} // namespace brevont::domain
