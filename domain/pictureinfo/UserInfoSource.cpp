#include "domain/pictureinfo/UserInfoSource.h"

namespace brevont::domain {

UserInfoSource::~UserInfoSource() = default;

} // namespace brevont::domain
