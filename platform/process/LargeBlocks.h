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

} // namespace brevont::platform
