#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace duzi::network {

class NetworkRequest;

// Aborts a request that has shown no progress in either direction for the time-out.
// Construct it before the request's first send: it starts counting on requestStarted.
class RequestStopwatch : public QObject
{
public:
    RequestStopwatch(NetworkRequest* request, int timeoutMs);
    ~RequestStopwatch() override;

private:
    void restart();

    QPointer<NetworkRequest> request_;
    QTimer timer_;
};

} // namespace duzi::network
