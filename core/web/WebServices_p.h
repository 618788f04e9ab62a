#pragma once

#include "core/web/WebServices.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

namespace core::web {

class WebServicesPrivate : public QObject
{
public:
    using QueryItems = QList<QPair<QString, QString>>;

    // How much of an answer is read: RPC answers, verdicts and markers, then history pages and
    // user lists. A longer answer is cut off and handled as a failure with status 0.
    ~WebServicesPrivate() override;

    static constexpr qint64 smallReplyLimit = 1 << 20;
    static constexpr qint64 largeReplyLimit = 8 << 20;
    static void limitReply(QNetworkReply* reply, qint64 limit);
    // The HTTP status, 0 when the answer was cut off or never came.
    static int statusOf(QNetworkReply* reply);
    // The network error; a cut-off answer counts as cancelled.
    static int networkCodeOf(QNetworkReply* reply);
    // The whole body; empty when the answer was cut off.
    static QByteArray bodyOf(QNetworkReply* reply);
    // `url` with the credential items of its query left out.
    static QUrl withoutCredentials(const QUrl& url);

    WebServicesPrivate(WebServices* q, MyUserInfo* myUserInfo, Router* router,
        std::shared_ptr<brevont::domain::ServerGateway> serverGateway);

    QNetworkAccessManager& accessManager();
    // A result owned by this object until it completes (then it deletes itself): one still waiting
    // when the services go away goes with them instead of leaking.
    template <typename R> R* newResult()
    {
        auto* result = new R();
        result->setParent(this);
        return result;
    }
    // Form 5: the report base URL's query, then "id".
    duzi::base::Reply<QString>* getWithId(const QUrl& reportBase, int id);
    duzi::base::Reply<QString>* postReport(const QUrl& reportBase, int id, const QString& reason,
        const QString& comments, const QString& fileName, const QByteArray& data);
    // The whole body as UTF-8, whatever the status; the network reply is released.
    void completeWithBody(QNetworkReply* reply, duzi::base::Reply<QString>* result);
    // The chat-history base URL with `path` (its "%1" filled with `conversation`) and a new query.
    QUrl historyUrl(
        const QString& path, const QueryItems& items, const QString& conversation = QString()) const;
    // Form 1: GET with the JSON content type and the client type; the reply holds the parsed body.
    WebServices::JsonReply* getJson(const QUrl& url, const QUrl& reportUrl);
    // Form 4: POST of an empty body whose answer only matters when it failed.
    void postNoReply(const QUrl& url, const QUrl& reportUrl);
    // Form 3 of the legacy web service: "websvc_url", the RPC name, then each argument as one
    // path segment. `done` gets the HTTP status and the whole body; the network reply is released.
    QUrl legacyUrl(const QString& rpcName, const QStringList& arguments) const;
    void getLegacy(const QUrl& url, QObject* context, qint64 limit,
        std::function<void(int status, const QByteArray& body)> done);
    // Form 2: POST of {"method","params"} with the login key in the raw header "lk".
    QNetworkReply* callRpc(const QString& rpcName, const std::optional<QJsonArray>& params);
    // The TLS rule: qosSslErrors with the reply's URL, else `reportUrl`.
    void watchTls(QNetworkReply* reply, const QUrl& reportUrl);
    WebServices::JsonReply* giftCatalogue(const QString& rpcName);
    // The web application's room-picture URL with its four query items.
    QUrl roomPictureUrl(const QString& action, const QString& joinToken) const;
    duzi::base::Reply<bool>* roomPictureResult(
        QNetworkReply* reply, const QString& label, const QString& removedToken);
    void reportWsError(const QString& rpcName, int code, const QString& message);
    void reportWsError(const QUrl& reportUrl, const QString& rpcName, int code, const QString& message);
    // The query split off, as the history handlers report.
    void reportHttpFailure(QNetworkReply* reply, const QUrl& reportUrl);
    // With an empty query, as every other handler reports.
    void reportHttpError(QNetworkReply* reply, const QUrl& reportUrl);
    // Form 4 at quit: waits for `reply` until the deadline shared by every quit-time post.
    void waitAtQuit(QNetworkReply* reply);
    void reportSslErrors(QNetworkReply* reply, const QUrl& reportUrl, const QList<QSslError>& errors);

    WebServices* q;
    MyUserInfo* myUserInfo;
    Router* router;
    std::shared_ptr<brevont::domain::ServerGateway> serverGateway;
    std::shared_ptr<QNetworkAccessManager> networkAccessManager;
    bool async = true;
    // Started by the first post that waits at quit; the later ones wait only for what is left.
    std::optional<QDeadlineTimer> quitDeadline;
};

} // namespace core::web
