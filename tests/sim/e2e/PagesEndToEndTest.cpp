// The service's pages and the daily check-in against the simulated service: every page key
// answers one page and is recorded; the check-in answer follows the control word "checkin".

#include "LoginKeyUrls.h"
#include "core/router/Router.h"
#include "core/web/WebServices.h"
#include "domain/UrlProcessor.h"
#include "duzi/base/Reply.h"
#include "sim/core/Recorder.h"
#include "sim/core/World.h"
#include "tests/support/sim/SimFixture.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUrlQuery>

#include <optional>

namespace {

// Asks the simulated service for pages and for the daily check-in, partly through the client's web
// layer and partly with bare HTTP requests. SetUp builds a router on the service's address and the
// web layer on that router; checkIn() then turns the web layer's asynchronous reply into a plain
// value a test can compare. The service remembers check-ins and the last control word, so the
// steps inside a test depend on their order.
class PagesEndToEnd : public sim::testing::SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The key goes to the URL processor, so that checkIn() asks about the same user for whom
        // the second test posts its check-in.
        const QString aliceKey = e2etest::worldLoginKey(sim().world(), QStringLiteral("alice"));
        ASSERT_FALSE(aliceKey.isEmpty());
        router_ = e2etest::bootstrapRouter(sim().baseUrl(),
            QJsonObject { { "daily_check_in_api_url",
                "[SERVICE_URL]/rewards/api/wallet/streak/dailyCheckIn?lang=[LANG]&lk=[LK]" } },
            std::make_shared<e2etest::LoginKeyUrlProcessor>(aliceKey));
        web_ = std::make_unique<core::web::WebServices>(nullptr, router_.get(), nullptr);
    }

    void TearDown() override
    {
        // The web layer was given a plain pointer to the router, so it goes first.
        web_.reset();
        router_.reset();
        SimFixture::TearDown();
    }

    // True means today's check-in is still locked, false that it is not, and nullopt that the
    // reply ended without a value. A timeout also gives nullopt, but marks the test as failed.
    std::optional<bool> checkIn()
    {
        QObject context;
        bool done = false;
        std::optional<bool> value;
        web_->dailyCheckIn()->subscribe(&context, [&](duzi::base::Reply<bool>* r) {
            done = true;
            if (r->hasValue())
                value = r->value();
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 15000)) << "no answer";
        return value;
    }

    std::unique_ptr<core::Router> router_;
    std::unique_ptr<core::web::WebServices> web_;
};

TEST_F(PagesEndToEnd, CheckInAnswersFollowTheControlWord)
{
    EXPECT_EQ(checkIn(), std::optional<bool>(true)) << "a fresh service has today's check-in locked";
    struct
    {
        const char* mode;
        std::optional<bool> value;
    } const modes[]
        = { { "unlocked", false }, { "absent", false }, { "500", std::nullopt }, { "locked", true } };
    // Here "absent" reads as false, just like "unlocked", while "500" gives no value at all.
    // Ending on "locked" shows that the service recovers from the failed answer.
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        EXPECT_FALSE(sim().control(QStringLiteral("checkin"), QLatin1String(m.mode)).startsWith("error:"));
        EXPECT_EQ(checkIn(), m.value);
    }
    // An unknown word is answered with the "error:" prefix, which is what the check inside the
    // loop relies on.
    EXPECT_TRUE(sim().control(QStringLiteral("checkin"), QStringLiteral("sometimes")).startsWith("error:"));
}

// Checking in unlocks the day for that user; "checkin again" undoes today's check-in, so the card
// can be walked once more, and keeps the streak of the days before.
TEST_F(PagesEndToEnd, ACheckInUnlocksTheDayUntilTheControlWordUndoesIt)
{
    const QString aliceKey = e2etest::worldLoginKey(sim().world(), QStringLiteral("alice"));
    QNetworkAccessManager network;
    const auto checkInNow = [&] {
        QUrl url(sim().baseUrl() + QStringLiteral("/rewards/api/wallet/streak/checkIn"));
        // The key is percent-encoded because characters such as "+" or "&" would change meaning
        // inside a query.
        url.setQuery(QStringLiteral("lk=") + QString::fromLatin1(QUrl::toPercentEncoding(aliceKey)));
        QNetworkReply* reply = network.post(QNetworkRequest(url), QByteArray());
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 15000));
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return body;
    };
    ASSERT_EQ(checkIn(), std::optional<bool>(true));
    const QByteArray first = checkInNow();
    EXPECT_TRUE(first.contains("\"dayUnlocked\":true")) << first.toStdString();
    EXPECT_EQ(checkIn(), std::optional<bool>(false)) << "checked in today";
    // The answer counts the undone check-ins: one post was made above, hence 1.
    EXPECT_EQ(sim().control(QStringLiteral("checkin"), QStringLiteral("again")),
        QStringLiteral("1 check-in(s) of today undone"));
    EXPECT_EQ(checkIn(), std::optional<bool>(true)) << "locked again";
    // The whole body is compared, so a streak that counted the undone check-in twice would show.
    EXPECT_EQ(checkInNow(), first) << "the same streak as the first time";
}

TEST_F(PagesEndToEnd, EveryPageKeyAnswersAndIsRecorded)
{
    QNetworkAccessManager network;
    // Each page names its key, but the check-in card's, which is a card of its own.
    const std::pair<const char*, const char*> pages[] = { { "home_dashboard_url", "home_dashboard_url" },
        { "leaderboard_url", "leaderboard_url" }, { "props_rewards_url", "props_rewards_url" },
        { "discover_url", "discover_url" }, { "daily_check_in_page_url", "Daily Check-in" } };
    for (const auto& [key, shown] : pages) {
        SCOPED_TRACE(key);
        // The key "x" belongs to no login made here; the pages answer 200 regardless.
        const QUrl url(sim().baseUrl() + QStringLiteral("/pages/%1?lk=x&lang=en").arg(QLatin1String(key)));
        QNetworkReply* reply = network.get(QNetworkRequest(url));
        ASSERT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 15000));
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        EXPECT_TRUE(reply->readAll().contains(shown));
        reply->deleteLater();
    }
    QStringList recorded;
    for (const sim::RecordedRequest& r : sim().recorder().requests())
        recorded << r.name;
    // The recorded name is the method and the path without the query: "?lk=x&lang=en" was sent but
    // is not part of it.
    EXPECT_TRUE(recorded.contains(QStringLiteral("GET /pages/home_dashboard_url")))
        << recorded.join('\n').toStdString();
    EXPECT_TRUE(recorded.contains(QStringLiteral("GET /pages/discover_url")));
    EXPECT_TRUE(takeViolations().isEmpty());
}

} // namespace
