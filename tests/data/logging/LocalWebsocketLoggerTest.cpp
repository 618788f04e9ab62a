/*
 * Runs the logger's web socket server and connects Qt clients to it in the same thread, so lines
 * and disconnects arrive only while a wait runs the event loop. A client using the address the
 * logger hands out gets the stored lines and then new ones; one with a bad token or a web origin
 * is cut off with nothing received.
 */
#include "data/logging/LocalWebsocketLogger.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>
#include <gtest/gtest.h>

#include <thread>

using brevont::data::LocalWebsocketLogger;

TEST(LocalWebsocketLogger, TokenHolderGetsBacklogAndLiveLines)
{
    LocalWebsocketLogger logger;
    // Written before the server starts and five lines too many, so "old 0" to "old 4" are dropped.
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

    // join() blocks this thread, so the line is delivered only in the wait below.
    std::thread([&] { logger.write(QtWarningMsg, "from a worker"); }).join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.last() == "from a worker"; }, 5000));
}

TEST(LocalWebsocketLogger, RefusesClientsWithoutTokenOrFromWebSites)
{
    LocalWebsocketLogger logger;
    ASSERT_TRUE(logger.start());
    // Gives the backlog something to send; with an empty one, receiving nothing would prove
    // little.
    logger.write(QtDebugMsg, "secret-ish line");

    // The last case has the valid address, so only its origin can cause the refusal.
    struct Case
    {
        const char* name;
        QUrl url;
        QString origin;
    } cases[] = {
        { "no token", QUrl(QString("ws://127.0.0.1:%1/").arg(logger.port())), QString() },
        { "wrong token", QUrl(QString("ws://127.0.0.1:%1/?token=nope").arg(logger.port())), QString() },
        { "web site origin", logger.clientUrl(), QString("https://evil.test") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWebSocket client(c.origin);
        QStringList received;
        QObject::connect(
            &client, &QWebSocket::textMessageReceived, [&](const QString& m) { received.append(m); });
        QSignalSpy disconnected(&client, &QWebSocket::disconnected);
        client.open(c.url);
        ASSERT_TRUE(disconnected.wait(5000));
        EXPECT_TRUE(received.isEmpty());
        EXPECT_EQ(logger.clientCount(), 0);
    }
}
