#include "sim/core/RoomRestRoutes.h"

#include "sim/core/PrivateRooms.h"
#include "sim/core/Recorder.h"
#include "sim/core/World.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <thread>

namespace sim {

namespace {

// Room numbers of the mention search above this are private rooms.
constexpr int kPrivateRoomNumberBase = 900000000;

void answerRoomRouteJson(httplib::Response& response, int status, const QJsonObject& body)
{
    response.status = status;
    response.set_content(
        QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), "application/json");
}

QJsonObject reportError(int code, const QString& message)
{
    return QJsonObject { { QStringLiteral("error"),
        QJsonObject { { QStringLiteral("code"), code }, { QStringLiteral("message"), message } } } };
}

// The user whose login key the request carries in "ek"; 0 when none.
int reporterOf(World& world, const httplib::Request& request)
{
    const QString key = QString::fromStdString(request.get_param_value("ek"));
    if (key.isEmpty())
        return 0;
    for (const WorldUser& user : world.users()) {
        if (user.loginKey == key)
            return user.uid;
    }
    return 0;
}

// Who may be mentioned in a room: its residents, owner and admins; a private room's owner.
QVector<int> mentionableUsersOf(World& world, int roomNumber, bool* known)
{
    QVector<int> uids;
    *known = false;
    if (roomNumber > kPrivateRoomNumberBase) {
        PrivateRoom room;
        if (world.privateRooms().byPrivateId(roomNumber - kPrivateRoomNumberBase, &room)) {
            *known = true;
            uids << room.ownerUid;
        }
        return uids;
    }
    WorldRoom room;
    if (!world.roomByTable(roomNumber, &room))
        return uids;
    *known = true;
    uids << room.residents << room.ownerUid << room.admins;
    std::sort(uids.begin(), uids.end());
    uids.erase(std::unique(uids.begin(), uids.end()), uids.end());
    uids.removeAll(0);
    return uids;
}

// The directory's record of a public room.
QJsonObject directoryRoom(const WorldRoom& room)
{
    return QJsonObject { { QStringLiteral("id"), room.tableId }, { QStringLiteral("group_name"), room.name },
        { QStringLiteral("group_locked"), room.lockword.isSet() ? QStringLiteral("Y") : QStringLiteral("N") },
        { QStringLiteral("category"), room.category }, { QStringLiteral("subcategory"), room.subcategory },
        { QStringLiteral("rating"), room.rating.isEmpty() ? QStringLiteral("G") : room.rating },
        { QStringLiteral("sub_color"), QString() },
        { QStringLiteral("achievement_level"), room.achievementLevel },
        { QStringLiteral("followers_count"), room.followers }, { QStringLiteral("owner_uid"), room.ownerUid },
        { QStringLiteral("image_name"), room.imageName },
        { QStringLiteral("visible_member_count"), int(room.residents.size()) + room.crowd },
        { QStringLiteral("pub_count"), int(room.talkers.size()) },
        { QStringLiteral("date_last_activity"), QStringLiteral("2026-01-01T10:00:00") },
        { QStringLiteral("online"), true }, { QStringLiteral("subscription"), QString() } };
}

} // namespace

RoomRestRoutes::RoomRestRoutes(World& world, Recorder& recorder)
    : world_(world)
    , recorder_(recorder)
{
}

void RoomRestRoutes::setRoomsByIds(int delayMs, bool empty)
{
    roomsByIdsDelayMs_ = std::max(0, delayMs);
    roomsByIdsEmpty_ = empty;
}

void RoomRestRoutes::install(httplib::Server& server)
{
    // Rooms by table id, in the asked order; ids the world does not know (or private rooms) are left out.
    server.Get(R"(/brevont/groups/v1/ids/([0-9,]*))",
        [this](const httplib::Request& request, httplib::Response& response) {
            const QString ids = QString::fromStdString(request.matches[1].str());
            if (const int delay = roomsByIdsDelayMs_.load(); delay > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            QJsonArray list;
            const QStringList asked
                = roomsByIdsEmpty_.load() ? QStringList() : ids.split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString& id : asked) {
                WorldRoom room;
                if (world_.roomByTable(id.toInt(), &room) && room.privateId == 0)
                    list.append(directoryRoom(room));
            }
            answerRoomRouteJson(response, 200,
                QJsonObject { { QStringLiteral("result"),
                    QJsonObject { { QStringLiteral("status"), QStringLiteral("ok") },
                        { QStringLiteral("list"), list } } } });
        });
    server.Get(R"(/brevont/rooms/(\d+)/mentionable-users/(\d+))",
        [this](const httplib::Request& request, httplib::Response& response) {
            const int roomNumber = std::stoi(request.matches[1].str());
            const int page = std::stoi(request.matches[2].str());
            const QString filter = QString::fromStdString(request.get_param_value("filter"));
            bool known = false;
            QVector<int> matching;
            for (int uid : mentionableUsersOf(world_, roomNumber, &known)) {
                WorldUser user;
                if (world_.user(uid, &user) && user.nickname.startsWith(filter, Qt::CaseInsensitive))
                    matching << uid;
            }
            const int pagesCount
                = std::max(1, int((matching.size() + mentionPageSize - 1) / mentionPageSize));
            QJsonArray users;
            for (int i = page * mentionPageSize; i < matching.size() && i < (page + 1) * mentionPageSize; ++i)
                users.append(QJsonObject { { QStringLiteral("uid"), matching[i] } });
            answerRoomRouteJson(response, known ? 200 : 404,
                QJsonObject { { QStringLiteral("page"), page }, { QStringLiteral("pagesCount"), pagesCount },
                    { QStringLiteral("users"), users } });
        });

    for (const char* kind : { "group", "profile" }) {
        const std::string path = std::string("/client/desktop/api/report/") + kind;
        const QString kindText = QString::fromLatin1(kind);
        server.Get(path, [this, kindText](const httplib::Request& request, httplib::Response& response) {
            const int reporter = reporterOf(world_, request);
            if (!reporter || !request.has_param("id")) {
                recorder_.addViolation({ ViolationKind::BadHttpRequest, 0, 0,
                    QStringLiteral("report check of a %1 without a login key or an id").arg(kindText) });
                answerRoomRouteJson(response, 403, reportError(403, QStringLiteral("Not signed in.")));
                return;
            }
            const QString key = QStringLiteral("%1/%2/%3")
                                    .arg(reporter)
                                    .arg(kindText, QString::fromStdString(request.get_param_value("id")));
            std::lock_guard<std::mutex> lock(mutex_);
            answerRoomRouteJson(response, 200,
                QJsonObject { { QStringLiteral("status"), QStringLiteral("ok") },
                    { QStringLiteral("already_reported"), reports_.contains(key) } });
        });
        server.Post(path, [this, kindText](const httplib::Request& request, httplib::Response& response) {
            const int reporter = reporterOf(world_, request);
            if (!reporter || !request.has_param("id") || !request.has_file("filename")) {
                recorder_.addViolation({ ViolationKind::BadHttpRequest, 0, 0,
                    QStringLiteral("report of a %1 without a login key, an id or the part \"filename\"")
                        .arg(kindText) });
                answerRoomRouteJson(response, 403, reportError(403, QStringLiteral("Not signed in.")));
                return;
            }
            if (QString::fromStdString(request.get_param_value("reason")).trimmed().isEmpty()) {
                answerRoomRouteJson(
                    response, 422, reportError(422, QStringLiteral("Please choose a reason.")));
                return;
            }
            const QString key = QStringLiteral("%1/%2/%3")
                                    .arg(reporter)
                                    .arg(kindText, QString::fromStdString(request.get_param_value("id")));
            std::lock_guard<std::mutex> lock(mutex_);
            if (reports_.contains(key)) {
                answerRoomRouteJson(
                    response, 400, reportError(400, QStringLiteral("You have already reported this.")));
                return;
            }
            reports_.insert(key);
            answerRoomRouteJson(
                response, 200, QJsonObject { { QStringLiteral("status"), QStringLiteral("ok") } });
        });
    }
}

} // namespace sim
