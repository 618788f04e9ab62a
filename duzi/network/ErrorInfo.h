#pragma once

#include <QList>
#include <QMetaType>
#include <QSslError>
#include <QUrl>

namespace duzi::network {

// Why one HTTP exchange failed.
struct ErrorInfo
{
    int httpStatus = -1; // -1 when the reply carried no status
    QUrl url;
    int networkError = 0; // QNetworkReply::NetworkError
    QList<QSslError> sslErrors; // only for failures from the TLS handshake
};

} // namespace duzi::network

Q_DECLARE_METATYPE(duzi::network::ErrorInfo)
