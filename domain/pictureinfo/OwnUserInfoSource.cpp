/*
 * Defines the defaulted destructor of the signed-in user's information interface.
 */
#include "domain/pictureinfo/OwnUserInfoSource.h"

namespace brevont::domain {

OwnUserInfoSource::~OwnUserInfoSource() = default;

} // namespace brevont::domain
