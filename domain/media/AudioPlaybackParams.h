#pragma once

#include "domain/RoomId.h"
#include "domain/gateway/AudioRingBufferConfig.h"

#include <QString>

#include <optional>

namespace brevont::domain {

// What the audio engine needs to play one room: the room's three audio values passed through,
// the signed-in user and the room's audio server.
struct AudioPlaybackParams
{
    int audioChannels = 0;
    int roomAudioSettingA = 0;
    int roomAudioSettingB = 0;
    RoomId roomId;
    int userId = 0;
    QString serverAddress;
    int serverPort = 0;
    std::optional<int> connectRetry;
    std::optional<AudioRingBufferConfig> ringBuffer;
};

} // namespace brevont::domain
