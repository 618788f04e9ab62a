#include "duzi/network/NetworkJob.h"

#include "duzi/network/NetworkJob_p.h"

#include "duzi/base/Reply.h"
#include "duzi/network/ErrorInfo.h"
#include "duzi/network/NetworkRequest.h"
#include "duzi/network/RequestStopwatch.h"

#include <QBuffer>
#include <QFileDevice>
#include <QNetworkReply>

namespace duzi::network {

NetworkJobPrivate::NetworkJobPrivate(std::unique_ptr<NetworkRequest> r, const RequestOptions& o)
    : request(std::move(r))
    , options(o)
{
    stopwatch = std::make_unique<RequestStopwatch>(request.get(), options.timeoutMs);
    reply = new duzi::base::Reply<QIODevice*>;
    retryTimer.setSingleShot(true);
    connect(&retryTimer, &QTimer::timeout, this, [this] {
        request->send();
        ++attempt;
    });
    if (QIODevice* device = options.outputDevice; device && !device->isSequential())
        startPos = device->pos();
}

NetworkJobPrivate::~NetworkJobPrivate()
{
    // Consumers wait for completion: a job dropped early still reports a failure.
    retryTimer.stop();
    if (!completed && reply)
        reply->finishLater();
}

void NetworkJobPrivate::onDataPart(const QByteArray& part)
{
    QIODevice* device = options.outputDevice;
    if (!device || writeFailed || part.isEmpty())
        return;
    const qint64 written = device->write(part);
    if (written > 0)
        bytesSinceReset += written;
    if (written != part.size()) {
        // A body with a hole must not be reported as a download.
        writeFailed = true;
        request->abort();
    }
}

void NetworkJobPrivate::onSucceeded()
{
    if (writeFailed) {
        fail();
        return;
    }
    completed = true;
    if (reply) {
        reply->setValue(options.outputDevice);
        reply->finishLater();
    }
}

void NetworkJobPrivate::onError(const ErrorInfo& error, uint elapsedMs)
{
    // Cancelled exchanges (abort, inactivity time-out) are never retried.
    if (error.networkError != QNetworkReply::OperationCanceledError && !aborted && !writeFailed
        && options.retryPolicy) {
        const unsigned int delay = options.retryPolicy(error, attempt, elapsedMs);
        // Bytes of the failed attempt must not end up in front of the next attempt's body.
        if (delay > 0 && rewindOutput()) {
            retryTimer.start(static_cast<int>(qMin(delay, 0x7fffffffu)));
            return;
        }
    }
    fail();
}

void NetworkJobPrivate::fail()
{
    retryTimer.stop();
    completed = true;
    if (reply)
        reply->finishLater();
}

bool NetworkJobPrivate::rewindOutput()
{
    QIODevice* device = options.outputDevice;
    if (!device || bytesSinceReset == 0)
        return true;
    if (startPos < 0)
        return false;
    bool ok = false;
    if (auto* buffer = qobject_cast<QBuffer*>(device)) {
        buffer->buffer().truncate(static_cast<int>(startPos));
        ok = buffer->seek(startPos);
    } else if (auto* file = qobject_cast<QFileDevice*>(device)) {
        ok = file->resize(startPos) && file->seek(startPos);
    }
    if (ok)
        bytesSinceReset = 0;
    return ok;
}

NetworkJob::NetworkJob(std::unique_ptr<NetworkRequest> request, const RequestOptions& options)
    : d(std::make_unique<NetworkJobPrivate>(std::move(request), options))
{
    NetworkRequest* r = d->request.get();
    NetworkJobPrivate* p = d.get();
    connect(r, &NetworkRequest::downloadProgressChanged, this, &INetworkJob::progressChanged);
    connect(r, &NetworkRequest::uploadProgressChanged, this, &INetworkJob::progressChanged);
    connect(r, &NetworkRequest::succeeded, p, [p] { p->onSucceeded(); });
    connect(r, &NetworkRequest::requestError, p,
        [p](const ErrorInfo& error, uint elapsedMs) { p->onError(error, elapsedMs); });
    connect(r, &NetworkRequest::dataPartLoaded, p, [p](const QByteArray& part) { p->onDataPart(part); });
    r->send();
}

NetworkJob::~NetworkJob() = default;

void NetworkJob::abort()
{
    if (d->completed)
        return;
    d->aborted = true;
    if (d->retryTimer.isActive()) {
        // Nothing is on the wire: cancel the pending re-send and end the job here.
        d->fail();
        return;
    }
    d->request->abort();
}

bool NetworkJob::isRunning() const
{
    return d->request->isRunning();
}

duzi::base::Reply<QIODevice*>* NetworkJob::reply() const
{
    return d->reply.data();
}

} // namespace duzi::network
