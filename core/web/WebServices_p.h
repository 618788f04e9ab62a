#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core {
class MyUserInfo;
class Router;
} // namespace core

namespace core::web {

class WebServices;

class WebServicesPrivate : public QObject
{
public:
    WebServicesPrivate(WebServices* owner, MyUserInfo* myUserInfo, Router* router,
        std::shared_ptr<brevont::domain::ServerGateway> serverGateway);

    QNetworkAccessManager& accessManager();
    // Form 5: the report base URL's query, then "id".
    duzi::base::Reply<QString>* getWithId(const QUrl& reportBase, int id);
    duzi::base::Reply<QString>* postReport(const QUrl& reportBase, int id, const QString& reason,
        const QString& comments, const QString& fileName, const QByteArray& data);
    // The whole body as UTF-8, whatever the status; the network reply is released.
    void completeWithBody(QNetworkReply* reply, duzi::base::Reply<QString>* result);

    WebServices* owner;
    MyUserInfo* myUserInfo;
    Router* router;
    std::shared_ptr<brevont::domain::ServerGateway> serverGateway;
    std::shared_ptr<QNetworkAccessManager> networkAccessManager;
};

} // namespace core::web
