#pragma once

#include "core/rooms/Id.h"
#include "core/web/MentionCandidatesResponse.h"
#include "core/web/ValidatePrivateRoomNameResponse.h"
#include "core/web/VerifyUserNameResponse.h"
#include "domain/UploadImage.h"
#include "domain/UserGeneralInfo.h"

#include "duzi/base/Reply.h"

#include <QByteArray>
#include <QColor>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core {
class MyUserInfo;
class Router;
} // namespace core

namespace core::web {

class WebServicesPrivate;

// The client of the service's HTTP web services: the legacy RPC service, chat history and markers,
// the mention search, uploads, room pictures, reports, the URL reputation service, the daily
// check-in and the download tracker. Every base URL is read from the Router when a request is
// built. Results complete on a later turn of the GUI thread's event loop; failures are reported on
// the QoS signals, with credentials left out of every URL and query. Answers are read only up to
// a bound (1 MiB; 8 MiB for history pages and user lists): a longer one is cut off and fails.
class WebServices : public QObject
{
    Q_OBJECT

public:
    using JsonReply = duzi::base::Reply<QJsonDocument>;

    WebServices(
        MyUserInfo* myUserInfo, Router* router, std::shared_ptr<brevont::domain::ServerGateway> gateway);
    ~WebServices() override;

    // Used for every later request; without one the client makes its own.
    void setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager);
    // False while the application quits: marker sends then wait for their answer, all of them
    // together for 5000 ms at the most from the first one on.
    void setAsync(bool async);

    // One page of mentionable users; every answer gives a value (an empty page when unreadable),
    // only a TLS failure gives none.
    duzi::base::Reply<MentionCandidatesResponse>* getMentionCandidates(
        const rooms::Id& roomId, const QString& filter, int page);

    // The reports answer with the service's text, whatever the HTTP status.
    duzi::base::Reply<QString>* reportRoom(const rooms::Id& roomId);
    duzi::base::Reply<QString>* reportUser(int userId);
    duzi::base::Reply<QString>* reportRoomWithAttachment(const rooms::Id& roomId, const QString& reason,
        const QString& comments, const QString& fileName, const QByteArray& data);
    duzi::base::Reply<QString>* reportUserWithAttachment(int userId, const QString& reason,
        const QString& comments, const QString& fileName, const QByteArray& data);

    JsonReply* getVersions();

    // The gift catalogue of the legacy service (RPC POSTs); a value only for status 200 with a
    // non-empty "result"."version".
    JsonReply* getVGCatgList();
    JsonReply* getVGCatgSelSts();
    JsonReply* getVGList();
    JsonReply* getVGSelSts();

    // The image-upload signature, then the upload itself. The upload's value is the stored file's
    // id; an answer without one fails, as any status but 200 does (then imageUploadError too).
    duzi::base::Reply<brevont::domain::UploadImageSignature>* getUploadImageSignature();
    duzi::base::Reply<QString>* uploadImage(const brevont::domain::UploadImage& image);
    // A private room's picture; true when the web application answered "1".
    duzi::base::Reply<bool>* uploadRoomProfilePicture(
        const QString& joinToken, const brevont::domain::UploadImage& image);
    duzi::base::Reply<bool>* removeRoomProfilePicture(const QString& joinToken);
    // Always a value; an HTTP failure leaves the name valid (the service checks again on creation).
    duzi::base::Reply<ValidatePrivateRoomNameResponse>* validatePrivateRoomName(const QString& name);
    // Always a value: Warning when the service gave no usable verdict.
    duzi::base::Reply<brevont::domain::UrlReputation>* checkUrlReputation(const QUrl& url, const QString& token);

    // GET of the daily check-in address. On status 200 the value is true when the day is not yet
    // unlocked ("dayUnlocked": false) and false when it is, or when the answer does not say; any
    // other status is reported on qosHttpError and completes without a value. Redirects are
    // followed only to the service's own hosts and never from https to http: the URL holds the key.
    duzi::base::Reply<bool>* dailyCheckIn();

    JsonReply* getImHistory(const QString& accessToken, const QString& conversation);
    JsonReply* getImHistoryFromMessage(
        const QString& accessToken, const QString& conversation, qint64 messageId);
    JsonReply* getImHistoryBeforeMessage(
        const QString& accessToken, const QString& conversation, qint64 messageId);
    JsonReply* getImHistoryAroundMessage(
        const QString& accessToken, const QString& conversation, qint64 messageId);
    JsonReply* getImMarker(const QString& accessToken, const QString& conversation);
    void sendImMarker(const QString& accessToken, const QString& conversation, qint64 marker);
    void sendImMarkerEnd(const QString& accessToken, const QString& conversation);

    JsonReply* getRoomHistory(const QString& accessToken, bool withBlocklist);
    JsonReply* getRoomHistoryFromMessage(const QString& accessToken, qint64 messageId, bool withBlocklist);
    JsonReply* getRoomHistoryBeforeMessage(const QString& accessToken, qint64 messageId, bool withBlocklist);
    JsonReply* getRoomHistoryAroundMessage(const QString& accessToken, qint64 messageId, bool withBlocklist);
    JsonReply* getRoomMarker(const QString& accessToken);
    void sendRoomMarker(const QString& accessToken, qint64 marker);
    void sendRoomMarkerEnd(const QString& accessToken);
    void markRoomMentionsRead(const QString& accessToken);

    // POST of `url` (parameters in its query) with an empty body, the content type
    // "application/x-www-form-urlencoded" and the user agent "Brevont". The value is the whole
    // answer body, whatever the status; empty after a network failure.
    duzi::base::Reply<QByteArray>* postForm(const QUrl& url);
    // The same with the parameters in the body, where secrets belong: URLs end up in logs.
    duzi::base::Reply<QByteArray>* postForm(const QUrl& url, const QUrlQuery& form);

    // Sign-up checks of the legacy web service ("websvc_url"). A nickname's verdict has a value
    // for every HTTP 200 JSON answer, also a refusal (an error page gives none); the
    // data-protection step is false after any failure.
    duzi::base::Reply<VerifyUserNameResponse>* isNickAvailable(const QString& nickname);
    duzi::base::Reply<bool>* isGdprAvailable();
    void sendGdprConsent(int userId, bool firstConsent, bool secondConsent);

    // General information of users, one GET for all of them. Reserved and non-positive ids are left
    // out; with none left nothing is sent and the reply fails. Any status but 200 fails it.
    duzi::base::Reply<std::vector<brevont::domain::UserGeneralInfo>>* getMultiUserInfoByUids(
        const std::vector<brevont::domain::UserId>& userIds);

    // The first log-in or sign-up after installation, for the download tracker; the answer is not read.
    void trackLogin(int userId);
    void trackSignup(int userId);

signals:
    void qosWsError(const QUrl& url, const QString& method, int code, const QString& errorMessage);
    void qosHttpError(const QUrl& url, int httpCode, int networkCode, const QString& query);
    void qosHttpError(const QUrl& url, int httpCode, int networkCode);
    void qosSslErrors(const QUrl& url, const QList<QSslError>& errors);
    void roomProfilePictureRemoved(const QString& joinToken);
    void imageUploadError(const QString& errorString, const QString& imageFileName);

private:
    friend class WebServicesPrivate;
    std::unique_ptr<WebServicesPrivate> d;
};

} // namespace core::web
