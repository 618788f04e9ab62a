#pragma once

#include <cstddef>

namespace brevont::platform {

// The size from which a block gets a mapping of its own, handed back whole when freed.
constexpr std::size_t ownMappingThreshold = 128 * 1024;

// Makes every block of ownMappingThreshold or more a mapping of its own for the rest of the
// process. The C library otherwise raises that threshold to the largest block freed so far, and
// later pictures, frames and page buffers of up to that size come from the heap, where what
// they leave when freed stays with the process: each room joined and left kept megabytes more.
// A threshold the user sets in the environment (MALLOC_MMAP_THRESHOLD_, GLIBC_TUNABLES) holds.
void keepLargeBlocksMapped();

// How many heaps ("arenas") the C library keeps for the threads' small blocks at most.
constexpr int sharedArenaLimit = 4;

// Has threads share sharedArenaLimit arenas. Left to itself, the library gives each new thread an
// arena of its own, up to eight per processor, and keeps every one with what it holds once the
// thread has gone: each camera's frame thread added one that stayed after the room was left. A
// limit the user sets in the environment (MALLOC_ARENA_MAX, GLIBC_TUNABLES) holds.
void shareArenas();

} // namespace brevont::platform
