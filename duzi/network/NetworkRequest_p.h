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
    // The HTTP stack may end a reply whose connection broke mid-body without an error (it can
    // resend the request on its own and still finish the first reply); fewer bytes than the
    // announced length are no complete answer. Replies that carry no body are not judged.
    bool bodyCutOff(QNetworkReply* r) const;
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
    qint64 bodyBytes = 0; // read from the current reply
};

} // namespace duzi::network
