/*
 * Plays the chat client's web service: RPC calls, picture uploads, link checks, version manifests
 * and test pages for embedded views. installRoutes() binds each path to a handler; the service
 * handlers first ask fault() whether a test has ordered a failure, and run only when it has not
 * answered. Tests order those failures through control(), which stores them by route name.
 * Requests that break the client's contract are reported to the recorder as violations. Handlers
 * and control() share the maps in WebServiceRoutesPrivate under one mutex, and endStalls() wakes
 * the handlers that are waiting.
 */
#include "sim/core/WebServiceRoutes.h"

#include "sim/core/GiftStore.h"

#include "sim/core/PrivateRooms.h"
#include "sim/core/Recorder.h"
#include "sim/core/ServiceClock.h"
#include "sim/core/World.h"

#include <httplib.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace sim {

namespace {

// The route words control() accepts. Each must be spelled as in the fault() call of its handler,
// or the fault would be stored and never taken. No handler installed here asks for "marker"; its
// fault is taken when applyFault() is called with that name.
const char* const routeNames[]
    = { "rpc", "upload", "room-picture", "validate", "versions", "linkcheck", "marker" };
// The manifests the versions manifest names, by the word `bump` takes.
const char* const manifestKinds[] = { "crowns", "stickers", "icons", "vgifts", "bigspenders" };
// Public upload key of the simulated image service (the client configuration's), not a secret.
const QString uploadPublicKey = QStringLiteral("0123456789abcdef0123");

// One ordered misbehaviour of a route. control() fills in one kind per fault and leaves the rest
// at their defaults, which mean "not this kind". A stall only delays the real answer; the other
// kinds replace it.
struct RouteFault
{
    int status = 0; // fail-next
    std::string body;
    bool garbage = false;
    bool oversize = false;
    int stallMs = 0;
    int stallCount = 1; // how many requests in a row stall
    std::string redirect;
};

void answerWebServiceJson(httplib::Response& response, int status, const QJsonObject& body)
{
    response.status = status;
    response.set_content(
        QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), "application/json");
}

// Finds the user signed in with this login key, or 0 when there is none; callers treat 0 as not
// signed in. The empty key is turned away first, since it would match a user whose loginKey is
// empty.
int userOfKey(World& world, const QString& key)
{
    if (key.isEmpty())
        return 0;
    for (const WorldUser& user : world.users()) {
        if (user.loginKey == key)
            return user.uid;
    }
    return 0;
}

// One part of a multipart body, in the order sent.
struct UploadPart
{
    std::string name;
    std::string filename;
    std::string contentType;
    std::string content;
};

} // namespace

class WebServiceRoutesPrivate
{
public:
    WebServiceRoutesPrivate(World& w, Recorder& r)
        : world(w)
        , recorder(r)
    {
    }

    // Applies and forgets the route's fault; true when it answered the request.
    bool fault(const QString& route, httplib::Response& response)
    {
        // The fault is copied out and removed under the lock, so two requests at the same time
        // cannot both use it. The answer is then written from the copy with the lock released.
        RouteFault f;
        {
            std::unique_lock<std::mutex> lock(mutex);
            if (!faults.contains(route))
                return false;
            f = faults.take(route);
            if (f.stallMs > 0) {
                // A stall with a count goes back with one less before the wait starts, so requests
                // arriving meanwhile stall too. With a count of 3, three requests are delayed and
                // the fourth finds no fault.
                if (f.stallCount > 1) {
                    RouteFault rest = f;
                    --rest.stallCount;
                    faults.insert(route, rest);
                }
                // Cut short when the service stops, so a stalled client does not hold up its end.
                stopped.wait_for(lock, std::chrono::milliseconds(f.stallMs), [this] { return stopping; });
                // After the delay the request counts as unanswered, so the caller goes on to the
                // real handler and the client gets a normal, late answer.
                return false;
            }
        }
        if (!f.redirect.empty()) {
            response.status = 302;
            response.set_header("Location", f.redirect);
        } else if (f.status) {
            response.status = f.status;
            response.set_content(f.body, "text/plain");
        } else if (f.garbage) {
            response.status = 200;
            response.set_content("<html><body>Service busy</body></html>", "text/html");
        } else if (f.oversize) {
            response.status = 200;
            // 2 << 20 is 2097152, so the body is 2 MiB of spaces labelled as JSON.
            response.set_content(std::string(2 << 20, ' '), "application/json");
        }
        return true;
    }

    void violation(ViolationKind kind, const QString& detail)
    {
        recorder.addViolation({ kind, 0, 0, detail });
    }

    void rpc(const httplib::Request& request, httplib::Response& response);
    void upload(httplib::Response& response, const std::vector<UploadPart>& parts);
    void roomPicture(const httplib::Request& request, httplib::Response& response);
    void validate(const httplib::Request& request, httplib::Response& response);
    void versions(httplib::Response& response);
    void linkCheckPage(const httplib::Request& request, httplib::Response& response);
    void slowPage(const httplib::Request& request, httplib::Response& response);

    World& world;
    Recorder& recorder;
    // Guards faults, nameCheckDelays, signatures, manifestVersions and stopping. It is not
    // recursive, so fault() must not be called with it held. The timed waits release it while they
    // sleep, so a stalled request does not block the others.
    std::mutex mutex;
    // Keyed by route name, or by the full method name for a "VGiftWS." method. There is at most
    // one fault per key; a new one replaces the one still waiting.
    QMap<QString, RouteFault> faults;
    // Lower-cased private-room names whose checks answer late, in milliseconds.
    QHash<QString, int> nameCheckDelays;
    // Shared by all timed waits: stalls, slow name checks and slow pages. endStalls() notifies it
    // after setting stopping.
    std::condition_variable stopped;
    bool stopping = false;
    // Issued upload signatures and their expiry (seconds since the epoch).
    QMap<QString, qint64> signatures;
    // The version each manifest kind is at; `bump` moves one on.
    QMap<QString, int> manifestVersions;
};

// Answers one RPC call. The body's form is checked first, then the login key, then the method
// picks its branch. Most breaches of contract are recorded and the call is still answered; only a
// malformed body or a missing login ends it early.
void WebServiceRoutesPrivate::rpc(const httplib::Request& request, httplib::Response& response)
{
    const QByteArray raw = QByteArray::fromStdString(request.body);
    const QJsonObject call = QJsonDocument::fromJson(raw).object();
    const QString method = call.value(QStringLiteral("method")).toString();
    // Writing the parsed object out again must give the same bytes, which rules out spaces, a
    // different key order and text that is no JSON object. Broken JSON parses to an empty object,
    // written as "{}", and fails one of the two tests.
    if (QJsonDocument(call).toJson(QJsonDocument::Compact) != raw || !raw.startsWith("{\"method\":")) {
        violation(ViolationKind::BadRestRequest,
            QStringLiteral("RPC body not compact with \"method\" first: %1")
                .arg(QString::fromUtf8(raw.left(200))));
        answerWebServiceJson(
            response, 400, QJsonObject { { QStringLiteral("error"), QStringLiteral("bad body") } });
        return;
    }
    const int uid = userOfKey(world, QString::fromStdString(request.get_header_value("lk")));
    if (!uid) {
        violation(ViolationKind::BadCredentials,
            QStringLiteral("RPC %1 without a login key in \"lk\"").arg(method));
        // RPC errors travel inside the body: the HTTP status stays 200 and the code 401 is in the
        // JSON. The unknown method at the end is answered the same way with 404.
        answerWebServiceJson(response, 200,
            QJsonObject { { QStringLiteral("error"),
                QJsonObject { { QStringLiteral("code"), 401 },
                    { QStringLiteral("error"), QStringLiteral("not signed in") } } } });
        return;
    }
    const QJsonValue params = call.value(QStringLiteral("params"));
    if (method.startsWith(QLatin1String("VGiftWS."))) {
        // A fault set for this one method ("fail-next VGiftWS.getVGSelSts 500").
        if (fault(method, response))
            return;
        // Wrong params are recorded, but the call still gets its normal answer.
        if (params.toArray() != QJsonArray { 43 })
            violation(
                ViolationKind::BadRestRequest, QStringLiteral("%1 without the params [43]").arg(method));
        // The fallback of 7 for a version never bumped must stay the same as in the "bump" branch
        // of control(), or the first bump would not move the version on by exactly one.
        int catalogueVersion = 7;
        {
            std::lock_guard<std::mutex> lock(mutex);
            catalogueVersion = manifestVersions.value(QStringLiteral("gift-catalogue"), 7);
        }
        // The status methods name the version; the list methods bring the lists too.
        const bool list = method.endsWith(QLatin1String("List"));
        // A method not ending in "List" gets an empty list next to the version.
        // "VGiftWS.getVGCatgList" gets the single category, and other names ending in "List" get
        // the store's gifts.
        const QJsonArray entries = !list                       ? QJsonArray()
            : method == QLatin1String("VGiftWS.getVGCatgList") ? QJsonArray { QJsonObject {
                  { QStringLiteral("id"), 1 }, { QStringLiteral("name"), QStringLiteral("Love") } } }
                                                               : storeGiftList();
        QJsonObject result { { QStringLiteral("retCode"), 0 }, { QStringLiteral("retMsg"), QString() },
            { QStringLiteral("version"), QString::number(catalogueVersion) },
            { QStringLiteral("list"), entries } };
        answerWebServiceJson(response, 200,
            QJsonObject {
                { QStringLiteral("status"), QStringLiteral("OK") }, { QStringLiteral("result"), result } });
        return;
    }
    if (method == QLatin1String("ImageWS.getUploadCareSignature")) {
        if (call.contains(QStringLiteral("params")))
            violation(
                ViolationKind::BadRestRequest, QStringLiteral("the upload signature asked with params"));
        // The signature is valid for an hour of service time. The expiry is stored with it,
        // because upload() wants the same number back from the client.
        const qint64 expire = serviceSecsSinceEpoch() + 3600;
        // The hash of a fresh random UUID gives 64 hex digits that differ on each call.
        const QString signature = QString::fromLatin1(
            QCryptographicHash::hash(QUuid::createUuid().toByteArray(), QCryptographicHash::Sha256).toHex());
        {
            std::lock_guard<std::mutex> lock(mutex);
            signatures.insert(signature, expire);
        }
        answerWebServiceJson(response, 200,
            QJsonObject { { QStringLiteral("status"), QStringLiteral("OK") },
                { QStringLiteral("result"),
                    QJsonObject { { QStringLiteral("retCode"), 0 },
                        { QStringLiteral("signature"), signature },
                        { QStringLiteral("expire"), expire } } } });
        return;
    }
    if (method == QLatin1String("GroupWS.validatePrivateRoomName")) {
        const QJsonArray list = params.toArray();
        // A malformed check is recorded and then goes on: with no string to read, the name is
        // empty and counts as taken below.
        if (list.size() != 1 || !list.at(0).isString())
            violation(ViolationKind::BadRestRequest, QStringLiteral("a room name check without the name"));
        const QString name = list.at(0).toString().trimmed();
        {
            // A name the control word slows down answers late, the others at once.
            std::unique_lock<std::mutex> lock(mutex);
            // The delay is looked up by the trimmed, lower-cased name, the form in which control()
            // stores it. The lock ends with this block, before the rooms are read.
            const int delayMs = nameCheckDelays.value(name.toLower(), 0);
            if (delayMs > 0)
                stopped.wait_for(lock, std::chrono::milliseconds(delayMs), [this] { return stopping; });
        }
        // The name is taken if it is empty or equals, ignoring case, a room of the world or a
        // private room of this user. Another user's private room does not block it.
        bool taken = name.isEmpty();
        for (const WorldRoom& room : world.rooms())
            taken = taken || room.name.compare(name, Qt::CaseInsensitive) == 0;
        // The user's own private rooms keep their names apart.
        for (const PrivateRoom& room : world.privateRooms().ownedBy(uid))
            taken = taken || room.name.compare(name, Qt::CaseInsensitive) == 0;
        // A name that is both rude and taken gets the "not allowed" message. Both refusals carry
        // retCode 1, so only the message tells them apart.
        const bool rude = privateRoomNameHasBadWord(name);
        const QString message = rude ? QStringLiteral("This room name is not allowed.")
                                     : QStringLiteral("This room name is already taken.");
        answerWebServiceJson(response, 200,
            taken || rude
                ? QJsonObject { { QStringLiteral("status"), QStringLiteral("OK") },
                    { QStringLiteral("result"),
                        QJsonObject {
                            { QStringLiteral("retCode"), 1 }, { QStringLiteral("retMsg"), message } } } }
                : QJsonObject { { QStringLiteral("status"), QStringLiteral("OK") },
                    { QStringLiteral("result"), QJsonObject { { QStringLiteral("retCode"), 0 } } } });
        return;
    }
    violation(ViolationKind::BadRestRequest, QStringLiteral("unknown RPC %1").arg(method));
    answerWebServiceJson(response, 200,
        QJsonObject { { QStringLiteral("error"),
            QJsonObject { { QStringLiteral("code"), 404 },
                { QStringLiteral("error"), QStringLiteral("no such method") } } } });
}

// Checks an upload against the signature issued over RPC and stores the picture in the world. The
// order matters: the shape of the form first, as the later checks read parts by index, then the
// public key, the signature and its expiry.
void WebServiceRoutesPrivate::upload(httplib::Response& response, const std::vector<UploadPart>& parts)
{
    const char* const order[] = { "UPLOADCARE_PUB_KEY", "signature", "expire", "file" };
    // The loop runs only with exactly four parts, so order[i] stays within its array. In the test
    // after it, parts[3] is read only when inOrder is true.
    bool inOrder = parts.size() == 4;
    for (size_t i = 0; inOrder && i < parts.size(); ++i)
        inOrder = parts[i].name == order[i];
    if (!inOrder || parts[3].filename.empty()) {
        violation(ViolationKind::BadHttpRequest, QStringLiteral("upload without its four parts in order"));
        response.status = 400;
        response.set_content("Bad upload", "text/plain");
        return;
    }
    const auto field = [&parts](int i) { return QString::fromStdString(parts[size_t(i)].content); };
    if (field(0) != uploadPublicKey) {
        violation(ViolationKind::BadCredentials, QStringLiteral("upload with a wrong public key"));
        response.status = 403;
        response.set_content("UPLOADCARE_PUB_KEY is invalid.", "text/plain");
        return;
    }
    qint64 expire = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // An unknown signature gives -1, which no issued one has. Looking it up does not remove
        // it, so one signature serves several uploads until it expires.
        expire = signatures.value(field(1), -1);
    }
    // The client must send back the expiry it was given, digit for digit. A signature issued at
    // second 1000 expires at 4600, so the "expire" part must read "4600".
    if (expire < 0 || QString::number(expire) != field(2)) {
        violation(ViolationKind::BadCredentials, QStringLiteral("upload with a signature never issued"));
        response.status = 403;
        response.set_content("Invalid signature.", "text/plain");
        return;
    }
    // The expiry second itself still counts: 4600 is accepted at second 4600 and refused at 4601.
    // A late upload is refused but not recorded as a violation, as the client did hold a real
    // signature.
    if (expire < serviceSecsSinceEpoch()) {
        response.status = 403;
        response.set_content("Expired signature.", "text/plain");
        return;
    }
    // The picture is served back as it came, under the uuid the message will name.
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    world.addUploadedPicture(
        uuid, { QByteArray::fromStdString(parts[3].content), QString::fromStdString(parts[3].contentType) });
    answerWebServiceJson(response, 200, QJsonObject { { QStringLiteral("file"), uuid } });
}

// Sets or removes the picture of a private room. No HTTP status is set for a refusal; the body
// tells the outcome: "error" for a malformed request, "-2" for a bad login key or join token, "-3"
// for a user who is not the owner, "1" for success.
void WebServiceRoutesPrivate::roomPicture(const httplib::Request& request, httplib::Response& response)
{
    // The raw target: a '+' in the key must arrive as "%2B".
    const QString target = QString::fromStdString(request.target);
    // The query is split while still percent-encoded, so an encoded '&' or '=' inside a key or
    // token does not split it. item() decodes each value afterwards.
    const QUrlQuery query(QUrl(target).query(QUrl::FullyEncoded));
    const auto item = [&query](const char* name) {
        return QUrl::fromPercentEncoding(
            query.queryItemValue(QString::fromLatin1(name), QUrl::FullyEncoded).toLatin1());
    };
    const bool removal = item("deletePrivateImage") == QLatin1String("y");
    const QStringList names = [&query] {
        QStringList list;
        for (const auto& pair : query.queryItems())
            list << pair.first;
        return list;
    }();
    // The names must match in number and order, so an extra, missing or moved item is refused. The
    // second name depends on the action: "deletePrivateImage" for a removal, "pgrp" otherwise.
    const QStringList expected { QStringLiteral("type"),
        removal ? QStringLiteral("deletePrivateImage") : QStringLiteral("pgrp"), QStringLiteral("ek"),
        QStringLiteral("token") };
    if (names != expected || item("type") != QLatin1String("photo")) {
        violation(ViolationKind::BadRestRequest,
            QStringLiteral("room picture query out of order: %1").arg(names.join(',')));
        response.set_content("error", "text/plain");
        return;
    }
    const int uid = userOfKey(world, item("ek"));
    PrivateRoom room;
    if (!uid || !world.privateRooms().byToken(item("token"), &room)) {
        violation(ViolationKind::BadCredentials,
            QStringLiteral("room picture without a login key or a join token"));
        response.set_content("-2", "text/plain");
        return;
    }
    // Only the owner may change the picture. Another signed-in user with a valid join token gets
    // "-3", and no violation is recorded.
    if (room.ownerUid != uid) {
        response.set_content("-3", "text/plain");
        return;
    }
    if (!removal && !request.has_file("filename")) {
        violation(
            ViolationKind::BadHttpRequest, QStringLiteral("room picture without the part \"filename\""));
        response.set_content("error", "text/plain");
        return;
    }
    // The next room list names the new picture, or none once it is removed.
    room.imageName
        = removal ? QString() : QStringLiteral("%1_%2.jpg").arg(room.privateId).arg(serviceMSecsSinceEpoch());
    // The room was filled into a local object, so the new name reaches the world only through this
    // call. The time in the name makes it differ from the last one: room 7 at millisecond 1000
    // gets "7_1000.jpg". Only the name is kept, not the uploaded bytes.
    world.privateRooms().replace(room);
    response.set_content("1\n", "text/plain");
}

// Gives the verdict on a link. The caller must carry a chat-history token the world has issued,
// and the body must have the exact form the client writes; both are checked before the link is
// looked at.
void WebServiceRoutesPrivate::validate(const httplib::Request& request, httplib::Response& response)
{
    const std::string authorization = request.get_header_value("Authorization");
    // rfind() from position 0 can match only at the start, so this is a prefix test. The 7
    // characters of "Bearer " are then cut off; any other scheme leaves the token empty and ends
    // in 401.
    const QString token = authorization.rfind("Bearer ", 0) == 0
        ? QString::fromStdString(authorization.substr(7))
        : QString();
    HistoryTokenOwner owner;
    if (token.isEmpty() || !world.historyTokenOwner(token, &owner)) {
        violation(
            ViolationKind::BadCredentials, QStringLiteral("link check without an issued chat-history token"));
        response.status = 401;
        response.set_content("Unauthorized", "text/plain");
        return;
    }
    const QByteArray raw = QByteArray::fromStdString(request.body);
    const QJsonObject question = QJsonDocument::fromJson(raw).object();
    // The application id must be the string "2"; the number 2 is refused. The body must also equal
    // Qt's indented output byte for byte, with its line breaks and key order, so a compact body is
    // refused as well.
    if (question.value(QStringLiteral("applicationId")) != QJsonValue(QStringLiteral("2"))
        || QJsonDocument(question).toJson(QJsonDocument::Indented) != raw) {
        violation(ViolationKind::BadRestRequest,
            QStringLiteral("link check body: %1").arg(QString::fromUtf8(raw.left(200))));
        response.status = 400;
        response.set_content("Bad request", "text/plain");
        return;
    }
    const QString host = QUrl(question.value(QStringLiteral("url")).toString()).host().toLower();
    const auto under = [&host](const char* domain) {
        const QString d = QString::fromLatin1(domain);
        // The dot before the domain keeps lookalikes out: "a.blocked.test" is under
        // "blocked.test", "notblocked.test" is not.
        return host == d || host.endsWith(QLatin1Char('.') + d);
    };
    // A link without a readable host gives an empty host, which matches neither domain and is
    // answered "valid".
    const QString verdict = under("blocked.test") ? QStringLiteral("blocked")
        : under("warning.test")                   ? QStringLiteral("warning")
                                                  : QStringLiteral("valid");
    answerWebServiceJson(response, 200, QJsonObject { { QStringLiteral("status"), verdict } });
}

void WebServiceRoutesPrivate::versions(httplib::Response& response)
{
    QJsonObject body;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Each kind gives one entry, such as "crowns_version": "1"; the number is sent as a
        // string. The fallback of 1 must match the one in control(). "gift-catalogue" shares the
        // map but is not listed here, as the RPC methods report its version.
        for (const char* kind : manifestKinds) {
            const QString name = QString::fromLatin1(kind);
            body.insert(name + QStringLiteral("_version"), QString::number(manifestVersions.value(name, 1)));
        }
    }
    answerWebServiceJson(response, 200, body);
}

void WebServiceRoutesPrivate::linkCheckPage(const httplib::Request& request, httplib::Response& response)
{
    // The checked link travels as the one encoded value of "url": its own '&' or '#' must not
    // split it into more query items.
    const QString target = QString::fromStdString(request.target);
    const QUrlQuery query(QUrl(target).query(QUrl::FullyEncoded));
    const auto items = query.queryItems(QUrl::FullyEncoded);
    // More than one item, or a name other than "url", leaves the link empty. An empty URL is not
    // valid, so it falls into the refusal below. An '&' sent as "%26" stays within the one item
    // and is decoded only here.
    const QString link = items.size() == 1 && items.at(0).first == QLatin1String("url")
        ? QUrl::fromPercentEncoding(items.at(0).second.toLatin1())
        : QString();
    const QUrl url(link, QUrl::StrictMode);
    // Only http and https links get a page; a custom scheme is refused with 400 and recorded.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        violation(ViolationKind::BadHttpRequest,
            QStringLiteral("link check page without one encoded link: %1").arg(target));
        response.status = 400;
        response.set_content("Bad link", "text/plain");
        return;
    }
    // The link comes from the request and is written into an attribute and into text. Without the
    // escaping, a quote in it would end the href and a '<' would start a tag.
    const std::string shown = link.toHtmlEscaped().toStdString();
    response.set_content("<html><body><h1>You are leaving the chat</h1><p>The link goes to <a href=\"" + shown
            + "\">" + shown + "</a>.</p></body></html>",
        "text/html");
}

namespace {

// Pages that exercise what embedded views do with links, dialogs and the custom schemes.
const char* const linksPage
    = R"page(<!DOCTYPE html><html><head><meta charset="utf-8"><title>links</title></head>
<body style="font-family:sans-serif;margin:24px">
<p><a id="plain" href="/pages/home">An ordinary link</a></p>
<p><a id="blank" href="/pages/leaderboard" target="_blank">A link to a new window</a></p>
<p><a id="deep" href="brevont://join/5001">A deep link</a></p>
<p><a id="relative" href="rewards">A relative link</a></p>
<p><a id="query" href="/pages/profile?a=1&amp;b=2#part">A link with a query and a fragment</a></p>
<p><button id="popup" onclick="setTimeout(function () { window.open('/pages/discover'); }, 10)">Open a window by script</button></p>
<p><button id="close" onclick="window.close()">Close the window</button></p>
</body></html>)page";

// The three dialogs open one after another while the body is still being parsed, so the paragraph
// after the script appears only once they have all returned. The answers of confirm and prompt
// stay in window.__confirmed and window.__prompted.
const char* const dialogsPage
    = R"page(<!DOCTYPE html><html><head><meta charset="utf-8"><title>dialogs</title></head>
<body><script>
console.log("dialogs page: log line");
alert("dialogs page: alert");
window.__confirmed = confirm("dialogs page: confirm");
window.__prompted = prompt("dialogs page: prompt", "default");
</script><p>Dialogs shown.</p></body></html>)page";

// One picture per kind of custom URL (and one oversize); each records its width, or -1 when it
// did not load, in window.__results under its id.
std::string schemesPage()
{
    // Pairs of id and URL. The ids are pasted unescaped into attributes and single-quoted script
    // strings, so they must hold no quotes and must differ, as the results are stored under them.
    const char* const pictures[][2] = {
        { "achievement", "achievements://achievement?level=3" },
        { "gift_icon", "gifts://gift_icon?gift_id=1" },
        { "gift", "resources://gift?giftId=812&size=4" },
        { "gift_animation", "resources://gift_animation?giftId=812" },
        { "my_profile_picture", "resources://my_profile_picture?width=30&height=30" },
        { "my_flair_picture", "resources://my_flair_picture" },
        { "zul_profile_picture", "resources://zul_profile_picture?userId=1002&width=30&height=30" },
        { "zul_flair_picture", "resources://zul_flair_picture?userId=1002" },
        { "room_member_profile",
            "resources://room_member_profile?groupId=0&tableId=5001&roomMemberId=1002&width=30&height=30" },
        { "room_member_flair", "resources://room_member_flair?flairIconName=gold" },
        { "oversize", "resources://my_profile_picture?width=20000&height=20000" },
    };
    // window.__results is created in the head, before the first picture, so it exists when the
    // first load or error handler runs.
    std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>schemes</title>"
                       "<script>window.__results = {};</script></head><body>";
    for (const auto& picture : pictures) {
        const std::string id = picture[0];
        std::string url = picture[1];
        // The search goes on 5 characters later, the length of "&amp;". From the same place it
        // would find the '&' just written and never end: in "a&b" the match is at 1 and the next
        // search starts at 6, on the "b".
        for (size_t at = url.find('&'); at != std::string::npos; at = url.find('&', at + 5))
            url.replace(at, 1, "&amp;");
        page += "<img id=\"" + id + "\" src=\"" + url + "\" onload=\"window.__results['" + id
            + "'] = this.naturalWidth\" onerror=\"window.__results['" + id + "'] = -1\">";
    }
    // Once every picture has settled, the results go to /pages/scheme_results?r=JSON, where the
    // recorder keeps them for whoever drives the page from outside.
    page += "<script>var __ids = [";
    // The list ends in a comma, which a script array allows without gaining an element.
    for (const auto& picture : pictures)
        page += std::string("'") + picture[0] + "',";
    // Every 50 ms the page checks that each id has a result; a failed picture counts too, through
    // its -1. The timer is cleared before the fetch, so the results go out once.
    page += "];var __poll = setInterval(function () {"
            "if (!__ids.every(function (id) { return id in window.__results; })) return;"
            "clearInterval(__poll);"
            "fetch('/pages/scheme_results?r=' + encodeURIComponent(JSON.stringify(window.__results)));"
            "}, 50);</script>";
    return page + "</body></html>";
}

} // namespace

// Answers after the wait given in "ms", for views that must be seen while loading. It waits on the
// same condition as the stalls, so it does not hold up the end of the service.
void WebServiceRoutesPrivate::slowPage(const httplib::Request& request, httplib::Response& response)
{
    bool ok = false;
    // A missing "ms" reads as an empty string, which is no number, so it is refused like one out
    // of range.
    const int ms = QString::fromStdString(request.get_param_value("ms")).toInt(&ok);
    if (!ok || ms < 0 || ms > 60000) {
        violation(ViolationKind::BadHttpRequest, QStringLiteral("slow page without a wait of 0 to 60000 ms"));
        response.status = 400;
        response.set_content("Bad wait", "text/plain");
        return;
    }
    {
        // Cut short when the service stops.
        std::unique_lock<std::mutex> lock(mutex);
        stopped.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
    }
    response.set_content(
        "<!DOCTYPE html><html><head><title>slow</title></head><body><h1>slow</h1><p>Answered after "
            + std::to_string(ms) + " ms.</p></body></html>",
        "text/html; charset=utf-8");
}

// The world and the recorder are held by reference and must outlive this object.
WebServiceRoutes::WebServiceRoutes(World& world, Recorder& recorder)
    : d(std::make_unique<WebServiceRoutesPrivate>(world, recorder))
{
}

// Destruction wakes no waiting handler. endStalls() must be called, and the server must have
// finished its handlers, before this object goes, since they use its mutex.
WebServiceRoutes::~WebServiceRoutes() = default;

namespace {

// The room player page without YouTube: the page-script contract the client drives ("Player.*"),
// with a made-up video that plays in time. Ids starting with "err" fail with the error codes that
// make the page restart its player (700 ms times the attempt, 4 attempts), then give up.
const char* const youtubePlayerPage
    = R"page(<!DOCTYPE html><html><head><meta charset="utf-8"><title>player</title>
<style>body{margin:0;background:#000;color:#fff;font-family:sans-serif}#video{padding:16px}</style></head>
<body class="player"><div id="video">no video</div><script>
(function () {
  "use strict";
  var player = null, info = { type: "user", id: "silence", position: 0, state: null }, restarts = 0;
  var volume = { muted: 0, level: 100 };
  function bridge() { return window.QtYtPlayer; }
  function report(method, args) { try { var b = bridge(); if (b) b[method].apply(b, args); } catch (e) {} }
  function durationOf(id) { return /^short/.test(id) ? 5 : 600; }
  function now() { return player ? (player.playing ? player.base + (Date.now() - player.since) / 1000 : player.base) : 0; }
  function show() {
    document.getElementById("video").textContent = player
      ? info.type + " " + player.id + " " + (player.playing ? "play" : "pause") + " " + now().toFixed(1) + "s" : "no video";
    document.title = player ? (player.playing ? "play" : "pause") : "player";
  }
  function setPlaying(on) { if (!player) return; player.base = now(); player.since = Date.now(); player.playing = on; show(); }
  function start() {
    if (/^err/.test(info.id)) {
      var code = [153, 101, 152][restarts % 3];
      report("printDebugMessage", ["YouTube Player Error Code: " + code]);
      if (restarts < 4) {
        restarts += 1;
        report("printDebugMessage", ["Attempting to restart player... (Attempt " + restarts + ")"]);
        setTimeout(start, 700 * restarts);
      } else {
        report("printDebugMessage", ["Could not recover player after 4 attempts. Giving up."]);
      }
      return;
    }
    player = { id: info.id, base: info.position || 0, since: Date.now(), playing: false };
    report("playerReady", []);
    report("duration", [player.id, String(durationOf(player.id))]);
    var state = info.state || "play";
    setPlaying(state === "play");
    report("state", [player.id, state, now()]);
  }
  window.Player = {
    init: function (text) {
      var o; try { o = JSON.parse(text); } catch (e) { return; }
      info = { type: o.type === "admin" ? "admin" : "user", id: o.video_id || "silence", position: o.position || 0, state: o.state || null };
      document.body.className = "player " + info.type;
      setTimeout(start, 50);
    },
    setState: function (s) {
      if (!player) return;
      if (s === "play") setPlaying(true); else setPlaying(false);
      report("state", [player.id, s === "stop" ? "stop" : s, now()]);
    },
    setID: function (id) {
      if (!player) return;
      if (!id) { Player.setState("stop"); return; }
      player.id = id; player.base = 0; player.since = Date.now(); player.playing = true; show();
      report("duration", [id, String(durationOf(id))]);
      report("state", [id, "play", 0]);
    },
    setPosition: function (p) { if (player) { player.base = Number(p) || 0; player.since = Date.now(); show(); } },
    setVolume: function (l) { if (player) volume.level = Math.max(0, Math.min(100, Number(l) || 0)); },
    setMute: function (m) { if (player) volume.muted = parseInt(m, 10) ? 1 : 0; },
    getPosition: function () { return now(); },
    getVolume: function () { return JSON.stringify(volume); }
  };
  setInterval(show, 1000);
  window.addEventListener("load", function () {
    try { window.QtYtPlaylist.pageReady(); } catch (e) {}
    try { window.QtYtPlayer.pageReady(); } catch (e) {}
  });
})();
</script></body></html>)page";

} // namespace

// The handlers capture this object, so it must live as long as the server may call them. The
// service routes share one pattern: fault() first, and the real handler only when it returns
// false.
void WebServiceRoutes::installRoutes(httplib::Server& server)
{
    server.Post("/ws/mobile/", [this](const httplib::Request& request, httplib::Response& response) {
        if (!d->fault(QStringLiteral("rpc"), response))
            d->rpc(request, response);
    });
    // Read part by part, to see their order.
    server.Post("/upload/base/",
        [this](const httplib::Request& request, httplib::Response& response,
            const httplib::ContentReader& read) {
            std::vector<UploadPart> parts;
            // The reader calls the first function at the start of each part and the second for
            // each piece of its content, so the parts collect in the order sent.
            if (request.is_multipart_form_data()) {
                read(
                    [&parts](const httplib::MultipartFormData& header) {
                        parts.push_back({ header.name, header.filename, header.content_type, std::string() });
                        return true;
                    },
                    [&parts](const char* data, size_t length) {
                        // A part stops growing once it holds 16 MiB; the rest is read and dropped.
                        // Returning true keeps the reader going, where false would break the
                        // request off.
                        if (!parts.empty() && parts.back().content.size() < (16u << 20))
                            parts.back().content.append(data, length);
                        return true;
                    });
            } else {
                // A body of another type is read and thrown away. The part list stays empty, so
                // upload() refuses the request with 400.
                read([](const char*, size_t) { return true; });
            }
            // The fault is asked for only after the whole body has been read, so a stalled or
            // failing upload has still been received in full.
            if (!d->fault(QStringLiteral("upload"), response))
                d->upload(response, parts);
        });
    // Registered without a content reader, so the library parses the multipart body itself and
    // roomPicture() can ask for the part by name.
    server.Post("/client/client/", [this](const httplib::Request& request, httplib::Response& response) {
        if (!d->fault(QStringLiteral("room-picture"), response))
            d->roomPicture(request, response);
    });
    server.Post("/validate/v1", [this](const httplib::Request& request, httplib::Response& response) {
        if (!d->fault(QStringLiteral("validate"), response))
            d->validate(request, response);
    });
    server.Get("/manifests/versions.json", [this](const httplib::Request&, httplib::Response& response) {
        if (!d->fault(QStringLiteral("versions"), response))
            d->versions(response);
    });
    // This page and the fixed pages below take no ordered faults and touch no shared state.
    server.Get("/pages/links", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(linksPage, "text/html; charset=utf-8");
    });
    server.Get("/pages/dialogs", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(dialogsPage, "text/html; charset=utf-8");
    });
    server.Get("/pages/schemes", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(schemesPage(), "text/html; charset=utf-8");
    });
    server.Get("/pages/slow", [this](const httplib::Request& request, httplib::Response& response) {
        d->slowPage(request, response);
    });
    // A page that asks for a window while it still loads (a picture that takes 2 s).
    server.Get("/pages/early_window", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<!DOCTYPE html><html><body><script>window.open('/pages/discover');</script>"
                             "<img src=\"/pages/slow?ms=2000\"></body></html>",
            "text/html; charset=utf-8");
    });
    // The player page is served without a fault check; its failures are chosen by the video id
    // within the page.
    server.Get("/yt/player.html", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(youtubePlayerPage, "text/html; charset=utf-8");
    });
    // A failed page load for the views: an HTTP error with a body.
    server.Get("/pages/fail", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content(
            "<!DOCTYPE html><html><body><h1>Server error</h1></body></html>", "text/html; charset=utf-8");
    });
    server.Get("/pages/linkcheck", [this](const httplib::Request& request, httplib::Response& response) {
        if (!d->fault(QStringLiteral("linkcheck"), response))
            d->linkCheckPage(request, response);
    });
}

// Lets a route served elsewhere use the same ordered faults. When it returns true the response is
// already filled in and must not be changed.
bool WebServiceRoutes::applyFault(const QString& route, httplib::Response& response)
{
    return d->fault(route, response);
}

void WebServiceRoutes::endStalls()
{
    {
        // The flag is set under the mutex because a waiter checks it under the same mutex before
        // it sleeps. Set without it, the change could fall between check and sleep, and the
        // wake-up would be missed. The flag is never cleared, so a later stall or slow page
        // returns at once.
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stopping = true;
    }
    d->stopped.notify_all();
}

// The verbs listed here must match the branches of control(); a verb missing here would not be
// recognised as one of its words.
bool WebServiceRoutes::isControlWord(const QString& verb)
{
    return verb == QLatin1String("fail-next") || verb == QLatin1String("garbage")
        || verb == QLatin1String("oversize") || verb == QLatin1String("stall")
        || verb == QLatin1String("redirect") || verb == QLatin1String("bump")
        || verb == QLatin1String("name-check-delay");
}

// Carries out one control word and returns a line of text for the sender. Every refusal starts
// with "error:" and leaves the stored state as it was, since the arguments are checked before the
// maps are changed.
QString WebServiceRoutes::control(const QString& verb, const QString& argument)
{
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString route = words.value(0);
    if (verb == QLatin1String("name-check-delay")) {
        // NAME MS (the name may hold spaces; MS 0 ends the delay)
        bool numeric = false;
        // Without any words the index is -1, for which value() gives an empty string; that is no
        // number, so the call ends in the usage error.
        const int ms = words.value(words.size() - 1).toInt(&numeric);
        // Everything before the last space is the name: "Night Owls 500" gives "night owls" and
        // 500 ms. The lower case matches the lookup in the RPC handler.
        const QString name = argument.section(QLatin1Char(' '), 0, -2).trimmed().toLower();
        if (name.isEmpty() || !numeric || ms < 0 || ms > 600000)
            return QStringLiteral("error: name-check-delay NAME MS");
        std::lock_guard<std::mutex> lock(d->mutex);
        if (ms == 0)
            d->nameCheckDelays.remove(name);
        else
            d->nameCheckDelays.insert(name, ms);
        return QStringLiteral("the name checks of \"%1\" wait %2 ms").arg(name).arg(ms);
    }
    if (verb == QLatin1String("bump")) {
        if (route == QLatin1String("gift-catalogue") && words.size() == 1) {
            std::lock_guard<std::mutex> lock(d->mutex);
            // The catalogue starts at 7, so the first bump gives 8. It is handled apart from the
            // manifest kinds below, which start at 1 and go to 2.
            const int version = d->manifestVersions.value(route, 7) + 1;
            d->manifestVersions.insert(route, version);
            return QStringLiteral("gift-catalogue at version %1").arg(version);
        }
        for (const char* kind : manifestKinds) {
            if (route == QLatin1String(kind) && words.size() == 1) {
                std::lock_guard<std::mutex> lock(d->mutex);
                const int version = d->manifestVersions.value(route, 1) + 1;
                d->manifestVersions.insert(route, version);
                return QStringLiteral("%1 at version %2").arg(route).arg(version);
            }
        }
        return QStringLiteral(
            "error: bump KIND, KIND one of crowns, stickers, icons, vgifts, bigspenders, gift-catalogue");
    }
    // One gift-catalogue method may fail on its own, the other calls of the RPC route answering.
    bool known = route.startsWith(QLatin1String("VGiftWS.")) && route.size() > 8;
    for (const char* name : routeNames)
        known = known || route == QLatin1String(name);
    if (!known)
        return QStringLiteral("error: %1 ROUTE ..., ROUTE one of rpc, upload, room-picture, validate, "
                              "versions, linkcheck, marker, VGiftWS.METHOD")
            .arg(verb);
    RouteFault f;
    bool numeric = false;
    if (verb == QLatin1String("fail-next")) {
        f.status = words.value(1).toInt(&numeric);
        // The range also keeps out 0, which fault() reads as "no status set".
        if (!numeric || f.status < 100 || f.status > 599)
            return QStringLiteral("error: fail-next ROUTE STATUS [BODY]");
        // The body is the rest of the argument from the third field on, with its spaces: "rpc 503
        // Try again later" answers with "Try again later". Without it the body is empty.
        f.body = argument.section(QLatin1Char(' '), 2).toStdString();
    } else if (verb == QLatin1String("garbage")) {
        f.garbage = true;
    } else if (verb == QLatin1String("oversize")) {
        f.oversize = true;
    } else if (verb == QLatin1String("stall")) {
        f.stallMs = words.value(1).toInt(&numeric);
        // The flag does double duty: with fewer than three words it is true and the count is 1,
        // otherwise toInt() sets it to whether the third word is a number. "rpc 2000 3" delays the
        // next three RPC requests by 2 s each.
        bool counted = words.size() < 3;
        f.stallCount = counted ? 1 : words.value(2).toInt(&counted);
        if (!numeric || f.stallMs <= 0 || f.stallMs > 600000 || !counted || f.stallCount < 1
            || words.size() > 3)
            return QStringLiteral("error: stall ROUTE MS [COUNT]");
    } else if (verb == QLatin1String("redirect")) {
        const QUrl to(words.value(1), QUrl::StrictMode);
        // The target must be an absolute URL. It is stored fully encoded, as it goes into the
        // Location header as it stands.
        if (words.size() != 2 || !to.isValid() || to.scheme().isEmpty())
            return QStringLiteral("error: redirect ROUTE URL");
        f.redirect = to.toString(QUrl::FullyEncoded).toStdString();
    } else {
        return QStringLiteral("error: unknown word %1").arg(verb);
    }
    std::lock_guard<std::mutex> lock(d->mutex);
    // Replaces a fault still waiting on this route, including what is left of a counted stall, so
    // faults do not queue up.
    d->faults.insert(route, f);
    return QStringLiteral("the next %1 request: %2").arg(route, verb);
}

} // namespace sim
