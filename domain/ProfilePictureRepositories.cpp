/*
 * Defines the virtual destructors of both abstract repositories, run when deleting through a base
 * pointer.
 */
#include "domain/ProfilePictureRepositories.h"

namespace brevont::domain {

UserProfilePictureRepository::~UserProfilePictureRepository() = default;
RoomProfilePictureRepository::~RoomProfilePictureRepository() = default;

} // namespace brevont::domain
