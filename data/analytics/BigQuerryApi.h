#pragma once

#include <QList>
#include <QObject>
#include <QSslError>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace brevont::big_query_api {

// The signed-in user as every event describes it.
struct UserProperties
{
    QString appOpenSource;
    std::optional<int> userId;
    std::optional<qint64> registrationDate;
    std::optional<int> prevUserId;
    std::optional<bool> verified;
    QString advc;
    QString refc;
};

struct Event
{
    QString category;
    QString object;
    QString action;
    UserProperties userProperties;
    QVariantMap params;
};

class BigQuerryApiPrivate;

// Posts analytics events to the collector, one JSON body each. Events wait until a network
// access manager and a valid URL are there; failed posts are retried a bounded number of times.
class BigQuerryApi : public QObject
{
    Q_OBJECT

public:
    // Waiting events beyond this drop the oldest.
    static constexpr int kMaxQueuedEvents = 1000;
    // Posts of one event, the first included.
    static constexpr int kMaxAttempts = 6;
    // The delay before attempt n + 1 is drawn from [1000, 20000] ms and doubled per earlier
    // retry, never above this.
    static constexpr int kMaxRetryDelayMs = 5 * 60 * 1000;

    BigQuerryApi();
    ~BigQuerryApi() override;

    void setNetworkAccessManager(std::shared_ptr<QNetworkAccessManager> manager);
    void setUrl(const QUrl& url);
    void sendEvent(const Event& event);

    // Draws a delay in [low, high] ms (tests pass a fixed one).
    void setRandomInt(std::function<int(int low, int high)> randomInt);
    void setAppKey(const QString& appKey);

    // Events dropped because the queue was full, or after their last attempt.
    int droppedEvents() const;
    int queuedEvents() const;

    // The JSON body of `event`, as posted now.
    QByteArray toJson(const Event& event) const;

signals:
    void qosHttpError(QUrl url, int httpCode, int networkCode);
    void qosSslErrors(QUrl url, QList<QSslError> errors);

private:
    friend class BigQuerryApiPrivate;
    std::unique_ptr<BigQuerryApiPrivate> d;
};

// Whether a post that ended with `status` (0: no HTTP answer) is worth another attempt.
bool isRetriableCollectorStatus(int status);
// The delay before the retry after `previousAttempts` posts: `drawn` doubled per earlier retry, capped.
int collectorRetryDelayMs(int drawn, int previousAttempts);

} // namespace brevont::big_query_api
