// The chat-history gateway over the web-service client, against a local HTTP server.

#include "data/chathistory/ChatHistoryGatewayImpl.h"
#include "core/router/Router.h"
#include "core/web/WebServices.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/duzi/network/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>

#include <condition_variable>
#include <mutex>

namespace chathistorygatewaytest {

using brevont::data::ChatHistoryGatewayImpl;

class ChatHistoryGatewayOverHttp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto record = [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex);
            seen.push_back(req.method + " " + req.target);
            if (req.get_param_value("message") == "-777") {
                // Stalls until the test lets it go.
                stalled = true;
                stallChanged.notify_all();
                stallChanged.wait(lock, [this] { return released; });
                res.set_content("{}", "application/json");
                return;
            }
            if (req.get_param_value("message") == "-500")
                res.status = 500;
            else if (req.path.find("/marker/get") != std::string::npos)
                res.set_content(
                    R"({"result":"found","messageId":"42","amount":2,"mentions":["9"]})", "application/json");
            else if (req.get_param_value("message") == "-1")
                res.set_content("garbage", "text/html");
            else
                res.set_content(
                    R"({"previousMessage":"-10","messages":[{"id":"11","user":{"uid":7,"nick":"b"},"message":{"message":"hi"}}]})",
                    "application/json");
        };
        server.server().Get(R"(/.*)", record);
        server.server().Post(R"(/.*)", record);
        ASSERT_TRUE(server.start());
        QJsonObject bootstrap;
        bootstrap.insert(QStringLiteral("room_history_url"), server.url(QStringLiteral("/")).toString());
        QJsonObject local;
        local.insert(QStringLiteral("bootstrap"), bootstrap);
        router = std::make_unique<core::Router>(
            std::make_shared<routertest::FakeLocalConfig>(local), nullptr, nullptr, nullptr);
        web = std::make_unique<core::web::WebServices>(nullptr, router.get(), nullptr);
        web->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        gateway = std::make_shared<ChatHistoryGatewayImpl>(web.get());
    }

    template <typename Reply>
    typename std::decay_t<decltype(std::declval<Reply>().value())> await(Reply* reply, bool* ok)
    {
        typename std::decay_t<decltype(std::declval<Reply>().value())> value {};
        QObject context;
        *ok = false;
        bool done = false;
        reply->subscribe(&context, [&](Reply* r) {
            done = true;
            *ok = r->hasValue();
            if (r->hasValue())
                value = r->value();
        });
        for (int i = 0; i < 500 && !done; ++i) {
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
        }
        EXPECT_TRUE(done);
        return value;
    }

    void TearDown() override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            released = true;
        }
        stallChanged.notify_all();
        // Whatever the clients dropped fails on the next turns; those turns run here, so nothing
        // is left for the end of the program.
        gateway.reset();
        web.reset();
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    std::vector<std::string> requestsSeen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }

    void settle()
    {
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
    }

    LocalHttpServer server;
    std::mutex mutex;
    std::vector<std::string> seen;
    std::condition_variable stallChanged;
    bool stalled = false;
    bool released = false;
    std::unique_ptr<core::Router> router;
    std::unique_ptr<core::web::WebServices> web;
    std::shared_ptr<ChatHistoryGatewayImpl> gateway;
};

TEST_F(ChatHistoryGatewayOverHttp, WithoutATokenNothingIsAsked)
{
    bool ok = true;
    await(gateway->getHistory(true), &ok);
    EXPECT_FALSE(ok);
    await(gateway->getMarker(), &ok);
    EXPECT_FALSE(ok);
    gateway->sendMarker(5);
    gateway->sendMarkerAtEnd();
    gateway->markMentionsRead();
    settle();
    EXPECT_TRUE(requestsSeen().empty());
    EXPECT_FALSE(gateway->hasToken());
}

TEST_F(ChatHistoryGatewayOverHttp, AGatewayOutlivingItsClientAsksNothing)
{
    gateway->setToken(QStringLiteral("room-token"));
    web.reset();
    bool ok = true;
    await(gateway->getHistory(true), &ok);
    EXPECT_FALSE(ok);
    gateway->sendMarkerAtEnd();
    gateway->markMentionsRead();
    settle();
    EXPECT_TRUE(requestsSeen().empty());
}

TEST_F(ChatHistoryGatewayOverHttp, RoomThenPrivateConversationRequests)
{
    gateway->setToken(QStringLiteral("TOK"));
    bool ok = false;
    auto block = await(gateway->getHistoryBefore(123, false), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(block->messages.size(), 1u);
    EXPECT_EQ(block->previousMessage, 10);
    await(gateway->getHistoryBefore(123, true), &ok);
    await(gateway->getHistoryAfter(5, false), &ok);
    await(gateway->getHistoryAround(6, true), &ok);
    auto marker = await(gateway->getMarker(), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(marker->messageId, 42);
    EXPECT_EQ(marker->mentions, (std::vector<qint64> { 9 }));
    gateway->sendMarker(77);
    gateway->sendMarkerAtEnd();
    gateway->markMentionsRead();
    settle();

    gateway->setImId(brevont::data::imConversationId(7, 5));
    await(gateway->getHistoryBefore(123, false), &ok);
    await(gateway->getHistory(false), &ok);
    await(gateway->getMarker(), &ok);
    gateway->sendMarker(77);
    gateway->sendMarkerAtEnd();
    gateway->markMentionsRead();
    settle();

    const std::vector<std::string> expected {
        "GET /_brevont/client/v2/room/history?access_token=TOK&message=-123&blocklist=1",
        "GET /_brevont/client/v2/room/history?access_token=TOK&message=-123",
        "GET /_brevont/client/v2/room/history?access_token=TOK&message=5&blocklist=1",
        "GET /_brevont/client/v2/room/history?access_token=TOK&around=6",
        "GET /_brevont/client/v2/room/marker/get?access_token=TOK&mentions=1",
        "POST /_brevont/client/v2/room/marker/send?access_token=TOK&marker=77",
        "POST /_brevont/client/v2/room/marker/send?access_token=TOK&marker=end",
        "POST /_brevont/client/v2/room/mentions/read?access_token=TOK&message=end",
        "GET /_brevont/client/v2/im/21474836487/history?access_token=TOK&message=-123",
        "GET /_brevont/client/v2/im/21474836487/history?access_token=TOK",
        "GET /_brevont/client/v2/im/21474836487/marker/get?access_token=TOK",
        "POST /_brevont/client/v2/im/21474836487/marker/send?access_token=TOK&marker=77",
        "POST /_brevont/client/v2/im/21474836487/marker/send?access_token=TOK&marker=end",
        "POST /_brevont/client/v2/room/mentions/read?access_token=TOK&message=end",
    };
    std::vector<std::string> seenNow = requestsSeen();
    // The POSTs of one group may reach the server in any order.
    std::sort(seenNow.begin() + 5, seenNow.begin() + 8);
    std::sort(seenNow.begin() + 11, seenNow.end());
    std::vector<std::string> sortedExpected = expected;
    std::sort(sortedExpected.begin() + 5, sortedExpected.begin() + 8);
    std::sort(sortedExpected.begin() + 11, sortedExpected.end());
    EXPECT_EQ(seenNow, sortedExpected);
}

TEST_F(ChatHistoryGatewayOverHttp, ServerErrorsAndNonJsonBodiesFail)
{
    gateway->setToken(QStringLiteral("TOK"));
    gateway->setImId(brevont::data::imConversationId(7, 5));
    bool ok = true;
    await(gateway->getHistoryBefore(500, true), &ok);
    EXPECT_FALSE(ok);
    // A page that is not JSON, answered with 200, is no empty history.
    await(gateway->getHistoryBefore(1, true), &ok);
    EXPECT_FALSE(ok);
    // An object with nothing known in it is still a page.
    await(gateway->getHistoryBefore(2, true), &ok);
    EXPECT_TRUE(ok);
}

TEST_F(ChatHistoryGatewayOverHttp, AReplyPendingWhenTheGatewayGoesFails)
{
    gateway->setToken(QStringLiteral("TOK"));
    auto* reply = gateway->getHistoryBefore(777, true);
    QObject context;
    bool done = false;
    bool ok = true;
    reply->subscribe(&context, [&](ChatHistoryGatewayImpl::BlockReply* r) {
        done = true;
        ok = r->hasValue();
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(stallChanged.wait_for(lock, std::chrono::seconds(10), [this] { return stalled; }));
    }
    gateway.reset();
    for (int i = 0; i < 500 && !done; ++i) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_TRUE(done);
    EXPECT_FALSE(ok);
}

TEST_F(ChatHistoryGatewayOverHttp, AReplyItsCallerDroppedIsLeftAloneWhenTheAnswerComes)
{
    auto manager = std::make_shared<QNetworkAccessManager>();
    int answered = 0;
    QObject::connect(manager.get(), &QNetworkAccessManager::finished, [&answered] { ++answered; });
    web->setNetworkAccessManager(manager);
    gateway->setToken(QStringLiteral("TOK"));
    QPointer<ChatHistoryGatewayImpl::BlockReply> dropped = gateway->getHistoryBefore(777, true);
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(stallChanged.wait_for(lock, std::chrono::seconds(10), [this] { return stalled; }));
    }
    delete dropped.data();
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
    }
    stallChanged.notify_all();
    for (int i = 0; i < 500 && answered == 0; ++i) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    ASSERT_EQ(answered, 1);
    // The dropped reply's answer is handled on the turns before this one's: the gateway still
    // answers, and nothing wrote into the freed reply (the address sanitiser reads that).
    bool ok = false;
    auto block = await(gateway->getHistoryBefore(123, true), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(block->messages.size(), 1u);
}

TEST_F(ChatHistoryGatewayOverHttp, AReplyPendingWhenTheWebClientGoesFails)
{
    gateway->setToken(QStringLiteral("TOK"));
    gateway->setImId(brevont::data::imConversationId(7, 5));
    auto* reply = gateway->getHistoryBefore(777, true);
    QObject context;
    bool done = false;
    bool ok = true;
    reply->subscribe(&context, [&](ChatHistoryGatewayImpl::BlockReply* r) {
        done = true;
        ok = r->hasValue();
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(stallChanged.wait_for(lock, std::chrono::seconds(10), [this] { return stalled; }));
    }
    // The web client and its access manager go while the service still holds the request.
    web.reset();
    for (int i = 0; i < 500 && !done; ++i) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_TRUE(done);
    EXPECT_FALSE(ok);
}

TEST(ChatHistoryConversationId, IsTheSameInEitherOrder)
{
    EXPECT_EQ(brevont::data::imConversationId(5, 7), QStringLiteral("21474836487"));
    EXPECT_EQ(brevont::data::imConversationId(7, 5), QStringLiteral("21474836487"));
    EXPECT_EQ(brevont::data::imConversationId(12, 7), QStringLiteral("30064771084"));
    EXPECT_EQ(brevont::data::serverMessageIdFromString(QStringLiteral("30064771084")), 30064771084);
    EXPECT_EQ(brevont::data::serverMessageIdFromString(QStringLiteral("x")), 0);
}

TEST(ChatHistoryConversationId, SplitsBackIntoBothIds)
{
    using brevont::data::imConversationId;
    using brevont::data::splitConversationId;
    const struct
    {
        int first;
        int second;
        QString id;
    } rows[] = {
        { 5, 7, QStringLiteral("21474836487") },
        { 3, 5, QStringLiteral("12884901893") },
        { -1, 5, QStringLiteral("18446744069414584325") },
        // A negative larger id stays in the lower half.
        { -5, -1, QStringLiteral("18446744056529682431") },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(imConversationId(row.first, row.second), row.id) << row.first << " " << row.second;
        const auto halves = splitConversationId(row.id);
        ASSERT_TRUE(halves);
        EXPECT_EQ(halves->first, std::min(row.first, row.second));
        EXPECT_EQ(halves->second, std::max(row.first, row.second));
    }
    EXPECT_FALSE(splitConversationId(QStringLiteral("abc")));
    EXPECT_FALSE(splitConversationId(QString()));
}

} // namespace chathistorygatewaytest
