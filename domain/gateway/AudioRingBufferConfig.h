#pragma once

#include <optional>

namespace brevont::domain {

// Jitter-buffer tuning the server may send for audio playback; each value is passed on only
// when the configuration names it.
struct AudioRingBufferConfig
{
    std::optional<int> bufferSize;
    std::optional<int> lowWatermark;
    std::optional<int> highWatermark;
    std::optional<int> adjustUpMs;
    std::optional<int> gapMaxMs;
    std::optional<int> gapMinSamples;
    std::optional<int> gapMinGpm;
};

} // namespace brevont::domain
