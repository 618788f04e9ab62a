#include "data/rooms/RoomDirectoryGateway.h"
#include "data/rooms/RoomDirectoryGateway_p.h"

#include "core/router/Router.h"
#include "domain/ServerGateway.h"
#include "duzi/utils/JsonNumbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QTimeZone>


namespace brevont::data {

namespace {

int directoryRating(const QString& letter)
{
    if (letter == QLatin1String("A"))
        return 2;
    if (letter == QLatin1String("R"))
        return 1;
    return 0;
}

int directorySubscription(const QString& text)
{
    if (text == QLatin1String("zodare"))
        return 1;
    if (text == QLatin1String("zuzuraro"))
        return 2;
    if (text == QLatin1String("vuzoz"))
        return 3;
    return 0;
}

} // namespace

RoomDirectoryGateway::RoomDirectoryGateway(std::shared_ptr<core::Router> router,
    std::shared_ptr<domain::ServerGateway> serverGateway, std::shared_ptr<core::web::WebServices> webServices)
    : d(std::make_unique<RoomDirectoryGatewayPrivate>())
{
    d->router = std::move(router);
    d->serverGateway = std::move(serverGateway);
    d->webServices = std::move(webServices);
}

RoomDirectoryGateway::~RoomDirectoryGateway() = default;

void RoomDirectoryGateway::setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager)
{
    d->networkAccessManager = std::move(manager);
}

std::optional<std::vector<domain::RoomInfoModel>> RoomDirectoryGateway::roomsFromAnswer(
    const QByteArray& body, const std::function<QColor(const QString&)>& colorOf)
{
    const QJsonObject answer = QJsonDocument::fromJson(body).object().value(QLatin1String("result")).toObject();
    if (answer.value(QLatin1String("status")).toString() != QLatin1String("ok"))
        return std::nullopt;
    std::vector<domain::RoomInfoModel> rooms;
    for (const QJsonValue& room : answer.value(QLatin1String("list")).toArray())
        rooms.push_back(roomInfoModelFromJson(room.toObject(), colorOf));
    return rooms;
}

domain::RoomInfoModel RoomDirectoryGateway::roomInfoModelFromJson(
    const QJsonObject& room, const std::function<QColor(const QString&)>& colorOf)
{
    domain::RoomInfoModel r;
    r.id = domain::RoomId::fromTableId(duzi::utils::jsonInt(room.value(QLatin1String("id"))));
    r.name = room.value(QLatin1String("group_name")).toString();
    r.isLocked = room.value(QLatin1String("group_locked")).toString() != QLatin1String("N");
    r.category = duzi::utils::jsonInt(room.value(QLatin1String("category")));
    r.subcategory = duzi::utils::jsonInt(room.value(QLatin1String("subcategory")));
    r.rating = directoryRating(room.value(QLatin1String("rating")).toString());
    const QString subColor = room.value(QLatin1String("sub_color")).toString();
    r.hasNameColor = !subColor.isEmpty();
    if (r.hasNameColor)
        r.nameColor = colorOf ? colorOf(subColor) : QColor(Qt::black);
    r.achievementLevel = duzi::utils::jsonInt(room.value(QLatin1String("achievement_level")));
    r.followerCount = duzi::utils::jsonInt(room.value(QLatin1String("followers_count")));
    r.ownerNickname = room.value(QLatin1String("owner_nick")).toString();
    r.ownerId = duzi::utils::jsonInt(room.value(QLatin1String("owner_uid")));
    r.profilePictureName = room.value(QLatin1String("image_name")).toString();
    r.memberCount = duzi::utils::jsonInt(room.value(QLatin1String("visible_member_count")));
    r.publisherCount = duzi::utils::jsonInt(room.value(QLatin1String("pub_count")));
    QDateTime lastActive
        = QDateTime::fromString(room.value(QLatin1String("date_last_activity")).toString(), Qt::ISODate);
    if (lastActive.isValid())
        lastActive = QDateTime(lastActive.date(), lastActive.time(), Qt::UTC);
    r.lastActive = lastActive;
    r.isOnline = room.value(QLatin1String("online")).toBool();
    r.subscription = directorySubscription(room.value(QLatin1String("subscription")).toString());
    return r;
}

duzi::base::Reply<std::vector<domain::RoomInfoModel>>* RoomDirectoryGateway::roomsByIds(
    const std::vector<domain::RoomId>& ids)
{
    auto* result = new duzi::base::Reply<std::vector<domain::RoomInfoModel>>();
    if (ids.empty() || !d->networkAccessManager) {
        result->finishLater();
        return result;
    }
    QStringList tables;
    for (const domain::RoomId& id : ids)
        tables.append(QString::number(id.tableId()));
    QUrl url = d->router ? d->router->livesearchUrl() : QUrl();
    url.setPath(QStringLiteral("/brevont/groups/v1/ids/%1").arg(tables.join(QLatin1Char(','))));
    url.setQuery(QString());
    QNetworkReply* reply = d->networkAccessManager->get(QNetworkRequest(url));
    auto tlsFailed = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::sslErrors, this, [reply, result, tlsFailed] {
        // The errors are not ignored: the request fails and its answer is not read.
        *tlsFailed = true;
        result->finishLater();
        reply->deleteLater();
    });
    std::weak_ptr<domain::ServerGateway> colours = d->serverGateway;
    connect(reply, &QNetworkReply::finished, this, [reply, result, tlsFailed, colours] {
        if (*tlsFailed)
            return;
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        const auto colorOf = [colours](const QString& name) {
            const auto gateway = colours.lock();
            return gateway ? gateway->colorLegendColor(name) : QColor(Qt::black);
        };
        if (std::optional<std::vector<domain::RoomInfoModel>> rooms = roomsFromAnswer(body, colorOf))
            result->setValue(std::move(*rooms));
        result->finishLater();
    });
    return result;
}

} // namespace brevont::data
