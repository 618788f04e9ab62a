#pragma once

#include <chrono>
#include <functional>

namespace brevont::vesk {

// How many protobuf diagnostics may pass per window. A misbehaving engine can make the runtime
// complain once per event, which must not flood the log.
struct ProtobufLogLimits
{
    int linesPerWindow = 100;
    std::chrono::milliseconds window = std::chrono::minutes(1);
    std::function<std::chrono::steady_clock::time_point()> now; // empty: the steady clock
};

// Routes the protobuf runtime's own log lines (for example a parse that lacks required fields)
// into Qt logging, prefixed "protobuf:": warnings through qWarning, errors through qCritical.
// Lines over the limit are dropped and counted; the count is reported with the next line that
// passes. Call once at start-up, before engine threads run.
void installProtobufLogHandler(ProtobufLogLimits limits = {});

// Gives protobuf its own handler (stderr) back.
void removeProtobufLogHandler();

} // namespace brevont::vesk
