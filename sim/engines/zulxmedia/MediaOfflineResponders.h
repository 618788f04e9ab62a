#pragma once

// What the audio and video relays do while the simulated service is out of reach. Like an
// engine whose servers went away, they reconnect: after a broken connection at once (with the
// relay's pauses), later whenever the client asks for something only the service can give.
// The audio side also tells the client that every room it played has lost its voice connection,
// so the client asks for a new audio server, and answers a new playback with a disconnect while
// the service stays away.

#include "sim/engines/relay/OfflineResponder.h"

#include <set>

namespace sim::engines {

class AudioOfflineResponder : public OfflineResponder
{
public:
    void answer(const std::string& command, const DeliverFn& deliver) override;
    void sent(const std::string& command) override;
    bool startResuming(const DeliverFn& deliver) override;
    std::vector<std::string> resumeRequests() override;
    bool reconnectsFor(const std::string& command) override;

private:
    // Rooms (group ids) with a playback the service knows of.
    std::set<int> playbacks_;
    // The devices the client chose: the engine's own state, handed to each new connection.
    std::string inputSelection_;
    std::string outputSelection_;
};

class VideoOfflineResponder : public OfflineResponder
{
public:
    void answer(const std::string& /*command*/, const DeliverFn& /*deliver*/) override { }
    bool startResuming(const DeliverFn& /*deliver*/) override { return true; }
    bool reconnectsFor(const std::string& command) override;
};

} // namespace sim::engines
