#pragma once

// What the chat relay answers while the simulated service is out of reach: the same as a
// chat engine that cannot download its bootstrap configuration, so the client takes its
// real offline path. A session that was signed in when the connection broke is resumed on a
// new connection (start-up and sign-in sent again, their repeated answers kept from the
// client), however long the service stays away. A sign-in asked for while there is no
// connection connects first. After the service's maintenance notice the engine signs the
// session in again by itself until the service takes it back.

#include "sim/engines/relay/OfflineResponder.h"

#include <chrono>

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
    bool reconnectsFor(const std::string& request) override;
    std::vector<std::string> connectRequests(const std::string& request) override;
    bool resumesWithoutEnd() const override { return true; }
    int msUntilOwnRequests() override;
    std::vector<std::string> ownRequests(bool connected) override;

private:
    using Clock = std::chrono::steady_clock;

    bool signedIn_ = false;
    bool resuming_ = false;
    // Signing in again after the maintenance notice: when, and the pause before the next try.
    bool afterMaintenance_ = false;
    Clock::time_point nextSignInAt_;
    std::chrono::milliseconds signInPause_ { 0 };
    // Kept in memory only, as an engine keeps its session's credentials to resume it.
    std::string startup_;
    std::string signIn_;
};

} // namespace sim::engines
