#pragma once

#include <QMetaType>

namespace brevont::domain {

// How the room's microphone button behaves; stored as its number.
enum class RoomMicButtonMode : int {
    PushToTalk = 0,
    LockMic = 1,
    VoiceActivated = 2,
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::RoomMicButtonMode)
