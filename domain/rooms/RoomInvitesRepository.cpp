#include "domain/rooms/RoomInvitesRepository.h"

namespace brevont::domain {

RoomInvitesRepository::~RoomInvitesRepository() = default;

} // namespace brevont::domain
