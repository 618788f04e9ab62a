#pragma once

#include <QMetaType>

namespace brevont::domain {

// How the room's microphone button behaves; stored as its number.
enum class RoomMicButtonMode : int {
    PushToTalk = 0,
    Lock = 1,
    LockMic = Lock,
    VoiceActivated = 2,
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::RoomMicButtonMode)
