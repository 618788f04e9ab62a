// The sign-up checks of the web-service client, and the data-protection consent built on them,
// against a local HTTP server.

#include "core/gifts/GdprConsent.h"
#include "core/router/Router.h"
#include "core/web/WebServices.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/duzi/network/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTimer>

#include <mutex>

namespace webservicessignuptest {

using core::web::VerifyUserNameResponse;
using core::web::WebServices;

// Runs the real client and a real Router against a local server. The Router's configuration holds
// nothing but the service address, so every call ends up at the one handler. answer() chooses what
// that handler returns, and the recorded paths and content types show what the client sent.
class WebServicesSignUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pattern takes every call below the base path, so all of them get the same answer. In
        // the consent tests the send receives the JSON meant for the question.
        server.server().Get(
            R"(/ws/mobile/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
                // httplib runs handlers on its own threads while the test thread changes the
                // answer and reads the records, so both sides take this mutex.
                std::lock_guard<std::mutex> lock(mutex);
                // The raw target: the path as sent, before decoding.
                paths.push_back(req.target);
                contentTypes.push_back(req.get_header_value("Content-Type"));
                res.status = status;
                res.set_content(body, "application/json");
            });
        // A fatal failure in SetUp() makes gtest skip the test body, so no test runs without its
        // server.
        ASSERT_TRUE(server.start());
        QJsonObject bootstrap;
        // Without its final "/": the client puts one between the base and the call.
        bootstrap.insert(QStringLiteral("websvc_url"), server.url(QStringLiteral("/ws/mobile")).toString());
        QJsonObject local;
        local.insert(QStringLiteral("bootstrap"), bootstrap);
        router = std::make_unique<core::Router>(
            std::make_shared<routertest::FakeLocalConfig>(local), nullptr, nullptr, nullptr);
        web = std::make_unique<WebServices>(nullptr, router.get(), nullptr);
        web->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    }

    // Takes effect for requests that arrive from now on, so it is called before the client call it
    // is meant for.
    void answer(int httpStatus, const std::string& json)
    {
        std::lock_guard<std::mutex> lock(mutex);
        status = httpStatus;
        body = json;
    }

    // Turns the event loop until the reply is ready and returns its value. An empty result means
    // either that the reply carried no value or that five seconds passed; the caller cannot tell
    // which.
    template <typename T> std::optional<T> wait(duzi::base::Reply<T>* reply)
    {
        std::optional<T> value;
        QObject context;
        reply->subscribe(&context, [&](duzi::base::Reply<T>* r) {
            if (r->hasValue())
                value = r->value();
        });
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        QObject::connect(reply, &duzi::base::BaseReply::ready, &loop, &QEventLoop::quit);
        loop.exec();
        return value;
    }

    // Counts all requests since the test began or since paths was last cleared. It returns quietly
    // when time runs out, so the caller has to check what was seen.
    void waitForRequests(size_t n)
    {
        waitUntil([this, n] {
            std::lock_guard<std::mutex> lock(mutex);
            return paths.size() >= n;
        });
    }

    // Turns the event loop until done() holds, for three seconds at the most.
    template <typename Done> void waitUntil(Done done)
    {
        // At most 300 turns of 10 ms. The condition is tested before each turn, so one that
        // already holds costs no wait.
        for (int i = 0; i < 300 && !done(); ++i) {
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }

    // Returns a copy made under the lock, which the caller can walk through while the handler goes
    // on adding paths.
    std::vector<std::string> seenPaths()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return paths;
    }

    LocalHttpServer server;
    std::mutex mutex;
    int status = 200;
    std::string body = "{}";
    std::vector<std::string> paths;
    std::vector<std::string> contentTypes;
    std::unique_ptr<core::Router> router;
    // Declared after router because it is given a plain pointer to it: members are destroyed in
    // reverse order, so the client goes first.
    std::unique_ptr<WebServices> web;
};

// Code 0 or a missing code means available. Code -1 gives the param and drops retMsg, while code 3
// gives retMsg as the message. Unreadable JSON and an HTTP error give no verdict at all, even when
// the body of the error says 0.
TEST_F(WebServicesSignUp, NicknameVerdictsFollowTheServiceCode)
{
    const struct
    {
        int status;
        std::string body;
        bool hasValue;
        bool available;
        std::optional<QString> message;
        std::optional<QString> param;
    } rows[] = {
        { 200, R"({"result":{"retCode":0}})", true, true, {}, {} },
        { 200, R"({"result":{"retCode":-1,"param":"Mikey2024","retMsg":"ignored"}})", true, false, {},
            QStringLiteral("Mikey2024") },
        { 200, R"({"result":{"retCode":3,"retMsg":"Nickname not allowed"}})", true, false,
            QStringLiteral("Nickname not allowed"), {} },
        { 200, R"({"result":{}})", true, true, {}, {} },
        { 200, "not json", false, false, {}, {} },
        { 500, R"({"result":{"retCode":0}})", false, false, {}, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        answer(row.status, row.body);
        const std::optional<VerifyUserNameResponse> verdict
            = wait(web->isNickAvailable(QStringLiteral("Mikey")));
        ASSERT_EQ(verdict.has_value(), row.hasValue);
        if (!verdict)
            continue;
        EXPECT_EQ(verdict->available, row.available);
        EXPECT_EQ(verdict->message, row.message);
        EXPECT_EQ(verdict->param, row.param);
    }
    // The paths pile up over the rows, so the first entry belongs to the first row.
    EXPECT_EQ(seenPaths().front(), "/ws/mobile/UserWS.isNickAvailable/Mikey");
    EXPECT_EQ(contentTypes.front(), "application/json");
}

TEST_F(WebServicesSignUp, ANicknameStaysOnePathSegment)
{
    answer(200, R"({"result":{"retCode":0}})");
    // Sent raw, the slash would start a new segment, the question mark a query and the hash a
    // fragment, and the service would check a shorter name.
    wait(web->isNickAvailable(QStringLiteral("a/b?c#d e")));
    EXPECT_EQ(seenPaths().back(), "/ws/mobile/UserWS.isNickAvailable/a%2Fb%3Fc%23d%20e");
}

// The text is compared without regard to case, so "TRUE" counts and "yes" is a plain false. A code
// of 2 is accepted only along with status "OK"; without it the answer is false and one service
// error is signalled.
TEST_F(WebServicesSignUp, TheConsentStepIsTrueOnlyForAnAcceptedTrue)
{
    const struct
    {
        int status;
        std::string body;
        bool value;
        int wsErrors;
        int httpErrors;
    } rows[] = {
        { 200, R"({"result":{"retCode":0,"retMsg":"TRUE"}})", true, 0, 0 },
        { 200, R"({"result":{"retCode":0,"retMsg":"yes"}})", false, 0, 0 },
        { 200, R"({"result":{"retCode":2,"retMsg":"true"},"status":"OK"})", true, 0, 0 },
        { 200, R"({"result":{"retCode":2,"retMsg":"true"}})", false, 1, 0 },
        { 200, "not json", false, 1, 0 },
        { 503, R"({"result":{"retCode":0,"retMsg":"true"}})", false, 0, 1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        answer(row.status, row.body);
        // New spies for each row, so the counts start from zero.
        QSignalSpy wsErrors(web.get(), &WebServices::qosWsError);
        QSignalSpy httpErrors(
            web.get(), qOverload<const QUrl&, int, int, const QString&>(&WebServices::qosHttpError));
        const std::optional<bool> value = wait(web->isGdprAvailable());
        // Even the 503 row has a value: a failed question is answered with false instead of a
        // failed reply.
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, row.value);
        EXPECT_EQ(wsErrors.count(), row.wsErrors);
        EXPECT_EQ(httpErrors.count(), row.httpErrors);
    }
    EXPECT_EQ(seenPaths().front(), "/ws/mobile/UserWS.isGDPRAvail");
}

TEST_F(WebServicesSignUp, TheConsentIsSentOnlyWhereItApplies)
{
    // The flags travel as letters: true, false becomes y/n after the user id.
    const std::string consentPath = "/ws/mobile/UserWS.sendGDPRConsent/42/y/n";
    const struct
    {
        const char* name;
        std::string availability;
        int consents;
    } rows[] = {
        { "applies", R"({"result":{"retCode":0,"retMsg":"true"}})", 2 },
        { "does not apply", R"({"result":{"retCode":0,"retMsg":"false"}})", 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        {
            std::lock_guard<std::mutex> lock(mutex);
            paths.clear();
        }
        answer(200, row.availability);
        core::gifts::GdprConsent consent(web.get());
        // Two consents before any answer: each asks, each sends once where it applies.
        consent.sendGdprConsent(42, true, false);
        consent.sendGdprConsent(42, true, false);
        // Two questions plus the sends they lead to: four requests where the consent applies, two
        // where it does not.
        waitForRequests(2 + row.consents);
        // The service saw the questions before the client read its answers.
        waitUntil([&consent] { return consent.known(); });
        ASSERT_TRUE(consent.known());
        // Both questions answered (each send drops its waiter then), so no reply outlives the row.
        waitUntil([&consent] { return consent.findChildren<QObject*>().isEmpty(); });
        ASSERT_TRUE(consent.findChildren<QObject*>().isEmpty());
        // Known now: the next one is decided without asking.
        consent.sendGdprConsent(42, true, false);
        // The third call adds one send and no question, 2 + 2 + 1 = 5. Where the consent does not
        // apply the total stays at 2, so this returns at once.
        waitForRequests(row.consents ? 5 : 2);
        const auto seen = seenPaths();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "/ws/mobile/UserWS.isGDPRAvail"), 2);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), consentPath), row.consents + (row.consents ? 1 : 0));
        EXPECT_TRUE(consent.known());
    }
}

TEST_F(WebServicesSignUp, AFailedConsentStepCountsAsNotApplying)
{
    answer(500, "{}");
    core::gifts::GdprConsent consent(web.get());
    wait(consent.requestGdprApplies());
    EXPECT_TRUE(consent.known());
    // The failure is remembered as an answer: known() is true although the service never said yes
    // or no.
    EXPECT_FALSE(consent.applies());

    // Forgotten: the next consent asks again, and sends where it now applies.
    consent.clearGdprApplies();
    EXPECT_FALSE(consent.known());
    answer(200, R"({"result":{"retCode":0,"retMsg":"true"}})");
    consent.sendGdprConsent(42, true, true);
    waitUntil([&consent] { return consent.known(); });
    EXPECT_TRUE(consent.applies());
}

// The service's own accounts and impossible ids are not asked about; repeats and order stay.
TEST_F(WebServicesSignUp, UserInformationAsksOnlyForOrdinaryUsers)
{
    answer(200, R"({"result":{"retCode":0,"list":[]}})");
    // 1, 28 and -3 are dropped, and the second 5 is kept, which leaves 5,7,5 in one request.
    wait(web->getMultiUserInfoByUids({ 5, 1, 28, -3, 7, 5 }));
    waitForRequests(1);
    ASSERT_EQ(seenPaths().size(), 1u);
    EXPECT_EQ(seenPaths().front(), "/ws/mobile/UserWS.getMultiUserInfoByUids/5,7,5");
}

} // namespace webservicessignuptest
