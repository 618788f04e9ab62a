#include "domain/pictureinfo/RoomMemberList.h"

namespace brevont {
namespace domain {

RoomMemberList::~RoomMemberList() = default;

} // namespace domain
} // namespace brevont
