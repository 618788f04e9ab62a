#pragma once

#include <QtGlobal>

namespace brevont::domain {

// The server's number of a chat message (signed 64-bit; decimal text on the wire).
using ServerMessageId = qint64;
// The number by which the sender tracks a message until the server confirms it (signed 32-bit,
// as the server echoes it back).
using ClientMessageId = qint32;

} // namespace brevont::domain
