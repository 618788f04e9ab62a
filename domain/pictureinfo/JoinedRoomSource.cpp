#include "domain/pictureinfo/JoinedRoomSource.h"

namespace brevont {
namespace domain {

JoinedRoomSource::~JoinedRoomSource() = default;

} // namespace domain
} // namespace brevont
