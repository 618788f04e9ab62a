#include "duzi/network/NetworkManager.h"

#include "duzi/network/NetworkManager_p.h"

#include "duzi/network/NetworkJob.h"
#include "duzi/network/NetworkRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace duzi::network {

QSharedPointer<INetworkJob> NetworkManagerPrivate::start(
    const QNetworkRequest& request, int operation, const QByteArray& body, const RequestOptions& options)
{
    auto networkRequest = std::make_unique<NetworkRequest>(accessManager.data(), request, operation, body);
    // A caller may drop its job from inside one of the job's own signals.
    return QSharedPointer<INetworkJob>(
        new NetworkJob(std::move(networkRequest), options), &QObject::deleteLater);
}

NetworkManager::NetworkManager(QNetworkAccessManager* accessManager)
    : d(std::make_unique<NetworkManagerPrivate>())
{
    d->accessManager = accessManager;
}

NetworkManager::~NetworkManager() = default;

QSharedPointer<INetworkJob> NetworkManager::get(const QNetworkRequest& request, RequestOptions options)
{
    return d->start(request, QNetworkAccessManager::GetOperation, {}, options);
}

QSharedPointer<INetworkJob> NetworkManager::get(const QUrl& url, RequestOptions options)
{
    return get(QNetworkRequest(url), std::move(options));
}

QSharedPointer<INetworkJob> NetworkManager::post(
    const QNetworkRequest& request, const QByteArray& body, RequestOptions options)
{
    return d->start(request, QNetworkAccessManager::PostOperation, body, options);
}

QSharedPointer<INetworkJob> NetworkManager::post(
    const QUrl& url, const QByteArray& body, RequestOptions options)
{
    return post(QNetworkRequest(url), body, std::move(options));
}

} // namespace duzi::network
