#pragma once

#include <QtGlobal>

#include <functional>

namespace core::youtube {

// Pauses and clocks of the YouTube manager; tests drive them.
struct YouTubeManagerTimings
{
    int progressTickMs = 1000;
    // Milliseconds of a monotonic clock; null means the process's steady clock.
    std::function<qint64()> monotonicMs;
};

} // namespace core::youtube
