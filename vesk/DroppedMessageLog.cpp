/*
 * Counts dropped engine messages, thins out their log lines, and checks raw buffers before they
 * are read.
 */
#include "vesk/DroppedMessageLog.h"

#include "vesk/EngineMessage.h"

#include <QDebug>

namespace brevont::vesk {

namespace {
constexpr long long linesInFull = 10;
constexpr long long laterEvery = 1000;
}

DroppedMessageLog::DroppedMessageLog(const char* channel)
    : channel_(channel)
{
}

void DroppedMessageLog::report(const char* reason, long long size)
{
    // fetch_add gives the old count, so n is this drop's own number, even with several threads
    // reporting. Drops 1 to 10, 1000 and 2000 are logged, 11 to 999 are not.
    const long long n = count_.fetch_add(1, std::memory_order_relaxed) + 1;
    if (n <= linesInFull || n % laterEvery == 0)
        qWarning().nospace() << "[" << channel_ << "] dropped an engine message (" << reason << ", " << size
                             << " bytes; " << n << " dropped so far)";
}

bool acceptEngineBuffer(const unsigned char* data, int size, DroppedMessageLog& log)
{
    // A null pointer with size 0 passes as an empty message.
    if (size < 0 || (size > 0 && data == nullptr)) {
        log.report("invalid buffer", size);
        return false;
    }
    if (size > maxEngineMessageBytes) {
        log.report("over the size limit", size);
        return false;
    }
    return true;
}

} // namespace brevont::vesk
