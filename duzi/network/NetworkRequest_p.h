#pragma once

#include "duzi/network/ErrorInfo.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QPointer>
#include <QVector>

class QNetworkAccessManager;
class QNetworkReply;

namespace duzi::network {

class NetworkRequest;

class NetworkRequestPrivate
{
public:
    ErrorInfo errorInfo(QNetworkReply* r, const QList<QSslError>& sslErrors) const;
    // Ends the current exchange; returns the time since the send.
    uint tearDown();
    void onReadyRead();
    void onFinished();
    void onSslErrors(const QList<QSslError>& errors);

    NetworkRequest* q = nullptr;
    QPointer<QNetworkAccessManager> accessManager;
    QNetworkRequest request;
    int operation = 0;
    QByteArray body;
    QPointer<QNetworkReply> reply;
    QVector<QMetaObject::Connection> connections;
    QElapsedTimer elapsed;
};

} // namespace duzi::network
