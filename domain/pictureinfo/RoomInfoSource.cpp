#include "domain/pictureinfo/RoomInfoSource.h"

namespace brevont {
namespace domain {

RoomInfoSource::~RoomInfoSource() = default;

} // namespace domain
} // namespace brevont
