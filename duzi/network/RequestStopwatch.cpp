#include "duzi/network/RequestStopwatch.h"

#include "duzi/network/NetworkRequest.h"

namespace duzi::network {

RequestStopwatch::RequestStopwatch(NetworkRequest* request, int timeoutMs)
    : request_(request)
{
    // A coarse timer may fire up to 5% early, which would cut off a request that is still in time.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(timeoutMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        timer_.stop();
        if (request_)
            request_->abort();
    });
    if (!request)
        return;
    connect(request, &NetworkRequest::requestStarted, this, &RequestStopwatch::restart);
    connect(request, &NetworkRequest::downloadProgressChanged, this, &RequestStopwatch::restart);
    connect(request, &NetworkRequest::uploadProgressChanged, this, &RequestStopwatch::restart);
    connect(request, &NetworkRequest::succeeded, &timer_, &QTimer::stop);
    connect(request, &NetworkRequest::requestError, &timer_, &QTimer::stop);
    connect(request, &QObject::destroyed, &timer_, &QTimer::stop);
}

RequestStopwatch::~RequestStopwatch() = default;

void RequestStopwatch::restart()
{
    // A zero interval would abort every request at once; a non-positive time-out means none.
    if (timer_.interval() > 0)
        timer_.start();
}

} // namespace duzi::network
