/*
 * Downloads from a local HTTP server through core::DownloadManager and checks how each download
 * ends. The handlers decide the answer and run on the server's threads, so the request counters
 * they share with the tests are atomic; they are registered before the server starts. waitFor()
 * turns the asynchronous reply into an Outcome by running the event loop until the reply is ready
 * or time is up. The shared network access manager is static state, so a test that sets one must
 * not leave it behind for the next.
 */
#include <gtest/gtest.h>

#include "tests/duzi/network/LocalHttpServer.h"

#include "core/download/DownloadManager.h"
#include "duzi/base/Reply.h"
#include "tests/support/TestNames.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

namespace {

// A download that failed has completed set and hasValue clear. If completed is clear too, the wait
// ran out of time.
struct Outcome
{
    bool completed = false;
    bool hasValue = false;
    QByteArray body;
};

// Waits for the reply to complete and returns what it carried.
Outcome waitFor(duzi::base::Reply<QByteArray>* reply, int timeoutMs = 15000)
{
    Outcome outcome;
    QObject context;
    reply->subscribe(&context, [&outcome](duzi::base::Reply<QByteArray>* r) {
        outcome.completed = true;
        outcome.hasValue = r->hasValue();
        outcome.body = r->value();
    });
    QSignalSpy ready(reply, &duzi::base::BaseReply::ready);
    // The result is not needed because outcome.completed tells the same. If ready was emitted
    // before this line, the wait lasts its full time, which matters when choosing timeoutMs.
    ready.wait(timeoutMs);
    return outcome;
}

// Attempt numbers run up to 3, so at most 4 - firstAttempt requests are made: starting at 2 with
// five failures gives two requests and no value. With enough attempts it is one more than the
// failures: from 1 with two failures, three requests and success.
struct AttemptCase
{
    int firstAttempt;
    int failuresBeforeSuccess;
    int expectedRequests;
    bool expectSuccess;
};

class DownloadAttempts : public ::testing::TestWithParam<AttemptCase>
{
};

TEST_P(DownloadAttempts, RetriesWhileTheAttemptNumberIsBelowThree)
{
    const AttemptCase& c = GetParam();
    LocalHttpServer server;
    std::atomic<int> requests { 0 };
    server.server().Get("/file", [&](const httplib::Request&, httplib::Response& response) {
        // Takes the number from the increment itself, so each request gets its own. With two
        // failures, requests 1 and 2 get a 503 and request 3 gets the body.
        const int n = ++requests;
        if (n <= c.failuresBeforeSuccess) {
            response.status = 503;
            return;
        }
        response.set_content("payload-bytes", "application/octet-stream");
    });
    ASSERT_TRUE(server.start());

    core::DownloadManager manager;
    const Outcome outcome = waitFor(manager.download(server.url(QStringLiteral("/file")), c.firstAttempt));
    ASSERT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.hasValue, c.expectSuccess);
    if (c.expectSuccess) {
        EXPECT_EQ(outcome.body, QByteArray("payload-bytes"));
    }
    EXPECT_EQ(requests.load(), c.expectedRequests);
}

INSTANTIATE_TEST_SUITE_P(Table, DownloadAttempts,
    ::testing::Values(AttemptCase { 3, 0, 1, true }, // one try
        AttemptCase { 3, 1, 1, false }, // and no repetition
        AttemptCase { 2, 5, 2, false }, AttemptCase { 1, 2, 3, true },
        AttemptCase { 1, 5, 3, false }), // from 1: three tries and no more
    [](const ::testing::TestParamInfo<AttemptCase>& info) {
        // Only these two numbers go into the name, so no two rows may share both.
        return "Attempt" + testsupport::numberName(info.param.firstAttempt) + "Failures"
            + testsupport::numberName(info.param.failuresBeforeSuccess);
    });

TEST(DownloadManager, UsesTheSharedAccessManager)
{
    LocalHttpServer server;
    server.server().Get(
        "/a", [](const httplib::Request&, httplib::Response& r) { r.set_content("A", "text/plain"); });
    ASSERT_TRUE(server.start());
    auto shared = std::make_shared<QNetworkAccessManager>();
    // Watches the shared object itself: one finished signal shows that the request went through it
    // and not through another access manager.
    QSignalSpy finished(shared.get(), &QNetworkAccessManager::finished);
    core::DownloadManager::setSharedNetworkAccessManager(shared);
    core::DownloadManager manager;
    const Outcome outcome = waitFor(manager.download(server.url(QStringLiteral("/a")), 3));
    // Clears the static pointer before shared goes out of scope, so later tests start without it.
    core::DownloadManager::setSharedNetworkAccessManager(nullptr);
    EXPECT_EQ(outcome.body, QByteArray("A"));
    EXPECT_EQ(finished.count(), 1);
}

TEST(DownloadManager, ADestroyedSharedAccessManagerCountsAsAbsent)
{
    LocalHttpServer server;
    server.server().Get(
        "/b", [](const httplib::Request&, httplib::Response& r) { r.set_content("B", "text/plain"); });
    ASSERT_TRUE(server.start());
    auto shared = std::make_shared<QNetworkAccessManager>();
    core::DownloadManager::setSharedNetworkAccessManager(shared);
    // Happens before the manager is created; the download must still deliver "B".
    shared.reset();
    core::DownloadManager manager;
    const Outcome outcome = waitFor(manager.download(server.url(QStringLiteral("/b")), 3));
    EXPECT_EQ(outcome.body, QByteArray("B"));
}

TEST(DownloadManager, DestroyingTheManagerEndsItsDownloadsAsFailures)
{
    LocalHttpServer server;
    std::atomic<int> requests { 0 };
    server.server().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        // Holds the answer back, so the reply cannot complete by itself while the manager is being
        // destroyed.
        server.waitUntilReleased();
        response.set_content("late", "text/plain");
    });
    ASSERT_TRUE(server.start());

    auto manager = std::make_unique<core::DownloadManager>();
    auto* reply = manager->download(server.url(QStringLiteral("/slow")), 3);
    QObject context;
    Outcome outcome;
    reply->subscribe(&context, [&outcome](duzi::base::Reply<QByteArray>* r) {
        outcome.completed = true;
        outcome.hasValue = r->hasValue();
    });
    QSignalSpy ready(reply, &duzi::base::BaseReply::ready);
    // Let the request reach the server before the manager goes away.
    ASSERT_TRUE(QTest::qWaitFor([&requests] { return requests.load() > 0; }, 5000));
    manager.reset();
    // wait() counts only signals that arrive while it runs. The reply therefore has to outlive the
    // manager and emit ready from the event loop after reset() has returned, not during it.
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_TRUE(outcome.completed);
    EXPECT_FALSE(outcome.hasValue);
    // Lets the blocked handler finish before the server is destroyed at the end of the test.
    server.release();
}

// QNetworkAccessManager can read file URLs by itself, so the refusal has to come from the manager.
// It still returns a reply, which completes without a value, so callers need no separate path for
// a bad URL.
TEST(DownloadManager, RefusesUrlsThatAreNotHttp)
{
    core::DownloadManager manager;
    for (const char* url : { "file:///etc/passwd", "ftp://127.0.0.1/x", "not a url" }) {
        const Outcome outcome = waitFor(manager.download(QUrl(QString::fromLatin1(url)), 3), 2000);
        EXPECT_TRUE(outcome.completed) << url;
        EXPECT_FALSE(outcome.hasValue) << url;
    }
}

} // namespace
