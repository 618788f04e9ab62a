#include "sim/engines/relay/EngineChannel.h"

#include <algorithm>
#include <utility>

namespace sim::engines {

EngineChannel::EngineChannel(RelayChannel channel, ResponderFactory makeResponder, ControlLineFn onControlLine)
    : channel_(channel)
    , makeResponder_(std::move(makeResponder))
    , onControlLine_(onControlLine)
{
}

EngineChannel::~EngineChannel()
{
    // Unloaded without done: still stop the thread before its code goes away.
    done(std::string(), 0);
}

bool EngineChannel::init(MessageCallback callback)
{
    if (callback == nullptr || simInitFailRequested(relayChannelName(channel_)))
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (client_)
        return false;
    auto client = std::make_unique<RelayClient>(
        channel_, callback, makeResponder_ ? makeResponder_() : std::unique_ptr<OfflineResponder>());
    client->setControlLineHandler(onControlLine_);
    if (!client->start(simEndpointFromEnvironment()))
        return false;
    client_ = std::move(client);
    return true;
}

bool EngineChannel::message(const unsigned char* data, int size)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return client_ && client_->send(data, size);
}

void EngineChannel::done(const std::string& doneArgument, int flushTimeoutMs)
{
    std::unique_ptr<RelayClient> client;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        client.swap(client_);
    }
    if (!client)
        return;
    std::string note = std::string("done ") + relayChannelName(channel_);
    if (!doneArgument.empty())
        note += " " + doneArgument;
    // Even "no wait" gets a moment, so the done note itself can leave.
    client->stop(note, std::max(flushTimeoutMs, 100));
}

} // namespace sim::engines
