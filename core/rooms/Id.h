#pragma once

#include "domain/RoomId.h"

namespace core::rooms {

// The rooms core and the server records share one room identity.
using Id = brevont::domain::RoomId;

} // namespace core::rooms
