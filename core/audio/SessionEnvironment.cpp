/*
 * Ties a voice session to the running program. The functions that need the core look it up at each
 * call, not when the environment is built, and answer 0 or nothing while the core or the part they
 * need is missing.
 */
#include "core/audio/SessionEnvironment.h"

#include "core/Core.h"
#include "core/qos/QosLogger.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"

#include <QRandomGenerator>

namespace core::audio {

SessionEnvironment SessionEnvironment::fromCore()
{
    SessionEnvironment env;
    env.ownUserId = [] {
        Core* core = Core::instance();
        return core && core->myUserInfo() ? core->myUserInfo()->uid() : 0;
    };
    env.connectRetry = []() -> std::optional<int> {
        Core* core = Core::instance();
        return core && core->router() ? core->router()->avConnectRetry() : std::nullopt;
    };
    env.ringBuffer = []() -> std::optional<brevont::domain::AudioRingBufferConfig> {
        Core* core = Core::instance();
        return core && core->router() ? core->router()->audioRingBuffer() : std::nullopt;
    };
    // The upper bound is exclusive: 1000 to 30000 ms.
    env.lateReconnectDelayMs = [] { return QRandomGenerator::global()->bounded(1000, 30001); };
    env.qosLog = [](const qos::LogMsgData& event) { qos::log(event); };
    return env;
}

} // namespace core::audio
