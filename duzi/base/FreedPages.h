#pragma once

#include <functional>

namespace duzi::base {

// How long after a screen has gone its last pieces are freed: pages the web engine closes, replies
// still arriving, the audio engine's session.
constexpr int laterHandBackMs = 5000;

// Hands the free pages inside the C library's heaps back to the system on the next turn of the
// event loop, once what a closed screen held is freed, and again laterHandBackMs later for what it
// freed last. The library keeps them otherwise: megabytes after a room with cameras. Calls close
// together share one later hand-back.
void handBackFreedPages();

// Runs `release` at every hand-back, before the pages go: a cache lets go of what nobody shows
// any more. GUI thread only.
void releaseWhenHandingBack(std::function<void()> release);

} // namespace duzi::base
