#include "domain/pictureinfo/UserInfoSource.h"

namespace brevont {
namespace domain {

UserInfoSource::~UserInfoSource() = default;

} // namespace domain
} // namespace brevont
