#pragma once

namespace brevont::vesk {

// The callback an engine library receives at init: one whole serialized message per call, the
// bytes valid only during the call.
using MessageCallback = void (*)(const unsigned char* data, int size);

// Largest message accepted from an engine. Bigger buffers are dropped before anything is
// copied: a broken engine must not make the client allocate without bound. Video frames up to
// 4K (about 12 MiB) and the largest protocol answers fit well below it.
constexpr int maxEngineMessageBytes = 64 * 1024 * 1024;

} // namespace brevont::vesk
