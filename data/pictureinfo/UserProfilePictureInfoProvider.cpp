#include "data/pictureinfo/UserProfilePictureInfoProvider.h"

namespace brevont
{
namespace data
{

UserProfilePictureInfoProvider::~UserProfilePictureInfoProvider() = default;

} // namespace data
} // namespace brevont
