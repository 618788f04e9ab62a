/*
 * Runs the event sender against a local HTTP collector and checks what is posted, how often, and
 * what counts as dropped. Events queue until the sender has both a network manager and a usable
 * URL; after that, the status of the answer decides whether a post is given up or tried again.
 * Posts finish through the Qt event loop, so the tests wait for a counter before they judge the
 * result.
 */
#include "data/analytics/BigQuerryApi.h"

#include <gtest/gtest.h>

#include "tests/duzi/network/LocalHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <atomic>
#include <mutex>

namespace {

using brevont::big_query_api::BigQuerryApi;
using brevont::big_query_api::Event;

Event collectorEvent(const QString& action)
{
    Event e;
    e.category = QStringLiteral("app");
    e.action = action;
    e.userProperties.appOpenSource = QStringLiteral("DIRECT");
    return e;
}

// The collector: answers each post with the next status of its script (the last one repeats).
class CollectorServer
{
public:
    // The script needs at least one status, because the handler indexes it on the first post.
    explicit CollectorServer(std::vector<int> statuses)
        : statuses_(std::move(statuses))
    {
        server_.server().Post("/v2/core", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard<std::mutex> lock(mutex_);
            bodies.push_back(QByteArray::fromStdString(request.body));
            contentTypes.push_back(QString::fromStdString(request.get_header_value("Content-Type")));
            userAgents.push_back(QString::fromStdString(request.get_header_value("User-Agent")));
            // The body is already stored, so the first post reads index 0. With { 503, 200 } the
            // first post gets 503, the second 200, and a third would stay at index 1 and get 200
            // again.
            response.status = statuses_[std::min(bodies.size() - 1, statuses_.size() - 1)];
        });
        started = server_.start();
    }
    QUrl url() const { return server_.url(QStringLiteral("/v2/core")); }
    int posts()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return int(bodies.size());
    }
    // Posts may run in parallel, so they are found by their action, not their arrival.
    QJsonObject bodyOf(const QString& action)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const QByteArray& bytes : bodies) {
            const QJsonObject o = QJsonDocument::fromJson(bytes).object();
            if (o.value(QStringLiteral("Action")).toString() == action)
                return o;
        }
        return {};
    }

    bool started = false;
    std::vector<QByteArray> bodies;
    std::vector<QString> contentTypes;
    std::vector<QString> userAgents;

private:
    std::vector<int> statuses_;
    std::mutex mutex_;
    // Declared last, so it is destroyed first, while the mutex and vectors its handler uses still
    // exist.
    LocalHttpServer server_;
};

TEST(BigQuerryApi, EventsWaitForManagerAndUrlThenLeaveInOrderWithTheirBody)
{
    CollectorServer collector({ 204 });
    ASSERT_TRUE(collector.started);
    BigQuerryApi api;
    api.setAppKey(QStringLiteral("00000000-1111-2222-3333-444444444444"));
    Event first = collectorEvent(QStringLiteral("install"));
    first.params.insert(QStringLiteral("flag"), true);
    api.sendEvent(first);
    Event second = collectorEvent(QStringLiteral("login"));
    second.object = QStringLiteral("user");
    second.userProperties.userId = 1001;
    second.userProperties.verified = true;
    api.sendEvent(second);
    api.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    // An unusable URL must not release the queue: the manager is already set here, yet both events
    // stay.
    api.setUrl(QUrl(QStringLiteral("not a url:")));
    EXPECT_EQ(api.queuedEvents(), 2);
    api.setUrl(collector.url());
    // The queue empties inside setUrl itself, while the posts arrive later and have to be waited
    // for.
    EXPECT_EQ(api.queuedEvents(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(collector.posts(), 2, 10000);

    const QJsonObject install = collector.bodyOf(QStringLiteral("install"));
    EXPECT_EQ(install.value(QStringLiteral("Action")).toString(), QStringLiteral("install"));
    // Comparing whole JSON values also proves that the key is present: a missing key would read as
    // undefined, not as an empty string.
    EXPECT_EQ(install.value(QStringLiteral("Object")), QJsonValue(QString()));
    EXPECT_EQ(install.value(QStringLiteral("AppInstanceUid")), QJsonValue(QString()));
    // A boolean event parameter is sent as text, whereas the verified user property below stays a
    // JSON boolean.
    EXPECT_EQ(install.value(QStringLiteral("flag")), QJsonValue(QStringLiteral("true")));
    EXPECT_EQ(install.value(QStringLiteral("OS")).toString(), QStringLiteral("WINDOWS"));
    const QJsonObject installProps = install.value(QStringLiteral("_UserProperties")).toArray().at(0).toObject();
    // Without a user ID the property is left out rather than sent as 0.
    EXPECT_FALSE(installProps.contains(QStringLiteral("user_id")));
    EXPECT_TRUE(installProps.value(QStringLiteral("event_date")).toString().endsWith(QLatin1Char('Z')));

    const QJsonObject login = collector.bodyOf(QStringLiteral("login"));
    EXPECT_EQ(login.value(QStringLiteral("AppInstanceUid")).toString(), QStringLiteral("1001"));
    const QJsonObject loginProps = login.value(QStringLiteral("_UserProperties")).toArray().at(0).toObject();
    EXPECT_EQ(loginProps.value(QStringLiteral("user_id")).toInt(), 1001);
    EXPECT_EQ(loginProps.value(QStringLiteral("verified")), QJsonValue(true));
    EXPECT_EQ(collector.contentTypes.at(0), QStringLiteral("application/json"));
    EXPECT_EQ(collector.userAgents.at(0), QStringLiteral("Native PC/HTTP Client 1.0 (WINDOWS)"));
    EXPECT_EQ(api.droppedEvents(), 0);
}

TEST(BigQuerryApi, OnlyServerTroubleIsRetriedAndOnlyABoundedNumberOfTimes)
{
    struct Row
    {
        int status;
        int expectedPosts;
        int dropped;
    };
    // 404 and 300 end after one post, while 503 and 429 use up all attempts. The last column is 1
    // in each row because events are counted as dropped, not posts.
    for (const Row& row : { Row { 404, 1, 1 }, Row { 300, 1, 1 }, Row { 503, BigQuerryApi::kMaxAttempts, 1 },
             Row { 429, BigQuerryApi::kMaxAttempts, 1 } }) {
        CollectorServer collector({ row.status });
        ASSERT_TRUE(collector.started);
        BigQuerryApi api;
        api.setRandomInt([](int, int) { return 1; });
        api.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        api.setUrl(collector.url());
        api.sendEvent(collectorEvent(QStringLiteral("a")));
        // Waiting for the drop first makes the post count final, since the event is given up only
        // after its last attempt.
        QTRY_COMPARE_WITH_TIMEOUT(api.droppedEvents(), row.dropped, 20000);
        EXPECT_EQ(collector.posts(), row.expectedPosts) << row.status;
    }
    // A retry after a 503 that is then accepted is delivered once.
    CollectorServer flaky({ 503, 200 });
    BigQuerryApi api;
    api.setRandomInt([](int, int) { return 1; });
    api.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    api.setUrl(flaky.url());
    api.sendEvent(collectorEvent(QStringLiteral("b")));
    QTRY_COMPARE_WITH_TIMEOUT(flaky.posts(), 2, 10000);
    QTest::qWait(50);
    EXPECT_EQ(flaky.posts(), 2);
    EXPECT_EQ(api.droppedEvents(), 0);
}

TEST(BigQuerryApi, RetryDelaysGrowAndStayCapped)
{
    using brevont::big_query_api::collectorRetryDelayMs;
    // The delay doubles with each attempt: attempt 4 gives 1000 times 2^3, which is 8000.
    EXPECT_EQ(collectorRetryDelayMs(1000, 1), 1000);
    EXPECT_EQ(collectorRetryDelayMs(1000, 2), 2000);
    EXPECT_EQ(collectorRetryDelayMs(1000, 4), 8000);
    // Uncapped, attempt 30 would give 20000 times 2^29, far beyond a 32-bit int, so the cap has to
    // hold without an overflow on the way.
    EXPECT_EQ(collectorRetryDelayMs(20000, 30), BigQuerryApi::kMaxRetryDelayMs);
}

TEST(BigQuerryApi, AnHourOfEventsWithoutACollectorStaysWithinTheQueueCap)
{
    BigQuerryApi api;
    for (int i = 0; i < 10000; ++i)
        api.sendEvent(collectorEvent(QString::number(i)));
    EXPECT_EQ(api.queuedEvents(), BigQuerryApi::kMaxQueuedEvents);
    // Queued and dropped add up to 10000, so no event disappears uncounted.
    EXPECT_EQ(api.droppedEvents(), 10000 - BigQuerryApi::kMaxQueuedEvents);
}

TEST(BigQuerryApi, AReplacedManagerStillFinishesItsPosts)
{
    CollectorServer collector({ 200 });
    ASSERT_TRUE(collector.started);
    BigQuerryApi api;
    api.setUrl(collector.url());
    api.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    api.sendEvent(collectorEvent(QStringLiteral("in flight")));
    // The test keeps no pointer to the first manager, so the sender must keep it alive until the
    // reply is in; a destroyed manager takes its replies with it.
    api.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    QTRY_COMPARE_WITH_TIMEOUT(collector.posts(), 1, 10000);
    QTest::qWait(50);
    EXPECT_EQ(api.droppedEvents(), 0);
}

} // namespace
