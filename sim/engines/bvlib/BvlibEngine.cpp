// Chat-protocol engine stand-in: relays every request to the simulated service.

#include "sim/engines/bvlib/ChatOfflineResponder.h"
#include "sim/engines/relay/EngineChannel.h"
#include "sim/engines/relay/EngineExport.h"

#include <memory>

using sim::engines::EngineChannel;
using sim::engines::MessageCallback;

namespace {

EngineChannel& chatChannel()
{
    static EngineChannel channel(
        sim::RelayChannel::Chat, [] { return std::make_unique<sim::engines::ChatOfflineResponder>(); });
    return channel;
}

} // namespace

SIM_ENGINE_EXPORT bool bvlib_pb_init(MessageCallback callback)
{
    return chatChannel().init(callback);
}

SIM_ENGINE_EXPORT bool bvlib_pb_message(const unsigned char* data, int size)
{
    return chatChannel().message(data, size);
}

SIM_ENGINE_EXPORT void bvlib_pb_done()
{
    chatChannel().done();
}
