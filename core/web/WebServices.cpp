/*
 * Sends the client's HTTP requests (chat history and markers, reports, daily check-in, sign-up
 * checks, trackers) and turns answers into Reply objects. A request takes its URL from the router
 * or the caller and goes through the shared access manager; where there is a result, it is
 * returned at once and finishes later, from the network reply's finished signal. limitReply bounds
 * the answers that are read, and statusOf, networkCodeOf and bodyOf make a cut-off answer look
 * like a failed one, so handlers read replies through them. A failure shows as a result without a
 * value or with an empty or default one, and for many calls also as a qos signal.
 */
#include "core/web/WebServices.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebServices_p.h"
#include "core/web/WsResult.h"
#include "domain/ServerGateway.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

namespace core::web {

namespace {

// historyUrl puts the conversation in place of "%1"; the room paths below have no such slot and
// are used as they stand.
const QString imHistoryPath = QStringLiteral("/_brevont/client/v2/im/%1/history");
const QString imMarkerGetPath = QStringLiteral("/_brevont/client/v2/im/%1/marker/get");
const QString imMarkerSendPath = QStringLiteral("/_brevont/client/v2/im/%1/marker/send");
const QString roomHistoryPath = QStringLiteral("/_brevont/client/v2/room/history");
const QString roomMarkerGetPath = QStringLiteral("/_brevont/client/v2/room/marker/get");
const QString roomMarkerSendPath = QStringLiteral("/_brevont/client/v2/room/marker/send");
const QString roomMentionsReadPath = QStringLiteral("/_brevont/client/v2/room/mentions/read");

constexpr int kClientType = 43;
constexpr int kQuitWaitMs = 5000;
// Set on a network reply whose answer grew past its bound and was cut off.
const char* const cutOffProperty = "brevontCutOff";

// Compares the whole parameter name. A new query parameter that carries a key or token has to be
// added here, or the qos signals would hand it out with the rest of the URL.
bool isCredentialItem(const QString& name)
{
    return name == QLatin1String("access_token") || name == QLatin1String("ek") || name == QLatin1String("lk")
        || name == QLatin1String("token");
}

// What a QoS report may carry of a URL: everything but its credentials.
QUrlQuery queryWithoutCredentials(const QUrl& url)
{
    const QUrlQuery query(url);
    QUrlQuery kept;
    // Items are read and added back encoded, so a "%26" inside a value stays one and does not
    // split the item in two. Order and repeated names are kept: "a=1&token=x&a=2" becomes
    // "a=1&a=2".
    for (const auto& item : query.queryItems(QUrl::FullyEncoded)) {
        if (!isCredentialItem(item.first))
            kept.addQueryItem(item.first, item.second);
    }
    return kept;
}

QString historyNumber(qint64 value)
{
    return QString::number(value);
}

// The "before" calls use the same "message" parameter as the "from" calls, with a minus in front:
// 120 goes out as "-120".
QString beforeNumber(qint64 value)
{
    return QStringLiteral("-%1").arg(value);
}

// A query value as one opaque item: "&", "=", "#", "+" and spaces cannot change the query's meaning
// ("+" would read as a space to a form-decoding server).
void addEncodedQueryItem(QUrlQuery& query, const QString& name, const QString& value)
{
    // For example, "a+b&c" becomes "a%2Bb%26c".
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(value));
    // An empty value still goes out as "name=".
    query.addQueryItem(name, encoded.isNull() ? QStringLiteral("") : encoded);
}

// The number the mention search knows a room by.
int mentionRoomNumber(const rooms::Id& roomId)
{
    // Private ids are shifted so that equal numbers do not meet: private room 25 becomes
    // 900000025, table 25 stays 25.
    return roomId.isPrivate() ? roomId.privateId() + 900000000 : roomId.tableId();
}

// Ends a reply that went over its bound. The mark is set before abort(), because abort() makes the
// reply finish and the finished handlers must already see the mark when they ask statusOf and
// bodyOf. Further size signals find the mark and return, so a reply is aborted once.
void cutOff(QNetworkReply* reply)
{
    if (reply->property(cutOffProperty).toBool())
        return;
    reply->setProperty(cutOffProperty, true);
    reply->abort();
}

// Reads one page out of the answer. Text that is no JSON object parses to an empty one, which
// gives page 0, no users and hasMore false: an empty page, not an error.
MentionCandidatesResponse mentionCandidatesFromBody(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    qDebug() << "WebServices::getMentionCandidates" << document;
    const QJsonObject answer = document.object();
    MentionCandidatesResponse response;
    response.page = answer.value(QStringLiteral("page")).toInt();
    const int pagesCount = answer.value(QStringLiteral("pagesCount")).toInt();
    for (const QJsonValue& user : answer.value(QStringLiteral("users")).toArray())
        response.userIds << user.toObject().value(QStringLiteral("uid")).toInt();
    // Pages count from 0: with pagesCount 3, page 1 has more (2 < 3) and page 2 has not (3 < 3
    // fails).
    response.hasMore = response.page + 1 < pagesCount;
    return response;
}

} // namespace

// Bounds an answer by two checks, since the length header may be missing or differ from what
// arrives. The bound itself is allowed: with a limit of 1000, 1000 bytes pass and 1001 cut the
// reply off. Call it right after starting the request, before the event loop can deliver any data.
// Both handlers belong to the reply and go with it.
void WebServicesPrivate::limitReply(QNetworkReply* reply, qint64 limit)
{
    // A declared length over the bound stops the reply before its body is read.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limit] {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > limit)
            cutOff(reply);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64) {
        if (received > limit)
            cutOff(reply);
    });
}

// Gives 0 for a cut-off reply even when the server had sent 200, so a handler that tests for 200
// does not take a truncated body for an answer. A reply without any HTTP answer (no host, failed
// TLS) gives 0 too, as the missing attribute converts to 0.
int WebServicesPrivate::statusOf(QNetworkReply* reply)
{
    if (reply->property(cutOffProperty).toBool())
        return 0;
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// A cut-off reply gets a fixed code, so that reports do not depend on which error the abort left
// behind.
int WebServicesPrivate::networkCodeOf(QNetworkReply* reply)
{
    if (reply->property(cutOffProperty).toBool())
        return int(QNetworkReply::OperationCanceledError);
    return int(reply->error());
}

// Call this once per reply and keep the bytes: readAll() consumes them, and a second call would
// return nothing. What arrived before a cut-off is dropped, since part of a JSON text is of no use
// to the parsers.
QByteArray WebServicesPrivate::bodyOf(QNetworkReply* reply)
{
    if (reply->property(cutOffProperty).toBool())
        return QByteArray();
    return reply->readAll();
}

QUrl WebServicesPrivate::withoutCredentials(const QUrl& url)
{
    QUrl kept = url;
    const QUrlQuery query = queryWithoutCredentials(url);
    if (url.hasQuery())
        kept.setQuery(query);
    return kept;
}

// router and myUserInfo may be null; the methods here test them before use.
WebServicesPrivate::WebServicesPrivate(WebServices* q, MyUserInfo* myUserInfo, Router* router,
    std::shared_ptr<brevont::domain::ServerGateway> serverGateway)
    : q(q)
    , myUserInfo(myUserInfo)
    , router(router)
    , serverGateway(std::move(serverGateway))
{
}

// Makes the manager at the first request unless setNetworkAccessManager supplied one before.
QNetworkAccessManager& WebServicesPrivate::accessManager()
{
    if (!networkAccessManager) {
        networkAccessManager = std::make_shared<QNetworkAccessManager>();
        // Redirects are followed by default, but not from https to plain http. dailyCheckIn
        // overrides this for its own request.
        networkAccessManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return *networkAccessManager;
}

// Common end of the report calls. The value is the answer's text whatever the HTTP status was, so
// a refused report also finishes with a value, and a cut-off answer with an empty string. The
// value has to be in place before finishLater, which leads to the receivers being told.
void WebServicesPrivate::completeWithBody(QNetworkReply* reply, duzi::base::Reply<QString>* result)
{
    result->setValue(QString::fromUtf8(bodyOf(reply)));
    result->finishLater();
    // Released here, so replies do not pile up in the access manager.
    reply->deleteLater();
}

// Sends a report without an attachment. The id joins whatever query the configured address already
// has: "lang=en" becomes "lang=en&id=7".
duzi::base::Reply<QString>* WebServicesPrivate::getWithId(const QUrl& reportBase, int id)
{
    QUrl url = reportBase;
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("id"), QString::number(id));
    url.setQuery(query);
    auto* result = newResult<duzi::base::Reply<QString>>();
    QNetworkReply* reply = accessManager().get(QNetworkRequest(url));
    limitReply(reply, smallReplyLimit);
    watchTls(reply, url);
    QObject::connect(
        reply, &QNetworkReply::finished, result, [this, reply, result] { completeWithBody(reply, result); });
    return result;
}

// Sends a report with one file. The texts travel in the query, encoded because free text may hold
// "&" or "+", while the multipart body carries the file's bytes. The file name is sent twice, as a
// query item and in the part's disposition header.
duzi::base::Reply<QString>* WebServicesPrivate::postReport(const QUrl& reportBase, int id,
    const QString& reason, const QString& comments, const QString& fileName, const QByteArray& data)
{
    QUrl url = reportBase;
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("id"), QString::number(id));
    addEncodedQueryItem(query, QStringLiteral("reason"), reason);
    addEncodedQueryItem(query, QStringLiteral("comments"), comments);
    addEncodedQueryItem(query, QStringLiteral("filename"), fileName);
    url.setQuery(query);

    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("multipart/form-data"));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"filename\"; filename=\"%1\"").arg(fileName));
    part.setBody(data);
    body->append(part);

    auto* result = newResult<duzi::base::Reply<QString>>();
    QNetworkReply* reply = accessManager().post(QNetworkRequest(url), body);
    // The network layer reads the body during the upload, so it must live as long as the reply; as
    // the reply's child it is deleted along with it.
    body->setParent(reply);
    limitReply(reply, smallReplyLimit);
    watchTls(reply, url);
    QObject::connect(
        reply, &QNetworkReply::finished, result, [this, reply, result] { completeWithBody(reply, result); });
    return result;
}

WebServices::WebServices(
    MyUserInfo* myUserInfo, Router* router, std::shared_ptr<brevont::domain::ServerGateway> gateway)
    : QObject(nullptr)
    , d(std::make_unique<WebServicesPrivate>(this, myUserInfo, router, std::move(gateway)))
{
    // Registered so that these types can pass through queued signal connections.
    qRegisterMetaType<MentionCandidatesResponse>();
    qRegisterMetaType<VerifyUserNameResponse>();
    qRegisterMetaType<ValidatePrivateRoomNameResponse>();
    qRegisterMetaType<brevont::domain::UploadImageSignature>();
    qRegisterMetaType<brevont::domain::UrlReputation>();
}

WebServices::~WebServices() = default;

WebServicesPrivate::~WebServicesPrivate()
{
    // Answers still awaited when the services go fail rather than vanish: their receivers are told
    // on the next turn of the event loop, and each goes after its completion as any answer does.
    const QObjectList waiting = children();
    // The loop runs over a copy of the list, because setParent(nullptr) takes the child out of
    // children() meanwhile.
    for (QObject* child : waiting) {
        if (auto* result = dynamic_cast<duzi::base::BaseReply*>(child)) {
            // The QObject destructor, which runs after this body, deletes the children that are
            // left. Without a parent the result outlives it and can still finish.
            result->setParent(nullptr);
            result->finishLater();
        }
    }
}

// Replaces the manager for later requests. The redirect policy from accessManager() is not applied
// to it, so the given manager keeps its own. After null, the next request makes a new one. If the
// old manager has no other owner it is destroyed here together with its running replies, so this
// is best called before the first request.
void WebServices::setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager)
{
    d->networkAccessManager = std::move(manager);
}

// Searches the users of a room, one page per call. Room number and page are path segments, the
// filter is a query item and may be empty. Without a router the URL has no host, so the request
// fails and the result gets an empty page. A TLS failure finishes without any value instead, which
// lets receivers tell it from a page with no hits.
duzi::base::Reply<MentionCandidatesResponse>* WebServices::getMentionCandidates(
    const rooms::Id& roomId, const QString& filter, int page)
{
    auto* result = d->newResult<duzi::base::Reply<MentionCandidatesResponse>>();
    QUrl url = d->router ? d->router->livesearchUrl() : QUrl();
    url.setPath(
        QStringLiteral("/brevont/rooms/%1/mentionable-users/%2").arg(mentionRoomNumber(roomId)).arg(page));
    QUrlQuery query;
    addEncodedQueryItem(query, QStringLiteral("filter"), filter);
    url.setQuery(query);
    qDebug() << "WebServices::getMentionCandidates request url is:" << url.toString();

    QNetworkReply* reply = d->accessManager().get(QNetworkRequest(url));
    WebServicesPrivate::limitReply(reply, WebServicesPrivate::smallReplyLimit);
    // Shared by both handlers: finished still follows a TLS error, and the flag keeps it from
    // setting an empty page on a result that is already finishing.
    auto tlsFailed = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::sslErrors, result, [reply, result, tlsFailed] {
        // The errors are not ignored, so the request fails; that failure gives no value.
        *tlsFailed = true;
        result->finishLater();
        reply->deleteLater();
    });
    connect(reply, &QNetworkReply::finished, result, [reply, result, tlsFailed] {
        if (*tlsFailed)
            return;
        result->setValue(mentionCandidatesFromBody(WebServicesPrivate::bodyOf(reply)));
        result->finishLater();
        reply->deleteLater();
    });
    return result;
}

duzi::base::Reply<QString>* WebServices::reportRoom(const rooms::Id& roomId)
{
    return d->getWithId(d->router ? d->router->reportRoomUrl() : QUrl(), roomId.tableId());
}

duzi::base::Reply<QString>* WebServices::reportUser(int userId)
{
    return d->getWithId(d->router ? d->router->reportUserUrl() : QUrl(), userId);
}

duzi::base::Reply<QString>* WebServices::reportRoomWithAttachment(const rooms::Id& roomId,
    const QString& reason, const QString& comments, const QString& fileName, const QByteArray& data)
{
    return d->postReport(
        d->router ? d->router->reportRoomUrl() : QUrl(), roomId.tableId(), reason, comments, fileName, data);
}

duzi::base::Reply<QString>* WebServices::reportUserWithAttachment(int userId, const QString& reason,
    const QString& comments, const QString& fileName, const QByteArray& data)
{
    return d->postReport(
        d->router ? d->router->reportUserUrl() : QUrl(), userId, reason, comments, fileName, data);
}

// With false, later marker calls block in waitAtQuit to get time to go out before the program
// ends. Calls that return a result do not wait, and requests already running are not waited for.
void WebServices::setAsync(bool async)
{
    d->async = async;
}

// Builds the URL of a chat history or marker call: scheme and host come from the router's history
// address, while path and query are replaced.
QUrl WebServicesPrivate::historyUrl(
    const QString& path, const QueryItems& items, const QString& conversation) const
{
    QUrl url = router ? router->roomHistoryUrl() : QUrl();
    // Tested before setPath, which would turn an empty address into a URL with a path but no host.
    // Callers pass the empty URL on; that request fails like any other.
    if (url.isEmpty())
        return url;
    // DecodedMode takes a "%" in the conversation name as that character and not as the start of
    // an escape.
    url.setPath(conversation.isEmpty() ? path : path.arg(conversation), QUrl::DecodedMode);
    QUrlQuery query;
    for (const auto& item : items) {
        // A "+" in a value would read as a space to the service.
        QString value = item.second;
        // "%" must be replaced first, or the "%" of a fresh "%2B" would be encoded again. "a+b%"
        // becomes "a+b%25" and then "a%2Bb%25".
        value.replace(QLatin1Char('%'), QLatin1String("%25")).replace(QLatin1Char('+'), QLatin1String("%2B"));
        query.addQueryItem(item.first, value);
    }
    url.setQuery(query);
    return url;
}

// Common path of the history, marker and version queries. Status 200 sets a value even when the
// body is no JSON, namely a null document, so receivers have to look at the content. Any other
// status leaves the result without a value and sends qosHttpError. reportUrl is named in reports
// when the reply has no valid URL of its own.
WebServices::JsonReply* WebServicesPrivate::getJson(const QUrl& url, const QUrl& reportUrl)
{
    auto* result = newResult<WebServices::JsonReply>();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("client_type", QByteArray::number(kClientType));
    QNetworkReply* reply = accessManager().get(request);
    limitReply(reply, largeReplyLimit);
    watchTls(reply, reportUrl);
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply, result, reportUrl] {
        const int status = statusOf(reply);
        const QByteArray body = bodyOf(reply);
        if (status == 200) {
            result->setValue(QJsonDocument::fromJson(body));
        } else {
            reportHttpFailure(reply, reportUrl);
        }
        result->finishLater();
        reply->deleteLater();
    });
    // When the client goes first the request is dropped; when the access manager goes first the
    // network reply dies unanswered. Either way the result fails instead of waiting for ever.
    QObject::connect(this, &QObject::destroyed, reply, [reply] { reply->deleteLater(); });
    QObject::connect(reply, &QObject::destroyed, result, [result] { result->finishLater(); });
    return result;
}

// Posts a marker whose outcome no caller gets to see: a status other than 200 shows just as a
// qosHttpError signal. The parameters travel in the URL, the body is empty.
void WebServicesPrivate::postNoReply(const QUrl& url, const QUrl& reportUrl)
{
    // An empty form: the type the network layer would pick, set here so it need not warn.
    QNetworkRequest request(url);
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = accessManager().post(request, QByteArray());
    limitReply(reply, smallReplyLimit);
    watchTls(reply, reportUrl);
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply, reportUrl] {
        if (statusOf(reply) != 200)
            reportHttpFailure(reply, reportUrl);
        // Released here: left to the access manager it would stay until shutdown.
        reply->deleteLater();
    });
    // The finished handler is connected by now, so a failure during the wait is still reported.
    if (!async)
        waitAtQuit(reply);
}

// Blocks until the reply finishes, TLS fails or the shared time is used up. The first wait starts
// the 5000 ms and nothing here restarts them: if it took 3000 ms, the next has at most 2000 ms,
// and once they are gone later calls return at once. Their requests have been started but get no
// time of their own.
void WebServicesPrivate::waitAtQuit(QNetworkReply* reply)
{
    // One deadline for all of them: with the service down, closing many rooms at quit must not
    // add up to many times the wait.
    if (!quitDeadline)
        quitDeadline = QDeadlineTimer(kQuitWaitMs);
    const qint64 left = quitDeadline->remainingTime();
    if (left <= 0 || reply->isFinished())
        return;
    // A nested loop keeps network events coming while the caller is held here. Other events are
    // handled too, so code elsewhere may run before this returns.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::sslErrors, &loop, &QEventLoop::quit);
    // The loop is the timer's context, so a timer still pending when the reply finishes first goes
    // with it.
    QTimer::singleShot(int(left), &loop, &QEventLoop::quit);
    loop.exec();
}

// Reports TLS errors and leaves the request alone: as they are not ignored, it fails and finished
// still follows. Where the finished handler checks the status, one broken connection therefore
// gives two reports, qosSslErrors and then qosHttpError with status 0.
void WebServicesPrivate::watchTls(QNetworkReply* reply, const QUrl& reportUrl)
{
    QObject::connect(
        reply, &QNetworkReply::sslErrors, this, [this, reply, reportUrl](const QList<QSslError>& errors) {
            reportSslErrors(reply, reportUrl, errors);
        });
}

// Sends address and query apart. When "history?access_token=T&message=7" fails, the URL ends at
// "history" and the query is "message=7". The reply's own URL comes first because after a redirect
// it can differ from the requested one; reportUrl is the fallback.
void WebServicesPrivate::reportHttpFailure(QNetworkReply* reply, const QUrl& reportUrl)
{
    const QUrl url = reply->url().isValid() ? reply->url() : reportUrl;
    const QString query = queryWithoutCredentials(url).toString(QUrl::PrettyDecoded);
    emit q->qosHttpError(url.adjusted(QUrl::RemoveQuery), statusOf(reply), networkCodeOf(reply), query);
}

// Differs from reportHttpFailure in its form: what is left of the query stays in the URL and the
// query argument is empty. The check-in and the legacy calls report this way, so receivers of
// qosHttpError meet both forms.
void WebServicesPrivate::reportHttpError(QNetworkReply* reply, const QUrl& reportUrl)
{
    const QUrl url = reply->url().isValid() ? reply->url() : reportUrl;
    emit q->qosHttpError(withoutCredentials(url), statusOf(reply), networkCodeOf(reply), QString());
}

void WebServicesPrivate::reportSslErrors(
    QNetworkReply* reply, const QUrl& reportUrl, const QList<QSslError>& errors)
{
    QUrl url = reply->url().isValid() ? reply->url() : reportUrl;
    url.setQuery(queryWithoutCredentials(url));
    emit q->qosSslErrors(url, errors);
}

// --- chat history ----------------------------------------------------------------------------

WebServices::JsonReply* WebServices::getVersions()
{
    // Borrows scheme and host from the history address. The versions path needs neither a token
    // nor a conversation, so historyUrl is not used.
    const QUrl base = d->router ? d->router->roomHistoryUrl() : QUrl();
    QUrl url = base;
    if (!url.isEmpty())
        url.setPath(QStringLiteral("/_brevont/client/versions"));
    return d->getJson(url, base);
}

// Sends the daily check-in and reads from the answer whether the day is still locked. Any status
// but 200 is reported and leaves the result without a value.
duzi::base::Reply<bool>* WebServices::dailyCheckIn()
{
    const QUrl url = d->router ? d->router->dailyCheckInApiUrl() : QUrl();
    auto* result = d->newResult<duzi::base::Reply<bool>>();
    QNetworkRequest request(url);
    // With this policy each redirect waits until redirectAllowed is emitted, so the handler below
    // decides on every hop and not just on the first URL.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = d->accessManager().get(request);
    WebServicesPrivate::limitReply(reply, WebServicesPrivate::smallReplyLimit);
    d->watchTls(reply, url);
    // The URL carries the login key: follow only to the service's own hosts, never to plain http
    // from https. A refused redirect ends the request as a failure.
    Router* router = d->router;
    connect(reply, &QNetworkReply::redirected, d.get(), [reply, router](const QUrl& target) {
        // Judged against the URL the redirect comes from: https to http is a downgrade, http to
        // http is not.
        const bool downgrade = reply->url().scheme() == QLatin1String("https")
            && target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
        if (router && router->isServiceUrl(target) && !downgrade)
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, d.get(), [this, reply, result, url] {
        if (WebServicesPrivate::statusOf(reply) == 200) {
            const QJsonObject answer = QJsonDocument::fromJson(WebServicesPrivate::bodyOf(reply)).object();
            const QString key = QStringLiteral("dayUnlocked");
            // True just for an explicit false: {"dayUnlocked": false} gives true, while true, a
            // missing key or a value that is no boolean gives false. A body that is no JSON object
            // also gives false, not a missing value.
            result->setValue(answer.contains(key) && !answer.value(key).toBool(true));
        } else {
            d->reportHttpError(reply, url);
        }
        result->finishLater();
        reply->deleteLater();
    });
    return result;
}

// The IM calls share historyUrl and getJson and differ in one query item. This one names no
// message, which leaves it to the service which part of the history it sends.
WebServices::JsonReply* WebServices::getImHistory(const QString& accessToken, const QString& conversation)
{
    const QUrl url
        = d->historyUrl(imHistoryPath, { { QStringLiteral("access_token"), accessToken } }, conversation);
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

// The id goes out unsigned under "message"; the same name with a minus asks for what lies before
// it.
WebServices::JsonReply* WebServices::getImHistoryFromMessage(
    const QString& accessToken, const QString& conversation, qint64 messageId)
{
    const QUrl url = d->historyUrl(imHistoryPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("message"), historyNumber(messageId) } },
        conversation);
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

WebServices::JsonReply* WebServices::getImHistoryBeforeMessage(
    const QString& accessToken, const QString& conversation, qint64 messageId)
{
    const QUrl url = d->historyUrl(imHistoryPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("message"), beforeNumber(messageId) } },
        conversation);
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

// Uses its own parameter name, "around", with the plain id; there is no signed form of it.
WebServices::JsonReply* WebServices::getImHistoryAroundMessage(
    const QString& accessToken, const QString& conversation, qint64 messageId)
{
    const QUrl url = d->historyUrl(imHistoryPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("around"), historyNumber(messageId) } },
        conversation);
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

WebServices::JsonReply* WebServices::getImMarker(const QString& accessToken, const QString& conversation)
{
    const QUrl url
        = d->historyUrl(imMarkerGetPath, { { QStringLiteral("access_token"), accessToken } }, conversation);
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

void WebServices::sendImMarker(const QString& accessToken, const QString& conversation, qint64 marker)
{
    const QUrl url = d->historyUrl(imMarkerSendPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("marker"), historyNumber(marker) } },
        conversation);
    d->postNoReply(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

// Sends the word "end" where sendImMarker sends a number, so the caller needs to know no number.
void WebServices::sendImMarkerEnd(const QString& accessToken, const QString& conversation)
{
    const QUrl url = d->historyUrl(imMarkerSendPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("marker"), QStringLiteral("end") } },
        conversation);
    d->postNoReply(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

namespace {

// Builds the query items of the four room history calls. An empty name means no position item,
// which is how getRoomHistory asks. Without the blocklist the item is left out, not sent as 0.
// From message 120 with the blocklist, the query is access_token, then message=120, then
// blocklist=1.
WebServicesPrivate::QueryItems roomHistoryItems(
    const QString& accessToken, const QString& name, const QString& value, bool withBlocklist)
{
    WebServicesPrivate::QueryItems items { { QStringLiteral("access_token"), accessToken } };
    if (!name.isEmpty())
        items.append({ name, value });
    if (withBlocklist)
        items.append({ QStringLiteral("blocklist"), QStringLiteral("1") });
    return items;
}

} // namespace

// No conversation is passed, so historyUrl takes the path unchanged. The query carries no room id
// either, just the token and the optional items.
WebServices::JsonReply* WebServices::getRoomHistory(const QString& accessToken, bool withBlocklist)
{
    const QUrl url
        = d->historyUrl(roomHistoryPath, roomHistoryItems(accessToken, QString(), QString(), withBlocklist));
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

WebServices::JsonReply* WebServices::getRoomHistoryFromMessage(
    const QString& accessToken, qint64 messageId, bool withBlocklist)
{
    const QUrl url = d->historyUrl(roomHistoryPath,
        roomHistoryItems(accessToken, QStringLiteral("message"), historyNumber(messageId), withBlocklist));
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

WebServices::JsonReply* WebServices::getRoomHistoryBeforeMessage(
    const QString& accessToken, qint64 messageId, bool withBlocklist)
{
    const QUrl url = d->historyUrl(roomHistoryPath,
        roomHistoryItems(accessToken, QStringLiteral("message"), beforeNumber(messageId), withBlocklist));
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

WebServices::JsonReply* WebServices::getRoomHistoryAroundMessage(
    const QString& accessToken, qint64 messageId, bool withBlocklist)
{
    const QUrl url = d->historyUrl(roomHistoryPath,
        roomHistoryItems(accessToken, QStringLiteral("around"), historyNumber(messageId), withBlocklist));
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

// Unlike getImMarker this also sends mentions=1, on every call.
WebServices::JsonReply* WebServices::getRoomMarker(const QString& accessToken)
{
    const QUrl url = d->historyUrl(roomMarkerGetPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("mentions"), QStringLiteral("1") } });
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

void WebServices::sendRoomMarker(const QString& accessToken, qint64 marker)
{
    const QUrl url = d->historyUrl(roomMarkerSendPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("marker"), historyNumber(marker) } });
    d->postNoReply(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

void WebServices::sendRoomMarkerEnd(const QString& accessToken)
{
    const QUrl url = d->historyUrl(roomMarkerSendPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("marker"), QStringLiteral("end") } });
    d->postNoReply(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

// Here "end" goes under "message", where sendRoomMarkerEnd puts it under "marker"; the two calls
// have different paths and do not stand in for each other.
void WebServices::markRoomMentionsRead(const QString& accessToken)
{
    const QUrl url = d->historyUrl(roomMentionsReadPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("message"), QStringLiteral("end") } });
    d->postNoReply(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

duzi::base::Reply<QByteArray>* WebServices::postForm(const QUrl& url)
{
    return postForm(url, QUrlQuery());
}

// Posts to a URL the caller supplies, without the router and without qos reports. The value is the
// answer's bytes whatever the status was, and empty when no answer came or it was cut off, so the
// caller has to judge the content.
duzi::base::Reply<QByteArray>* WebServices::postForm(const QUrl& url, const QUrlQuery& form)
{
    QNetworkRequest request(url);
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Brevont"));
    auto* result = d->newResult<duzi::base::Reply<QByteArray>>();
    // Every reserved character encoded, "+" included, which form decoders read as a blank.
    QByteArray body;
    // Items are taken decoded and encoded anew, so nothing is encoded twice: the value "a b+c"
    // goes out as "a%20b%2Bc". The "&" and "=" added here are then the only bare ones in the body.
    for (const auto& item : form.queryItems(QUrl::FullyDecoded)) {
        if (!body.isEmpty())
            body.append('&');
        body.append(QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second));
    }
    QNetworkReply* reply = d->accessManager().post(request, body);
    WebServicesPrivate::limitReply(reply, WebServicesPrivate::smallReplyLimit);
    connect(reply, &QNetworkReply::finished, result, [reply, result] {
        result->setValue(WebServicesPrivate::bodyOf(reply));
        result->finishLater();
        reply->deleteLater();
    });
    // A reply nobody waits for any more still lets go of its network reply.
    connect(result, &QObject::destroyed, reply, [reply] { reply->deleteLater(); });
    return result;
}

namespace {

// Notifies the download tracker and forgets about it: nobody gets a result, and failures are not
// reported. Without a router nothing is sent at all.
void trackDownloadAction(WebServicesPrivate& d, int uid, const QString& action)
{
    if (!d.router)
        return;
    QUrl url = d.router->downloadTrackerUrl();
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("uid"), QString::number(uid));
    query.addQueryItem(QStringLiteral("action"), action);
    url.setQuery(query);
    QNetworkRequest request(url);
    if (d.myUserInfo)
        request.setHeader(QNetworkRequest::UserAgentHeader, d.myUserInfo->userAgent());
    QNetworkReply* reply = d.accessManager().get(request);
    // The answer is not read; finished just releases the reply, which would otherwise stay with
    // the access manager.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

} // namespace

void WebServices::trackLogin(int userId)
{
    trackDownloadAction(*d, userId, QStringLiteral("login"));
}

void WebServices::trackSignup(int userId)
{
    trackDownloadAction(*d, userId, QStringLiteral("signup"));
}

// --- sign-up checks --------------------------------------------------------------------------

namespace {

const QString nickAvailableRpc = QStringLiteral("UserWS.isNickAvailable");
const QString multiUserInfoRpc = QStringLiteral("UserWS.getMultiUserInfoByUids");
const QString gdprAvailableRpc = QStringLiteral("UserWS.isGDPRAvail");
const QString gdprConsentRpc = QStringLiteral("UserWS.sendGDPRConsent");

// Anything that is no JSON object, an empty body included, gives an empty object, so lookups in it
// yield their defaults.
QJsonObject objectOf(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

} // namespace

// Builds "base/rpc/arg1/arg2" for the legacy service, with exactly one slash after the base
// whether or not the address ends in one. The argument "a/b" becomes the segment "a%2Fb". An empty
// argument still adds its slash, which keeps the later ones in their positions.
QUrl WebServicesPrivate::legacyUrl(const QString& rpcName, const QStringList& arguments) const
{
    QString text = router ? router->websvcUrl().toString() : QString();
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    text += rpcName;
    // Each argument stays one segment: "/", "?", "#" and "%" are encoded.
    for (const QString& argument : arguments)
        text += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(argument));
    // The text is already encoded; StrictMode takes it as such and gives an invalid URL for
    // malformed text where tolerant parsing would try to repair it.
    return QUrl(text, QUrl::StrictMode);
}

// Common path of the legacy calls. done runs for every finished request, also a failed one, and
// gets status 0 when there was no answer or it was cut off, so it must test the status before
// using the body. A status other than 200 has been reported by then. done is not called once
// context is destroyed, so it may use the object passed as context.
void WebServicesPrivate::getLegacy(const QUrl& url, QObject* context, qint64 limit,
    std::function<void(int status, const QByteArray& body)> done)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = accessManager().get(request);
    limitReply(reply, limit);
    const QUrl reportUrl = router ? router->websvcUrl() : QUrl();
    watchTls(reply, reportUrl);
    QObject::connect(reply, &QNetworkReply::finished, context, [this, reply, reportUrl, done] {
        const int status = statusOf(reply);
        const QByteArray body = bodyOf(reply);
        if (status != 200)
            reportHttpError(reply, reportUrl);
        done(status, body);
        reply->deleteLater();
    });
    // Whoever waited is gone: the network reply is still let go.
    QObject::connect(context, &QObject::destroyed, reply, [reply] { reply->deleteLater(); });
}

// For answers that arrived with status 200 but whose envelope tells of an error. This form fills
// in the legacy service's address.
void WebServicesPrivate::reportWsError(const QString& rpcName, int code, const QString& message)
{
    reportWsError(router ? router->websvcUrl() : QUrl(), rpcName, code, message);
}

void WebServicesPrivate::reportWsError(
    const QUrl& reportUrl, const QString& rpcName, int code, const QString& message)
{
    emit q->qosWsError(withoutCredentials(reportUrl), rpcName, code, message);
}

// Asks whether a nickname is free. A status other than 200, or a body that is no JSON object,
// finishes the result without a value, so receivers must not read a missing value as a verdict.
duzi::base::Reply<VerifyUserNameResponse>* WebServices::isNickAvailable(const QString& nickname)
{
    auto* result = d->newResult<duzi::base::Reply<VerifyUserNameResponse>>();
    const QUrl reportUrl = d->router ? d->router->websvcUrl() : QUrl();
    d->getLegacy(d->legacyUrl(nickAvailableRpc, { nickname }), result, WebServicesPrivate::smallReplyLimit,
        [this, result, reportUrl](int status, const QByteArray& body) {
            const QJsonDocument document = QJsonDocument::fromJson(body);
            if (status == 200 && !document.isObject()) {
                // An error page is no verdict: it must not pass as a free nickname.
                emit qosHttpError(reportUrl, status, 0, QString());
            } else if (status == 200) {
                const QJsonObject answer = document.object().value(QStringLiteral("result")).toObject();
                const int code = answer.value(QStringLiteral("retCode")).toInt(0);
                VerifyUserNameResponse verdict;
                verdict.available = code == 0;
                // The code decides which field is filled: 0 means free and fills neither, -1
                // brings a proposal in param, and any other, such as 3, brings the reason in
                // message.
                if (code == -1)
                    verdict.param = answer.value(QStringLiteral("param")).toString();
                else if (code != 0)
                    verdict.message = answer.value(QStringLiteral("retMsg")).toString();
                result->setValue(verdict);
            }
            result->finishLater();
        });
    return result;
}

duzi::base::Reply<bool>* WebServices::isGdprAvailable()
{
    auto* result = d->newResult<duzi::base::Reply<bool>>();
    // Set before the request, so each way of failing (no answer, other status, error envelope)
    // finishes with false and receivers always find a value.
    result->setValue(false);
    d->getLegacy(d->legacyUrl(gdprAvailableRpc, {}), result, WebServicesPrivate::smallReplyLimit,
        [this, result](int status, const QByteArray& body) {
            if (status == 200) {
                const WsResult envelope(objectOf(body));
                if (envelope.ok)
                    result->setValue(
                        envelope.message.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
                else
                    d->reportWsError(gdprAvailableRpc, envelope.code, envelope.message);
            }
            result->finishLater();
        });
    return result;
}

// Sends both answers as "y" or "n" segments after the user id: user 42 with yes and no ends in
// "/42/y/n". No result is returned; errors show as qos signals.
void WebServices::sendGdprConsent(int userId, bool firstConsent, bool secondConsent)
{
    const auto yesNo = [](bool yes) { return yes ? QStringLiteral("y") : QStringLiteral("n"); };
    const QUrl url = d->legacyUrl(
        gdprConsentRpc, { QString::number(userId), yesNo(firstConsent), yesNo(secondConsent) });
    // The services object itself is the context, as there is no result to hang the handler on.
    d->getLegacy(url, this, WebServicesPrivate::smallReplyLimit, [this](int status, const QByteArray& body) {
        if (status != 200)
            return;
        const WsResult envelope(objectOf(body));
        if (!envelope.ok)
            d->reportWsError(gdprConsentRpc, envelope.code, envelope.message);
    });
}

// Fetches several users with one request. Ids that are not ordinary are left out, so the answer
// can hold fewer users than were asked for, and receivers should match by id and not by position.
duzi::base::Reply<std::vector<brevont::domain::UserGeneralInfo>>* WebServices::getMultiUserInfoByUids(
    const std::vector<brevont::domain::UserId>& userIds)
{
    auto* result = d->newResult<duzi::base::Reply<std::vector<brevont::domain::UserGeneralInfo>>>();
    QStringList ids;
    for (const brevont::domain::UserId userId : userIds) {
        if (isOrdinaryUserId(userId))
            ids << QString::number(userId);
    }
    // With no id left there is nothing to ask: the result finishes without a value, and no request
    // is sent. finishLater gives the caller time to connect first.
    if (ids.isEmpty()) {
        result->finishLater();
        return result;
    }
    // Digits and commas only: the list is one path segment as it stands.
    QUrl url = d->legacyUrl(multiUserInfoRpc, {});
    // Added after legacyUrl because that would encode the commas; ids 7 and 12 make the segment
    // "7,12".
    url.setPath(url.path() + QLatin1Char('/') + ids.join(QLatin1Char(',')));
    d->getLegacy(url, result, WebServicesPrivate::largeReplyLimit, [this, result](int status, const QByteArray& body) {
        if (status == 200) {
            const QJsonObject answer = objectOf(body);
            const WsResult envelope(answer);
            if (!envelope.ok)
                d->reportWsError(multiUserInfoRpc, envelope.code, envelope.message);
            // The list is read even after an error envelope. If it is missing, the lookups give an
            // empty array and the value is an empty vector, so with status 200 a value is set in
            // any case.
            std::vector<brevont::domain::UserGeneralInfo> infos;
            const QJsonArray list
                = answer.value(QStringLiteral("result")).toObject().value(QStringLiteral("list")).toArray();
            for (const QJsonValue& user : list)
                parseUserGeneralInfo(d->serverGateway, user, infos);
            result->setValue(std::move(infos));
        }
        result->finishLater();
    });
    return result;
}

} // namespace core::web
