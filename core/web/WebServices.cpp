#include "core/web/WebServices.h"

#include "core/router/Router.h"
#include "core/web/WebServices_p.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace core::web {

namespace {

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

WebServicesPrivate::WebServicesPrivate(WebServices* owner, MyUserInfo* myUserInfo, Router* router,
    std::shared_ptr<brevont::domain::ServerGateway> serverGateway)
    : owner(owner)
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

} // namespace core::web
