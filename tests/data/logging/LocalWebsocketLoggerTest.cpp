#include "data/logging/LocalWebsocketLogger.h"
#include "tests/support/TestNames.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>
#include <gtest/gtest.h>

#include <thread>

using brevont::data::LocalWebsocketLogger;

namespace {

TEST(LocalWebsocketLogger, TokenHolderGetsBacklogAndLiveLines)
{
    LocalWebsocketLogger logger;
    for (int i = 0; i < LocalWebsocketLogger::backlogLines + 5; ++i)
        logger.write(QtDebugMsg, QString("old %1").arg(i));
    ASSERT_TRUE(logger.start());
    EXPECT_TRUE(logger.clientUrl().host() == "127.0.0.1");

    QWebSocket client;
    QStringList received;
    QObject::connect(
        &client, &QWebSocket::textMessageReceived, [&](const QString& m) { received.append(m); });
    QSignalSpy connected(&client, &QWebSocket::connected);
    client.open(logger.clientUrl());
    ASSERT_TRUE(connected.wait(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == LocalWebsocketLogger::backlogLines; }, 5000));
    EXPECT_EQ(received.first(), "old 5"); // the oldest lines fell out of the backlog

    std::thread([&] { logger.write(QtWarningMsg, "from a worker"); }).join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.last() == "from a worker"; }, 5000));
}

// A client the logger must refuse.
enum class RefusedClient {
    NoToken,
    WrongToken,
    WebSiteOrigin,
};

struct RefusedClientCase
{
    const char* name;
    RefusedClient client;
};

void PrintTo(const RefusedClientCase& c, std::ostream* os)
{
    *os << c.name;
}

class LocalWebsocketLoggerRefusal : public ::testing::TestWithParam<RefusedClientCase>
{
};

TEST_P(LocalWebsocketLoggerRefusal, ClientGetsNothing)
{
    LocalWebsocketLogger logger;
    ASSERT_TRUE(logger.start());
    logger.write(QtDebugMsg, "secret-ish line");

    QUrl url = logger.clientUrl();
    QString origin;
    switch (GetParam().client) {
    case RefusedClient::NoToken:
        url = QUrl(QString("ws://127.0.0.1:%1/").arg(logger.port()));
        break;
    case RefusedClient::WrongToken:
        url = QUrl(QString("ws://127.0.0.1:%1/?token=nope").arg(logger.port()));
        break;
    case RefusedClient::WebSiteOrigin:
        origin = QString("https://evil.test");
        break;
    }
    QWebSocket client(origin);
    QStringList received;
    QObject::connect(
        &client, &QWebSocket::textMessageReceived, [&](const QString& m) { received.append(m); });
    QSignalSpy disconnected(&client, &QWebSocket::disconnected);
    client.open(url);
    ASSERT_TRUE(disconnected.wait(5000));
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(logger.clientCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Clients, LocalWebsocketLoggerRefusal,
    ::testing::Values(RefusedClientCase { "no token", RefusedClient::NoToken },
        RefusedClientCase { "wrong token", RefusedClient::WrongToken },
        RefusedClientCase { "web site origin", RefusedClient::WebSiteOrigin }),
    testsupport::rowNamedBy(&RefusedClientCase::name));

} // namespace
