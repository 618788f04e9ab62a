#pragma once

// Stands in for the service while an engine channel has no connection to it.

#include <functional>
#include <string>

namespace sim::engines {

using DeliverFn = std::function<void(const std::string& message)>;

class OfflineResponder {
public:
    virtual ~OfflineResponder() = default;
    // One message the client sent while no service is connected.
    virtual void answer(const std::string& message, const DeliverFn& deliver) = 0;
    // Every message the service sent, before the client gets it.
    virtual void observe(const std::string& /*message*/) {}
    // An established connection broke (not at done).
    virtual void connectionLost(const DeliverFn& /*deliver*/) {}
};

} // namespace sim::engines
