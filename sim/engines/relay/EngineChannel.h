#pragma once

// The lifecycle one engine entry-point triple needs: init once (refused on request or when
// already running), message while running, done stops and joins before returning.

#include "sim/engines/relay/RelayClient.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace sim::engines {

using ResponderFactory = std::function<std::unique_ptr<OfflineResponder>()>;

class EngineChannel
{
public:
    // `makeResponder` gives each run (init to done) a fresh responder; empty: none.
    // `onControlLine` hears the service's control lines to this engine.
    explicit EngineChannel(
        RelayChannel channel, ResponderFactory makeResponder = {}, ControlLineFn onControlLine = nullptr);
    ~EngineChannel();

    bool init(MessageCallback callback);
    bool message(const unsigned char* data, int size);
    // `doneArgument` is reported to the service; `flushTimeoutMs` bounds the final send.
    void done(const std::string& doneArgument = std::string(), int flushTimeoutMs = 1000);

private:
    RelayChannel channel_;
    ResponderFactory makeResponder_;
    ControlLineFn onControlLine_;
    std::mutex mutex_;
    std::unique_ptr<RelayClient> client_;
};

} // namespace sim::engines
