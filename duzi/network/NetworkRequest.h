/*
 * Declares a resendable HTTP request whose outcome arrives by signal. Body data is handed out
 * piece by piece through dataPartLoaded and not kept, so a receiver that needs the whole answer
 * must collect it.
 */
#pragma once

#include "duzi/network/ErrorInfo.h"

#include <QByteArray>
#include <QObject>

#include <memory>

class QNetworkAccessManager;
class QNetworkRequest;

namespace duzi::network {

class NetworkRequestPrivate;

// One HTTP exchange (GET for operation 2, POST otherwise) that can be sent again once it ended.
class NetworkRequest : public QObject
{
    Q_OBJECT

public:
    NetworkRequest(QNetworkAccessManager* accessManager, const QNetworkRequest& request, int operation,
        const QByteArray& body = {});
    ~NetworkRequest() override;

    // Does nothing while an earlier exchange has not ended.
    void send();
    bool isRunning() const;
    void abort();

signals:
    void requestStarted();
    void downloadProgressChanged(qlonglong bytesReceived, qlonglong bytesTotal);
    void uploadProgressChanged(qlonglong bytesSent, qlonglong bytesTotal);
    void succeeded(uint elapsedSinceRequestStartedMs);
    // Also emitted, without requestStarted, when there is no access manager.
    void requestError(const duzi::network::ErrorInfo& errorInfo, uint elapsedSinceRequestStartedMs);
    void dataPartLoaded(const QByteArray& dataPart);

private:
    std::unique_ptr<NetworkRequestPrivate> d;
};

} // namespace duzi::network
