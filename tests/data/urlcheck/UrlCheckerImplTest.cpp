/*
 * Runs the URL checker against a local HTTP server that records the Authorization header of each
 * request. A table of steps plays tokens and a sign-out through a recording gateway, and after
 * each step one check is made. Its verdict, the headers seen so far and the logged warning must
 * agree on whether a request went out. The steps share one checker and one list of headers, so
 * their order matters.
 */
#include <gtest/gtest.h>

// The URL checker: the latest chat-history token goes with each check, none is sent before a
// token came or after a sign-out.

#include "data/urlcheck/UrlCheckerImpl.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebServices.h"
#include "duzi/base/Reply.h"
#include "support/LogCapture.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/duzi/network/LocalHttpServer.h"
#include "tests/support/RecordingServerGateway.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <mutex>
#include <optional>

namespace urlcheckerimpltest {

using brevont::domain::UrlReputation;

TEST(UrlCheckerImplTest, TheLatestTokenGoesWithEachCheck)
{
    LocalHttpServer server;
    // The HTTP library runs handlers on its own threads, while the test thread reads the list.
    std::mutex mutex;
    QStringList bearers;
    server.server().Post("/validate/v1", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(mutex);
        bearers << QString::fromStdString(req.get_header_value("Authorization"));
        res.set_content(R"({"status":"valid"})", "application/json");
    });
    ASSERT_TRUE(server.start());
    const QJsonObject bootstrap { { QStringLiteral("url_reputation_service_url"),
        server.url(QStringLiteral("/validate/v1")).toString() } };
    core::Router router(
        std::make_shared<routertest::FakeLocalConfig>(QJsonObject { { QStringLiteral("bootstrap"), bootstrap } }),
        nullptr, nullptr, nullptr);
    // The checker gets this same object, so the signals emitted on it in the loop are the
    // checker's source of tokens and sign-outs.
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me(gateway, std::make_shared<sessiontest::FakeSessionSettings>());
    auto web = std::make_shared<core::web::WebServices>(&me, &router, nullptr);
    web->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    brevont::data::UrlCheckerImpl checker(web, gateway);

    // Runs one check to its end. The result stays empty on a timeout or a reply without a value,
    // and an empty optional equals no verdict, so such a check cannot pass for a Warning.
    const auto verdict = [&checker] {
        std::optional<UrlReputation> value;
        bool done = false;
        QObject context;
        checker.check(QUrl(QStringLiteral("https://site.test/page")))
            ->subscribe(&context, [&](duzi::base::Reply<UrlReputation>* reply) {
                done = true;
                if (reply->hasValue())
                    value = reply->value();
            });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
        return value;
    };
    // Returns a copy taken under the lock, so the comparison runs without holding it.
    const auto asked = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return bearers;
    };

    // (what happens first, the verdict, the bearers the service has seen since the start)
    const struct
    {
        const char* step;
        UrlReputation verdict;
        QStringList bearers;
    } rows[] = {
        { "", UrlReputation::Warning, {} },
        { "token T1", UrlReputation::Valid, { "Bearer T1" } },
        { "token T2", UrlReputation::Valid, { "Bearer T1", "Bearer T2" } },
        { "sign-out", UrlReputation::Warning, { "Bearer T1", "Bearer T2" } },
        { "token T3", UrlReputation::Valid, { "Bearer T1", "Bearer T2", "Bearer T3" } },
    };
    // Rows build on each other and the bearers accumulate: after the sign-out the list still holds
    // T1 and T2, which shows that this check added no request.
    for (const auto& row : rows) {
        const QString step = QString::fromLatin1(row.step);
        // The prefix "token " has six characters, so mid(6) turns "token T1" into "T1". The empty
        // first step emits nothing and tests the state before any token.
        if (step.startsWith(QLatin1String("token ")))
            emit gateway->imChatHistoryTokenReceived(step.mid(6));
        else if (step == QLatin1String("sign-out"))
            emit gateway->logoutStarted(brevont::domain::LogoutReason::ServerDisconnect, std::nullopt);
        // A new capture for each row keeps a warning from an earlier row out of this one.
        testsupport::LogCapture log;
        // Must come before asked(), because this call makes the check whose header is then looked
        // for.
        EXPECT_EQ(verdict(), row.verdict) << row.step;
        EXPECT_EQ(asked(), row.bearers) << row.step;
        // Nothing sent: said so.
        const bool sent = row.verdict == UrlReputation::Valid;
        EXPECT_EQ(log.contains(QtWarningMsg, QStringLiteral("no chat-history token")), !sent) << row.step;
    }
}

} // namespace urlcheckerimpltest
