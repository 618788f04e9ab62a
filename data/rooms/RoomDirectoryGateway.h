#pragma once

#include "domain/rooms/RoomDirectoryGateway.h"

#include <QJsonObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;

namespace core {
class Router;
} // namespace core

namespace core::web {
class WebServices;
} // namespace core::web

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace brevont::data {

class RoomDirectoryGatewayPrivate;

// The room directory service over HTTP, at the configuration's "livesearch_url". Results complete on
// a later turn of the GUI thread's event loop.
class RoomDirectoryGateway : public domain::RoomDirectoryGateway
{
    Q_OBJECT

public:
    RoomDirectoryGateway(std::shared_ptr<core::Router> router,
        std::shared_ptr<domain::ServerGateway> serverGateway,
        std::shared_ptr<core::web::WebServices> webServices);
    ~RoomDirectoryGateway() override;

    // Used for the requests sent after the call.
    void setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager);

    duzi::base::Reply<std::vector<domain::RoomInfoModel>>* roomsByIds(
        const std::vector<domain::RoomId>& ids) override;

    // One room of the directory's answer; `colorOf` turns a subscription colour name into a colour.
    static domain::RoomInfoModel roomInfoModelFromJson(
        const QJsonObject& room, const std::function<QColor(const QString&)>& colorOf);
    // The rooms of a whole answer body; nothing when the service did not answer "ok".
    static std::optional<std::vector<domain::RoomInfoModel>> roomsFromAnswer(
        const QByteArray& body, const std::function<QColor(const QString&)>& colorOf);

private:
    std::unique_ptr<RoomDirectoryGatewayPrivate> d;
};

} // namespace brevont::data
