#include "data/pictureinfo/UserProfilePictureInfoProvider.h"

namespace brevont::data {

UserProfilePictureInfoProvider::~UserProfilePictureInfoProvider() = default;

} // namespace brevont::data
