#include "domain/pictureinfo/RoomMember.h"

namespace brevont {
namespace domain {

RoomMember::~RoomMember() = default;

} // namespace domain
} // namespace brevont
