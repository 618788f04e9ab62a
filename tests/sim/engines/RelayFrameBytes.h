#pragma once

#include <cstdint>
#include <string>

namespace relaytest {

// A relay frame header as written on the wire: the payload length (four bytes, big-endian), then
// the channel byte.
inline std::string relayFrameHeader(std::uint32_t length, std::uint8_t channel)
{
    return { char(length >> 24), char(length >> 16), char(length >> 8), char(length), char(channel) };
}

} // namespace relaytest
