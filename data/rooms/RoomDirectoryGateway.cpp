/*
 * Asks the room directory service over HTTP for categories, rooms and room ids, and turns its JSON
 * answers into domain types. A request method creates a reply object, builds the address with
 * sendGet and leaves the rest to answerDirectoryRequest, which feeds the body to one of the
 * parsers and completes the reply once. The parsers work on plain bytes and need no network. A
 * network access manager has to be set before the first request; without one, requests finish with
 * no value. The chat gateway is used just for turning colour names into colours.
 */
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
#include <QUrlQuery>


namespace brevont::data {

namespace {

// Maps the rating letter to a number: "A" gives 2 and "R" gives 1. The match is exact, so a
// lowercase "a", an unknown letter or a missing field gives 0.
int directoryRating(const QString& letter)
{
    if (letter == QLatin1String("A"))
        return 2;
    if (letter == QLatin1String("R"))
        return 1;
    return 0;
}

// Exact, case-sensitive match on the service's word. An empty or unknown word gives 0, the same as
// having no subscription field at all.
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

// The network access manager is not a parameter here; it comes through setNetworkAccessManager.
RoomDirectoryGateway::RoomDirectoryGateway(std::shared_ptr<core::Router> router,
    std::shared_ptr<domain::ServerGateway> serverGateway, std::shared_ptr<core::web::WebServices> webServices)
    : d(std::make_unique<RoomDirectoryGatewayPrivate>())
{
    d->router = std::move(router);
    d->serverGateway = std::move(serverGateway);
    d->webServices = std::move(webServices);
}

RoomDirectoryGateway::~RoomDirectoryGateway() = default;

// Affects later requests only. If this drops the last reference to the previous manager, its
// pending replies are destroyed with it and their results finish without a value.
void RoomDirectoryGateway::setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager)
{
    d->networkAccessManager = std::move(manager);
}

// Returns nullopt unless the status is exactly "ok", so a refusal can be told from a successful
// answer with no rooms, which gives an empty vector. A body that is not JSON yields an empty
// object, hence an empty status and nullopt.
std::optional<std::vector<domain::RoomInfoModel>> RoomDirectoryGateway::roomsFromAnswer(
    const QByteArray& body, const std::function<QColor(const QString&)>& colorOf)
{
    const QJsonObject answer = QJsonDocument::fromJson(body).object().value(QLatin1String("result")).toObject();
    if (answer.value(QLatin1String("status")).toString() != QLatin1String("ok"))
        return std::nullopt;
    std::vector<domain::RoomInfoModel> rooms;
    // Entries are not filtered: one that is not an object is read as an empty object and still
    // adds a room, so the result has as many rooms as the list has entries.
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
    // Locked unless the service says exactly "N"; a missing field therefore counts as locked.
    r.locked = room.value(QLatin1String("group_locked")).toString() != QLatin1String("N");
    r.category = duzi::utils::jsonInt(room.value(QLatin1String("category")));
    r.subcategory = duzi::utils::jsonInt(room.value(QLatin1String("subcategory")));
    r.rating = directoryRating(room.value(QLatin1String("rating")).toString());
    const QString subColor = room.value(QLatin1String("sub_color")).toString();
    // The colour function below is called even for an empty name, so this flag, not the colour,
    // tells whether the room has a name colour of its own.
    r.hasNameColor = !subColor.isEmpty();
    r.nameColor = colorOf ? colorOf(subColor) : QColor(Qt::black);
    r.achievementLevel = duzi::utils::jsonInt(room.value(QLatin1String("achievement_level")));
    r.followerCount = duzi::utils::jsonInt(room.value(QLatin1String("followers_count")));
    r.ownerNick = room.value(QLatin1String("owner_nick")).toString();
    r.ownerUid = duzi::utils::jsonInt(room.value(QLatin1String("owner_uid")));
    r.profilePictureName = room.value(QLatin1String("image_name")).toString();
    r.memberCount = duzi::utils::jsonInt(room.value(QLatin1String("visible_member_count")));
    r.publisherCount = duzi::utils::jsonInt(room.value(QLatin1String("pub_count")));
    QDateTime lastActive
        = QDateTime::fromString(room.value(QLatin1String("date_last_activity")).toString(), Qt::ISODate);
    // Text without a zone is parsed as local time. Rebuilding it from the same date and clock
    // reading marks it as UTC without shifting it: 12:00:00 stays 12:00:00, whatever the local
    // zone. toUTC() would move it by the local offset instead. Missing or malformed text stays an
    // invalid date.
    if (lastActive.isValid())
        lastActive = QDateTime(lastActive.date(), lastActive.time(), Qt::UTC);
    r.lastActive = lastActive;
    r.online = room.value(QLatin1String("online")).toBool();
    r.subscription = directorySubscription(room.value(QLatin1String("subscription")).toString());
    return r;
}

namespace {

// A stalled service would otherwise hold its answer open for ever.
constexpr int kDirectoryTransferTimeoutMs = 30000;

// Reads one network reply into `result` and completes it exactly once: at the answer, at a TLS
// failure (the errors are not ignored and the answer is not read), or when the reply goes away
// with its manager.
template <typename T>
void answerDirectoryRequest(QObject* context, QNetworkReply* reply, duzi::base::Reply<T>* result,
    std::function<void(const QByteArray&, duzi::base::Reply<T>*)> read)
{
    // Answered only through the gateway: a request still waiting goes with it (its manager may
    // outlive it, or go after it at the program's end, when no answer is delivered any more).
    result->setParent(context);
    // Shared by the three handlers below; the first to run sets it and the others then return. It
    // lives on the heap because the handlers run after this function has returned. The gateway is
    // the context of each connection, so none of them fires once it is destroyed.
    auto done = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::sslErrors, context, [reply, result, done] {
        if (*done)
            return;
        *done = true;
        // Must come before abort(), which emits finished: with the connections gone, the answer
        // handler cannot run for the aborted request. The result thus finishes without a value.
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        result->finishLater();
        reply->abort();
        // Deferred, because this code runs inside a signal of the reply itself.
        reply->deleteLater();
    });
    // The finished signal also follows network errors and the transfer timeout. The error code is
    // not examined, so the read function must cope with a body that is empty or cut short.
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, result, done, read] {
        if (*done)
            return;
        *done = true;
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        // The value has to be stored before the result is finished, so that whoever is notified
        // finds it there.
        read(body, result);
        result->finishLater();
    });
    // Also fires after a normal answer, once deleteLater takes effect; the flag is set by then and
    // nothing happens. The reply is not captured, as it is already being torn down at this point.
    QObject::connect(reply, &QObject::destroyed, context, [result, done] {
        if (*done)
            return;
        *done = true;
        result->finishLater();
    });
}

// Shared by the full tree, which passes the enclosing category, and the flat subcategory list,
// which passes a null parent.
QSharedPointer<domain::RoomCategoryTree::Category> subcategoryFromJson(
    const QJsonObject& object, const QSharedPointer<domain::RoomCategoryTree::Category>& parent)
{
    auto sub = QSharedPointer<domain::RoomCategoryTree::Category>::create();
    sub->id = duzi::utils::jsonInt(object.value(QLatin1String("id")));
    sub->name = object.value(QLatin1String("name")).toString();
    sub->roomCount = duzi::utils::jsonInt(object.value(QLatin1String("roomCount")));
    sub->isAdult = object.value(QLatin1String("isAdult")).toBool();
    sub->parent = parent;
    return sub;
}

} // namespace

// A body that cannot be parsed, or one without "categories", gives an empty tree rather than an
// error.
domain::RoomCategoryTree RoomDirectoryGateway::categoryTreeFromAnswer(const QByteArray& body)
{
    domain::RoomCategoryTree tree;
    const QJsonArray categories = QJsonDocument::fromJson(body).object().value(QLatin1String("categories")).toArray();
    for (const QJsonValue& value : categories) {
        const QJsonObject object = value.toObject();
        // Created before its subcategories are read, since each of them is given a pointer to it.
        auto category = QSharedPointer<domain::RoomCategoryTree::Category>::create();
        category->id = duzi::utils::jsonInt(object.value(QLatin1String("id")));
        category->name = object.value(QLatin1String("name")).toString();
        category->isAdult = object.value(QLatin1String("isAdult")).toBool();
        for (const QJsonValue& sub : object.value(QLatin1String("subcategories")).toArray())
            category->subcategories.push_back(subcategoryFromJson(sub.toObject(), category));
        // Virtual categories are left out together with the subcategories just read for them. A
        // missing "isVirtual" reads as false, so the category stays.
        if (!object.value(QLatin1String("isVirtual")).toBool())
            tree.categories.push_back(std::move(category));
    }
    return tree;
}

RoomDirectoryGateway::Categories RoomDirectoryGateway::subcategoriesFromAnswer(const QByteArray& body)
{
    Categories subcategories;
    const QJsonArray list = QJsonDocument::fromJson(body).object().value(QLatin1String("subcategories")).toArray();
    // The answer does not nest these under a category, so their parent stays null.
    for (const QJsonValue& value : list)
        subcategories.push_back(subcategoryFromJson(value.toObject(), {}));
    return subcategories;
}

// Keeps the order of the answer, which carries the service's sorting, and does not remove
// duplicates. An unreadable body gives an empty vector.
std::vector<domain::RoomId> RoomDirectoryGateway::roomIdsFromAnswer(const QByteArray& body)
{
    std::vector<domain::RoomId> ids;
    const QJsonArray groups = QJsonDocument::fromJson(body).object().value(QLatin1String("groups")).toArray();
    ids.reserve(size_t(groups.size()));
    for (const QJsonValue& value : groups)
        ids.push_back(domain::RoomId::fromTableId(duzi::utils::jsonInt(value)));
    return ids;
}

// Takes a plain int and casts it to the enum. A number that matches no enumerator passes through
// the switch to the return at the end. A new sort order needs a case here, or it is sent as an
// empty word.
QString RoomDirectoryGateway::sortWord(int sort)
{
    switch (static_cast<domain::RoomDirectorySort>(sort)) {
    case domain::RoomDirectorySort::Relevance:
        return QStringLiteral("relevance");
    case domain::RoomDirectorySort::Member:
        return QStringLiteral("member");
    case domain::RoomDirectorySort::Achievement:
        return QStringLiteral("achievement");
    case domain::RoomDirectorySort::Video:
        return QStringLiteral("video");
    }
    // Empty but not null: the key is still sent, as "sort=".
    return QString(QLatin1String(""));
}

// Trims the ends, collapses each run of whitespace into one space and puts a backslash before
// double quotes. For example, two spaces, jazz, three spaces and "live" in quotes become jazz
// \"live\" with one space between. Percent encoding is left to the caller.
QString RoomDirectoryGateway::preparedSearchTerm(const QString& term)
{
    QString prepared = term.simplified();
    prepared.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return prepared;
}

// Keeps the scheme, host and port of the router's address and replaces its path, query and
// fragment. It uses the network access manager unchecked, so callers test for one first.
QNetworkReply* RoomDirectoryGateway::sendGet(const QString& path, const QUrlQuery& query)
{
    QUrl url = d->router ? d->router->livesearchUrl() : QUrl();
    url.setPath(path, QUrl::DecodedMode);
    url.setQuery(query);
    url.setFragment(QString());
    QNetworkRequest request(url);
    // Aborts a request on which no data moves for 30 seconds. The reply then emits finished, so
    // the waiting result is completed in the usual way.
    request.setTransferTimeout(kDirectoryTransferTimeoutMs);
    return d->networkAccessManager->get(request);
}

duzi::base::Reply<domain::RoomCategoryTree>* RoomDirectoryGateway::categories()
{
    auto* result = new duzi::base::Reply<domain::RoomCategoryTree>();
    // Callers get a reply object even when no request can be made, so they need not test for null;
    // it just carries no value.
    if (!d->networkAccessManager) {
        result->finishLater();
        return result;
    }
    QNetworkReply* reply = sendGet(QStringLiteral("/brevont/groups/categories"), QUrlQuery());
    answerDirectoryRequest<domain::RoomCategoryTree>(
        this, reply, result, [](const QByteArray& body, duzi::base::Reply<domain::RoomCategoryTree>* r) {
            // A failed request reads as an empty tree, which the caller asks again for.
            r->setValue(categoryTreeFromAnswer(body));
        });
    return result;
}

// Here the id is part of the path: category 7 asks for /brevont/groups/categories/7. A failed
// request sets an empty list as the value, whereas a missing manager leaves no value at all.
duzi::base::Reply<RoomDirectoryGateway::Categories>* RoomDirectoryGateway::category(int categoryId)
{
    auto* result = new duzi::base::Reply<Categories>();
    if (!d->networkAccessManager) {
        result->finishLater();
        return result;
    }
    QNetworkReply* reply
        = sendGet(QStringLiteral("/brevont/groups/categories/%1").arg(categoryId), QUrlQuery());
    answerDirectoryRequest<Categories>(this, reply, result,
        [](const QByteArray& body, duzi::base::Reply<Categories>* r) { r->setValue(subcategoriesFromAnswer(body)); });
    return result;
}

duzi::base::Reply<std::vector<domain::RoomInfoModel>>* RoomDirectoryGateway::roomsByIds(
    const std::vector<domain::RoomId>& ids)
{
    auto* result = new duzi::base::Reply<std::vector<domain::RoomInfoModel>>();
    // With no ids the path would end in a bare slash, so no request is sent and the result
    // finishes without a value.
    if (ids.empty() || !d->networkAccessManager) {
        result->finishLater();
        return result;
    }
    QStringList tables;
    for (const domain::RoomId& id : ids)
        tables.append(QString::number(id.tableId()));
    // The table ids go into the path separated by commas: 12 and 40 give
    // /brevont/groups/v1/ids/12,40.
    QNetworkReply* reply
        = sendGet(QStringLiteral("/brevont/groups/v1/ids/%1").arg(tables.join(QLatin1Char(','))), QUrlQuery());
    // Held weakly so that a pending request does not keep the chat gateway alive. If it is gone
    // when the answer arrives, names are shown in black.
    std::weak_ptr<domain::ServerGateway> colours = d->serverGateway;
    answerDirectoryRequest<std::vector<domain::RoomInfoModel>>(this, reply, result,
        [colours](const QByteArray& body, duzi::base::Reply<std::vector<domain::RoomInfoModel>>* r) {
            const auto colorOf = [colours](const QString& name) {
                const auto gateway = colours.lock();
                return gateway ? gateway->colorLegendColor(name) : QColor(Qt::black);
            };
            // No value is set when the service refuses, so the caller can tell that from an empty
            // room list. The id lists below make no such distinction.
            if (std::optional<std::vector<domain::RoomInfoModel>> rooms = roomsFromAnswer(body, colorOf))
                r->setValue(std::move(*rooms));
        });
    return result;
}

duzi::base::Reply<std::vector<domain::RoomId>>* RoomDirectoryGateway::searchRooms(
    const QString& term, int sort, const QString& excludeRating, bool empty)
{
    QUrlQuery query;
    // Encoded beforehand because QUrlQuery leaves a plus sign as it is, and servers commonly read
    // that as a space. With this, rock+roll is sent as rock%2Broll.
    query.addQueryItem(QStringLiteral("term"), QString(QUrl::toPercentEncoding(preparedSearchTerm(term))));
    return sendRoomList(QStringLiteral("/brevont/groups/active/term"), query, sort, excludeRating, empty,
        QStringLiteral("room search result"));
}

duzi::base::Reply<std::vector<domain::RoomId>>* RoomDirectoryGateway::subcategoryRooms(
    int categoryId, int subCategoryId, int sort, const QString& excludeRating, bool empty)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("categoryId"), QString::number(categoryId));
    query.addQueryItem(QStringLiteral("subCategoryId"), QString::number(subCategoryId));
    return sendRoomList(QStringLiteral("/brevont/groups/active/subcategory"), query, sort, excludeRating, empty,
        QStringLiteral("room subcategory result"));
}

// Common end of both room list requests. The query is taken by value, so the shared items are
// appended to a copy of the caller's. A search for jazz sorted by member, with no excluded rating
// and empty set to false, ends up as term=jazz&sort=member&empty=no.
duzi::base::Reply<std::vector<domain::RoomId>>* RoomDirectoryGateway::sendRoomList(const QString& path,
    QUrlQuery query, int sort, const QString& excludeRating, bool empty, const QString& logText)
{
    auto* result = new duzi::base::Reply<std::vector<domain::RoomId>>();
    if (!d->networkAccessManager) {
        result->finishLater();
        return result;
    }
    // An empty rating leaves the key out entirely, unlike the sort key, which is sent even when
    // its word is empty.
    if (!excludeRating.isEmpty())
        query.addQueryItem(QStringLiteral("exclude_rating"), excludeRating);
    query.addQueryItem(QStringLiteral("sort"), sortWord(sort));
    query.addQueryItem(QStringLiteral("empty"), empty ? QStringLiteral("yes") : QStringLiteral("no"));
    QNetworkReply* reply = sendGet(path, query);
    answerDirectoryRequest<std::vector<domain::RoomId>>(this, reply, result,
        [logText](const QByteArray& body, duzi::base::Reply<std::vector<domain::RoomId>>* r) {
            // Parses the body separately for the log; the ids are read from the raw bytes again
            // below.
            qDebug().noquote() << logText
                               << QJsonDocument::fromJson(body).object().value(QLatin1String("groups")).toArray();
            // A failed request reads as an empty list: the service found nothing to show.
            r->setValue(roomIdsFromAnswer(body));
        });
    return result;
}

} // namespace brevont::data
