#pragma once

#include "core/web/WebServices.h"

#include <QObject>
#include <QPair>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkReply;

namespace core::web {

class WebServicesPrivate : public QObject
{
public:
    using QueryItems = QList<QPair<QString, QString>>;

    WebServicesPrivate(WebServices* q, MyUserInfo* myUserInfo, Router* router,
        std::shared_ptr<brevont::domain::ServerGateway> serverGateway);

    QNetworkAccessManager& accessManager();
    // Form 5: the report base URL's query, then "id".
    duzi::base::Reply<QString>* getWithId(const QUrl& reportBase, int id);
    duzi::base::Reply<QString>* postReport(const QUrl& reportBase, int id, const QString& reason,
        const QString& comments, const QString& fileName, const QByteArray& data);
    // The whole body as UTF-8, whatever the status; the network reply is released.
    void completeWithBody(QNetworkReply* reply, duzi::base::Reply<QString>* result);
    // The chat-history base URL with `path` (its "%1" filled with `conversation`) and a new query.
    QUrl historyUrl(
        const QString& path, const QueryItems& items, const QString& conversation = QString()) const;
    // Form 1: GET with the JSON content type and the client type; the reply holds the parsed body.
    WebServices::JsonReply* getJson(const QUrl& url, const QUrl& reportUrl);
    // Form 4: POST of an empty body whose answer only matters when it failed.
    void postNoReply(const QUrl& url, const QUrl& reportUrl);
    // Form 3 of the legacy web service: "websvc_url", the RPC name, then each argument as one
    // path segment. `done` gets the HTTP status and the whole body; the network reply is released.
    QUrl legacyUrl(const QString& rpcName, const QStringList& arguments) const;
    void getLegacy(
        const QUrl& url, QObject* context, std::function<void(int status, const QByteArray& body)> done);
    void reportWsError(const QString& rpcName, int code, const QString& message);
    void reportHttpFailure(QNetworkReply* reply, const QUrl& reportUrl);
    void reportSslErrors(QNetworkReply* reply, const QUrl& reportUrl, const QList<QSslError>& errors);

    WebServices* q;
    MyUserInfo* myUserInfo;
    Router* router;
    std::shared_ptr<brevont::domain::ServerGateway> serverGateway;
    std::shared_ptr<QNetworkAccessManager> networkAccessManager;
    bool async = true;
};

} // namespace core::web
