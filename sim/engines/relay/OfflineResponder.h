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
    // What to send first on a connection made for one such message.
    virtual std::vector<std::string> connectRequests(const std::string& /*message*/) { return resumeRequests(); }
    // Whether a broken session is resumed for as long as the service stays away; otherwise the
    // channel gives up after a while and resumeFailed ends it.
    virtual bool resumesWithoutEnd() const { return false; }

    // Requests the engine sends of its own accord: milliseconds until the next are due, -1 for none.
    virtual int msUntilOwnRequests() { return -1; }
    // The requests that are due; `connected` tells whether they go on the connection the earlier
    // ones went on (else on a new one, after connectRequests).
    virtual std::vector<std::string> ownRequests(bool /*connected*/) { return {}; }
};

} // namespace sim::engines
