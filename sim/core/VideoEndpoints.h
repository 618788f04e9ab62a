#pragma once

// Where the simulated video relays live: the chat service hands these out, the media server
// checks that the engines connect to nothing else.

namespace sim {

inline constexpr const char* kSimVideoHost = "sim-video.invalid";
// A room's stream is at this base plus its group id.
inline constexpr int kSimVideoPortBase = 40000;
// Where a publisher's stream goes after a "move".
inline constexpr int kSimMovedVideoPortOffset = 500;

} // namespace sim
