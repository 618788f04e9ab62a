#include "domain/rooms/RoomDirectoryGateway.h"

namespace brevont::domain {

RoomDirectoryGateway::~RoomDirectoryGateway() = default;

} // namespace brevont::domain
