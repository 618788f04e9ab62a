#pragma once

#include "domain/rooms/RoomDirectoryGateway.h"

#include <QJsonObject>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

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

    duzi::base::Reply<domain::RoomCategoryTree>* categories() override;
    duzi::base::Reply<Categories>* category(int categoryId) override;
    duzi::base::Reply<std::vector<domain::RoomInfoModel>>* roomsByIds(
        const std::vector<domain::RoomId>& ids) override;
    duzi::base::Reply<std::vector<domain::RoomId>>* searchRooms(
        const QString& term, int sort, const QString& excludeRating, bool empty) override;
    duzi::base::Reply<std::vector<domain::RoomId>>* subcategoryRooms(
        int categoryId, int subCategoryId, int sort, const QString& excludeRating, bool empty) override;

    // One room of the directory's answer; `colorOf` turns a subscription colour name into a colour.
    static domain::RoomInfoModel roomInfoModelFromJson(
        const QJsonObject& room, const std::function<QColor(const QString&)>& colorOf);
    // The rooms of a whole answer body; nothing when the service did not answer "ok".
    static std::optional<std::vector<domain::RoomInfoModel>> roomsFromAnswer(
        const QByteArray& body, const std::function<QColor(const QString&)>& colorOf);

    // The tree of a categories answer; empty for a body that is not JSON.
    static domain::RoomCategoryTree categoryTreeFromAnswer(const QByteArray& body);
    // The subcategories of a single-category answer, without parents.
    static Categories subcategoriesFromAnswer(const QByteArray& body);
    // The rooms of a search or subcategory answer: table ids in answer order, 0 for an element that is
    // not an integer.
    static std::vector<domain::RoomId> roomIdsFromAnswer(const QByteArray& body);
    // The word a sort order is sent as; empty for an unknown one.
    static QString sortWord(int sort);
    // A search term as it is sent: trimmed, inner blanks collapsed, double quotes escaped.
    static QString preparedSearchTerm(const QString& term);

private:
    QNetworkReply* sendGet(const QString& path, const QUrlQuery& query);
    duzi::base::Reply<std::vector<domain::RoomId>>* sendRoomList(const QString& path, QUrlQuery query, int sort,
        const QString& excludeRating, bool empty, const QString& logText);

    std::unique_ptr<RoomDirectoryGatewayPrivate> d;
};

} // namespace brevont::data
