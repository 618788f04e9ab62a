// The chat-history requests of the web-service client against a local HTTP server.

#include "core/router/Router.h"
#include "core/web/WebServices.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/duzi/network/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTimer>
#include <QUrlQuery>

#include <mutex>

namespace webserviceshistorytest {

using core::web::WebServices;

struct SeenRequest
{
    std::string method;
    std::string path;
    std::string query;
    std::string contentType;
    std::string clientType;
    std::string body;
};

class WebServicesHistory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto record = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            std::string query;
            for (const auto& p : req.params)
                query += (query.empty() ? "" : "&") + p.first + "=" + p.second;
            // cpp-httplib sorts its params; the raw target keeps the order sent.
            const auto at = req.target.find('?');
            seen.push_back({ req.method, req.path, at == std::string::npos ? "" : req.target.substr(at + 1),
                req.get_header_value("Content-Type"), req.get_header_value("client_type"), req.body });
            if (req.path == "/_brevont/client/v2/room/history" && req.get_param_value("message") == "-500")
                res.status = 500;
            else if (req.path == "/_brevont/client/v2/room/marker/get")
                res.set_content("not json", "text/plain");
            else
                res.set_content("{\"ok\":1}", "application/json");
        };
        server.server().Get(R"(/.*)", record);
        server.server().Post(R"(/.*)", record);
        ASSERT_TRUE(server.start());
        QJsonObject bootstrap;
        bootstrap.insert(
            QStringLiteral("room_history_url"), server.url(QStringLiteral("/base/?old=1")).toString());
        QJsonObject local;
        local.insert(QStringLiteral("bootstrap"), bootstrap);
        router = std::make_unique<core::Router>(
            std::make_shared<routertest::FakeLocalConfig>(local), nullptr, nullptr, nullptr);
        web = std::make_unique<WebServices>(nullptr, router.get(), nullptr);
        web->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    }

    // Waits for the reply; returns whether it carried a value.
    std::optional<QJsonDocument> wait(WebServices::JsonReply* reply)
    {
        std::optional<QJsonDocument> value;
        bool done = false;
        QObject context;
        reply->subscribe(&context, [&](WebServices::JsonReply* r) {
            done = true;
            if (r->hasValue())
                value = r->value();
        });
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        QObject::connect(reply, &duzi::base::BaseReply::ready, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_TRUE(done);
        return value;
    }

    void waitForRequests(size_t n)
    {
        for (int i = 0; i < 500; ++i) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (seen.size() >= n)
                    return;
            }
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }

    SeenRequest last()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen.back();
    }

    LocalHttpServer server;
    std::mutex mutex;
    std::vector<SeenRequest> seen;
    std::unique_ptr<core::Router> router;
    std::unique_ptr<WebServices> web;
};

TEST_F(WebServicesHistory, GetsCarryTheirPathQueryAndHeaders)
{
    const struct
    {
        std::function<WebServices::JsonReply*(WebServices&)> call;
        std::string path;
        std::string query;
    } rows[] = {
        { [](WebServices& w) { return w.getImHistory("T", "30064771084"); },
            "/_brevont/client/v2/im/30064771084/history", "access_token=T" },
        { [](WebServices& w) { return w.getImHistoryBeforeMessage("T", "9", 1234); },
            "/_brevont/client/v2/im/9/history", "access_token=T&message=-1234" },
        { [](WebServices& w) { return w.getImHistoryFromMessage("T", "9", 1234); },
            "/_brevont/client/v2/im/9/history", "access_token=T&message=1234" },
        { [](WebServices& w) { return w.getImHistoryAroundMessage("T", "9", 77); },
            "/_brevont/client/v2/im/9/history", "access_token=T&around=77" },
        { [](WebServices& w) { return w.getImMarker("T", "9"); }, "/_brevont/client/v2/im/9/marker/get",
            "access_token=T" },
        { [](WebServices& w) { return w.getRoomHistory("T", false); }, "/_brevont/client/v2/room/history",
            "access_token=T" },
        { [](WebServices& w) { return w.getRoomHistory("T", true); }, "/_brevont/client/v2/room/history",
            "access_token=T&blocklist=1" },
        { [](WebServices& w) { return w.getRoomHistoryBeforeMessage("T", 123, true); },
            "/_brevont/client/v2/room/history", "access_token=T&message=-123&blocklist=1" },
        { [](WebServices& w) { return w.getRoomHistoryFromMessage("T", 123, false); },
            "/_brevont/client/v2/room/history", "access_token=T&message=123" },
        { [](WebServices& w) { return w.getRoomHistoryAroundMessage("T", 123, true); },
            "/_brevont/client/v2/room/history", "access_token=T&around=123&blocklist=1" },
        { [](WebServices& w) { return w.getRoomMarker("T"); }, "/_brevont/client/v2/room/marker/get",
            "access_token=T&mentions=1" },
        // A "+" in a value is sent encoded, or the service would read a space.
        { [](WebServices& w) { return w.getRoomHistory("a+b", false); }, "/_brevont/client/v2/room/history",
            "access_token=a%2Bb" },
        { [](WebServices& w) { return w.getVersions(); }, "/_brevont/client/versions", "old=1" },
    };
    size_t count = 0;
    for (const auto& row : rows) {
        wait(row.call(*web));
        waitForRequests(++count);
        const SeenRequest r = last();
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.path, row.path);
        EXPECT_EQ(r.query, row.query) << row.path;
        EXPECT_EQ(r.contentType, "application/json");
        EXPECT_EQ(r.clientType, "43");
    }
}

TEST_F(WebServicesHistory, PostsAreEmptyFormsWithoutTheClientType)
{
    // The network layer would pick the same type, but only after a warning for each request.
    testsupport::LogCapture log;
    const struct
    {
        std::function<void(WebServices&)> call;
        std::string path;
        std::string query;
    } rows[] = {
        { [](WebServices& w) { w.sendImMarker("T", "9", 42); }, "/_brevont/client/v2/im/9/marker/send",
            "access_token=T&marker=42" },
        { [](WebServices& w) { w.sendImMarkerEnd("T", "9"); }, "/_brevont/client/v2/im/9/marker/send",
            "access_token=T&marker=end" },
        { [](WebServices& w) { w.sendRoomMarker("T", 42); }, "/_brevont/client/v2/room/marker/send",
            "access_token=T&marker=42" },
        { [](WebServices& w) { w.sendRoomMarkerEnd("T"); }, "/_brevont/client/v2/room/marker/send",
            "access_token=T&marker=end" },
        { [](WebServices& w) { w.markRoomMentionsRead("T"); }, "/_brevont/client/v2/room/mentions/read",
            "access_token=T&message=end" },
    };
    size_t count = 0;
    for (const auto& row : rows) {
        row.call(*web);
        waitForRequests(++count);
        const SeenRequest r = last();
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, row.path);
        EXPECT_EQ(r.query, row.query);
        EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
        EXPECT_TRUE(r.body.empty());
        EXPECT_TRUE(r.clientType.empty());
    }
    EXPECT_FALSE(log.contains(QStringLiteral("content-type missing"))) << log.text().toStdString();
}

TEST_F(WebServicesHistory, FailuresCompleteWithoutAValueAndReportNoCredentials)
{
    QSignalSpy http(
        web.get(), QOverload<const QUrl&, int, int, const QString&>::of(&WebServices::qosHttpError));
    EXPECT_FALSE(wait(web->getRoomHistoryBeforeMessage("SECRET", 500, true)));
    ASSERT_EQ(http.size(), 1);
    EXPECT_EQ(http[0][0].toUrl().toString(), server.url("/_brevont/client/v2/room/history").toString());
    EXPECT_EQ(http[0][1].toInt(), 500);
    EXPECT_EQ(http[0][3].toString(), QStringLiteral("message=-500&blocklist=1"));
    // A 200 whose body is no JSON still succeeds, with a null document.
    const auto notJson = wait(web->getRoomMarker("SECRET"));
    ASSERT_TRUE(notJson);
    EXPECT_TRUE(notJson->isNull());
}

TEST_F(WebServicesHistory, WhileQuittingAMarkerSendWaitsForItsAnswer)
{
    web->setAsync(false);
    web->sendRoomMarkerEnd("T");
    // Returned only after the answer: the request is there without running the loop again.
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(seen.size(), 1u);
}

TEST(WebServicesWithoutHistoryUrl, EveryRequestFails)
{
    QJsonObject client;
    client.insert(QStringLiteral("is_simulate_messages_load_error"), true);
    QJsonObject local;
    local.insert(QStringLiteral("client"), client);
    core::Router router(std::make_shared<routertest::FakeLocalConfig>(local), nullptr, nullptr, nullptr);
    WebServices web(nullptr, &router, nullptr);
    web.setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    auto* reply = web.getRoomHistory("T", false);
    bool failed = false;
    QObject context;
    reply->subscribe(&context, [&failed](WebServices::JsonReply* r) { failed = !r->hasValue(); });
    QSignalSpy ready(reply, &duzi::base::BaseReply::ready);
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_TRUE(failed);
}

} // namespace webserviceshistorytest
