#pragma once

#include "core/rooms/Id.h"
#include "core/web/MentionCandidatesResponse.h"
#include "core/web/VerifyUserNameResponse.h"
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

// The client of the service's HTTP web services: so far the mention search, the abuse reports and
// the chat-history family (history pages and read markers on "room_history_url"); every base URL
// is read from the Router when a request is built. Results complete on a later turn of the GUI
// thread's event loop; history failures complete without a value and are reported on the QoS
// signals, with credentials left out of every URL and query.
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
    // False while the application quits: marker sends then wait up to 5000 ms for their answer.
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

    // GET of the daily check-in address. On status 200 the value is true when the day is not yet
    // unlocked ("dayUnlocked": false) and false when it is, or when the answer does not say; any
    // other status is reported on qosHttpError and completes without a value.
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
    // for every HTTP 200 answer, also a refusal; the data-protection step is false after any failure.
    duzi::base::Reply<VerifyUserNameResponse>* isNickAvailable(const QString& nickname);
    duzi::base::Reply<bool>* isGdprAvailable();
    void sendGdprConsent(int userId, bool firstConsent, bool secondConsent);

    // General information of users, one GET for all of them. Reserved and non-positive ids are left
    // out; with none left nothing is sent and the reply fails. Any status but 200 fails it.
    duzi::base::Reply<std::vector<brevont::domain::UserGeneralInfo>>* getMultiUserInfoByUids(
        const std::vector<brevont::domain::UserId>& userIds);
    // The general-information record of one element of the service's list.
    static brevont::domain::UserGeneralInfo userGeneralInfoFromJson(
        const QJsonObject& user, const std::function<QColor(const QString&)>& colorOf);

    // The first log-in or sign-up after installation, for the download tracker; the answer is not read.
    void reportDownloadLogin(quint32 uid);
    void reportDownloadSignup(quint32 uid);

signals:
    void qosWsError(const QUrl& url, const QString& method, int code, const QString& errorMessage);
    void qosHttpError(const QUrl& url, int httpCode, int networkCode, const QString& query);
    void qosHttpError(const QUrl& url, int httpCode, int networkCode);
    void qosSslErrors(const QUrl& url, const QList<QSslError>& errors);

private:
    friend class WebServicesPrivate;
    std::unique_ptr<WebServicesPrivate> d;
};

} // namespace core::web
