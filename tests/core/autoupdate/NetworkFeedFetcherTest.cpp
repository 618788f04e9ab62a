/*
 * Runs NetworkFeedFetcher against a small HTTP server on loopback and checks that a body is
 * delivered only when the request succeeds and the size stays within the bound. Each table row
 * supplies the raw response the server sends back. A last test calls the fetch function after its
 * owner has been destroyed.
 */
#include "core/autoupdate/NetworkFeedFetcher.h"
#include "tests/support/TestNames.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

using core::autoupdate::FeedFetcher;
using core::autoupdate::NetworkFeedFetcher;

namespace {

// Answers every request on loopback with one fixed response, then closes.
class OneAnswerServer : public QObject
{
public:
    explicit OneAnswerServer(QByteArray response)
        : response_(std::move(response))
    {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // A request may arrive in several pieces, so they are collected until the blank
                // line that ends the headers.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request_ += socket->readAll();
                    if (!request_.contains("\r\n\r\n"))
                        return;
                    socket->write(response_);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/feed.json").arg(server_.serverPort()));
    }

private:
    QTcpServer server_;
    QByteArray response_;
    QByteArray request_;
};

// Without a Content-Length the body ends when the connection closes, so the client cannot know its
// size beforehand and has to count while reading.
QByteArray response(const QByteArray& status, const QByteArray& body, bool withLength)
{
    QByteArray r = "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nConnection: close\r\n";
    if (withLength)
        r += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return r + "\r\n" + body;
}

struct FeedResponseCase
{
    const char* name;
    QByteArray response;
    bool ok;
};

void PrintTo(const FeedResponseCase& c, std::ostream* os)
{
    *os << c.name;
}

class NetworkFeedResponse : public ::testing::TestWithParam<FeedResponseCase>
{
};

std::vector<FeedResponseCase> feedResponseCases()
{
    // Must equal the bound in the test body, or the row with exactly 1024 bytes no longer tests
    // the limit.
    const qint64 bound = 1024;
    const QByteArray small(1000, 'a');
    const QByteArray large(200000, 'b');
    return {
        { "small feed", response("200 OK", small, true), true },
        { "exactly the bound", response("200 OK", QByteArray(int(bound), 'c'), true), true },
        { "announced too large", response("200 OK", large, true), false },
        { "too large without a length", response("200 OK", large, false), false },
        { "not found", response("404 Not Found", small, true), false },
    };
}

TEST_P(NetworkFeedResponse, IsReadOnlyWhenBounded)
{
    const FeedResponseCase& c = GetParam();
    const qint64 bound = 1024;
    OneAnswerServer server(c.response);
    NetworkFeedFetcher fetcher(bound);
    int calls = 0;
    bool ok = false;
    QByteArray body;
    QObject done;
    // Renaming the object serves as a signal the spy can wait for. Setting the same name again
    // emits nothing, so a second callback is caught by the counter instead.
    QSignalSpy spy(&done, &QObject::objectNameChanged);
    fetcher.fetcher()(server.url(), [&](bool success, const QByteArray& bytes) {
        ++calls;
        ok = success;
        body = bytes;
        done.setObjectName(QStringLiteral("done"));
    });
    ASSERT_TRUE(spy.wait(10000));
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(calls, 1);
    if (c.ok) {
        EXPECT_EQ(body, c.response.mid(c.response.indexOf("\r\n\r\n") + 4));
    } else {
        // A failed read hands over no bytes, not even the part that had arrived before the limit
        // was passed.
        EXPECT_TRUE(body.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Responses, NetworkFeedResponse, ::testing::ValuesIn(feedResponseCases()),
    testsupport::rowNamedBy(&FeedResponseCase::name));

TEST(NetworkFeedFetcher, FailsOnceTheFetcherIsGone)
{
    auto fetcher = std::make_unique<NetworkFeedFetcher>(1024);
    const FeedFetcher fetch = fetcher->fetcher();
    fetcher.reset();
    bool called = false;
    // Starts as true so that the callback must actively report the failure. No event loop runs
    // here, so it has to be called before fetch() returns.
    bool ok = true;
    fetch(
        QUrl(QStringLiteral("https://updates.example.com/feed.json")), [&](bool success, const QByteArray&) {
            called = true;
            ok = success;
        });
    EXPECT_TRUE(called);
    EXPECT_FALSE(ok);
}

} // namespace
