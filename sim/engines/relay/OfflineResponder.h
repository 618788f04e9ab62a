#pragma once

// Stands in for the service while an engine channel has no connection to it.

#include <functional>
#include <string>
#include <vector>

namespace sim::engines {

using DeliverFn = std::function<void(const std::string& message)>;

class OfflineResponder
{
public:
    virtual ~OfflineResponder() = default;
    // One message the client sent while no service is connected.
    virtual void answer(const std::string& message, const DeliverFn& deliver) = 0;
    // Every message the service sent, before the client gets it.
    virtual void observe(const std::string& /*message*/) { }
    // An established connection broke (not at done).
    virtual void connectionLost(const DeliverFn& /*deliver*/) { }

    // Resuming after a broken connection, as a real engine does for a signed-in session.
    // Every message the client sent while connected, in order.
    virtual void sent(const std::string& /*message*/) { }
    // The connection broke: true when the channel should reconnect and resume (the responder
    // tells the client it is reconnecting); false lets connectionLost end the session.
    virtual bool startResuming(const DeliverFn& /*deliver*/) { return false; }
    // What to send first on the new connection.
    virtual std::vector<std::string> resumeRequests() { return {}; }
    // Whether one message of the service reaches the client (answers that only serve the
    // resumption are kept from it).
    virtual bool deliverable(const std::string& /*message*/) { return true; }
    // Reconnecting gave up: the session is over.
    virtual void resumeFailed(const DeliverFn& deliver) { connectionLost(deliver); }
    // Whether one message the client sends while no service is connected is worth one attempt to
    // connect again first (as an engine connects when asked to reach its server).
    virtual bool reconnectsFor(const std::string& /*message*/) { return false; }
};

} // namespace sim::engines
