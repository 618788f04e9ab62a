/*
 * Answers the HTTP routes of a room service from the live world: the category tree, room lists,
 * room records, users who can be mentioned, and reports. install() registers handlers that read
 * the world on every request, while the control methods change what those handlers do next by
 * forcing counts, delays, failures, report outcomes or held answers. These settings and the stored
 * reports share one mutex, which is not recursive, so a method that takes it must not be called
 * with it held. Requests that break the expected form are noted in the recorder, and many of them
 * are still answered normally.
 */
#include "sim/core/RoomRestRoutes.h"

#include "sim/core/PrivateRooms.h"
#include "sim/core/Recorder.h"
#include "sim/core/ServiceClock.h"
#include "sim/core/World.h"

#include <httplib.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace sim {

namespace {

// Room numbers of the mention search above this are private rooms.
constexpr int kPrivateRoomNumberBase = 900000000;

// Writes the body in compact form, without line breaks or indentation, and sets the status
// explicitly, so each caller decides both together.
void answerRoomRouteJson(httplib::Response& response, int status, const QJsonObject& body)
{
    response.status = status;
    response.set_content(
        QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), "application/json");
}

// Nests the details under "error", for example {"error":{"code":422,"message":"..."}}. The code
// repeats the HTTP status the callers send beside it.
QJsonObject reportError(int code, const QString& message)
{
    return QJsonObject { { QStringLiteral("error"),
        QJsonObject { { QStringLiteral("code"), code }, { QStringLiteral("message"), message } } } };
}

// The user whose login key the request carries in "ek"; 0 when none.
int reporterOf(World& world, const httplib::Request& request)
{
    // A request without "ek" gives an empty string here. Returning early keeps it from matching a
    // world user whose own login key is empty.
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
    // The comparison is strict: 900000007 stands for private id 7, while 900000000 itself is still
    // looked up as a public table.
    if (roomNumber > kPrivateRoomNumberBase) {
        PrivateRoom room;
        if (world.privateRooms().byPrivateId(roomNumber - kPrivateRoomNumberBase, &room)) {
            *known = true;
            uids << room.ownerUid;
        }
        // An unknown private room returns an empty list with *known left false, which the route
        // turns into a 404. An empty list alone does not mean that the room is unknown.
        return uids;
    }
    WorldRoom room;
    if (!world.roomByTable(roomNumber, &room))
        return uids;
    *known = true;
    // One uid can occur several times here, since the owner may also be a resident or an admin.
    uids << room.residents << room.ownerUid << room.admins;
    // std::unique drops only neighbouring duplicates, so the sort has to come first. Residents 5
    // and 3, owner 3 and admins 0 and 5 become 0 3 3 5 5, then 0 3 5, and finally 3 5 once 0 is
    // removed. The sorted order also keeps the pages of the mention route stable between requests.
    std::sort(uids.begin(), uids.end());
    uids.erase(std::unique(uids.begin(), uids.end()), uids.end());
    // Uid 0 stands for no user, such as the owner of a room without one.
    uids.removeAll(0);
    return uids;
}

// The directory's record of a public room.
QJsonObject directoryRoom(const WorldRoom& room, const QString& ownerNick)
{
    // Fallbacks are filled in here: an empty rating is sent as "G", and a negative
    // lastActivitySecondsAgo gives a fixed date instead of one counted back from the service
    // clock. Member and publisher counts go through the directory helpers, so the record agrees
    // with the sort order and the empty-room filter of the lists.
    QJsonObject record { { QStringLiteral("id"), room.tableId }, { QStringLiteral("group_name"), room.name },
        { QStringLiteral("category"), room.category }, { QStringLiteral("subcategory"), room.subcategory },
        { QStringLiteral("rating"), room.rating.isEmpty() ? QStringLiteral("G") : room.rating },
        { QStringLiteral("sub_color"), room.subColor },
        { QStringLiteral("achievement_level"), room.achievementLevel },
        { QStringLiteral("followers_count"), room.followers }, { QStringLiteral("owner_uid"), room.ownerUid },
        { QStringLiteral("owner_nick"), ownerNick }, { QStringLiteral("image_name"), room.imageName },
        { QStringLiteral("visible_member_count"), directoryMembersOf(room) },
        { QStringLiteral("pub_count"), directoryPublishersOf(room) },
        { QStringLiteral("date_last_activity"),
            room.lastActivitySecondsAgo < 0
                ? QStringLiteral("2026-01-01T10:00:00")
                : serviceDateTimeUtc().addSecs(-room.lastActivitySecondsAgo).toString(Qt::ISODate) },
        { QStringLiteral("online"), room.online }, { QStringLiteral("subscription"), room.subscription } };
    // With lockKeyMissing set, the record has no "group_locked" key at all, which a client can
    // tell apart from the answer "N".
    if (!room.lockKeyMissing)
        record.insert(QStringLiteral("group_locked"),
            room.lockword.isSet() ? QStringLiteral("Y") : QStringLiteral("N"));
    return record;
}

} // namespace

// A directoryMembers of zero or more overrides the real figure, and a negative one means it is
// counted. With -1, 4 residents, a crowd of 10 and 2 live visitors the result is 16; with 0 the
// room counts as empty whoever is in it.
int directoryMembersOf(const WorldRoom& room)
{
    return room.directoryMembers >= 0 ? room.directoryMembers
                                      : int(room.residents.size()) + room.crowd + room.liveVisitors;
}

// Follows the same rule as the member count: zero or more is a fixed figure, negative falls back
// to the live one.
int directoryPublishersOf(const WorldRoom& room)
{
    // Cameras on; talkers are the audio side's and show no picture.
    return room.directoryPublishers >= 0 ? room.directoryPublishers : room.livePublishers;
}

namespace {

// The empty word and "relevance" are accepted although activeRooms() has no sort for them; they
// leave the rooms in the world's order.
bool directorySortWordKnown(const QString& word)
{
    return word.isEmpty() || word == QLatin1String("relevance") || word == QLatin1String("member")
        || word == QLatin1String("achievement") || word == QLatin1String("video");
}

} // namespace

RoomRestRoutes::RoomRestRoutes(World& world, Recorder& recorder)
    : world_(world)
    , recorder_(recorder)
{
}

// A negative delay is stored as 0, meaning no wait. Both values are read with load() in the ids
// handler, without the mutex, so a change counts from the next read.
void RoomRestRoutes::setRoomsByIds(int delayMs, bool empty)
{
    roomsByIdsDelayMs_ = std::max(0, delayMs);
    roomsByIdsEmpty_ = empty;
}

// A count set by the `roomcount` control wins over the real one, even when it is 0. The lock
// covers only that lookup and is released before the world's rooms are walked.
int RoomRestRoutes::roomCountOf(int categoryId, int subcategoryId) const
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = roomCounts_.constFind(qMakePair(categoryId, subcategoryId));
        if (it != roomCounts_.constEnd())
            return it.value();
    }
    int count = 0;
    // The condition adds 1 or 0 for each room, so private rooms never count, whatever category
    // they carry.
    for (const WorldRoom& room : world_.rooms())
        count += room.privateId == 0 && room.category == categoryId && room.subcategory == subcategoryId;
    return count;
}

// Takes the mutex through roomCountOf(), so the caller must not be holding it.
QJsonObject RoomRestRoutes::subcategoryJson(int categoryId, const WorldSubcategory& sub) const
{
    return QJsonObject { { QStringLiteral("id"), sub.id }, { QStringLiteral("name"), sub.name },
        { QStringLiteral("roomCount"), roomCountOf(categoryId, sub.id) },
        { QStringLiteral("isAdult"), sub.adult } };
}

// Uses up one pending failure of the route and tells whether this answer must fail. After
// `dir-fail term 2` two calls for "term" return true and the third returns false. Each call
// counts, so a handler asks once per request.
bool RoomRestRoutes::failNext(const QString& route)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The reference lets the decrement below reach the stored value. A route that was never set is
    // created here with 0 and does not fail.
    int& left = failures_[route];
    if (left <= 0)
        return false;
    --left;
    return true;
}

// Delays the calling handler by the time `dir-delay` set for the route. The value is copied under
// the lock and the sleep happens after it is released; otherwise one slow route would block all
// other users of the mutex, the controls included.
void RoomRestRoutes::holdRoute(const QString& route)
{
    int delay = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        delay = delays_.value(route);
    }
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
}

// The active rooms of a list request by the directory's rules: rating exclusion, empty rooms, sort.
QJsonObject RoomRestRoutes::activeRooms(
    const httplib::Request& request, const std::function<bool(const WorldRoom&)>& match)
{
    // The parameters are checked first, but a bad one only records a violation: the list is still
    // built and answered. The match function supplies what differs between the routes, the search
    // term or the subcategory.
    const QString sort = QString::fromStdString(request.get_param_value("sort"));
    const QString empty = QString::fromStdString(request.get_param_value("empty"));
    const bool excludes = request.has_param("exclude_rating");
    const QString exclude = QString::fromStdString(request.get_param_value("exclude_rating"));
    const QString route = QString::fromStdString(request.path);
    // "sort" must be present even when its value is empty, so a missing parameter and an empty one
    // are told apart with has_param.
    if (!request.has_param("sort") || !directorySortWordKnown(sort))
        recorder_.addViolation({ ViolationKind::BadRestRequest, 0, 0,
            QStringLiteral("%1: sort \"%2\" is none of the four words or empty").arg(route, sort) });
    // A missing "empty" is recorded too. Only "no" filters below, so any other value behaves like
    // "yes".
    if (empty != QLatin1String("yes") && empty != QLatin1String("no"))
        recorder_.addViolation({ ViolationKind::BadRestRequest, 0, 0,
            QStringLiteral("%1: empty \"%2\" is not yes or no").arg(route, empty) });
    if (excludes && exclude != QLatin1String("N") && exclude != QLatin1String("NR"))
        recorder_.addViolation({ ViolationKind::BadRestRequest, 0, 0,
            QStringLiteral("%1: exclude_rating \"%2\" is not N or NR").arg(route, exclude) });
    QVector<WorldRoom> rooms;
    for (const WorldRoom& room : world_.rooms()) {
        // Private rooms and rooms without a positive table id are dropped before the caller's
        // match is asked.
        if (room.privateId != 0 || room.tableId <= 0 || !match(room))
            continue;
        // The presence of exclude_rating is enough to drop rooms rated "A", whatever its value.
        // "NR" drops those rated "R" as well, so "N" leaves R rooms in the list and "NR" does not.
        if (excludes && room.rating == QLatin1String("A"))
            continue;
        if (exclude == QLatin1String("NR") && room.rating == QLatin1String("R"))
            continue;
        // Uses the directory's figure rather than the residents, so a room with a fixed
        // directoryMembers of 0 disappears even when people are in it.
        if (empty == QLatin1String("no") && directoryMembersOf(room) == 0)
            continue;
        rooms.append(room);
    }
    // The stable sort keeps rooms with equal keys in the world's order, so repeated requests give
    // the same list. Rooms A, B and C with 3, 7 and 3 members come out as B, A, C.
    const auto byDescending = [&rooms](const std::function<int(const WorldRoom&)>& key) {
        std::stable_sort(rooms.begin(), rooms.end(),
            [&key](const WorldRoom& a, const WorldRoom& b) { return key(a) > key(b); });
    };
    if (sort == QLatin1String("member"))
        byDescending(directoryMembersOf);
    else if (sort == QLatin1String("achievement"))
        byDescending([](const WorldRoom& r) { return r.achievementLevel; });
    else if (sort == QLatin1String("video"))
        byDescending(directoryPublishersOf);
    // Only table ids are sent; the full records come from the ids route.
    QJsonArray groups;
    for (const WorldRoom& room : rooms)
        groups.append(room.tableId);
    return QJsonObject { { QStringLiteral("groups"), groups } };
}

// Runs one directory or report command and returns a line of text, starting with "error:" when
// nothing was changed. The mutex is held to the end, so nothing called from here may lock it
// again, roomCountOf() and failNext() included.
QString RoomRestRoutes::control(const QString& verb, const QString& argument)
{
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::lock_guard<std::mutex> lock(mutex_);
    if (verb == QLatin1String("report")) {
        static const QStringList outcomes { QStringLiteral("normal"), QStringLiteral("ok"),
            QStringLiteral("already"), QStringLiteral("notfound"), QStringLiteral("unprocessable"),
            QStringLiteral("fail"), QStringLiteral("empty") };
        // value(0) gives an empty string when there are no words. The size test in the next
        // condition comes first, so words[0] and words[1] are read only when they exist.
        const bool check = words.value(0) == QLatin1String("check");
        if (words.size() != 2 || (!check && words[0] != QLatin1String("send"))
            || !outcomes.contains(words[1]))
            return QStringLiteral("error: report check|send %1").arg(outcomes.join(QLatin1Char('|')));
        (check ? reportCheckOutcome_ : reportSendOutcome_) = words[1];
        return QStringLiteral("report %1 answers %2").arg(words[0], words[1]);
    }
    if (verb == QLatin1String("roomcount")) {
        // A missing word fails toInt() just like a word that is no number, so the ok flags catch
        // both. The size test is still needed to refuse extra words.
        bool ok[3] = {};
        const int category = words.value(0).toInt(&ok[0]);
        const int sub = words.value(1).toInt(&ok[1]);
        const int count = words.value(2).toInt(&ok[2]);
        if (words.size() != 3 || !ok[0] || !ok[1] || !ok[2] || count < 0)
            return QStringLiteral("error: roomcount CATEGORY SUBCATEGORY N");
        // Replaces an earlier count for the same pair. `roomcount 3 7 12` makes subcategory 7 of
        // category 3 report 12 rooms in the tree, but does not change which rooms the lists
        // return.
        roomCounts_.insert(qMakePair(category, sub), count);
        return QStringLiteral("subcategory %1/%2 counts %3 rooms").arg(category).arg(sub).arg(count);
    }
    // These words must equal the ones the handlers pass to holdRoute() and failNext(). A word that
    // differs would be accepted here and then have no effect.
    const QStringList routes { QStringLiteral("categories"), QStringLiteral("category"),
        QStringLiteral("ids"), QStringLiteral("term"), QStringLiteral("subcategory") };
    // The upper limit is one minute, and 0 takes the delay away.
    if (verb == QLatin1String("dir-delay")) {
        bool numeric = false;
        const int ms = words.value(1).toInt(&numeric);
        if (words.size() != 2 || !routes.contains(words[0]) || !numeric || ms < 0 || ms > 60000)
            return QStringLiteral("error: dir-delay ROUTE MS, ROUTE one of %1, MS from 0 to 60000")
                .arg(routes.join(QLatin1Char('|')));
        delays_.insert(words[0], ms);
        return QStringLiteral("directory %1 answers %2 ms late").arg(words[0]).arg(ms);
    }
    if (verb == QLatin1String("dir-fail")) {
        // Starts as true because toInt() is not called when the count is left out; `dir-fail ids`
        // alone then means one failure. A count of 0 cancels failures still pending.
        bool numeric = true;
        const int count = words.size() > 1 ? words.value(1).toInt(&numeric) : 1;
        if (words.isEmpty() || words.size() > 2 || !routes.contains(words[0]) || !numeric || count < 0)
            return QStringLiteral("error: dir-fail ROUTE [N], ROUTE one of %1")
                .arg(routes.join(QLatin1Char('|')));
        failures_.insert(words[0], count);
        return QStringLiteral("directory %1: the next %2 answers fail").arg(words[0]).arg(count);
    }
    if (verb == QLatin1String("tree-empty")) {
        // Any argument other than "off", or none at all, empties the tree.
        treeEmpty_ = words.value(0) != QLatin1String("off");
        return treeEmpty_ ? QStringLiteral("the category tree is empty")
                          : QStringLiteral("the category tree is back");
    }
    return QStringLiteral("error: unknown directory control %1").arg(verb);
}

// Handles `mentionables`, which adds users to a room, and the verbs that hold or let go mention
// answers by filter. The mutex is taken only around the stored settings, after the work on the
// world and the parsing are done.
QString RoomRestRoutes::mentionControl(const QString& verb, const QString& argument)
{
    if (verb == QLatin1String("mentionables")) {
        const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok[2] = {};
        const int table = words.value(0).toInt(&ok[0]);
        const int count = words.value(1).toInt(&ok[1]);
        WorldRoom room;
        // The room is looked up last, only once both numbers are valid; a table the world does not
        // know gives the same error as a bad number.
        if (words.size() != 2 || !ok[0] || !ok[1] || count < 0 || count > 1000
            || !world_.roomByTable(table, &room))
            return QStringLiteral("error: mentionables TABLE N, N from 0 to 1000");
        QVector<int> made;
        // Numbers are padded to three digits, so the nicks run mention001, mention002 and so on.
        // When addUser() returns false the nick is looked up instead, which lets users from an
        // earlier command be used again. A nick that neither call yields is skipped, so the
        // reported number can be lower than N.
        for (int i = 1; i <= count; ++i) {
            const QString nick = QStringLiteral("mention%1").arg(i, 3, 10, QLatin1Char('0'));
            WorldUser user;
            if (world_.addUser(nick, nick + QStringLiteral("@example.test"), &user)
                || world_.userByNickname(nick, &user))
                made << user.uid;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        // Replaces the table's earlier extra list rather than adding to it, so a count of 0 clears
        // it.
        extraMentionables_.insert(table, made);
        return QStringLiteral("%1 has %2 more mentionable users").arg(room.name).arg(made.size());
    }
    // Text that is not a JSON object gives an empty object here, and the checks below then refuse
    // it.
    const QJsonObject words = QJsonDocument::fromJson(argument.toUtf8()).object();
    if (words.value(QStringLiteral("route")).toString() != QLatin1String("mentionable-users")
        || !words.value(QStringLiteral("filter")).isString())
        return QStringLiteral("error: %1 {\"route\":\"mentionable-users\",\"filter\":\"TEXT\"}").arg(verb);
    // Stored in lower case because waitWhileMentionFilterHeld() lowers the request's filter before
    // comparing. Without that, a hold on "Ann" would miss a request for "ann". An empty filter is
    // valid and holds only requests with an empty filter.
    const QString filter = words.value(QStringLiteral("filter")).toString().toLower();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (verb == QLatin1String("hold"))
            heldMentionFilters_.insert(filter);
        else
            heldMentionFilters_.remove(filter);
    }
    // Wakes all waiting handlers, since each waits for its own filter and must check for itself
    // whether it may go on. The lock is already released, so a woken handler can take it at once.
    heldChanged_.notify_all();
    return verb == QLatin1String("hold") ? QStringLiteral("mention answers for \"%1\" are held").arg(filter)
                                         : QStringLiteral("mention answers for \"%1\" go").arg(filter);
}

// Lets every waiting mention answer go. The flag matters besides the clearing: while it is set, a
// filter held afterwards does not block either.
void RoomRestRoutes::releaseHeldAnswers()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        releasingAll_ = true;
        heldMentionFilters_.clear();
    }
    heldChanged_.notify_all();
}

void RoomRestRoutes::waitWhileMentionFilterHeld(const QString& filter)
{
    // The wait gives the mutex up while it sleeps, so the control that ends the hold can get in.
    // The condition is also tested before the first wait, so a filter that is not held passes
    // straight through.
    std::unique_lock<std::mutex> lock(mutex_);
    // Bounded, so a test that forgets its release cannot hang the service.
    heldChanged_.wait_for(lock, std::chrono::seconds(60),
        [&] { return releasingAll_ || !heldMentionFilters_.contains(filter.toLower()); });
}

// Zero or a negative size falls back to 25. The size limits nothing by itself; the ids route
// compares against it and records longer requests.
void RoomRestRoutes::setChunkSize(int chunkSize)
{
    chunkSize_ = chunkSize > 0 ? chunkSize : 25;
}

// The handlers capture this object by pointer, so it must outlive the server's use of them.
// Directory handlers first wait out their delay and then ask for a planned failure, so a failing
// answer can be a late one too.
void RoomRestRoutes::install(httplib::Server& server)
{
    // The category tree, counts from the live world (or `roomcount`).
    server.Get("/brevont/groups/categories", [this](const httplib::Request&, httplib::Response& response) {
        holdRoute(QStringLiteral("categories"));
        if (failNext(QStringLiteral("categories"))) {
            // The failure is an HTML page where the client expects JSON, so it shows up as a body
            // that cannot be parsed.
            response.set_content("<html>directory down</html>", "text/html");
            return;
        }
        QJsonArray categories;
        bool empty = false;
        {
            // The flag is copied and the lock dropped before the loop, because subcategoryJson()
            // takes the same mutex further down.
            std::lock_guard<std::mutex> lock(mutex_);
            empty = treeEmpty_;
        }
        // With the tree emptied the loop has nothing to walk, and the answer is still a valid one
        // with an empty "categories" array.
        for (const WorldCategory& category : empty ? QVector<WorldCategory>() : world_.categories()) {
            QJsonArray subs;
            for (const WorldSubcategory& sub : category.subcategories)
                subs.append(subcategoryJson(category.id, sub));
            categories.append(QJsonObject { { QStringLiteral("id"), category.id },
                { QStringLiteral("name"), category.name }, { QStringLiteral("isAdult"), category.adult },
                { QStringLiteral("isVirtual"), category.isVirtual },
                { QStringLiteral("subcategories"), subs } });
        }
        answerRoomRouteJson(response, 200, QJsonObject { { QStringLiteral("categories"), categories } });
    });
    // The pattern accepts a leading minus, so negative category ids reach this handler. An id that
    // no category has is answered with 200 and an empty list, not with 404.
    server.Get(R"(/brevont/groups/categories/(-?[0-9]+))",
        [this](const httplib::Request& request, httplib::Response& response) {
            holdRoute(QStringLiteral("category"));
            if (failNext(QStringLiteral("category"))) {
                response.set_content("<html>directory down</html>", "text/html");
                return;
            }
            const int id = QString::fromStdString(request.matches[1].str()).toInt();
            QJsonArray subs;
            for (const WorldCategory& category : world_.categories()) {
                if (category.id != id)
                    continue;
                for (const WorldSubcategory& sub : category.subcategories)
                    subs.append(subcategoryJson(category.id, sub));
                break;
            }
            answerRoomRouteJson(response, 200, QJsonObject { { QStringLiteral("subcategories"), subs } });
        });
    server.Get(
        "/brevont/groups/active/term", [this](const httplib::Request& request, httplib::Response& response) {
            holdRoute(QStringLiteral("term"));
            if (failNext(QStringLiteral("term"))) {
                response.set_content("<html>directory down</html>", "text/html");
                return;
            }
            // The client escapes double quotes; the name holds them plain.
            QString term = QString::fromStdString(request.get_param_value("term"));
            term.replace(QLatin1String("\\\""), QLatin1String("\""));
            // The test for an empty term is needed because every string contains the empty one;
            // without it a blank search would return all public rooms.
            answerRoomRouteJson(response, 200, activeRooms(request, [&term](const WorldRoom& room) {
                return !term.isEmpty() && room.name.contains(term, Qt::CaseInsensitive);
            }));
        });
    server.Get("/brevont/groups/active/subcategory",
        [this](const httplib::Request& request, httplib::Response& response) {
            holdRoute(QStringLiteral("subcategory"));
            if (failNext(QStringLiteral("subcategory"))) {
                response.set_content("<html>directory down</html>", "text/html");
                return;
            }
            // A missing or non-numeric id is read as 0, and the rooms are then compared against 0.
            const int category = QString::fromStdString(request.get_param_value("categoryId")).toInt();
            const int sub = QString::fromStdString(request.get_param_value("subCategoryId")).toInt();
            answerRoomRouteJson(response, 200, activeRooms(request, [category, sub](const WorldRoom& room) {
                return room.category == category && room.subcategory == sub;
            }));
        });
    // Rooms by table id, in the asked order; ids the world does not know (or private rooms) are left out.
    server.Get(R"(/brevont/groups/v1/ids/([0-9,]*))",
        [this](const httplib::Request& request, httplib::Response& response) {
            const QString ids = QString::fromStdString(request.matches[1].str());
            // This delay comes from setRoomsByIds() and adds to the one of `dir-delay ids`: 200 ms
            // and 300 ms hold the answer for half a second.
            if (const int delay = roomsByIdsDelayMs_.load(); delay > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            holdRoute(QStringLiteral("ids"));
            QJsonArray list;
            // When the empty answer is switched on, the asked ids are dropped at this point, so
            // the two checks below see an empty list and record nothing.
            const QStringList asked
                = roomsByIdsEmpty_.load() ? QStringList() : ids.split(QLatin1Char(','), Qt::SkipEmptyParts);
            // Only recorded; all the ids are still answered. With a chunk size of 25, a request
            // for 26 ids is noted and one for 25 is not.
            if (asked.size() > chunkSize_.load())
                recorder_.addViolation({ ViolationKind::BadRestRequest, 0, 0,
                    QStringLiteral("rooms by ids: %1 ids, more than the chunk size %2")
                        .arg(asked.size())
                        .arg(chunkSize_.load()) });
            if (asked.contains(QStringLiteral("0")))
                recorder_.addViolation(
                    { ViolationKind::BadRestRequest, 0, 0, QStringLiteral("rooms by ids: the id 0 asked") });
            // Comes after the checks, so a bad request is recorded even when its answer is made to
            // fail. Unlike the other directory routes, the failure here is well-formed JSON with
            // status 200, and the error stands inside "result".
            if (failNext(QStringLiteral("ids"))) {
                answerRoomRouteJson(response, 200,
                    QJsonObject { { QStringLiteral("result"),
                        QJsonObject { { QStringLiteral("status"), QStringLiteral("error") } } } });
                return;
            }
            // Each id is looked up separately, so an id asked twice gives two records and the list
            // can be shorter than the request.
            for (const QString& id : asked) {
                WorldRoom room;
                if (world_.roomByTable(id.toInt(), &room) && room.privateId == 0) {
                    WorldUser owner;
                    // The owner's nick stays empty when the room has no owner or the world does
                    // not know the uid.
                    list.append(directoryRoom(room,
                        room.ownerUid > 0 && world_.user(room.ownerUid, &owner) ? owner.nickname
                                                                                : QString()));
                }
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
            // The wait comes before the world is read, so a held answer shows the users as they
            // are at its release, not as they were when the request arrived.
            waitWhileMentionFilterHeld(filter);
            bool known = false;
            QVector<int> matching;
            QVector<int> mentionable = mentionableUsersOf(world_, roomNumber, &known);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // Users added by `mentionables` follow the sorted ones, in the order they were
                // made.
                mentionable += extraMentionables_.value(roomNumber);
            }
            for (int uid : mentionable) {
                WorldUser user;
                // The nickname must begin with the filter, ignoring case. An empty filter matches
                // everyone the world knows.
                if (world_.user(uid, &user) && user.nickname.startsWith(filter, Qt::CaseInsensitive))
                    matching << uid;
            }
            // Rounds up: with a page size of 10, 21 matches give (21 + 9) / 10 = 3 pages. No
            // matches still count as one page.
            const int pagesCount
                = std::max(1, int((matching.size() + mentionPageSize - 1) / mentionPageSize));
            QJsonArray users;
            // Pages are numbered from 0. With a page size of 10, page 2 covers the indexes 20 to
            // 29, cut off at the end of the matches; a page past the end gives an empty list.
            for (int i = page * mentionPageSize; i < matching.size() && i < (page + 1) * mentionPageSize; ++i)
                users.append(QJsonObject { { QStringLiteral("uid"), matching[i] } });
            // An unknown room gets 404, but with the same body shape as a known one.
            answerRoomRouteJson(response, known ? 200 : 404,
                QJsonObject { { QStringLiteral("page"), page }, { QStringLiteral("pagesCount"), pagesCount },
                    { QStringLiteral("users"), users } });
        });

    for (const char* kind : { "group", "profile" }) {
        const std::string path = std::string("/client/desktop/api/report/") + kind;
        // Copied into each handler, since the loop variable is gone by the time requests arrive.
        const QString kindText = QString::fromLatin1(kind);
        server.Get(path, [this, kindText](const httplib::Request& request, httplib::Response& response) {
            const int reporter = reporterOf(world_, request);
            if (!reporter || !request.has_param("id")) {
                recorder_.addViolation({ ViolationKind::BadHttpRequest, 0, 0,
                    QStringLiteral("report check of a %1 without a login key or an id").arg(kindText) });
                answerRoomRouteJson(response, 403, reportError(403, QStringLiteral("Not signed in.")));
                return;
            }
            // Id 0 is recorded, yet the check goes on and is answered like any other.
            if (request.get_param_value("id") == "0")
                recorder_.addViolation({ ViolationKind::BadHttpRequest, 0, 0,
                    QStringLiteral("report check of %1 0: nobody's").arg(kindText) });
            // The key joins reporter, kind and id, for example "7/group/42". The POST handler
            // builds it in the same way, which is how a check finds a report sent earlier; the two
            // formats must stay equal.
            const QString key = QStringLiteral("%1/%2/%3")
                                    .arg(reporter)
                                    .arg(kindText, QString::fromStdString(request.get_param_value("id")));
            // Held over both the forced outcome and the look into reports_. answerReportOutcome()
            // therefore relies on its caller for locking and must not lock itself.
            std::lock_guard<std::mutex> lock(mutex_);
            if (answerReportOutcome(reportCheckOutcome_, false, kindText, response))
                return;
            answerRoomRouteJson(response, 200,
                QJsonObject { { QStringLiteral("status"), QStringLiteral("ok") },
                    { QStringLiteral("already_reported"), reports_.contains(key) } });
        });
        // The order of the steps decides which answer wins: sign-in and required parts, then the
        // forced outcome, then the missing reason, then the duplicate.
        server.Post(path, [this, kindText](const httplib::Request& request, httplib::Response& response) {
            const int reporter = reporterOf(world_, request);
            if (!reporter || !request.has_param("id") || !request.has_file("filename")) {
                recorder_.addViolation({ ViolationKind::BadHttpRequest, 0, 0,
                    QStringLiteral("report of a %1 without a login key, an id or the part \"filename\"")
                        .arg(kindText) });
                answerRoomRouteJson(response, 403, reportError(403, QStringLiteral("Not signed in.")));
                return;
            }
            // One without a reason is refused below; every other is checked whole.
            if (!QString::fromStdString(request.get_param_value("reason")).trimmed().isEmpty())
                checkReportBody(kindText, request);
            {
                // The block ends the lock before the handler takes it again further down. A forced
                // outcome returns from here without storing the report, so after a forced "ok" a
                // normal check does not count it as reported.
                std::lock_guard<std::mutex> lock(mutex_);
                if (answerReportOutcome(reportSendOutcome_, true, kindText, response))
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
            // The search and the insert share one lock, so of two equal reports arriving together
            // only one is accepted and the other gets the 400.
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

// Writes the answer a `report` control asked for and returns true. For "normal", or any word not
// listed, it returns false with the response untouched, and the caller works out the real answer.
// The send flag separates the two routes: "already" is a 400 for a sent report, but a 200 with
// already_reported true for a check.
bool RoomRestRoutes::answerReportOutcome(
    const QString& outcome, bool send, const QString& kind, httplib::Response& response)
{
    const QString subject = kind == QLatin1String("group") ? QStringLiteral("Room") : QStringLiteral("User");
    if (outcome == QLatin1String("ok"))
        answerRoomRouteJson(response, 200,
            send ? QJsonObject { { QStringLiteral("status"), QStringLiteral("ok") } }
                 : QJsonObject { { QStringLiteral("status"), QStringLiteral("ok") },
                     { QStringLiteral("already_reported"), false } });
    else if (outcome == QLatin1String("already"))
        answerRoomRouteJson(response, send ? 400 : 200,
            send ? reportError(400, QStringLiteral("already"))
                 : QJsonObject { { QStringLiteral("status"), QStringLiteral("ok") },
                     { QStringLiteral("already_reported"), true } });
    else if (outcome == QLatin1String("notfound"))
        answerRoomRouteJson(response, 404, reportError(404, QStringLiteral("%1 not found").arg(subject)));
    else if (outcome == QLatin1String("unprocessable"))
        answerRoomRouteJson(response, 422, reportError(422, QStringLiteral("Unprocessable")));
    else if (outcome == QLatin1String("fail") || outcome == QLatin1String("empty")) {
        // Both outcomes send an empty body labelled as JSON; only the status differs, 500 for
        // "fail" and 200 for "empty".
        response.status = outcome == QLatin1String("fail") ? 500 : 200;
        response.set_content(std::string(), "application/json");
    } else
        return false;
    return true;
}

// What a report must carry: one JPEG part named as the file, a file name of the capture time, plain
// comments of at most 250 characters and one of the nine reasons; a report of id 0 names nobody.
void RoomRestRoutes::checkReportBody(const QString& kind, const httplib::Request& request)
{
    static const QStringList reasons { QStringLiteral("Sexual content"),
        QStringLiteral("Violent or repulsive content"), QStringLiteral("Hateful or abusive content"),
        QStringLiteral("Harmful or dangerous acts"), QStringLiteral("Child abuse"),
        QStringLiteral("Promotes terrorism"), QStringLiteral("Spam or misleading"),
        QStringLiteral("Infringes my rights"), QStringLiteral("Other") };
    // Thirteen digits and a lower-case extension are required, as in 1700000000000.jpg.
    static const QRegularExpression fileNamePattern(QStringLiteral("^[0-9]{13}\\.jpg$"));
    // Punctuation and letters outside A to Z are refused, while an empty comment passes.
    static const QRegularExpression commentsPattern(QStringLiteral("^[A-Za-z0-9\t\n\v\f\r ]{0,250}$"));
    // Faults are collected rather than stopping at the first, so one bad report shows everything
    // that is wrong with it.
    QStringList faults;
    if (request.get_param_value("id") == "0")
        faults << QStringLiteral("id 0 names nobody");
    const QString reason = QString::fromStdString(request.get_param_value("reason"));
    if (!reasons.contains(reason))
        faults << QStringLiteral("reason \"%1\" is none of the nine").arg(reason);
    const QString comments = QString::fromStdString(request.get_param_value("comments"));
    if (!commentsPattern.match(comments).hasMatch())
        faults << QStringLiteral("comments are not 250 plain characters");
    const QString fileName = QString::fromStdString(request.get_param_value("filename"));
    if (!fileNamePattern.match(fileName).hasMatch())
        faults << QStringLiteral("file name \"%1\" is not the capture time").arg(fileName);
    // Both tests are needed: the total rules out extra parts, and the count rules out a single
    // part under another name. Past this point the lookup of "filename" is sure to find one.
    if (request.files.size() != 1 || request.files.count("filename") != 1) {
        faults << QStringLiteral("%1 parts, not one named \"filename\"").arg(request.files.size());
    } else {
        const auto& part = request.files.find("filename")->second;
        // The name is sent twice, in the query and in the part itself, and the two must be equal.
        if (QString::fromStdString(part.filename) != fileName)
            faults << QStringLiteral("the part's file name differs from the query's");
        if (part.content_type != "multipart/form-data")
            faults
                << QStringLiteral("the part's type is \"%1\"").arg(QString::fromStdString(part.content_type));
        const std::string& bytes = part.content;
        // A JPEG starts with FF D8 FF and ends with FF D9. The length test comes first, so the
        // indexes are valid. The casts are needed because char may be signed, and a byte of FF
        // would then compare as -1 and never equal 0xFF.
        const bool jpeg = bytes.size() > 4 && static_cast<unsigned char>(bytes[0]) == 0xFF
            && static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF
            && static_cast<unsigned char>(bytes[bytes.size() - 2]) == 0xFF
            && static_cast<unsigned char>(bytes[bytes.size() - 1]) == 0xD9;
        if (!jpeg)
            faults << QStringLiteral("the picture is not one JPEG");
    }
    // Each fault becomes a violation of its own. Nothing is returned, so the faults do not change
    // how the report is answered.
    for (const QString& fault : qAsConst(faults))
        recorder_.addViolation(
            { ViolationKind::BadHttpRequest, 0, 0, QStringLiteral("report of a %1: %2").arg(kind, fault) });
}

} // namespace sim
