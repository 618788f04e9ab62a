// The analytics uploader against the simulated collector: the bodies arrive whole with their
// headers, a failing collector is retried until it recovers, and a malformed post is a violation.
#include "tests/support/sim/SimFixture.h"

#include "data/analytics/BigQuerryApi.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

namespace sim::testing {
namespace {

using brevont::big_query_api::BigQuerryApi;
using brevont::big_query_api::Event;

class AnalyticsCollectorTest : public SimFixture
{
protected:
    QUrl collectorUrl() { return QUrl(sim().baseUrl() + QStringLiteral("/bq/v2/core")); }
    static Event analyticsEvent(const QString& action)
    {
        Event e;
        e.category = QStringLiteral("app");
        e.action = action;
        e.userProperties.appOpenSource = QStringLiteral("DIRECT");
        return e;
    }
};

TEST_F(AnalyticsCollectorTest, EventsArriveInOrderAndAFailingCollectorIsRetried)
{
    BigQuerryApi api;
    // Retries 200, 400, 800 ms after the failures.
    api.setRandomInt([](int, int) { return 200; });
    api.sendEvent(analyticsEvent(QStringLiteral("first")));
    api.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    api.setUrl(collectorUrl());
    QTRY_COMPARE_WITH_TIMEOUT(sim().analyticsEvents().size(), 1, 10000);
    EXPECT_EQ(sim().control(QStringLiteral("analytics-status"), QStringLiteral("503")),
        QStringLiteral("analytics collector answers 503"));
    api.sendEvent(analyticsEvent(QStringLiteral("second")));
    // The post and its first retry failed; the next one is taken.
    QTRY_COMPARE_WITH_TIMEOUT(sim().analyticsEvents().size(), 3, 10000);
    sim().control(QStringLiteral("analytics-status"), QStringLiteral("204"));
    QTRY_COMPARE_WITH_TIMEOUT(sim().analyticsEvents().size(), 4, 10000);
    const QVector<QByteArray> events = sim().analyticsEvents();
    QStringList actions;
    for (const QByteArray& body : events)
        actions << QJsonDocument::fromJson(body).object().value(QStringLiteral("Action")).toString();
    EXPECT_EQ(actions, QStringList({ "first", "second", "second", "second" }));
    EXPECT_EQ(api.droppedEvents(), 0);
}

TEST_F(AnalyticsCollectorTest, APostWithoutTheClientsHeadersIsAViolation)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(collectorUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
    QNetworkReply* reply = manager.post(request, QByteArray("{}"));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 400);
    delete reply;
    EXPECT_EQ(takeViolations().size(), 1);
}

} // namespace
} // namespace sim::testing
