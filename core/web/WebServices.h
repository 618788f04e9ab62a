#pragma once

#include "duzi/base/Reply.h"

#include <QJsonDocument>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain
namespace core {
class MyUserInfo;
class Router;
} // namespace core

namespace core::web {

class WebServicesPrivate;

// The client of the service's web services. This form carries the chat-history family (history
// pages and read markers on "room_history_url"); the other families join it with their features.
// Results complete on a later turn of the GUI thread's event loop; failures complete them without a
// value and are reported on the QoS signals, with credentials left out of every URL and query.
class WebServices : public QObject
{
    Q_OBJECT

public:
    using JsonReply = duzi::base::Reply<QJsonDocument>;

    WebServices(core::MyUserInfo* myUserInfo, core::Router* router,
        std::shared_ptr<brevont::domain::ServerGateway> serverGateway);
    ~WebServices() override;

    // Must be set before the first request; later requests use the new manager.
    void setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager);
    // False while the application quits: marker sends then wait up to 5000 ms for their answer.
    void setAsync(bool async);

    JsonReply* getVersions();

    JsonReply* getImHistory(const QString& accessToken, const QString& conversation);
    JsonReply* getImHistoryFromMessage(
        const QString& accessToken, const QString& conversation, qint64 messageId);
    JsonReply* getImHistoryBeforeMessage(
        const QString& accessToken, const QString& conversation, qint64 messageId);
    JsonReply* getImHistoryAroundMessage(
        const QString& accessToken, const QString& conversation, qint64 messageId);
    JsonReply* getImMarker(const QString& accessToken, const QString& conversation);
    void sendImMarker(const QString& accessToken, const QString& conversation, qint64 marker);
    void sendImMarkerEnd(const QString& accessToken, const QString& conversation);

    JsonReply* getRoomHistory(const QString& accessToken, bool withBlocklist);
    JsonReply* getRoomHistoryFromMessage(const QString& accessToken, qint64 messageId, bool withBlocklist);
    JsonReply* getRoomHistoryBeforeMessage(const QString& accessToken, qint64 messageId, bool withBlocklist);
    JsonReply* getRoomHistoryAroundMessage(const QString& accessToken, qint64 messageId, bool withBlocklist);
    JsonReply* getRoomMarker(const QString& accessToken);
    void sendRoomMarker(const QString& accessToken, qint64 marker);
    void sendRoomMarkerEnd(const QString& accessToken);
    void markRoomMentionsRead(const QString& accessToken);

signals:
    void qosWsError(const QUrl& url, const QString& method, int code, const QString& errorMessage);
    void qosHttpError(const QUrl& url, int httpCode, int networkCode, const QString& query);
    void qosHttpError(const QUrl& url, int httpCode, int networkCode);
    void qosSslErrors(const QUrl& url, const QList<QSslError>& errors);

private:
    friend class WebServicesPrivate;
    std::unique_ptr<WebServicesPrivate> d;
};

} // namespace core::web
