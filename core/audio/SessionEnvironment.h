#pragma once

#include "core/qos/LogMsgData.h"
#include "domain/gateway/AudioRingBufferConfig.h"

#include <functional>
#include <optional>

namespace core::audio {

// What a room audio session reads from the rest of the program at each use: the signed-in user,
// the engine's connect settings and the wait before a late reconnect. Tests give their own.
struct SessionEnvironment
{
    std::function<int()> ownUserId;
    std::function<std::optional<int>()> connectRetry;
    std::function<std::optional<brevont::domain::AudioRingBufferConfig>()> ringBuffer;
    // A wait in ms, 1000 to 30000, for reconnects after the tenth in a row.
    std::function<int()> lateReconnectDelayMs;
    // Where the voice connection's QoS events go; none drops them.
    std::function<void(const qos::LogMsgData&)> qosLog;

    // Reads the service locator.
    static SessionEnvironment fromCore();
};

} // namespace core::audio
