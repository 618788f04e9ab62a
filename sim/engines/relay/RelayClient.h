#pragma once

// One engine channel's connection to the simulated service: an I/O thread that sends the
// client's messages as relay frames and hands every frame of its channel to the client's
// callback, on that thread, in arrival order. Without a service (no endpoint, refused,
// dropped) an optional responder answers in the service's place; it runs on the I/O thread.

#include "sim/common/RelayFrame.h"
#include "sim/engines/relay/OfflineResponder.h"
#include "sim/engines/relay/SimEndpoint.h"

#include <memory>
#include <string>

namespace sim::engines {

using MessageCallback = void (*)(const unsigned char* data, int size);
// A control line the service sent to the engine itself (never a message for the client).
using ControlLineFn = void (*)(const std::string& line);

class RelayClientPrivate;

class RelayClient
{
public:
    RelayClient(RelayChannel channel, MessageCallback callback, std::unique_ptr<OfflineResponder> responder);
    ~RelayClient();
    RelayClient(const RelayClient&) = delete;
    RelayClient& operator=(const RelayClient&) = delete;

    // Control lines go there from start on, on the I/O thread; call before start.
    void setControlLineHandler(ControlLineFn handler);
    // Starts the I/O thread; returns false only when the thread or its wake-up pipe cannot be made.
    bool start(const SimEndpoint& endpoint);
    // Queues one message; never blocks on the network.
    bool send(const unsigned char* data, int size);
    // Sends `doneNote` as a control frame, flushes for at most `flushTimeoutMs`, closes and
    // joins. No callback runs after this returns.
    void stop(const std::string& doneNote, int flushTimeoutMs);

private:
    std::unique_ptr<RelayClientPrivate> d;
};

} // namespace sim::engines
