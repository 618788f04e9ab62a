/*
 * Serialises analytics events to JSON and posts them to a collector URL. sendEvent() posts at once
 * when both a network manager and a valid URL are set; otherwise the event waits in a bounded
 * queue that setNetworkAccessManager() and setUrl() flush, whichever of them comes last. A failed
 * post ends in onReplyFinished(), which schedules another attempt after a random, growing delay or
 * counts the event as dropped. Queued events and waiting retries live in memory and are lost with
 * the object.
 */
#include "data/analytics/BigQuerryApi.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTimer>
#include <QVector>

#include <algorithm>

namespace brevont::big_query_api {

class BigQuerryApiPrivate : public QObject
{
public:
    // An event with the number of posts already made for it. The count travels with the event
    // through retries and the queue, so waiting in the queue does not earn it new attempts.
    struct Pending
    {
        Event event;
        int attempts = 0;
    };

    explicit BigQuerryApiPrivate(BigQuerryApi* q)
        : q(q)
    {
        // The creation time of the program's directory stands for the install date. File systems
        // that record no creation time give an invalid one; the last change is used then, and 0 if
        // that is invalid too.
        const QFileInfo dir(QCoreApplication::applicationDirPath());
        QDateTime born = dir.birthTime();
        if (!born.isValid())
            born = dir.lastModified();
        appInstallDate = born.isValid() ? born.toSecsSinceEpoch() : 0;
        osVersion = QSysInfo::productVersion();
        appVersion = QCoreApplication::applicationVersion();
        appVersionCode = appVersion.section(QLatin1Char('.'), 3, 3);
        // bounded() excludes its upper limit, so 1 is added to make `high` a possible result.
        randomInt = [](int low, int high) { return QRandomGenerator::global()->bounded(low, high + 1); };
    }

    bool canSend() const { return networkAccessManager && url.isValid(); }

    void enqueue(const Pending& pending)
    {
        // When the queue is full the oldest event makes room for the new one, so its size stays
        // within the limit.
        if (deferredEvents.size() >= BigQuerryApi::kMaxQueuedEvents) {
            deferredEvents.removeFirst();
            countDrop();
        }
        deferredEvents.append(pending);
    }

    // Counts events lost to a full queue and those given up after a failure. The test sees the
    // value before the increment, so lines appear at drops 1, 101, 201 and so on.
    void countDrop()
    {
        // One line at the first drop and then at every hundredth, not one per event.
        if (dropped++ % 100 == 0)
            qWarning() << "BigQuerry: events dropped so far:" << dropped;
    }

    // Needs canSend() to be true; the callers check it. The JSON is built anew for each attempt,
    // so event_date and event_time tell when this attempt was made.
    void post(Pending pending)
    {
        const QByteArray body = q->toJson(pending.event);
        qDebug().noquote() << "sendEvent JSON:" << body.size() << "bytes," << pending.event.category
                           << pending.event.action;
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setHeader(
            QNetworkRequest::UserAgentHeader, QStringLiteral("Native PC/HTTP Client 1.0 (%1)").arg(osName));
        // Counted before the lambda below copies `pending`, so onReplyFinished() sees 1 after the
        // first post.
        ++pending.attempts;
        QNetworkReply* reply = networkAccessManager->post(request, body);
        // The manager stays alive until this reply is done, even when a new one replaces it.
        inFlight.insert(reply, networkAccessManager);
        connect(reply, &QNetworkReply::finished, this, [this, reply, pending] { onReplyFinished(reply, pending); });
        connect(reply, &QNetworkReply::sslErrors, this, [this, reply](const QList<QSslError>& errors) {
            emit q->qosSslErrors(url, errors);
            qWarning().noquote() << "BigQuerry SSL errors:" << reply->errorString();
        });
    }

    void onReplyFinished(QNetworkReply* reply, const Pending& pending)
    {
        // Reads as 0 when no HTTP answer arrived, which isRetriableCollectorStatus() treats as
        // worth another try.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const int networkError = int(reply->error());
        reply->deleteLater();
        // Released on a later turn: a manager must not go inside its reply's signal.
        QMetaObject::invokeMethod(this, [manager = inFlight.take(reply)] {}, Qt::QueuedConnection);
        if (status >= 200 && status < 300) {
            qDebug() << "BigQuerry OK";
            return;
        }
        qWarning() << "BigQuerry ERROR" << status;
        // Emitted for each failed attempt, including those that will be retried.
        emit q->qosHttpError(url, status, networkError);
        // A refused body (4xx) would be refused again.
        if (!isRetriableCollectorStatus(status) || pending.attempts >= BigQuerryApi::kMaxAttempts) {
            countDrop();
            return;
        }
        const int delay = collectorRetryDelayMs(randomInt(1000, 20000), pending.attempts);
        // The manager or the URL may have been unset during the wait, so canSend() is asked again.
        // If it fails, the event joins the back of the queue.
        QTimer::singleShot(delay, this, [this, pending] {
            qDebug() << "Retrying to send event" << pending.event.category << pending.event.action;
            if (canSend())
                post(pending);
            else
                enqueue(pending);
        });
    }

    void sendDeferredEvents()
    {
        if (!canSend())
            return;
        qDebug() << "sending deferred events";
        while (!deferredEvents.isEmpty()) {
            // Taken out before posting, oldest first. post() does not put events back by itself,
            // as failures arrive later through the reply's signal, so the loop comes to an end.
            const Pending first = deferredEvents.takeFirst();
            post(first);
        }
    }

    QJsonObject userPropertiesMap(const UserProperties& p) const
    {
        // Taken once so that event_date and event_time describe the same instant, the first as UTC
        // text and the second in milliseconds.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QJsonObject o { { QStringLiteral("version"), QStringLiteral("1.1.0") }, { QStringLiteral("os"), osName },
            { QStringLiteral("os_version"), osVersion }, { QStringLiteral("app_version"), appVersion },
            { QStringLiteral("app_version_code"), appVersionCode },
            { QStringLiteral("app_instance_id"), appInstanceId },
            { QStringLiteral("app_install_date"), double(appInstallDate) },
            { QStringLiteral("app_open_source"), p.appOpenSource },
            { QStringLiteral("event_date"), now.toString(Qt::ISODateWithMs) },
            { QStringLiteral("event_time"), double(now.toMSecsSinceEpoch()) } };
        // Unset properties are left out, so the collector can tell "unknown" from 0 or false.
        if (p.userId)
            o.insert(QStringLiteral("user_id"), *p.userId);
        if (p.registrationDate)
            o.insert(QStringLiteral("user_registration_date"), double(*p.registrationDate));
        if (p.prevUserId)
            o.insert(QStringLiteral("prev_user_id"), *p.prevUserId);
        if (p.verified)
            o.insert(QStringLiteral("verified"), *p.verified);
        if (!p.advc.isEmpty())
            o.insert(QStringLiteral("advc"), p.advc);
        if (!p.refc.isEmpty())
            o.insert(QStringLiteral("refc"), p.refc);
        return o;
    }

    BigQuerryApi* q;
    std::shared_ptr<QNetworkAccessManager> networkAccessManager;
    QUrl url;
    QVector<Pending> deferredEvents;
    // Keeps the manager of each running reply alive; onReplyFinished() takes the entry out.
    QHash<QNetworkReply*, std::shared_ptr<QNetworkAccessManager>> inFlight;
    qint64 appInstallDate = 0;
    QString appKey;
    // Identity constants of the service's records.
    QString osName = QStringLiteral("WINDOWS");
    QString osVersion;
    QString appVersion;
    QString appVersionCode;
    QString appInstanceId;
    // Returns a number between its two arguments, both included. It must not be empty, since each
    // retry calls it.
    std::function<int(int, int)> randomInt;
    int dropped = 0;
};

bool isRetriableCollectorStatus(int status)
{
    // Retried are a missing answer (0), "too many requests" (429) and server errors (500 to 599).
    // A 404 or a redirect status is final.
    return status == 0 || status == 429 || (status >= 500 && status <= 599);
}

// Doubles the drawn delay once per attempt after the first: 5000 ms stays 5000 after one attempt,
// then becomes 10000 and 20000, as far as the limit allows. The loop stops once the limit is
// reached, so the 64-bit value cannot overflow however high the count.
int collectorRetryDelayMs(int drawn, int previousAttempts)
{
    qint64 delay = drawn;
    for (int i = 1; i < previousAttempts && delay < BigQuerryApi::kMaxRetryDelayMs; ++i)
        delay *= 2;
    return int(std::min<qint64>(delay, BigQuerryApi::kMaxRetryDelayMs));
}

BigQuerryApi::BigQuerryApi()
    : d(std::make_unique<BigQuerryApiPrivate>(this))
{
}

BigQuerryApi::~BigQuerryApi() = default;

void BigQuerryApi::setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager)
{
    // Replies already running keep the former manager through `inFlight`. Passing null is allowed
    // and makes later events wait.
    d->networkAccessManager = std::move(manager);
    if (!d->networkAccessManager) {
        qDebug() << "Network Access Manager was unset, deferring all events";
        return;
    }
    qDebug() << "Network Access Manager is set";
    d->sendDeferredEvents();
}

void BigQuerryApi::setUrl(const QUrl& url)
{
    // An invalid URL makes later events wait in the queue. Retries use the URL in force when they
    // are sent, not the one of the first attempt.
    d->url = url;
    qDebug() << "url is set";
    d->sendDeferredEvents();
}

void BigQuerryApi::sendEvent(const Event& event)
{
    qDebug() << "sendEvent" << event.category << event.object << event.action << event.params.keys();
    if (d->canSend()) {
        d->post({ event, 0 });
        return;
    }
    qDebug() << "Network Access Manager or url is not set, deferring event" << event.category << event.object
             << event.action;
    d->enqueue({ event, 0 });
}

void BigQuerryApi::setRandomInt(std::function<int(int, int)> randomInt)
{
    d->randomInt = std::move(randomInt);
}

void BigQuerryApi::setAppKey(const QString& appKey)
{
    d->appKey = appKey;
}

int BigQuerryApi::droppedEvents() const
{
    return d->dropped;
}

int BigQuerryApi::queuedEvents() const
{
    return d->deferredEvents.size();
}

QByteArray BigQuerryApi::toJson(const Event& event) const
{
    const UserProperties& p = event.userProperties;
    // AppInstanceUid carries the user id as text and is empty while nobody is signed in. The user
    // properties go in as an array with a single object.
    QJsonObject o { { QStringLiteral("AppInstanceUid"), p.userId ? QString::number(*p.userId) : QString() },
        { QStringLiteral("AppKey"), d->appKey }, { QStringLiteral("Category"), event.category },
        { QStringLiteral("Object"), event.object }, { QStringLiteral("Action"), event.action },
        { QStringLiteral("CoreVersion"), d->appVersion }, { QStringLiteral("OS"), d->osName },
        { QStringLiteral("OSVersion"), d->osVersion },
        { QStringLiteral("_UserProperties"), QJsonArray { d->userPropertiesMap(p) } } };
    // Values are written as text, so true becomes "true". They are inserted last: a parameter
    // named like a fixed field, say "Category", would replace it.
    for (auto it = event.params.cbegin(); it != event.params.cend(); ++it)
        o.insert(it.key(), it.value().toString());
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace brevont::big_query_api
