#include "data/pictureinfo/RoomProfilePictureInfoProvider.h"

namespace brevont
{
namespace data
{

RoomProfilePictureInfoProvider::~RoomProfilePictureInfoProvider() = default;

} // namespace data
} // namespace brevont
