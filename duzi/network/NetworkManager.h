#pragma once

#include "duzi/network/RequestOptions.h"

#include <QByteArray>
#include <QObject>
#include <QSharedPointer>

#include <memory>

class QNetworkAccessManager;
class QNetworkRequest;
class QUrl;

namespace duzi::network {

class INetworkJob;
class NetworkManagerPrivate;

// Starts HTTP jobs on a shared access manager. Each returned job has already sent its request.
class NetworkManager : public QObject
{
public:
    explicit NetworkManager(QNetworkAccessManager* accessManager);
    ~NetworkManager() override;

    QSharedPointer<INetworkJob> get(const QNetworkRequest& request, RequestOptions options = {});
    QSharedPointer<INetworkJob> get(const QUrl& url, RequestOptions options = {});
    QSharedPointer<INetworkJob> post(
        const QNetworkRequest& request, const QByteArray& body, RequestOptions options = {});
    QSharedPointer<INetworkJob> post(const QUrl& url, const QByteArray& body, RequestOptions options = {});

private:
    std::unique_ptr<NetworkManagerPrivate> d;
};

} // namespace duzi::network
