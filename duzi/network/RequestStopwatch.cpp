#include "duzi/network/RequestStopwatch.h"

#include "duzi/network/NetworkRequest.h"

namespace duzi::network {

RequestStopwatch::RequestStopwatch(NetworkRequest* request, int timeoutMs)
    : m_request(request)
{
    // A coarse timer may fire up to 5% early, which would cut off a request that is still in time.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(timeoutMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_timer.stop();
        if (m_request)
            m_request->abort();
    });
    if (!request)
        return;
    connect(request, &NetworkRequest::requestStarted, this, &RequestStopwatch::restart);
    connect(request, &NetworkRequest::downloadProgressChanged, this, &RequestStopwatch::restart);
    connect(request, &NetworkRequest::uploadProgressChanged, this, &RequestStopwatch::restart);
    connect(request, &NetworkRequest::succeeded, &m_timer, &QTimer::stop);
    connect(request, &NetworkRequest::requestError, &m_timer, &QTimer::stop);
    connect(request, &QObject::destroyed, &m_timer, &QTimer::stop);
}

RequestStopwatch::~RequestStopwatch() = default;

void RequestStopwatch::restart()
{
    // A zero interval would abort every request at once; a non-positive time-out means none.
    if (m_timer.interval() > 0)
        m_timer.start();
}

} // namespace duzi::network
