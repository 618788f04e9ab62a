#include "sim/engines/relay/SimEndpoint.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace sim::engines {

namespace {

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

} // namespace

SimEndpoint parseSimEndpoint(const char* text)
{
    SimEndpoint ep;
    if (text == nullptr || *text == '\0')
        return ep;
    const std::string s = trimmed(text);
    std::string host;
    std::string port;
    if (!s.empty() && s[0] == '[') {
        const auto close = s.find(']');
        if (close == std::string::npos || close + 1 >= s.size() || s[close + 1] != ':') {
            ep.error = "malformed endpoint \"" + s + "\"";
            return ep;
        }
        host = s.substr(1, close - 1);
        port = s.substr(close + 2);
    } else {
        const auto colon = s.rfind(':');
        if (colon == std::string::npos || s.find(':') != colon) {
            ep.error = "malformed endpoint \"" + s + "\" (expected host:port)";
            return ep;
        }
        host = s.substr(0, colon);
        port = s.substr(colon + 1);
    }
    if (port.empty() || port.size() > 5
        || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) {
        ep.error = "malformed port in \"" + s + "\"";
        return ep;
    }
    const int portNumber = std::atoi(port.c_str());
    if (portNumber < 1 || portNumber > 65535) {
        ep.error = "port out of range in \"" + s + "\"";
        return ep;
    }
    if (lower(host) == "localhost")
        host = "127.0.0.1";

    in_addr v4 {};
    in6_addr v6 {};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        if ((ntohl(v4.s_addr) >> 24) != 127) {
            ep.error = "refusing non-loopback host " + host;
            return ep;
        }
    } else if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        if (!IN6_IS_ADDR_LOOPBACK(&v6)) {
            ep.error = "refusing non-loopback host " + host;
            return ep;
        }
        ep.ipv6 = true;
    } else {
        ep.error = "refusing host " + host + " (only loopback addresses are allowed)";
        return ep;
    }
    ep.valid = true;
    ep.address = host;
    ep.port = portNumber;
    return ep;
}

SimEndpoint simEndpointFromEnvironment()
{
    return parseSimEndpoint(std::getenv("BREVONTKV_SIM_ENDPOINT"));
}

bool simInitFailRequested(const char* channelName)
{
    const char* value = std::getenv("BREVONTKV_SIM_INIT_FAIL");
    if (value == nullptr || channelName == nullptr)
        return false;
    const std::string wanted = lower(channelName);
    std::string list = value;
    std::size_t start = 0;
    while (start <= list.size()) {
        auto end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        if (lower(trimmed(list.substr(start, end - start))) == wanted)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace sim::engines
