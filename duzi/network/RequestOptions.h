#pragma once

#include <functional>

class QIODevice;

namespace duzi::network {

struct ErrorInfo;

// Delay in milliseconds before the next send after a failed attempt; 0 ends the job.
using RetryPolicy
    = std::function<unsigned int(const ErrorInfo& error, unsigned short attempt, unsigned int elapsedMs)>;

// Up to three sends, 1000 ms apart.
unsigned int defaultRetryPolicy(const ErrorInfo& error, unsigned short attempt, unsigned int elapsedMs);

struct RequestOptions
{
    RetryPolicy retryPolicy = defaultRetryPolicy;
    int timeoutMs = 30000; // inactivity time-out
    QIODevice* outputDevice = nullptr; // not owned; opened for writing by the caller
};

} // namespace duzi::network
