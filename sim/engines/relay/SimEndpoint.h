#pragma once

// Where the engine relays find the simulated service, and which engines are told to refuse.

#include <string>

namespace sim::engines {

struct SimEndpoint
{
    bool valid = false;
    bool ipv6 = false;
    std::string address; // numeric loopback address
    int port = 0;
    std::string error; // why it is not usable; empty when the variable is unset
};

// Parses "host:port" or "[::1]:port". Only loopback hosts are accepted: the relay carries
// the user's session in the clear and must never reach another machine.
SimEndpoint parseSimEndpoint(const char* text);
// BREVONTKV_SIM_ENDPOINT, parsed.
SimEndpoint simEndpointFromEnvironment();
// True when `channelName` is listed in BREVONTKV_SIM_INIT_FAIL (comma-separated, any case).
bool simInitFailRequested(const char* channelName);

} // namespace sim::engines
