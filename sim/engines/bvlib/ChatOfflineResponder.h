#pragma once

// What the chat relay answers while the simulated service is out of reach: the same as a
// chat engine that cannot download its bootstrap configuration, so the client takes its
// real offline path. A session that was signed in when the connection broke is resumed on a
// new connection (start-up and sign-in sent again, their repeated answers kept from the
// client); when the service stays away it is told the session is over.

#include "sim/engines/relay/OfflineResponder.h"

namespace sim::engines {

class ChatOfflineResponder : public OfflineResponder
{
public:
    void answer(const std::string& request, const DeliverFn& deliver) override;
    void observe(const std::string& event) override;
    void connectionLost(const DeliverFn& deliver) override;
    void sent(const std::string& request) override;
    bool startResuming(const DeliverFn& deliver) override;
    std::vector<std::string> resumeRequests() override;
    bool deliverable(const std::string& event) override;
    void resumeFailed(const DeliverFn& deliver) override;

private:
    bool signedIn_ = false;
    bool resuming_ = false;
    // Kept in memory only, as an engine keeps its session's credentials to resume it.
    std::string startup_;
    std::string signIn_;
};

} // namespace sim::engines
