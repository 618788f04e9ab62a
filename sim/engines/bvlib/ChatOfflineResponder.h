#pragma once

// What the chat relay answers while the simulated service is out of reach: the same as a
// chat engine that cannot download its bootstrap configuration, so the client takes its
// real offline path. A session that was signed in when the service went away is told so.

#include "sim/engines/relay/OfflineResponder.h"

namespace sim::engines {

class ChatOfflineResponder : public OfflineResponder {
public:
    void answer(const std::string& request, const DeliverFn& deliver) override;
    void observe(const std::string& event) override;
    void connectionLost(const DeliverFn& deliver) override;

private:
    bool signedIn_ = false;
};

} // namespace sim::engines
