#include "core/web/WebServices.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebServices_p.h"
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

const QString imHistoryPath = QStringLiteral("/_brevont/client/v2/im/%1/history");
const QString imMarkerGetPath = QStringLiteral("/_brevont/client/v2/im/%1/marker/get");
const QString imMarkerSendPath = QStringLiteral("/_brevont/client/v2/im/%1/marker/send");
const QString roomHistoryPath = QStringLiteral("/_brevont/client/v2/room/history");
const QString roomMarkerGetPath = QStringLiteral("/_brevont/client/v2/room/marker/get");
const QString roomMarkerSendPath = QStringLiteral("/_brevont/client/v2/room/marker/send");
const QString roomMentionsReadPath = QStringLiteral("/_brevont/client/v2/room/mentions/read");

constexpr int kClientType = 43;
constexpr int kQuitWaitMs = 5000;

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

QString beforeNumber(qint64 value)
{
    return QStringLiteral("-%1").arg(value);
}

// A query value as one opaque item: "&", "=", "#", "+" and spaces cannot change the query's meaning
// ("+" would read as a space to a form-decoding server).
void addEncodedQueryItem(QUrlQuery& query, const QString& name, const QString& value)
{
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(value));
    // An empty value still goes out as "name=".
    query.addQueryItem(name, encoded.isNull() ? QStringLiteral("") : encoded);
}

// The number the mention search knows a room by.
int mentionRoomNumber(const rooms::Id& roomId)
{
    return roomId.isPrivate() ? roomId.privateId() + 900000000 : roomId.tableId();
}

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
    response.hasMore = response.page + 1 < pagesCount;
    return response;
}

} // namespace

WebServicesPrivate::WebServicesPrivate(WebServices* q, MyUserInfo* myUserInfo, Router* router,
    std::shared_ptr<brevont::domain::ServerGateway> serverGateway)
    : q(q)
    , myUserInfo(myUserInfo)
    , router(router)
    , serverGateway(std::move(serverGateway))
{
}

QNetworkAccessManager& WebServicesPrivate::accessManager()
{
    if (!networkAccessManager) {
        networkAccessManager = std::make_shared<QNetworkAccessManager>();
        networkAccessManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return *networkAccessManager;
}

void WebServicesPrivate::completeWithBody(QNetworkReply* reply, duzi::base::Reply<QString>* result)
{
    result->setValue(QString::fromUtf8(reply->readAll()));
    result->finishLater();
    // Released here, so replies do not pile up in the access manager.
    reply->deleteLater();
}

duzi::base::Reply<QString>* WebServicesPrivate::getWithId(const QUrl& reportBase, int id)
{
    QUrl url = reportBase;
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("id"), QString::number(id));
    url.setQuery(query);
    auto* result = new duzi::base::Reply<QString>();
    QNetworkReply* reply = accessManager().get(QNetworkRequest(url));
    QObject::connect(
        reply, &QNetworkReply::finished, result, [this, reply, result] { completeWithBody(reply, result); });
    return result;
}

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

    auto* result = new duzi::base::Reply<QString>();
    QNetworkReply* reply = accessManager().post(QNetworkRequest(url), body);
    body->setParent(reply);
    QObject::connect(
        reply, &QNetworkReply::finished, result, [this, reply, result] { completeWithBody(reply, result); });
    return result;
}

WebServices::WebServices(
    MyUserInfo* myUserInfo, Router* router, std::shared_ptr<brevont::domain::ServerGateway> gateway)
    : QObject(nullptr)
    , d(std::make_unique<WebServicesPrivate>(this, myUserInfo, router, std::move(gateway)))
{
    qRegisterMetaType<MentionCandidatesResponse>();
    qRegisterMetaType<VerifyUserNameResponse>();
}

WebServices::~WebServices() = default;

void WebServices::setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager)
{
    d->networkAccessManager = std::move(manager);
}

duzi::base::Reply<MentionCandidatesResponse>* WebServices::getMentionCandidates(
    const rooms::Id& roomId, const QString& filter, int page)
{
    auto* result = new duzi::base::Reply<MentionCandidatesResponse>();
    QUrl url = d->router ? d->router->livesearchUrl() : QUrl();
    url.setPath(
        QStringLiteral("/brevont/rooms/%1/mentionable-users/%2").arg(mentionRoomNumber(roomId)).arg(page));
    QUrlQuery query;
    addEncodedQueryItem(query, QStringLiteral("filter"), filter);
    url.setQuery(query);
    qDebug() << "WebServices::getMentionCandidates request url is:" << url.toString();

    QNetworkReply* reply = d->accessManager().get(QNetworkRequest(url));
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
        result->setValue(mentionCandidatesFromBody(reply->readAll()));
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

void WebServices::setAsync(bool async)
{
    d->async = async;
}

QUrl WebServicesPrivate::historyUrl(
    const QString& path, const QueryItems& items, const QString& conversation) const
{
    QUrl url = router ? router->roomHistoryUrl() : QUrl();
    if (url.isEmpty())
        return url;
    url.setPath(conversation.isEmpty() ? path : path.arg(conversation), QUrl::DecodedMode);
    QUrlQuery query;
    for (const auto& item : items) {
        // A "+" in a value would read as a space to the service.
        QString value = item.second;
        value.replace(QLatin1Char('%'), QLatin1String("%25")).replace(QLatin1Char('+'), QLatin1String("%2B"));
        query.addQueryItem(item.first, value);
    }
    url.setQuery(query);
    return url;
}

WebServices::JsonReply* WebServicesPrivate::getJson(const QUrl& url, const QUrl& reportUrl)
{
    auto* result = new WebServices::JsonReply();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("client_type", QByteArray::number(kClientType));
    QNetworkReply* reply = accessManager().get(request);
    QObject::connect(
        reply, &QNetworkReply::sslErrors, this, [this, reply, reportUrl](const QList<QSslError>& errors) {
            reportSslErrors(reply, reportUrl, errors);
        });
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply, result, reportUrl] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        if (status == 200) {
            result->setValue(QJsonDocument::fromJson(body));
        } else {
            reportHttpFailure(reply, reportUrl);
        }
        result->finishLater();
        reply->deleteLater();
    });
    return result;
}

void WebServicesPrivate::postNoReply(const QUrl& url, const QUrl& reportUrl)
{
    // An empty form: the type the network layer would pick, set here so it need not warn.
    QNetworkRequest request(url);
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = accessManager().post(request, QByteArray());
    QObject::connect(
        reply, &QNetworkReply::sslErrors, this, [this, reply, reportUrl](const QList<QSslError>& errors) {
            reportSslErrors(reply, reportUrl, errors);
        });
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply, reportUrl] {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            reportHttpFailure(reply, reportUrl);
        // Released here: left to the access manager it would stay until shutdown.
        reply->deleteLater();
    });
    if (async)
        return;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::sslErrors, &loop, &QEventLoop::quit);
    QTimer::singleShot(kQuitWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
}

void WebServicesPrivate::reportHttpFailure(QNetworkReply* reply, const QUrl& reportUrl)
{
    const QUrl url = reply->url().isValid() ? reply->url() : reportUrl;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString query = queryWithoutCredentials(url).toString(QUrl::PrettyDecoded);
    emit q->qosHttpError(url.adjusted(QUrl::RemoveQuery), status, int(reply->error()), query);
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
    const QUrl base = d->router ? d->router->roomHistoryUrl() : QUrl();
    QUrl url = base;
    if (!url.isEmpty())
        url.setPath(QStringLiteral("/_brevont/client/versions"));
    return d->getJson(url, base);
}

duzi::base::Reply<bool>* WebServices::dailyCheckIn()
{
    const QUrl url = d->router ? d->router->dailyCheckInApiUrl() : QUrl();
    auto* result = new duzi::base::Reply<bool>();
    JsonReply* answer = d->getJson(url, url);
    answer->subscribe(result, [result](JsonReply* json) {
        if (json->hasValue()) {
            const QJsonValue unlocked = json->value().object().value(QStringLiteral("dayUnlocked"));
            result->setValue(unlocked.isBool() && !unlocked.toBool());
        }
        result->finishLater();
    });
    return result;
}

WebServices::JsonReply* WebServices::getImHistory(const QString& accessToken, const QString& conversation)
{
    const QUrl url
        = d->historyUrl(imHistoryPath, { { QStringLiteral("access_token"), accessToken } }, conversation);
    return d->getJson(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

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

void WebServices::sendImMarkerEnd(const QString& accessToken, const QString& conversation)
{
    const QUrl url = d->historyUrl(imMarkerSendPath,
        { { QStringLiteral("access_token"), accessToken },
            { QStringLiteral("marker"), QStringLiteral("end") } },
        conversation);
    d->postNoReply(url, d->router ? d->router->roomHistoryUrl() : QUrl());
}

namespace {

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

duzi::base::Reply<QByteArray>* WebServices::postForm(const QUrl& url, const QUrlQuery& form)
{
    QNetworkRequest request(url);
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Brevont"));
    auto* result = new duzi::base::Reply<QByteArray>();
    // Every reserved character encoded, "+" included, which form decoders read as a blank.
    QByteArray body;
    for (const auto& item : form.queryItems(QUrl::FullyDecoded)) {
        if (!body.isEmpty())
            body.append('&');
        body.append(QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second));
    }
    QNetworkReply* reply = d->accessManager().post(request, body);
    connect(reply, &QNetworkReply::finished, result, [reply, result] {
        result->setValue(reply->readAll());
        result->finishLater();
        reply->deleteLater();
    });
    // A reply nobody waits for any more still lets go of its network reply.
    connect(result, &QObject::destroyed, reply, [reply] { reply->deleteLater(); });
    return result;
}

namespace {

void reportDownloadAction(WebServicesPrivate& d, quint32 uid, const QString& action)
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
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

} // namespace

void WebServices::reportDownloadLogin(quint32 uid)
{
    reportDownloadAction(*d, uid, QStringLiteral("login"));
}

void WebServices::reportDownloadSignup(quint32 uid)
{
    reportDownloadAction(*d, uid, QStringLiteral("signup"));
}

// --- sign-up checks --------------------------------------------------------------------------

namespace {

const QString nickAvailableRpc = QStringLiteral("UserWS.isNickAvailable");
const QString multiUserInfoRpc = QStringLiteral("UserWS.getMultiUserInfoByUids");
const QString gdprAvailableRpc = QStringLiteral("UserWS.isGDPRAvail");
const QString gdprConsentRpc = QStringLiteral("UserWS.sendGDPRConsent");

// The legacy service's status envelope.
struct Envelope
{
    bool ok = false;
    int code = 0;
    QString message;
};

Envelope envelopeOf(const QJsonObject& answer)
{
    Envelope e;
    if (answer.contains(QStringLiteral("error"))) {
        const QJsonObject error = answer.value(QStringLiteral("error")).toObject();
        e.code = error.value(QStringLiteral("code")).toInt(-1);
        e.message = error.value(QStringLiteral("error")).toString();
        return e;
    }
    if (answer.contains(QStringLiteral("result"))) {
        const QJsonObject result = answer.value(QStringLiteral("result")).toObject();
        e.code = result.value(QStringLiteral("retCode")).toInt(-1);
        e.message = result.value(QStringLiteral("retMsg")).toString();
        e.ok = e.code == 0 || e.code == 1
            || answer.value(QStringLiteral("status")).toString() == QLatin1String("OK");
    }
    return e;
}

QJsonObject objectOf(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

} // namespace

QUrl WebServicesPrivate::legacyUrl(const QString& rpcName, const QStringList& arguments) const
{
    QString text = router ? router->websvcUrl().toString() : QString();
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    text += rpcName;
    // Each argument stays one segment: "/", "?", "#" and "%" are encoded.
    for (const QString& argument : arguments)
        text += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(argument));
    return QUrl(text, QUrl::StrictMode);
}

void WebServicesPrivate::getLegacy(
    const QUrl& url, QObject* context, std::function<void(int status, const QByteArray& body)> done)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = accessManager().get(request);
    const QUrl reportUrl = router ? router->websvcUrl() : QUrl();
    QObject::connect(
        reply, &QNetworkReply::sslErrors, this, [this, reply, reportUrl](const QList<QSslError>& errors) {
            reportSslErrors(reply, reportUrl, errors);
        });
    QObject::connect(reply, &QNetworkReply::finished, context, [this, reply, reportUrl, done] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        if (status != 200)
            reportHttpFailure(reply, reportUrl);
        done(status, body);
        reply->deleteLater();
    });
    // Whoever waited is gone: the network reply is still let go.
    QObject::connect(context, &QObject::destroyed, reply, [reply] { reply->deleteLater(); });
}

void WebServicesPrivate::reportWsError(const QString& rpcName, int code, const QString& message)
{
    emit q->qosWsError(router ? router->websvcUrl() : QUrl(), rpcName, code, message);
}

duzi::base::Reply<VerifyUserNameResponse>* WebServices::isNickAvailable(const QString& nickname)
{
    auto* result = new duzi::base::Reply<VerifyUserNameResponse>();
    d->getLegacy(
        d->legacyUrl(nickAvailableRpc, { nickname }), result, [result](int status, const QByteArray& body) {
            if (status == 200) {
                const QJsonObject answer = objectOf(body).value(QStringLiteral("result")).toObject();
                const int code = answer.value(QStringLiteral("retCode")).toInt(0);
                VerifyUserNameResponse verdict;
                verdict.available = code == 0;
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
    auto* result = new duzi::base::Reply<bool>();
    result->setValue(false);
    d->getLegacy(
        d->legacyUrl(gdprAvailableRpc, {}), result, [this, result](int status, const QByteArray& body) {
            if (status == 200) {
                const Envelope envelope = envelopeOf(objectOf(body));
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

void WebServices::sendGdprConsent(int userId, bool firstConsent, bool secondConsent)
{
    const auto yesNo = [](bool yes) { return yes ? QStringLiteral("y") : QStringLiteral("n"); };
    const QUrl url = d->legacyUrl(
        gdprConsentRpc, { QString::number(userId), yesNo(firstConsent), yesNo(secondConsent) });
    d->getLegacy(url, this, [this](int status, const QByteArray& body) {
        if (status != 200)
            return;
        const Envelope envelope = envelopeOf(objectOf(body));
        if (!envelope.ok)
            d->reportWsError(gdprConsentRpc, envelope.code, envelope.message);
    });
}

brevont::domain::UserGeneralInfo WebServices::userGeneralInfoFromJson(
    const QJsonObject& user, const std::function<QColor(const QString&)>& colorOf)
{
    using brevont::domain::UserOnlineStatus;
    brevont::domain::UserGeneralInfo info;
    info.userId = user.value(QStringLiteral("uid")).toInt();
    info.nickname = user.value(QStringLiteral("nickname")).toString();
    switch (user.value(QStringLiteral("status")).toInt()) {
    case 30:
        info.onlineStatus = UserOnlineStatus::Online;
        break;
    case 50:
    case 90:
        info.onlineStatus = UserOnlineStatus::Busy;
        break;
    case 70:
    case 80:
    case 120:
        info.onlineStatus = UserOnlineStatus::Away;
        break;
    case 110:
        info.onlineStatus = UserOnlineStatus::Invisible;
        break;
    default:
        info.onlineStatus = UserOnlineStatus::Offline;
        break;
    }
    info.value3 = user.value(QStringLiteral("crown_level")).toInt();
    if (colorOf)
        info.color = colorOf(user.value(QStringLiteral("rgb")).toString());
    const QJsonArray icons
        = user.value(QStringLiteral("icons")).toObject().value(QStringLiteral("list")).toArray();
    if (!icons.isEmpty()) {
        const QString fileName = QUrl(icons.first().toString()).fileName();
        const int cut = fileName.lastIndexOf(QLatin1Char('_'));
        QString name = cut < 0 ? fileName : fileName.left(cut);
        if (!name.startsWith(QLatin1String("icon_")))
            name.prepend(QStringLiteral("icon_"));
        info.iconName = name;
    }
    if (user.value(QStringLiteral("profile_banned")).toInt() == 0)
        info.detailText = user.value(QStringLiteral("primary_image")).toString();
    info.value12 = user.value(QStringLiteral("big_spender_level")).toInt();
    info.alwaysAcceptMessages = user.value(QStringLiteral("always_accept_messages_from")).toBool();
    return info;
}

duzi::base::Reply<std::vector<brevont::domain::UserGeneralInfo>>* WebServices::getMultiUserInfoByUids(
    const std::vector<brevont::domain::UserId>& userIds)
{
    auto* result = new duzi::base::Reply<std::vector<brevont::domain::UserGeneralInfo>>();
    QStringList ids;
    for (const brevont::domain::UserId userId : userIds) {
        if (userId > 0 && userId != 1 && userId != 2 && userId != 10 && userId != 11 && userId != 28)
            ids << QString::number(userId);
    }
    if (ids.isEmpty()) {
        result->finishLater();
        return result;
    }
    // Digits and commas only: the list is one path segment as it stands.
    QUrl url = d->legacyUrl(multiUserInfoRpc, {});
    url.setPath(url.path() + QLatin1Char('/') + ids.join(QLatin1Char(',')));
    d->getLegacy(url, result, [this, result](int status, const QByteArray& body) {
        if (status == 200) {
            const QJsonObject answer = objectOf(body);
            const Envelope envelope = envelopeOf(answer);
            if (!envelope.ok)
                d->reportWsError(multiUserInfoRpc, envelope.code, envelope.message);
            const auto gateway = d->serverGateway;
            const auto colorOf = [gateway](const QString& name) {
                return gateway ? gateway->colorLegendColor(name) : QColor();
            };
            std::vector<brevont::domain::UserGeneralInfo> infos;
            const QJsonArray list
                = answer.value(QStringLiteral("result")).toObject().value(QStringLiteral("list")).toArray();
            for (const QJsonValue& user : list)
                infos.push_back(userGeneralInfoFromJson(user.toObject(), colorOf));
            result->setValue(std::move(infos));
        }
        result->finishLater();
    });
    return result;
}

} // namespace core::web
