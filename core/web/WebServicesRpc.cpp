// The legacy RPC POSTs, the uploads and room pictures, and the URL reputation check.

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebServices.h"
#include "core/web/WebServices_p.h"
#include "core/web/WsResult.h"

#include <QDebug>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace core::web {

namespace {

const QString uploadSignatureRpc = QStringLiteral("ImageWS.getUploadCareSignature");
const QString validateRoomNameRpc = QStringLiteral("GroupWS.validatePrivateRoomName");
constexpr int giftCatalogueClientType = 43;

QHttpPart formField(const QString& name, const QByteArray& body)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(body);
    return part;
}

QHttpPart fileField(const QString& name, const QString& fileName, const QString& contentType, const QByteArray& body)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(name, fileName));
    part.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    part.setBody(body);
    return part;
}

// One opaque query value: "+" would read as a blank to the service.
QString rpcQueryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QNetworkReply* WebServicesPrivate::callRpc(const QString& rpcName, const std::optional<QJsonArray>& params)
{
    const QUrl url = router ? router->websvcUrl() : QUrl();
    // Keys sort alphabetically, so "method" comes before "params".
    QJsonObject envelope { { QStringLiteral("method"), rpcName } };
    if (params)
        envelope.insert(QStringLiteral("params"), *params);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("lk", myUserInfo ? myUserInfo->loginKey().toUtf8() : QByteArray());
    QNetworkReply* reply = accessManager().post(request, QJsonDocument(envelope).toJson(QJsonDocument::Compact));
    limitReply(reply, smallReplyLimit);
    watchTls(reply, url);
    return reply;
}

WebServices::JsonReply* WebServicesPrivate::giftCatalogue(const QString& rpcName)
{
    auto* result = newResult<WebServices::JsonReply>();
    const QUrl reportUrl = router ? router->websvcUrl() : QUrl();
    QNetworkReply* reply = callRpc(rpcName, QJsonArray { giftCatalogueClientType });
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply, result, reportUrl] {
        const int status = statusOf(reply);
        const QJsonDocument document = QJsonDocument::fromJson(bodyOf(reply));
        const bool usable = !document.isNull()
            && !document.object()
                    .value(QStringLiteral("result"))
                    .toObject()
                    .value(QStringLiteral("version"))
                    .toString()
                    .isEmpty();
        if (status == 200 && usable)
            result->setValue(document);
        else
            reportHttpError(reply, reportUrl);
        result->finishLater();
        reply->deleteLater();
    });
    return result;
}

WebServices::JsonReply* WebServices::getVGCatgList()
{
    return d->giftCatalogue(QStringLiteral("VGiftWS.getVGCatgList"));
}

WebServices::JsonReply* WebServices::getVGCatgSelSts()
{
    return d->giftCatalogue(QStringLiteral("VGiftWS.getVGCatgSelSts"));
}

WebServices::JsonReply* WebServices::getVGList()
{
    return d->giftCatalogue(QStringLiteral("VGiftWS.getVGList"));
}

WebServices::JsonReply* WebServices::getVGSelSts()
{
    return d->giftCatalogue(QStringLiteral("VGiftWS.getVGSelSts"));
}

duzi::base::Reply<brevont::domain::UploadImageSignature>* WebServices::getUploadImageSignature()
{
    auto* result = d->newResult<duzi::base::Reply<brevont::domain::UploadImageSignature>>();
    const QUrl reportUrl = d->router ? d->router->websvcUrl() : QUrl();
    QNetworkReply* reply = d->callRpc(uploadSignatureRpc, std::nullopt);
    connect(reply, &QNetworkReply::finished, d.get(), [this, reply, result, reportUrl] {
        if (WebServicesPrivate::statusOf(reply) != 200) {
            d->reportHttpError(reply, reportUrl);
        } else {
            const QJsonObject answer = QJsonDocument::fromJson(WebServicesPrivate::bodyOf(reply)).object();
            const WsResult envelope(answer);
            if (envelope.ok) {
                const QJsonObject fields = answer.value(QStringLiteral("result")).toObject();
                brevont::domain::UploadImageSignature signature;
                signature.signature = fields.value(QStringLiteral("signature")).toString();
                signature.expire = fields.value(QStringLiteral("expire")).toInt();
                result->setValue(signature);
            } else {
                d->reportWsError(reportUrl, uploadSignatureRpc, envelope.code, envelope.message);
            }
        }
        result->finishLater();
        reply->deleteLater();
    });
    return result;
}

duzi::base::Reply<QString>* WebServices::uploadImage(const brevont::domain::UploadImage& image)
{
    const QUrl url = d->router ? d->router->imageUploadUrl() : QUrl();
    const QString publicKey = d->router ? d->router->imageUploadPublicKey() : QString();
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    body->append(formField(QStringLiteral("UPLOADCARE_PUB_KEY"), publicKey.toUtf8()));
    body->append(formField(QStringLiteral("signature"), image.signature.toUtf8()));
    body->append(formField(QStringLiteral("expire"), QByteArray::number(image.expire)));
    body->append(fileField(QStringLiteral("file"), image.fileName, image.mimeType, image.data));
    QNetworkReply* reply = d->accessManager().post(QNetworkRequest(url), body);
    body->setParent(reply);
    WebServicesPrivate::limitReply(reply, WebServicesPrivate::smallReplyLimit);
    d->watchTls(reply, url);

    auto* result = d->newResult<duzi::base::Reply<QString>>();
    const QString fileName = image.fileName;
    connect(reply, &QNetworkReply::finished, d.get(), [this, reply, result, url, fileName] {
        const int status = WebServicesPrivate::statusOf(reply);
        const QByteArray answer = WebServicesPrivate::bodyOf(reply);
        const QString fileId
            = QJsonDocument::fromJson(answer).object().value(QStringLiteral("file")).toString();
        // Without an id there is nothing to announce in the chat: that is a failed upload too.
        if (status == 200 && !fileId.isEmpty()) {
            result->setValue(fileId);
        } else {
            emit imageUploadError(QString::fromUtf8(answer), fileName);
            d->reportHttpError(reply, url);
        }
        result->finishLater();
        reply->deleteLater();
    });
    return result;
}

QUrl WebServicesPrivate::roomPictureUrl(const QString& action, const QString& joinToken) const
{
    QUrl url = router ? router->clientWebappUrl() : QUrl();
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("type"), QStringLiteral("photo"));
    query.addQueryItem(action, QStringLiteral("y"));
    query.addQueryItem(QStringLiteral("ek"), rpcQueryValue(myUserInfo ? myUserInfo->loginKey() : QString()));
    query.addQueryItem(QStringLiteral("token"), rpcQueryValue(joinToken));
    url.setQuery(query);
    return url;
}

duzi::base::Reply<bool>* WebServicesPrivate::roomPictureResult(
    QNetworkReply* reply, const QString& label, const QString& removedToken)
{
    auto* result = newResult<duzi::base::Reply<bool>>();
    const QUrl reportUrl = reply->url();
    limitReply(reply, smallReplyLimit);
    watchTls(reply, reportUrl);
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply, result, reportUrl, label, removedToken] {
        if (statusOf(reply) == 200) {
            const QString text = QString::fromUtf8(bodyOf(reply)).trimmed();
            if (text == QLatin1String("1")) {
                result->setValue(true);
                if (!removedToken.isNull())
                    emit q->roomProfilePictureRemoved(removedToken);
            } else {
                reportWsError(reportUrl, label, text.toInt(), text);
            }
        } else {
            reportHttpError(reply, reportUrl);
        }
        result->finishLater();
        reply->deleteLater();
    });
    return result;
}

duzi::base::Reply<bool>* WebServices::uploadRoomProfilePicture(
    const QString& joinToken, const brevont::domain::UploadImage& image)
{
    const QUrl url = d->roomPictureUrl(QStringLiteral("pgrp"), joinToken);
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    body->append(fileField(
        QStringLiteral("filename"), image.fileName, QStringLiteral("application/octet-stream"), image.data));
    QNetworkReply* reply = d->accessManager().post(QNetworkRequest(url), body);
    body->setParent(reply);
    return d->roomPictureResult(reply, QStringLiteral("PLAINPOST"), QString());
}

duzi::base::Reply<bool>* WebServices::removeRoomProfilePicture(const QString& joinToken)
{
    const QUrl url = d->roomPictureUrl(QStringLiteral("deletePrivateImage"), joinToken);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = d->accessManager().post(request, QByteArray());
    // Never a null text, so the handler knows this is the removal.
    return d->roomPictureResult(reply, QStringLiteral("PLAINGET"), joinToken.isNull() ? QStringLiteral("") : joinToken);
}

duzi::base::Reply<ValidatePrivateRoomNameResponse>* WebServices::validatePrivateRoomName(const QString& name)
{
    auto* result = d->newResult<duzi::base::Reply<ValidatePrivateRoomNameResponse>>();
    const QUrl reportUrl = d->router ? d->router->websvcUrl() : QUrl();
    QNetworkReply* reply = d->callRpc(validateRoomNameRpc, QJsonArray { name });
    connect(reply, &QNetworkReply::finished, d.get(), [this, reply, result, reportUrl] {
        ValidatePrivateRoomNameResponse verdict;
        if (WebServicesPrivate::statusOf(reply) == 200) {
            const WsResult envelope(QJsonDocument::fromJson(WebServicesPrivate::bodyOf(reply)).object());
            if (envelope.code != 0) {
                verdict.valid = false;
                verdict.errorMessage = envelope.message;
                d->reportWsError(reportUrl, validateRoomNameRpc, envelope.code, envelope.message);
            }
        } else {
            // Fail-open: the service checks the name again when the room is created.
            d->reportHttpError(reply, reportUrl);
        }
        result->setValue(verdict);
        result->finishLater();
        reply->deleteLater();
    });
    return result;
}

duzi::base::Reply<brevont::domain::UrlReputation>* WebServices::checkUrlReputation(
    const QUrl& url, const QString& token)
{
    using brevont::domain::UrlReputation;
    const QUrl serviceUrl = d->router ? d->router->urlReputationServiceUrl() : QUrl();
    QNetworkRequest request(serviceUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", QStringLiteral("Bearer %1").arg(token).toUtf8());
    const QJsonObject question { { QStringLiteral("url"), url.toString() },
        { QStringLiteral("applicationId"), QStringLiteral("2") } };
    QNetworkReply* reply
        = d->accessManager().post(request, QJsonDocument(question).toJson(QJsonDocument::Indented));
    WebServicesPrivate::limitReply(reply, WebServicesPrivate::smallReplyLimit);
    d->watchTls(reply, serviceUrl);

    auto* result = d->newResult<duzi::base::Reply<UrlReputation>>();
    connect(reply, &QNetworkReply::finished, d.get(), [this, reply, result, serviceUrl] {
        const int status = WebServicesPrivate::statusOf(reply);
        const QJsonObject answer = QJsonDocument::fromJson(WebServicesPrivate::bodyOf(reply)).object();
        const QJsonValue verdict = answer.value(QStringLiteral("status"));
        // The verdict only: the answer may echo the link, whose query can hold someone's key.
        qDebug() << "checkUrlReputation code:" << status << "data:" << verdict.toString();
        UrlReputation reputation = UrlReputation::Warning;
        if (status == 200 && answer.contains(QStringLiteral("status"))) {
            const QString text = verdict.toString();
            if (text == QLatin1String("valid"))
                reputation = UrlReputation::Valid;
            else if (text == QLatin1String("warning"))
                reputation = UrlReputation::Warning;
            else
                reputation = UrlReputation::Invalid;
        } else {
            d->reportHttpError(reply, serviceUrl);
        }
        result->setValue(reputation);
        result->finishLater();
        reply->deleteLater();
    });
    return result;
}

} // namespace core::web
