/*
 * Runs real HTTP exchanges against a loopback server to test how a network job streams into a
 * device, retries, times out and is cancelled. A test registers routes, starts the server, creates
 * a job and subscribes to its reply through watch(); waitDone() then spins the event loop until
 * the outcome is filled in. Handlers run on server threads while the job and the device live on
 * the test's thread, so the two sides meet only through atomics, the stored-bytes gate and the
 * server's release. The retry policy passed in records its calls, which shows whether a failure
 * was offered for a retry at all.
 */
#include "LocalHttpServer.h"
#include "duzi/base/Reply.h"
#include "duzi/network/ErrorInfo.h"
#include "duzi/network/INetworkJob.h"
#include "duzi/network/NetworkManager.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using duzi::base::Reply;
using duzi::network::ErrorInfo;
using duzi::network::INetworkJob;
using duzi::network::NetworkManager;
using duzi::network::RequestOptions;

namespace {

// What the job's reply delivered.
struct Outcome
{
    bool done = false;
    bool hasValue = false;
    // The device that the test handed in; not owned here.
    QIODevice* value = nullptr;
};

// One question put to the retry policy. Attempts count from 1 and name the send that has just
// failed.
struct PolicyCall
{
    int networkError;
    unsigned short attempt;
};

// A device that cannot be rewound.
class SequentialSink : public QIODevice
{
public:
    QByteArray data;
    // This is what rules out seeking, and so rules out discarding a partial body.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* d, qint64 n) override
    {
        data.append(d, static_cast<int>(n));
        // Reports the whole block as taken, so no write to this device is ever short.
        return n;
    }
};

// How many body bytes the client has stored, told from the test's thread to server handlers.
class StoredBytesGate
{
public:
    void publish(qint64 stored)
    {
        {
            // Changed under the lock, so a waiter cannot miss the update between testing its
            // condition and going to sleep.
            std::lock_guard<std::mutex> lock(mutex_);
            stored_ = stored;
        }
        changed_.notify_all();
    }

    // Blocks a handler until the client has stored `bytes`, or the gate was opened for teardown.
    void waitFor(qint64 bytes)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // The time limit only keeps a broken run from hanging. When it expires the call returns
        // like any other, and the handler carries on.
        changed_.wait_for(lock, std::chrono::minutes(4), [&] { return open_ || stored_ >= bytes; });
    }

    // Opening is permanent: later waits return at once, whatever number of bytes they ask for.
    void open()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    qint64 stored_ = 0;
    bool open_ = false;
};

class NetworkJobTest : public ::testing::Test
{
protected:
    // Without this, a proxy configured on the machine could be asked to fetch loopback addresses.
    void SetUp() override { manager.setProxy(QNetworkProxy::NoProxy); }
    // Runs before the members are destroyed. The server's destructor joins its threads, and a
    // handler still waiting at the gate would hold that up.
    void TearDown() override { storedBytes.open(); }

    // Call this right after creating the job, before the event loop runs, because a finished reply
    // frees itself. The result is copied into `outcome` for the same reason.
    void watch(const QSharedPointer<INetworkJob>& job)
    {
        ASSERT_TRUE(job->reply());
        job->reply()->subscribe(&context, [this](Reply<QIODevice*>* r) {
            outcome.done = true;
            outcome.hasValue = r->hasValue();
            outcome.value = r->value();
        });
    }
    bool waitDone(int ms = 5000)
    {
        // Keeps processing events while it waits, which the job needs to make any progress on this
        // thread.
        return QTest::qWaitFor([this] { return outcome.done; }, ms);
    }

    // Retries fast and records what it was asked.
    RequestOptions recordingOptions(QIODevice* device, unsigned int delay = 20, unsigned short maxSends = 3)
    {
        RequestOptions options;
        options.outputDevice = device;
        options.retryPolicy
            = [this, delay, maxSends](const ErrorInfo& e, unsigned short attempt, unsigned int) {
                  policyCalls.push_back({ e.networkError, attempt });
                  // Runs at the moment of failure, before a re-send can touch the device, so a
                  // test can look at what the failed attempt left there.
                  if (onPolicy)
                      onPolicy();
                  // Zero means give up. With three sends allowed, attempts 1 and 2 return the
                  // delay and attempt 3 returns 0.
                  return attempt < maxSends ? delay : 0u;
              };
        return options;
    }

    // Sends a body in parts, each once the client has stored the ones before, then breaks the
    // connection. A break is only seen as the client's error when the client was reading the
    // answer: a connection closed before any answer byte arrived, or while the HTTP stack still
    // counts the request as unanswered (it may read the first bytes of a quick answer that way),
    // is resent by the stack itself, unseen by the retry policy. The second part, sent to a client
    // that has finished with the first, is always read as an answer.
    bool sendPartsThenBreak(httplib::DataSink& sink, const std::vector<std::string>& parts)
    {
        qint64 sent = 0;
        for (const std::string& part : parts) {
            sink.write(part.data(), part.size());
            sent += static_cast<qint64>(part.size());
            // Waits for the running total, not for the single part: parts of 14 and 7 bytes wait
            // for 14 and then for 21.
            storedBytes.waitFor(sent);
        }
        // Returning false from the provider makes the server drop the connection short of the
        // announced length.
        return false;
    }

    // Publishes what the output device holds, read on this thread, where the job writes it.
    void reportStoredBytes(std::function<qint64()> size)
    {
        // Fires only while the event loop runs on this thread, so whatever `size` reads has to
        // stay alive for as long as the test waits.
        auto* poll = new QTimer(&context);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, &context, [this, size] { storedBytes.publish(size()); });
        poll->start();
    }

    // Declared before the server so that it is destroyed after the server has joined the handlers
    // that use it.
    StoredBytesGate storedBytes;
    LocalHttpServer http;
    QNetworkAccessManager manager;
    // Holds a pointer to the manager, so it is declared after it and destroyed before it.
    NetworkManager network { &manager };
    QObject context;
    Outcome outcome;
    std::vector<PolicyCall> policyCalls;
    std::function<void()> onPolicy;
    std::atomic_int hits { 0 };
};

} // namespace

TEST(RequestOptionsTest, DefaultsRetryTwiceASecondApartAndTimeOutAfterThirtySeconds)
{
    const RequestOptions options;
    EXPECT_EQ(options.timeoutMs, 30000);
    EXPECT_EQ(options.outputDevice, nullptr);
    ASSERT_TRUE(options.retryPolicy);
    const ErrorInfo error;
    // Indexed by attempt - 1: a delay after the first and second send, none after the third, which
    // makes three sends in all.
    const unsigned int expected[] = { 1000, 1000, 0, 0 };
    for (unsigned short attempt = 1; attempt <= 4; ++attempt)
        EXPECT_EQ(options.retryPolicy(error, attempt, 5), expected[attempt - 1]) << "attempt " << attempt;
}

// The body is large enough that it need not arrive in one piece, so the device has to end up with
// every part in order.
TEST_F(NetworkJobTest, GetStreamsBodyIntoOutputDevice)
{
    http.server().Get("/file", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(100000, 'x'), "application/octet-stream");
    });
    ASSERT_TRUE(http.start());

    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    RequestOptions options;
    options.outputDevice = &buffer;
    auto job = network.get(http.url("/file"), options);
    // Connected before the event loop runs again, so no progress signal can slip past.
    QSignalSpy progress(job.data(), &INetworkJob::progressChanged);
    watch(job);
    ASSERT_TRUE(waitDone());

    EXPECT_TRUE(outcome.hasValue);
    EXPECT_EQ(outcome.value, &buffer);
    EXPECT_EQ(buffer.data(), QByteArray(100000, 'x'));
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_FALSE(job->isRunning());
    // The release happens through the event loop after the subscriber was called, hence a wait and
    // not a direct check. The job itself is still held here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return job->reply() == nullptr; }, 1000)) << "the reply frees itself";
}

TEST_F(NetworkJobTest, PostDeliversBodyToServer)
{
    std::string received;
    http.server().Post("/upload", [&](const httplib::Request& req, httplib::Response& res) {
        // Written on a server thread, but before the answer is sent, so it is complete by the time
        // the job reports success.
        received = req.body;
        res.set_content("stored", "application/octet-stream");
    });
    ASSERT_TRUE(http.start());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    RequestOptions options;
    options.outputDevice = &buffer;
    QNetworkRequest request(http.url("/upload"));
    // Set explicitly so that Qt does not have to pick a default type for the body.
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    auto job = network.post(request, QByteArray("payload"), options);
    watch(job);
    ASSERT_TRUE(waitDone());
    EXPECT_TRUE(outcome.hasValue);
    EXPECT_EQ(received, "payload");
    EXPECT_EQ(buffer.data(), QByteArray("stored"));
}

// A failure count of 100 simply exceeds the sends allowed, so the server never gets round to
// answering 200.
struct RetryCase
{
    const char* name;
    int failures; // answers with 500 before the first 200
    unsigned short maxSends; // the policy allows this many sends
    int expectedSends;
    bool expectedSuccess;
};

class NetworkJobRetryTest : public NetworkJobTest, public ::testing::WithParamInterface<RetryCase>
{
};

TEST_P(NetworkJobRetryTest, PolicyDecidesTheNumberOfSends)
{
    const RetryCase c = GetParam();
    http.server().Get("/retry", [&](const httplib::Request&, httplib::Response& res) {
        // Counts the current request as well, so with one failure the first request gets 500 and
        // the second gets the body.
        if (++hits <= c.failures) {
            res.status = 500;
            return;
        }
        res.set_content("ok", "application/octet-stream");
    });
    ASSERT_TRUE(http.start());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    auto job = network.get(http.url("/retry"), recordingOptions(&buffer, 20, c.maxSends));
    watch(job);
    ASSERT_TRUE(waitDone());

    EXPECT_EQ(hits.load(), c.expectedSends);
    EXPECT_EQ(outcome.hasValue, c.expectedSuccess);
    // The policy is asked once after each failed send, including the last one. failOnceThenAnswer
    // gives min(1, 2) = 1 call, threeFailures gives min(100, 3) = 3.
    ASSERT_EQ(policyCalls.size(), static_cast<size_t>(std::min(c.failures, c.expectedSends)));
    for (size_t i = 0; i < policyCalls.size(); ++i) {
        EXPECT_EQ(policyCalls[i].attempt, i + 1);
        // Qt maps the HTTP status 500 to this error code.
        EXPECT_EQ(policyCalls[i].networkError, QNetworkReply::InternalServerError);
    }
    if (c.expectedSuccess) {
        EXPECT_EQ(buffer.data(), QByteArray("ok"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NetworkJobRetryTest,
    ::testing::Values(RetryCase { "threeFailures", 100, 3, 3, false },
        RetryCase { "failOnceThenAnswer", 1, 3, 2, true },
        RetryCase { "policyNeverRetries", 100, 1, 1, false }),
    [](const auto& info) { return std::string(info.param.name); });

// The first answer breaks off after part of a body; the second is complete. The device must hold
// only the second body.
const std::vector<std::string> kFirstAttemptParts { "GARBAGE-FIRST-", "ATTEMPT" };
// Generous: on a loaded machine one exchange can take seconds.
constexpr int kSlowExchangeMs = 60000;
enum class DeviceKind { Buffer, File, SaveFile };

std::string deviceName(DeviceKind kind)
{
    switch (kind) {
    case DeviceKind::Buffer:
        return "Buffer";
    case DeviceKind::File:
        return "File";
    case DeviceKind::SaveFile:
        return "SaveFile";
    }
    // Reached only for a value outside the enumeration.
    return {};
}

class NetworkJobPartialBodyTest : public NetworkJobTest, public ::testing::WithParamInterface<DeviceKind>
{
};

// The first answer stores 21 bytes and breaks off; the second has 11. Rewinding alone would leave
// the last ten bytes of the first body behind the second, so the device must also be cut back to
// its starting size.
TEST_P(NetworkJobPartialBodyTest, RetryAfterPartialBodyKeepsOnlyTheFinalBody)
{
    http.server().Get("/partial", [&](const httplib::Request&, httplib::Response& res) {
        if (++hits == 1) {
            // Announces 1000 bytes, so the client can tell that the body was cut short and does
            // not take the early end for success.
            res.set_content_provider(
                1000, "application/octet-stream", [&](size_t, size_t, httplib::DataSink& sink) {
                    return sendPartsThenBreak(sink, kFirstAttemptParts); // dropped mid-body
                });
            return;
        }
        res.set_content("second body", "application/octet-stream");
    });
    ASSERT_TRUE(http.start());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("download.bin");
    std::unique_ptr<QIODevice> device;
    switch (GetParam()) {
    case DeviceKind::Buffer:
        device = std::make_unique<QBuffer>();
        break;
    case DeviceKind::File:
        device = std::make_unique<QFile>(path);
        break;
    case DeviceKind::SaveFile:
        // A save file writes to a temporary file and puts it at `path` only on commit.
        device = std::make_unique<QSaveFile>(path);
        break;
    }
    ASSERT_TRUE(device->open(QIODevice::WriteOnly));

    // Starts at -1 so that a policy that was never asked also fails the check below.
    qint64 sizeSeenByPolicy = -1;
    onPolicy = [&] { sizeSeenByPolicy = device->size(); };
    reportStoredBytes([&] { return device->size(); });
    auto job = network.get(http.url("/partial"), recordingOptions(device.get()));
    watch(job);
    ASSERT_TRUE(waitDone(kSlowExchangeMs));

    EXPECT_GT(sizeSeenByPolicy, 0) << "the first attempt must have written bytes";
    EXPECT_EQ(hits.load(), 2);
    ASSERT_TRUE(outcome.hasValue);

    QByteArray stored;
    if (auto* buffer = qobject_cast<QBuffer*>(device.get())) {
        stored = buffer->data();
    } else {
        // A save file has to be committed, as it does not allow close(); a plain file is closed to
        // flush its data before it is read again.
        if (auto* save = qobject_cast<QSaveFile*>(device.get()))
            ASSERT_TRUE(save->commit());
        else
            device->close();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        stored = file.readAll();
    }
    EXPECT_EQ(stored, QByteArray("second body"));
}

INSTANTIATE_TEST_SUITE_P(Devices, NetworkJobPartialBodyTest,
    ::testing::Values(DeviceKind::Buffer, DeviceKind::File, DeviceKind::SaveFile),
    [](const auto& info) { return deviceName(info.param); });

// Re-sending would append a second body to the partial one. The policy is still asked once and
// offers a delay, but the job fails all the same, with no second request.
TEST_F(NetworkJobTest, PartialBodyOnADeviceThatCannotRewindIsNotRetried)
{
    SequentialSink sink;
    sink.open(QIODevice::WriteOnly);
    http.server().Get("/partial", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content_provider(
            1000, "application/octet-stream", [&](size_t, size_t, httplib::DataSink& out) {
                return sendPartsThenBreak(out, { "GARB", "AGE" });
            });
    });
    ASSERT_TRUE(http.start());

    // Read on the test's thread, the same one on which the job writes, so the array needs no lock.
    reportStoredBytes([&] { return qint64(sink.data.size()); });
    auto job = network.get(http.url("/partial"), recordingOptions(&sink));
    watch(job);
    ASSERT_TRUE(waitDone(kSlowExchangeMs));
    EXPECT_FALSE(outcome.hasValue);
    EXPECT_EQ(hits.load(), 1);
    EXPECT_EQ(policyCalls.size(), 1u);
}

// The exchange itself succeeds and the local write fails. Sending again could not change that, so
// the policy is not consulted.
TEST_F(NetworkJobTest, DeviceRefusingWritesFailsTheJob)
{
    http.server().Get("/file", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("body", "application/octet-stream");
    });
    ASSERT_TRUE(http.start());

    QBuffer readOnly;
    // A buffer opened for reading only rejects each write.
    readOnly.open(QIODevice::ReadOnly);
    auto job = network.get(http.url("/file"), recordingOptions(&readOnly));
    watch(job);
    ASSERT_TRUE(waitDone());
    EXPECT_FALSE(outcome.hasValue);
    EXPECT_EQ(hits.load(), 1);
    EXPECT_TRUE(policyCalls.empty());
}

TEST_F(NetworkJobTest, StallTimeOutIsNeverRetried)
{
    http.server().Get("/stall", [&](const httplib::Request&, httplib::Response&) {
        ++hits;
        // Holds the answer back until the server's destructor releases it or the handler's own
        // limit passes, both well after the job's timeout.
        http.waitUntilReleased();
    });
    ASSERT_TRUE(http.start());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    RequestOptions options = recordingOptions(&buffer);
    // Short enough to expire long before waitDone() gives up.
    options.timeoutMs = 150;
    auto job = network.get(http.url("/stall"), options);
    watch(job);
    ASSERT_TRUE(waitDone());
    EXPECT_FALSE(outcome.hasValue);
    // The policy would have granted a retry, so an empty list shows that a timeout is decided
    // without it.
    EXPECT_TRUE(policyCalls.empty());
    EXPECT_EQ(hits.load(), 1);
}

TEST_F(NetworkJobTest, AbortWhileSendingFailsWithoutRetry)
{
    http.server().Get("/stall", [&](const httplib::Request&, httplib::Response&) {
        ++hits;
        http.waitUntilReleased();
    });
    ASSERT_TRUE(http.start());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    auto job = network.get(http.url("/stall"), recordingOptions(&buffer));
    watch(job);
    EXPECT_TRUE(job->isRunning());
    // Waiting for the hit makes sure that the request is really under way, so this abort is not
    // one of a job that has yet to send.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hits.load() == 1; }, 2000));
    job->abort();
    ASSERT_TRUE(waitDone());
    EXPECT_FALSE(outcome.hasValue);
    EXPECT_TRUE(policyCalls.empty());
}

TEST_F(NetworkJobTest, AbortWhileWaitingToRetryCancelsTheResend)
{
    http.server().Get("/fail", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.status = 500;
    });
    ASSERT_TRUE(http.start());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The long delay leaves a window between the failure and the re-send in which to abort.
    auto job = network.get(http.url("/fail"), recordingOptions(&buffer, 400));
    watch(job);
    // One policy call means that the first failure has been handled and the delay is running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return policyCalls.size() == 1; }, 2000));
    EXPECT_FALSE(job->isRunning()) << "no exchange runs while waiting to retry";
    EXPECT_FALSE(outcome.done);

    job->abort();
    ASSERT_TRUE(waitDone(1000));
    EXPECT_FALSE(outcome.hasValue);
    // Waits 600 ms, longer than the 400 ms delay, so a re-send that was still scheduled would show
    // up as a second hit.
    EXPECT_FALSE(QTest::qWaitFor([&] { return hits.load() > 1; }, 600))
        << "the pending re-send was cancelled";
}

TEST_F(NetworkJobTest, DroppedJobCompletesItsReplyAsFailure)
{
    http.server().Get("/stall", [&](const httplib::Request&, httplib::Response&) {
        ++hits;
        http.waitUntilReleased();
    });
    ASSERT_TRUE(http.start());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    auto job = network.get(http.url("/stall"), recordingOptions(&buffer));
    watch(job);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hits.load() == 1; }, 2000));
    // Gives up the test's only handle while the answer is outstanding; the subscriber must still
    // be told, or callers would wait forever.
    job.reset();
    ASSERT_TRUE(waitDone());
    EXPECT_FALSE(outcome.hasValue);
    EXPECT_TRUE(policyCalls.empty());
    // Replies are children of the manager, so an empty list shows that the transfer object is gone
    // as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager.findChildren<QNetworkReply*>().isEmpty(); }, 2000))
        << "the transfer is stopped, not left running";
}

// The same drop, but during the retry delay, when no transfer is running whose end could complete
// the reply.
TEST_F(NetworkJobTest, JobDroppedWhileWaitingToRetryFailsAndNeverResends)
{
    http.server().Get("/fail", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.status = 500;
    });
    ASSERT_TRUE(http.start());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    auto job = network.get(http.url("/fail"), recordingOptions(&buffer, 300));
    watch(job);
    ASSERT_TRUE(QTest::qWaitFor([&] { return policyCalls.size() == 1; }, 2000));
    job.reset();
    ASSERT_TRUE(waitDone(1000));
    EXPECT_FALSE(outcome.hasValue);
    // Outlasts the 300 ms delay, so a timer that survived the job would be caught.
    EXPECT_FALSE(QTest::qWaitFor([&] { return hits.load() > 1; }, 500));
}
