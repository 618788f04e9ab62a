#pragma once

#include <QString>

#include <optional>

namespace core::qos {

// Settings of the QoS reporting pipeline, taken from the bootstrap configuration.
struct QosConfig
{
    QString url;
    int level = 30;
    int retryMax = 1;
    int flushTimeoutOnExitMs = 1000;
    std::optional<int> connectTimeout;
};

} // namespace core::qos
