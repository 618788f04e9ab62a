/*
 * Runs one HTTP exchange over a QNetworkReply and reports its end as succeeded or requestError,
 * with the elapsed milliseconds. send() starts the clock, creates the reply and connects its
 * signals to the private handlers, which pass body data on as it arrives. An ending goes through
 * tearDown(), which clears the reply and so allows the next send(). The handlers gather error
 * details before tearDown() and emit last, so a receiver can send again straight from the signal.
 */
#include "duzi/network/NetworkRequest.h"

#include "duzi/network/NetworkRequest_p.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace duzi::network {

namespace {
constexpr int getOperation = QNetworkAccessManager::GetOperation;
} // namespace

ErrorInfo NetworkRequestPrivate::errorInfo(QNetworkReply* r, const QList<QSslError>& sslErrors) const
{
    ErrorInfo info;
    const QVariant status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    bool ok = false;
    const int code = status.toInt(&ok);
    // -1 marks a reply without an HTTP status, for example when the connection failed before any
    // header came.
    info.httpStatus = status.isValid() && ok ? code : -1;
    info.url = r->url().isValid() ? r->url() : request.url();
    info.networkError = r->error();
    info.sslErrors = sslErrors;
    return info;
}

// Disconnecting comes first so that nothing the old reply still emits reaches the handlers. The
// reply goes by deleteLater() because this can run inside one of its own signals. The timer is
// invalidated, so a second call returns 0.
uint NetworkRequestPrivate::tearDown()
{
    for (const auto& c : qAsConst(connections))
        QObject::disconnect(c);
    connections.clear();
    if (reply)
        reply->deleteLater();
    reply.clear();
    const uint ms = elapsed.isValid() ? static_cast<uint>(elapsed.elapsed()) : 0u;
    elapsed.invalidate();
    return ms;
}

void NetworkRequestPrivate::onReadyRead()
{
    // A receiver may abort (and so tear down) from inside dataPartLoaded.
    while (reply && reply->bytesAvailable() > 0) {
        const QByteArray part = reply->readAll();
        bodyBytes += part.size();
        emit q->dataPartLoaded(part);
    }
}

// With 1000 bytes announced and 400 read, the body counts as cut off. A missing status converts to
// 0 and is not judged.
bool NetworkRequestPrivate::bodyCutOff(QNetworkReply* r) const
{
    const QVariant length = r->header(QNetworkRequest::ContentLengthHeader);
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!length.isValid() || status < 200 || status == 204 || status == 304)
        return false;
    return bodyBytes < length.toLongLong();
}

void NetworkRequestPrivate::onFinished()
{
    QNetworkReply* r = reply.data();
    if (!r)
        return;
    if (r->error() != QNetworkReply::NoError) {
        const ErrorInfo info = errorInfo(r, {});
        const uint ms = tearDown();
        emit q->requestError(info, ms);
        return;
    }
    // Bytes that arrived together with the end of the reply.
    onReadyRead();
    // If a dataPartLoaded receiver ended this exchange meanwhile, going on would report a second
    // result.
    if (reply != r)
        return;
    if (bodyCutOff(r)) {
        ErrorInfo info = errorInfo(r, {});
        info.networkError = QNetworkReply::RemoteHostClosedError;
        const uint ms = tearDown();
        emit q->requestError(info, ms);
        return;
    }
    const uint ms = tearDown();
    emit q->succeeded(ms);
}

void NetworkRequestPrivate::onSslErrors(const QList<QSslError>& errors)
{
    QNetworkReply* r = reply.data();
    if (!r)
        return;
    ErrorInfo info = errorInfo(r, errors);
    // The handshake is about to fail; the reply has not set its error yet.
    if (info.networkError == QNetworkReply::NoError)
        info.networkError = QNetworkReply::SslHandshakeFailedError;
    // Drops the finished connection too, so the failing handshake is not reported twice.
    const uint ms = tearDown();
    emit q->requestError(info, ms);
}

NetworkRequest::NetworkRequest(QNetworkAccessManager* accessManager, const QNetworkRequest& request,
    int operation, const QByteArray& body)
    : d(std::make_unique<NetworkRequestPrivate>())
{
    qRegisterMetaType<duzi::network::ErrorInfo>();
    d->q = this;
    d->accessManager = accessManager;
    d->request = request;
    d->operation = operation;
    d->body = body;
}

NetworkRequest::~NetworkRequest()
{
    // Nobody is left to read the answer: stop the transfer instead of letting it run to the end.
    QPointer<QNetworkReply> r = d->reply;
    // Disconnects before abort(), whose finished signal would otherwise reach onFinished() and
    // emit from an object being destroyed.
    d->tearDown();
    if (r)
        r->abort();
}

void NetworkRequest::send()
{
    if (d->reply)
        return; // one exchange at a time
    // Started before the manager check, so that this early failure reports a valid time too.
    d->elapsed.start();
    if (!d->accessManager) {
        ErrorInfo info;
        info.url = d->request.url();
        info.networkError = QNetworkReply::UnknownNetworkError;
        const uint ms = d->tearDown();
        emit requestError(info, ms);
        return;
    }

    QNetworkReply* r = d->operation == getOperation ? d->accessManager->get(d->request)
                                                    : d->accessManager->post(d->request, d->body);
    d->reply = r;
    d->bodyBytes = 0;
    NetworkRequestPrivate* p = d.get();
    d->connections = {
        connect(r, &QNetworkReply::sslErrors, this, [p](const QList<QSslError>& e) { p->onSslErrors(e); }),
        connect(r, &QNetworkReply::finished, this, [p] { p->onFinished(); }),
        connect(r, &QNetworkReply::readyRead, this, [p] { p->onReadyRead(); }),
        connect(r, &QNetworkReply::downloadProgress, this, &NetworkRequest::downloadProgressChanged),
        connect(r, &QNetworkReply::uploadProgress, this, &NetworkRequest::uploadProgressChanged),
    };
    emit requestStarted();
}

bool NetworkRequest::isRunning() const
{
    // Can be false while send() still refuses: during the last dataPartLoaded the reply has
    // finished but is not torn down.
    return d->reply && d->reply->isRunning();
}

void NetworkRequest::abort()
{
    // Aborting makes the reply emit finished, so the caller gets requestError through
    // onFinished().
    if (d->reply)
        d->reply->abort();
}

} // namespace duzi::network
