/*
 * Holds Recorder's shared state: the mutex guards both lists, and the condition variable announces
 * additions.
 */
#pragma once

#include "sim/core/Recorder.h"

#include <condition_variable>
#include <mutex>

namespace sim {

class RecorderPrivate
{
public:
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    QVector<RecordedRequest> requests;
    QVector<Violation> violations;
};

} // namespace sim
