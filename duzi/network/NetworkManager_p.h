#pragma once

#include "duzi/network/RequestOptions.h"

#include <QByteArray>
#include <QPointer>
#include <QSharedPointer>

class QNetworkAccessManager;
class QNetworkRequest;

namespace duzi::network {

class INetworkJob;

class NetworkManagerPrivate
{
public:
    QSharedPointer<INetworkJob> start(
        const QNetworkRequest& request, int operation, const QByteArray& body, const RequestOptions& options);

    QPointer<QNetworkAccessManager> accessManager;
};

} // namespace duzi::network
