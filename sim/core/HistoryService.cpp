/*
 * Serves chat history, read markers and mention state over HTTP for rooms and private
 * conversations. A request passes authorize(), which turns its access token and route into a
 * Conversation; page(), marker(), setMarker() or markMentionsRead() then work on that. Lines come
 * from the World, while markers, read mentions and the test switches live in HistoryServicePrivate
 * under one mutex, because handlers and setters may run on different threads. Requests that break
 * the protocol are noted in the Recorder, in several cases without changing the answer.
 */
#include "sim/core/HistoryService.h"

#include "sim/core/HistoryService_p.h"
#include "sim/core/Recorder.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <chrono>
#include <thread>

namespace sim {

namespace {

constexpr int kHistoryPageSize = 50;

void sendHistoryJson(httplib::Response& res, const QJsonObject& object)
{
    res.set_content(QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString(), "application/json");
}

QString historyParam(const httplib::Request& req, const char* name)
{
    return QString::fromStdString(req.get_param_value(name));
}

// Markers are kept per user and conversation. The conversation key starts with "room:" or "im:",
// so user 7 in room 501 gets "7/room:501", which cannot clash with a private conversation of the
// same number.
QString historyStateKey(int uid, const HistoryServicePrivate::Conversation& conversation)
{
    return QStringLiteral("%1/%2").arg(uid).arg(conversation.key);
}

// Own lines and lines with a revision never count as mentions. The quotes belong to the search
// text: without them uid 1 would also match uid="12".
bool lineMentions(const WorldLine& line, int uid)
{
    if (!line.text.contains(QLatin1String("<pmention")) || line.uid == uid || !line.revision.isEmpty())
        return false;
    return line.text.contains(QStringLiteral("uid=\"%1\"").arg(uid))
        || line.text.contains(QLatin1String("type=\"all\""))
        || line.text.contains(QLatin1String("type=\"here\""));
}

} // namespace

HistoryService::HistoryService(World& world, Recorder& recorder)
    : d(std::make_unique<HistoryServicePrivate>(world, recorder))
{
}

HistoryService::~HistoryService() = default;

void HistoryService::failNextHistoryRequests(int count)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->failuresToGo = std::max(0, count);
}

void HistoryService::delayHistoryReplies(int milliseconds)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->replyDelayMs = std::max(0, milliseconds);
}

void HistoryService::setImMarkerSentHook(std::function<void(int uid, int other)> hook)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->imMarkerSent = std::move(hook);
}

// 200 means normal service; another value is sent as a bare status in place of a page.
void HistoryService::setPageStatus(int status)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->pageStatus = status;
}

void HistoryService::setHtmlPages(bool html)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->htmlPages = html;
}

int HistoryService::pagesInFlight() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    int pages = 0;
    // qAsConst() keeps the loop from detaching the shared Qt container.
    for (int count : qAsConst(d->pagesInFlight))
        pages += count;
    return pages;
}

void HistoryService::setMarkerSendFault(std::function<bool(httplib::Response&)> fault)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->markerSendFault = std::move(fault);
}

int HistoryServicePrivate::replyDelay()
{
    std::lock_guard<std::mutex> lock(mutex);
    return replyDelayMs;
}

// The marker a room was set up with. marker() falls back to it until setMarker() has stored one
// for the user; private conversations have none.
std::optional<qint64> HistoryServicePrivate::fixtureMarker(const Conversation& conversation, int uid) const
{
    WorldRoom room;
    if (conversation.groupId <= 0 || !world.roomByGroup(conversation.groupId, &room)
        || !room.readMarkers.contains(uid))
        return std::nullopt;
    return room.readMarkers.value(uid);
}

// Counts the page even when it returns false, so each call needs its endPage(), also for an
// overlapping request.
bool HistoryServicePrivate::startPage(const QString& token)
{
    std::lock_guard<std::mutex> lock(mutex);
    return ++pagesInFlight[token] == 1;
}

void HistoryServicePrivate::endPage(const QString& token)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (--pagesInFlight[token] <= 0)
        pagesInFlight.remove(token);
}

// Uses up one planned failure per call, so after failNextHistoryRequests(2) two authorized history
// requests get a 500 and the third is answered.
bool HistoryServicePrivate::takeFailure()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (failuresToGo <= 0)
        return false;
    --failuresToGo;
    return true;
}

// An empty `imKey` means a room route, which needs a token issued for a room. Otherwise the key
// packs both user ids, the first in the upper 32 bits: 30064771081 is 7 * 2^32 + 9, so low is 7
// and high is 9, and the token must belong to one of them and to no room. On a mismatch the
// response is already set to 401 and the caller just returns.
std::optional<HistoryServicePrivate::Conversation> HistoryServicePrivate::authorize(
    const httplib::Request& req, httplib::Response& res, const QString& imKey)
{
    HistoryTokenOwner owner;
    const QString token = historyParam(req, "access_token");
    bool issued = world.historyTokenOwner(token, &owner);
    Conversation conversation;
    if (issued && imKey.isEmpty()) {
        issued = owner.groupId > 0;
        conversation.groupId = owner.groupId;
        conversation.key = QStringLiteral("room:%1").arg(owner.groupId);
    } else if (issued) {
        conversation.imKey = imKey.toULongLong();
        const int low = int(conversation.imKey >> 32);
        const int high = int(conversation.imKey & 0xffffffffu);
        issued = owner.groupId == 0 && (low == owner.uid || high == owner.uid);
        conversation.key = QStringLiteral("im:%1").arg(conversation.imKey);
    }
    if (!issued) {
        // The token never appears in the record, only the route.
        recorder.addViolation({ ViolationKind::BadCredentials, 0, 0,
            QStringLiteral("%1 %2 with a chat-history token not issued for it")
                .arg(QString::fromStdString(req.method), QString::fromStdString(req.path)) });
        res.status = 401;
        return std::nullopt;
    }
    return conversation;
}

// Records a violation but leaves the response alone, and the handlers go on whatever it returns.
// The content type is compared as a whole, so one with a charset added is reported too.
bool HistoryServicePrivate::checkGetHeaders(const httplib::Request& req)
{
    if (req.get_header_value("client_type") == "43"
        && req.get_header_value("Content-Type") == "application/json")
        return true;
    recorder.addViolation({ ViolationKind::BadRestRequest, 0, 0,
        QStringLiteral("%1 without \"client_type: 43\" and the JSON content type")
            .arg(QString::fromStdString(req.path)) });
    return false;
}

// Returns a copy the caller may filter and sort. A room that keeps no history, or a conversation
// that is not found, gives an empty list, which is answered as an empty page and not as an error.
QVector<WorldLine> HistoryServicePrivate::linesOf(const Conversation& conversation) const
{
    if (conversation.groupId > 0) {
        WorldRoom room;
        if (!world.roomByGroup(conversation.groupId, &room) || !room.keepsHistory)
            return {};
        return room.history;
    }
    const int low = int(conversation.imKey >> 32);
    const int high = int(conversation.imKey & 0xffffffffu);
    for (const WorldConversation& c : world.conversationsOf(low)) {
        if (c.low == low && c.high == high)
            return c.messages;
    }
    return {};
}

// Lines are filtered first and cut into a page afterwards, so the 50 lines of a page are 50 that
// the user may see. `from` and `to` are indexes into the filtered list, with `to` exclusive.
QJsonObject HistoryServicePrivate::page(
    const httplib::Request& req, const Conversation& conversation, int uid)
{
    QVector<WorldLine> lines = linesOf(conversation);
    if (conversation.groupId <= 0) {
        // A cleared history stays cleared for whoever cleared it.
        const int low = int(conversation.imKey >> 32);
        const int high = int(conversation.imKey & 0xffffffffu);
        const qint64 cleared = world.imClearedUpTo(uid, uid == low ? high : low);
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                        [cleared](const WorldLine& l) { return l.id <= cleared; }),
            lines.end());
    }
    if (historyParam(req, "blocklist") == QLatin1String("1")) {
        WorldUser requester;
        world.user(uid, &requester);
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                        [&requester](const WorldLine& l) { return requester.blocked.contains(l.uid); }),
            lines.end());
    }
    // firstAtLeast() is a binary search and relies on this order.
    std::sort(lines.begin(), lines.end(), [](const WorldLine& a, const WorldLine& b) { return a.id < b.id; });
    const int n = lines.size();
    const auto firstAtLeast = [&lines](qint64 id) {
        return int(std::lower_bound(lines.begin(), lines.end(), id, [](const WorldLine& l, qint64 v) {
            return l.id < v;
        }) - lines.begin());
    };
    // Without a cursor the page is the newest 50 lines. With ids 1 to 120, `from` is 70 and `to`
    // is 120, so ids 71 to 120 go out.
    int from = std::max(0, n - kHistoryPageSize);
    int to = n;
    std::optional<qint64> median;
    const QString message = historyParam(req, "message");
    const QString around = historyParam(req, "around");
    // "-71" asks for lines before id 71: `to` becomes 70 and `from` 20, giving ids 21 to 70. A
    // plain "70" asks for lines after it, hence the + 1, and starts at id 71.
    if (message.startsWith(QLatin1Char('-'))) {
        to = firstAtLeast(message.mid(1).toLongLong());
        from = std::max(0, to - kHistoryPageSize);
    } else if (!message.isEmpty()) {
        from = firstAtLeast(message.toLongLong() + 1);
        to = std::min(n, from + kHistoryPageSize);
    } else if (!around.isEmpty()) {
        // Starts up to 25 lines before the wanted id: for 60 among ids 1 to 120, `at` is 59 and
        // ids 35 to 84 are sent. If the id is gone, the next newer line serves as the median; past
        // the last line there is none.
        const int at = firstAtLeast(around.toLongLong());
        from = std::max(0, at - kHistoryPageSize / 2);
        to = std::min(n, from + kHistoryPageSize);
        if (at < n)
            median = lines.at(at).id;
    }
    // Stored lines name this service's own address as http://BASE.
    const QString base = QStringLiteral("http://") + QString::fromStdString(req.get_header_value("Host"));
    auto withBase = [&base](QString text) { return text.replace(QLatin1String("http://BASE"), base); };
    QJsonArray messages;
    for (int i = from; i < to; ++i) {
        const WorldLine& line = lines.at(i);
        WorldUser author;
        world.user(line.uid, &author);
        QJsonObject text { { QStringLiteral("message"), withBase(line.text) } };
        if (!line.color.isEmpty()) {
            text.insert(QStringLiteral("attributes"),
                QString::fromUtf8(QJsonDocument(QJsonObject { { QStringLiteral("color"), line.color } })
                                      .toJson(QJsonDocument::Compact)));
        }
        QJsonObject record { { QStringLiteral("id"), QString::number(line.id) },
            { QStringLiteral("timestamp"), double(line.timestampMs) },
            { QStringLiteral("user"),
                QJsonObject {
                    { QStringLiteral("uid"), line.uid }, { QStringLiteral("nick"), author.nickname } } },
            { QStringLiteral("message"), text } };
        // The extra record goes through its JSON text so that the address is replaced in nested
        // values too. Its members are inserted last and override standard ones of the same name.
        if (!line.record.isEmpty()) {
            const QJsonObject extra = QJsonDocument::fromJson(
                withBase(QString::fromUtf8(QJsonDocument(line.record).toJson(QJsonDocument::Compact)))
                    .toUtf8())
                                          .object();
            for (auto it = extra.begin(); it != extra.end(); ++it)
                record.insert(it.key(), it.value());
        }
        if (!line.revision.isEmpty()) {
            record.insert(QStringLiteral("revision"),
                QJsonObject { { QStringLiteral("action"), line.revision },
                    { QStringLiteral("timestamp"), double(line.revisionMs) } });
        }
        messages.append(record);
    }
    QJsonObject block { { QStringLiteral("messages"), messages }, { QStringLiteral("partial"), false } };
    // The cursors have the form the "message" parameter takes, so a client can send them back as
    // they are. Ids 21 to 70 of 120 give "-21" and "70". A cursor is left out at its end of the
    // history, and the range checks also keep at() within the list when the page is empty.
    if (from > 0 && from < n)
        block.insert(QStringLiteral("previousMessage"), QStringLiteral("-%1").arg(lines.at(from).id));
    if (to < n && to > 0)
        block.insert(QStringLiteral("nextMessage"), QString::number(lines.at(to - 1).id));
    if (median)
        block.insert(QStringLiteral("median"), QString::number(*median));
    return block;
}

// Reads the World before taking the mutex, then combines it with the stored state. "found" with id
// 0 differs from "none": the optional tells a marker set to 0 from one never set.
QJsonObject HistoryServicePrivate::marker(const Conversation& conversation, int uid, bool withMentions)
{
    const QVector<WorldLine> lines = linesOf(conversation);
    const std::optional<qint64> fromFixture = fixtureMarker(conversation, uid);
    WorldUser requester;
    world.user(uid, &requester);
    std::lock_guard<std::mutex> lock(mutex);
    const QString key = historyStateKey(uid, conversation);
    QJsonObject answer;
    const auto it = markers.constFind(key);
    std::optional<qint64> stored = fromFixture;
    if (it != markers.cend())
        stored = it.value();
    const qint64 readUpTo = stored.value_or(0);
    // Lines of blocked senders are never shown, so they are not counted either.
    int unread = 0;
    for (const WorldLine& line : lines)
        unread += line.id > readUpTo && line.uid != uid && !requester.blocked.contains(line.uid) ? 1 : 0;
    answer.insert(QStringLiteral("result"), stored ? QStringLiteral("found") : QStringLiteral("none"));
    if (stored)
        answer.insert(QStringLiteral("messageId"), QString::number(readUpTo));
    answer.insert(QStringLiteral("amount"), unread);
    QJsonArray mentions;
    if (withMentions) {
        // Mentions have their own limit, so moving the read marker does not clear them;
        // markMentionsRead() does.
        const qint64 mentionsUpTo = mentionsRead.value(key, 0);
        for (const WorldLine& line : lines) {
            if (line.id > mentionsUpTo && lineMentions(line, uid))
                mentions.append(QString::number(line.id));
        }
    }
    answer.insert(QStringLiteral("mentions"), mentions);
    return answer;
}

// "end" becomes the highest id at this moment, or 0 without lines, so later lines count as unread
// again. Other text that is no number is stored as 0. The marker may also move backwards, as the
// new value simply replaces the old one.
void HistoryServicePrivate::setMarker(const Conversation& conversation, int uid, const QString& value)
{
    qint64 id = value.toLongLong();
    if (value == QLatin1String("end")) {
        id = 0;
        for (const WorldLine& line : linesOf(conversation))
            id = std::max(id, line.id);
    }
    std::lock_guard<std::mutex> lock(mutex);
    markers.insert(historyStateKey(uid, conversation), id);
}

void HistoryServicePrivate::markMentionsRead(const Conversation& conversation, int uid)
{
    qint64 newest = 0;
    for (const WorldLine& line : linesOf(conversation))
        newest = std::max(newest, line.id);
    std::lock_guard<std::mutex> lock(mutex);
    mentionsRead.insert(historyStateKey(uid, conversation), newest);
}

// The handlers keep `this`, so this object must outlive the server's use of the routes. The three
// shared lambdas serve both route families: an empty `imKey` stands for a room.
void HistoryService::installRoutes(httplib::Server& server)
{
    const auto ownerOf = [this](const httplib::Request& req) {
        HistoryTokenOwner owner;
        d->world.historyTokenOwner(historyParam(req, "access_token"), &owner);
        return owner.uid;
    };
    const auto history
        = [this, ownerOf](const httplib::Request& req, httplib::Response& res, const QString& imKey) {
              d->checkGetHeaders(req);
              const auto conversation = d->authorize(req, res, imKey);
              if (!conversation)
                  return;
              // A chat log asks for one page at a time.
              const QString token = historyParam(req, "access_token");
              if (!d->startPage(token)) {
                  d->recorder.addViolation({ ViolationKind::BadRestRequest, 0, 0,
                      QStringLiteral("%1 while another history page for the same token is on its way")
                          .arg(QString::fromStdString(req.path)) });
              }
              // shared_ptr runs its deleter even for a null pointer, so endPage() is called on
              // every way out below. It must follow startPage(), and an overlapping request, which
              // is reported but still answered, is balanced as well.
              const std::shared_ptr<void> done(nullptr, [this, token](void*) { d->endPage(token); });
              // The delay is copied out under the lock and slept without it, so other requests and
              // the setters are not held up. Pages count as in flight meanwhile.
              if (const int delay = d->replyDelay())
                  std::this_thread::sleep_for(std::chrono::milliseconds(delay));
              if (d->takeFailure()) {
                  res.status = 500;
                  return;
              }
              if (!imKey.isEmpty() && req.has_param("blocklist")) {
                  d->recorder.addViolation({ ViolationKind::BadRestRequest, 0, 0,
                      QStringLiteral("%1 with \"blocklist\" on a private conversation")
                          .arg(QString::fromStdString(req.path)) });
              }
              // Both switches are read under one lock, so the pair is consistent. The status is
              // tested before the HTML page, and a planned failure above goes before both.
              int status = 200;
              bool html = false;
              {
                  std::lock_guard<std::mutex> lock(d->mutex);
                  status = d->pageStatus;
                  html = d->htmlPages;
              }
              if (status != 200) {
                  res.status = status;
                  return;
              }
              if (html) {
                  res.set_content("<html><body>Service unavailable</body></html>", "text/html");
                  return;
              }
              sendHistoryJson(res, d->page(req, *conversation, ownerOf(req)));
          };
    const auto markerGet = [this, ownerOf](
                               const httplib::Request& req, httplib::Response& res, const QString& imKey) {
        d->checkGetHeaders(req);
        const auto conversation = d->authorize(req, res, imKey);
        if (!conversation)
            return;
        if (!imKey.isEmpty() && historyParam(req, "mentions") == QLatin1String("1")) {
            d->recorder.addViolation({ ViolationKind::BadRestRequest, 0, 0,
                QStringLiteral("%1 asks for mentions of a private conversation")
                    .arg(QString::fromStdString(req.path)) });
        }
        sendHistoryJson(
            res, d->marker(*conversation, ownerOf(req), historyParam(req, "mentions") == QLatin1String("1")));
    };
    const auto markerSend
        = [this, ownerOf](const httplib::Request& req, httplib::Response& res, const QString& imKey) {
              // The fault is copied and called without the lock, as the mutex is not recursive and
              // the callback might call a setter of this service. Returning true means it has
              // filled the response itself; this happens before the token is checked.
              std::function<bool(httplib::Response&)> fault;
              {
                  std::lock_guard<std::mutex> lock(d->mutex);
                  fault = d->markerSendFault;
              }
              if (fault && fault(res))
                  return;
              const auto conversation = d->authorize(req, res, imKey);
              if (!conversation)
                  return;
              const int uid = ownerOf(req);
              d->setMarker(*conversation, uid, historyParam(req, "marker"));
              // authorize() sets imKey for private conversations alone, so 0 means a room, which
              // is done here.
              if (conversation->imKey == 0)
                  return;
              // A private conversation read by its owner has nothing unread left for that side.
              const int low = int(conversation->imKey >> 32);
              const int high = int(conversation->imKey & 0xffffffffu);
              std::function<void(int, int)> hook;
              {
                  std::lock_guard<std::mutex> lock(d->mutex);
                  hook = d->imMarkerSent;
              }
              // "end" is not numeric and reaches the World as no limit, while "120" is passed on
              // as the limit 120.
              bool numeric = false;
              const qint64 upTo = historyParam(req, "marker").toLongLong(&numeric);
              d->world.markImRead(uid, uid == low ? high : low, numeric ? std::optional<qint64>(upTo) : std::nullopt);
              if (hook)
                  hook(uid, uid == low ? high : low);
          };

    server.Get("/_brevont/client/versions", [](const httplib::Request&, httplib::Response& res) {
        sendHistoryJson(res, QJsonObject { { QStringLiteral("history"), 2 } });
    });
    // The shared lambda is captured by value because the local one is gone once installRoutes()
    // returns. The pattern admits digits only, so the key text is never empty here.
    server.Get(R"(/_brevont/client/v2/im/(\d+)/history)",
        [history](const httplib::Request& req, httplib::Response& res) {
            history(req, res, QString::fromStdString(req.matches[1]));
        });
    server.Get(R"(/_brevont/client/v2/im/(\d+)/marker/get)",
        [markerGet](const httplib::Request& req, httplib::Response& res) {
            markerGet(req, res, QString::fromStdString(req.matches[1]));
        });
    server.Post(R"(/_brevont/client/v2/im/(\d+)/marker/send)",
        [markerSend](const httplib::Request& req, httplib::Response& res) {
            markerSend(req, res, QString::fromStdString(req.matches[1]));
        });
    server.Get("/_brevont/client/v2/room/history",
        [history](const httplib::Request& req, httplib::Response& res) { history(req, res, QString()); });
    server.Get("/_brevont/client/v2/room/marker/get",
        [markerGet](const httplib::Request& req, httplib::Response& res) { markerGet(req, res, QString()); });
    server.Post("/_brevont/client/v2/room/marker/send",
        [markerSend](
            const httplib::Request& req, httplib::Response& res) { markerSend(req, res, QString()); });
    // Only "end" has an effect; another value is still checked for its token but changes nothing.
    server.Post("/_brevont/client/v2/room/mentions/read",
        [this, ownerOf](const httplib::Request& req, httplib::Response& res) {
            const auto conversation = d->authorize(req, res, QString());
            if (conversation && historyParam(req, "message") == QLatin1String("end"))
                d->markMentionsRead(*conversation, ownerOf(req));
        });
}

} // namespace sim
