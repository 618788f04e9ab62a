#pragma once

#include "core/rooms/Id.h"
#include "core/web/MentionCandidatesResponse.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QNetworkAccessManager;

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

class WebServicesPrivate;

// The client of the service's HTTP web services. So far it sends the mention search and the abuse
// reports; every base URL is read from the Router when a request is built.
class WebServices : public QObject
{
    Q_OBJECT

public:
    WebServices(
        MyUserInfo* myUserInfo, Router* router, std::shared_ptr<brevont::domain::ServerGateway> gateway);
    ~WebServices() override;

    // Used for every later request; without one the client makes its own.
    void setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager);

    // One page of mentionable users; every answer gives a value (an empty page when unreadable),
    // only a TLS failure gives none.
    duzi::base::Reply<MentionCandidatesResponse>* getMentionCandidates(
        const rooms::Id& roomId, const QString& filter, int page);

    // The reports answer with the service's text, whatever the HTTP status.
    duzi::base::Reply<QString>* reportRoom(const rooms::Id& roomId);
    duzi::base::Reply<QString>* reportUser(int userId);
    duzi::base::Reply<QString>* reportRoomWithAttachment(const rooms::Id& roomId, const QString& reason,
        const QString& comments, const QString& fileName, const QByteArray& data);
    duzi::base::Reply<QString>* reportUserWithAttachment(int userId, const QString& reason,
        const QString& comments, const QString& fileName, const QByteArray& data);

private:
    std::unique_ptr<WebServicesPrivate> d;
};

} // namespace core::web
