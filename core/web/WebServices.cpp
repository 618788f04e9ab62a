#include "core/web/WebServices.h"

#include "core/router/Router.h"
#include "core/web/WebServices_p.h"
#include "domain/ServerGateway.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>
#include <QtDebug>

namespace core::web {

namespace {

const QString imHistoryPath = QStringLiteral("/_brevont/client/v2/im/%1/history");
const QString imMarkerGetPath = QStringLiteral("/_brevont/client/v2/im/%1/marker/get");
const QString imMarkerSendPath = QStringLiteral("/_brevont/client/v2/im/%1/marker/send");
const QString roomHistoryPath = QStringLiteral("/_brevont/client/v2/room/history");
const QString roomMarkerGetPath = QStringLiteral("/_brevont/client/v2/room/marker/get");
const QString roomMarkerSendPath = QStringLiteral("/_brevont/client/v2/room/marker/send");
const QString roomMentionsReadPath = QStringLiteral("/_brevont/client/v2/room/mentions/read");

constexpr int kClientType = 43;
constexpr int kQuitWaitMs = 5000;

bool isCredentialItem(const QString& name)
{
    return name == QLatin1String("access_token") || name == QLatin1String("ek") || name == QLatin1String("lk")
        || name == QLatin1String("token");
}

// What a QoS report may carry of a URL: everything but its credentials.
QUrlQuery queryWithoutCredentials(const QUrl& url)
{
    const QUrlQuery query(url);
    QUrlQuery kept;
    for (const auto& item : query.queryItems(QUrl::FullyEncoded)) {
        if (!isCredentialItem(item.first))
            kept.addQueryItem(item.first, item.second);
    }
    return kept;
}

QString historyNumber(qint64 value)
{
    return QString::number(value);
}

QString beforeNumber(qint64 value)
{
    return QStringLiteral("-%1").arg(value);
}

} // namespace

WebServices::WebServices(core::MyUserInfo* myUserInfo, core::Router* router,
    std::shared_ptr<brevont::domain::ServerGateway> serverGateway)
    : d(std::make_unique<WebServicesPrivate>(this))
{
    d->myUserInfo = myUserInfo;
    d->router = router;
    d->serverGateway = std::move(serverGateway);
}

WebServices::~WebServices() = default;

void WebServices::setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager)
{
    d->networkAccessManager = std::move(manager);
}

void WebServices::setAsync(bool async)
{
    d->async = async;
}

QUrl WebServicesPrivate::historyUrl(
    const QString& path, const QueryItems& items, const QString& conversation) const
{
    QUrl url = router ? router->roomHistoryUrl() : QUrl();
    if (url.isEmpty())
        return url;
    url.setPath(conversation.isEmpty() ? path : path.arg(conversation), QUrl::DecodedMode);
    QUrlQuery query;
    for (const auto& item : items) {
        // A "+" in a value would read as a space to the service.
        QString value = item.second;
        value.replace(QLatin1Char('%'), QLatin1String("%25")).replace(QLatin1Char('+'), QLatin1String("%2B"));
        query.addQueryItem(item.first, value);
    }
    url.setQuery(query);
    return url;
}

WebServices::JsonReply* WebServicesPrivate::getJson(const QUrl& url, const QUrl& reportUrl)
{
    auto* result = new WebServices::JsonReply();
    if (!networkAccessManager) {
        qWarning() << "WebServices: no network access manager for" << reportUrl.toString(QUrl::RemoveQuery);
        result->finishLater();
        return result;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("client_type", QByteArray::number(kClientType));
    QNetworkReply* reply = networkAccessManager->get(request);
    QObject::connect(
        reply, &QNetworkReply::sslErrors, this, [this, reply, reportUrl](const QList<QSslError>& errors) {
            reportSslErrors(reply, reportUrl, errors);
        });
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply, result, reportUrl] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        if (status == 200) {
            result->setValue(QJsonDocument::fromJson(body));
        } else {
            reportHttpFailure(reply, reportUrl);
        }
        result->finishLater();
        reply->deleteLater();
    });
    return result;
}

void WebServicesPrivate::postNoReply(const QUrl& url, const QUrl& reportUrl)
{
    if (!networkAccessManager) {
        qWarning() << "WebServices: no network access manager for" << reportUrl.toString(QUrl::RemoveQuery);
        return;
    }
    QNetworkReply* reply = networkAccessManager->post(QNetworkRequest(url), QByteArray());
    QObject::connect(
        reply, &QNetworkReply::sslErrors, this, [this, reply, reportUrl](const QList<QSslError>& errors) {
            reportSslErrors(reply, reportUrl, errors);
        });
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply, reportUrl] {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            reportHttpFailure(reply, reportUrl);
        // Released here: left to the access manager it would stay until shutdown.
        reply->deleteLater();
    });
    if (async)
        return;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::sslErrors, &loop, &QEventLoop::quit);
    QTimer::singleShot(kQuitWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
}

void WebServicesPrivate::reportHttpFailure(QNetworkReply* reply, const QUrl& reportUrl)
{
    const QUrl url = reply->url().isValid() ? reply->url() : reportUrl;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString query = queryWithoutCredentials(url).toString(QUrl::PrettyDecoded);
    emit owner->qosHttpError(url.adjusted(QUrl::RemoveQuery), status, int(reply->error()), query);
}

void WebServicesPrivate::reportSslErrors(
    QNetworkReply* reply, const QUrl& reportUrl, const QList<QSslError>& errors)
{
    QUrl url = reply->url().isValid() ? reply->url() : reportUrl;
    url.setQuery(queryWithoutCredentials(url));
    emit owner->qosSslErrors(url, errors);
}

// --- chat history ----------------------------------------------------------------------------

WebServices::JsonReply* WebServices::getVersions()
{
    const QUrl base = d->router ? d->router->roomHistoryUrl() : QUrl();
    QUrl url = base;
    if (!url.isEmpty())
        url.setPath(QStringLiteral("/_brevont/client/versions"));
    return d->getJson(url, base);
}

WebServices::JsonReply* WebServices::getImHistory(const QString& accessToken, const QString& conversation)
{
    const QUrl url
        = d->historyUrl(imHistoryPath, { { QStringLiteral("access_token"), accessToken } }, conversation);
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

WebServices::JsonReply* WebServices::getImHistoryFromMessage(
    const QString& accessToken, const QString& conversation, qint64 messageId)
{
    const QUrl url = d->historyUrl(imHistoryPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("message"), historyNumber(messageId) } },
        conversation);
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

WebServices::JsonReply* WebServices::getImHistoryBeforeMessage(
    const QString& accessToken, const QString& conversation, qint64 messageId)
{
    const QUrl url = d->historyUrl(imHistoryPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("message"), beforeNumber(messageId) } },
        conversation);
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

WebServices::JsonReply* WebServices::getImHistoryAroundMessage(
    const QString& accessToken, const QString& conversation, qint64 messageId)
{
    const QUrl url = d->historyUrl(imHistoryPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("around"), historyNumber(messageId) } },
        conversation);
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

WebServices::JsonReply* WebServices::getImMarker(const QString& accessToken, const QString& conversation)
{
    const QUrl url
        = d->historyUrl(imMarkerGetPath, { { QStringLiteral("access_token"), accessToken } }, conversation);
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

void WebServices::sendImMarker(const QString& accessToken, const QString& conversation, qint64 marker)
{
    const QUrl url = d->historyUrl(imMarkerSendPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("marker"), historyNumber(marker) } },
        conversation);
    d->postNoReply(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

void WebServices::sendImMarkerEnd(const QString& accessToken, const QString& conversation)
{
    const QUrl url = d->historyUrl(imMarkerSendPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("marker"), QStringLiteral("end") } },
        conversation);
    d->postNoReply(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

namespace {

WebServicesPrivate::QueryItems roomHistoryItems(
    const QString& accessToken, const QString& name, const QString& value, bool withBlocklist)
{
    WebServicesPrivate::QueryItems items { { QStringLiteral("access_token"), accessToken } };
    if (!name.isEmpty())
        items.append({ name, value });
    if (withBlocklist)
        items.append({ QStringLiteral("blocklist"), QStringLiteral("1") });
    return items;
}

} // namespace

WebServices::JsonReply* WebServices::getRoomHistory(const QString& accessToken, bool withBlocklist)
{
    const QUrl url
        = d->historyUrl(roomHistoryPath, roomHistoryItems(accessToken, QString(), QString(), withBlocklist));
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

WebServices::JsonReply* WebServices::getRoomHistoryFromMessage(
    const QString& accessToken, qint64 messageId, bool withBlocklist)
{
    const QUrl url = d->historyUrl(roomHistoryPath,
        roomHistoryItems(accessToken, QStringLiteral("message"), historyNumber(messageId), withBlocklist));
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

WebServices::JsonReply* WebServices::getRoomHistoryBeforeMessage(
    const QString& accessToken, qint64 messageId, bool withBlocklist)
{
    const QUrl url = d->historyUrl(roomHistoryPath,
        roomHistoryItems(accessToken, QStringLiteral("message"), beforeNumber(messageId), withBlocklist));
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

WebServices::JsonReply* WebServices::getRoomHistoryAroundMessage(
    const QString& accessToken, qint64 messageId, bool withBlocklist)
{
    const QUrl url = d->historyUrl(roomHistoryPath,
        roomHistoryItems(accessToken, QStringLiteral("around"), historyNumber(messageId), withBlocklist));
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

WebServices::JsonReply* WebServices::getRoomMarker(const QString& accessToken)
{
    const QUrl url = d->historyUrl(roomMarkerGetPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("mentions"), QStringLiteral("1") } });
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

void WebServices::sendRoomMarker(const QString& accessToken, qint64 marker)
{
    const QUrl url = d->historyUrl(roomMarkerSendPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("marker"), historyNumber(marker) } });
    d->postNoReply(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

void WebServices::sendRoomMarkerEnd(const QString& accessToken)
{
    const QUrl url = d->historyUrl(roomMarkerSendPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("marker"), QStringLiteral("end") } });
    d->postNoReply(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

void WebServices::markRoomMentionsRead(const QString& accessToken)
{
    const QUrl url = d->historyUrl(roomMentionsReadPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("message"), QStringLiteral("end") } });
    d->postNoReply(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

} // namespace core::web
