#include "data/pictureinfo/RoomProfilePictureInfoProvider.h"

namespace brevont::data {

RoomProfilePictureInfoProvider::~RoomProfilePictureInfoProvider() = default;

} // namespace brevont::data
