#pragma once

#include "duzi/network/RequestOptions.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QIODevice;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace duzi::network {

class NetworkRequest;
class RequestStopwatch;
struct ErrorInfo;

class NetworkJobPrivate : public QObject
{
public:
    NetworkJobPrivate(std::unique_ptr<NetworkRequest> r, const RequestOptions& o);
    ~NetworkJobPrivate() override;

    void onDataPart(const QByteArray& part);
    void onSucceeded();
    void onError(const ErrorInfo& error, uint elapsedMs);
    void fail();
    bool rewindOutput();

    std::unique_ptr<NetworkRequest> request;
    std::unique_ptr<RequestStopwatch> stopwatch; // after request: goes first
    QPointer<duzi::base::Reply<QIODevice*>> reply;
    RequestOptions options;
    unsigned short attempt = 1;
    QTimer retryTimer;

    // Where this job's bytes start in the output device; -1 when the device cannot seek.
    qint64 startPos = -1;
    qint64 bytesSinceReset = 0;
    bool writeFailed = false;
    bool aborted = false;
    bool completed = false;
};

} // namespace duzi::network
