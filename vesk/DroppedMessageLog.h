#pragma once

#include <atomic>

namespace brevont::vesk {

// Reports messages an engine wrapper had to drop. A broken engine may send garbage for every
// message, so after the first few lines only every 1000th drop is reported, with the total.
// Safe to use from engine threads.
class DroppedMessageLog
{
public:
    explicit DroppedMessageLog(const char* channel);

    void report(const char* reason, long long size);
    long long count() const { return count_.load(std::memory_order_relaxed); }

private:
    const char* channel_;
    std::atomic<long long> count_ { 0 };
};

// Whether a buffer handed over by an engine may be read: no null pointer with bytes, no
// negative count, nothing above the size cap. Logs and returns false otherwise.
bool acceptEngineBuffer(const unsigned char* data, int size, DroppedMessageLog& log);

} // namespace brevont::vesk
