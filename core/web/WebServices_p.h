#pragma once

#include "core/web/WebServices.h"

#include <QObject>
#include <QPair>
#include <QStringList>

class QNetworkReply;

namespace core::web {

class WebServicesPrivate : public QObject
{
public:
    using QueryItems = QList<QPair<QString, QString>>;

    explicit WebServicesPrivate(WebServices* owner)
        : owner(owner)
    {
    }

    // The chat-history base URL with `path` (its "%1" filled with `conversation`) and a new query.
    QUrl historyUrl(
        const QString& path, const QueryItems& items, const QString& conversation = QString()) const;
    // Form 1: GET with the JSON content type and the client type; the reply holds the parsed body.
    WebServices::JsonReply* getJson(const QUrl& url, const QUrl& reportUrl);
    // Form 4: POST of an empty body whose answer only matters when it failed.
    void postNoReply(const QUrl& url, const QUrl& reportUrl);
    void reportHttpFailure(QNetworkReply* reply, const QUrl& reportUrl);
    void reportSslErrors(QNetworkReply* reply, const QUrl& reportUrl, const QList<QSslError>& errors);

    WebServices* owner;
    core::MyUserInfo* myUserInfo = nullptr;
    core::Router* router = nullptr;
    std::shared_ptr<brevont::domain::ServerGateway> serverGateway;
    std::shared_ptr<QNetworkAccessManager> networkAccessManager;
    bool async = true;
};

} // namespace core::web
