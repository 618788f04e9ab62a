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
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using duzi::base::Reply;
using duzi::network::ErrorInfo;
using duzi::network::INetworkJob;
using duzi::network::NetworkManager;
using duzi::network::RequestOptions;
using namespace std::chrono_literals;

namespace {

// What the job's reply delivered.
struct Outcome
{
    bool done = false;
    bool hasValue = false;
    QIODevice* value = nullptr;
};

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
    // Set once anything was written; read by server threads.
    std::atomic<bool> written { false };
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* d, qint64 n) override
    {
        data.append(d, static_cast<int>(n));
        written = true;
        return n;
    }
};

class NetworkJobTest : public ::testing::Test
{
protected:
    void SetUp() override { manager_.setProxy(QNetworkProxy::NoProxy); }

    void watch(const QSharedPointer<INetworkJob>& job)
    {
        ASSERT_TRUE(job->reply());
        job->reply()->subscribe(&context_, [this](Reply<QIODevice*>* r) {
            outcome_.done = true;
            outcome_.hasValue = r->hasValue();
            outcome_.value = r->value();
        });
    }
    bool waitDone(int ms = 5000)
    {
        return QTest::qWaitFor([this] { return outcome_.done; }, ms);
    }

    // Retries fast and records what it was asked.
    RequestOptions recordingOptions(QIODevice* device, unsigned int delay = 20, unsigned short maxSends = 3)
    {
        RequestOptions options;
        options.outputDevice = device;
        options.retryPolicy
            = [this, delay, maxSends](const ErrorInfo& e, unsigned short attempt, unsigned int) {
                  policyCalls_.push_back({ e.networkError, attempt });
                  if (onPolicy_)
                      onPolicy_();
                  return attempt < maxSends ? delay : 0u;
              };
        return options;
    }

    LocalHttpServer http_;
    QNetworkAccessManager manager_;
    NetworkManager network_ { &manager_ };
    QObject context_;
    Outcome outcome_;
    std::vector<PolicyCall> policyCalls_;
    std::function<void()> onPolicy_;
    std::atomic_int hits_ { 0 };
};

TEST(RequestOptionsTest, DefaultsRetryTwiceASecondApartAndTimeOutAfterThirtySeconds)
{
    const RequestOptions options;
    EXPECT_EQ(options.timeoutMs, 30000);
    EXPECT_EQ(options.outputDevice, nullptr);
    ASSERT_TRUE(options.retryPolicy);
    const ErrorInfo error;
    const unsigned int expected[] = { 1000, 1000, 0, 0 };
    for (unsigned short attempt = 1; attempt <= 4; ++attempt)
        EXPECT_EQ(options.retryPolicy(error, attempt, 5), expected[attempt - 1]) << "attempt " << attempt;
}

TEST_F(NetworkJobTest, GetStreamsBodyIntoOutputDevice)
{
    http_.server().Get("/file", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(100000, 'x'), "application/octet-stream");
    });
    ASSERT_TRUE(http_.start());

    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    RequestOptions options;
    options.outputDevice = &buffer;
    auto job = network_.get(http_.url("/file"), options);
    QSignalSpy progress(job.data(), &INetworkJob::progressChanged);
    watch(job);
    ASSERT_TRUE(waitDone());

    EXPECT_TRUE(outcome_.hasValue);
    EXPECT_EQ(outcome_.value, &buffer);
    EXPECT_EQ(buffer.data(), QByteArray(100000, 'x'));
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_FALSE(job->isRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return job->reply() == nullptr; }, 1000)) << "the reply frees itself";
}

TEST_F(NetworkJobTest, PostDeliversBodyToServer)
{
    std::string received;
    http_.server().Post("/upload", [&](const httplib::Request& req, httplib::Response& res) {
        received = req.body;
        res.set_content("stored", "application/octet-stream");
    });
    ASSERT_TRUE(http_.start());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    RequestOptions options;
    options.outputDevice = &buffer;
    QNetworkRequest request(http_.url("/upload"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    auto job = network_.post(request, QByteArray("payload"), options);
    watch(job);
    ASSERT_TRUE(waitDone());
    EXPECT_TRUE(outcome_.hasValue);
    EXPECT_EQ(received, "payload");
    EXPECT_EQ(buffer.data(), QByteArray("stored"));
}

struct RetryCase
{
    const char* name;
    int failures; // answers with 500 before the first 200
    unsigned short maxSends; // the policy allows this many sends
    int expectedSends;
    bool expectedSuccess;
};

void PrintTo(const RetryCase& c, std::ostream* os)
{
    *os << c.name;
}

class NetworkJobRetryTest : public NetworkJobTest, public ::testing::WithParamInterface<RetryCase>
{
};

TEST_P(NetworkJobRetryTest, PolicyDecidesTheNumberOfSends)
{
    const RetryCase c = GetParam();
    http_.server().Get("/retry", [&](const httplib::Request&, httplib::Response& res) {
        if (++hits_ <= c.failures) {
            res.status = 500;
            return;
        }
        res.set_content("ok", "application/octet-stream");
    });
    ASSERT_TRUE(http_.start());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    auto job = network_.get(http_.url("/retry"), recordingOptions(&buffer, 20, c.maxSends));
    watch(job);
    ASSERT_TRUE(waitDone());

    EXPECT_EQ(hits_.load(), c.expectedSends);
    EXPECT_EQ(outcome_.hasValue, c.expectedSuccess);
    ASSERT_EQ(policyCalls_.size(), static_cast<size_t>(std::min(c.failures, c.expectedSends)));
    for (size_t i = 0; i < policyCalls_.size(); ++i) {
        EXPECT_EQ(policyCalls_[i].attempt, i + 1);
        EXPECT_EQ(policyCalls_[i].networkError, QNetworkReply::InternalServerError);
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
    return {};
}

// A device that tells server threads once the client has stored body bytes in it.
template <typename Device> class StoreWatched : public Device
{
public:
    template <typename... Args>
    explicit StoreWatched(std::atomic<bool>* stored, Args&&... args)
        : Device(std::forward<Args>(args)...)
        , stored_(stored)
    {
    }

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 n = Device::writeData(data, size);
        if (n > 0)
            *stored_ = true;
        return n;
    }

private:
    std::atomic<bool>* stored_;
};

class NetworkJobPartialBodyTest : public NetworkJobTest, public ::testing::WithParamInterface<DeviceKind>
{
};

TEST_P(NetworkJobPartialBodyTest, RetryAfterPartialBodyKeepsOnlyTheFinalBody)
{
    std::atomic<bool> bodyStored { false };
    http_.server().Get("/partial", [&](const httplib::Request&, httplib::Response& res) {
        if (++hits_ == 1) {
            res.set_content_provider(
                1000, "application/octet-stream", [&](size_t, size_t, httplib::DataSink& sink) {
                    sink.write("GARBAGE-FIRST-ATTEMPT", 21);
                    // Broken only once the client has stored these bytes, so the retry must
                    // clear them.
                    for (int i = 0; i < 500 && !bodyStored; ++i)
                        http_.pause(10ms);
                    return false; // connection dropped mid-body
                });
            return;
        }
        res.set_content("second body", "application/octet-stream");
    });
    ASSERT_TRUE(http_.start());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("download.bin");
    std::unique_ptr<QIODevice> device;
    switch (GetParam()) {
    case DeviceKind::Buffer:
        device = std::make_unique<StoreWatched<QBuffer>>(&bodyStored);
        break;
    case DeviceKind::File:
        device = std::make_unique<StoreWatched<QFile>>(&bodyStored, path);
        break;
    case DeviceKind::SaveFile:
        device = std::make_unique<StoreWatched<QSaveFile>>(&bodyStored, path);
        break;
    }
    ASSERT_TRUE(device->open(QIODevice::WriteOnly));

    qint64 sizeSeenByPolicy = -1;
    onPolicy_ = [&] { sizeSeenByPolicy = device->size(); };
    QSignalSpy exchanges(&manager_, &QNetworkAccessManager::finished);
    auto job = network_.get(http_.url("/partial"), recordingOptions(device.get()));
    watch(job);
    ASSERT_TRUE(waitDone());

    EXPECT_GT(sizeSeenByPolicy, 0) << "the first attempt must have written bytes";
    // The job sends twice; the HTTP stack itself may also have sent the request again when the
    // connection broke, so the server can count more.
    EXPECT_EQ(policyCalls_.size(), 1u);
    EXPECT_EQ(exchanges.count(), 2);
    EXPECT_GE(hits_.load(), 2);
    ASSERT_TRUE(outcome_.hasValue);

    QByteArray stored;
    if (auto* buffer = qobject_cast<QBuffer*>(device.get())) {
        stored = buffer->data();
    } else {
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

TEST_F(NetworkJobTest, PartialBodyOnADeviceThatCannotRewindIsNotRetried)
{
    SequentialSink sink;
    sink.open(QIODevice::WriteOnly);
    http_.server().Get("/partial", [&](const httplib::Request&, httplib::Response& res) {
        ++hits_;
        res.set_content_provider(
            1000, "application/octet-stream", [&](size_t, size_t, httplib::DataSink& out) {
                out.write("GARBAGE", 7);
                // Break the connection only once the client has stored part of the body: a
                // connection closed before any byte arrived may be resent by the HTTP stack.
                for (int i = 0; i < 500 && !sink.written; ++i)
                    http_.pause(10ms);
                return false;
            });
    });
    ASSERT_TRUE(http_.start());

    QSignalSpy exchanges(&manager_, &QNetworkAccessManager::finished);
    auto job = network_.get(http_.url("/partial"), recordingOptions(&sink));
    watch(job);
    ASSERT_TRUE(waitDone());
    EXPECT_FALSE(outcome_.hasValue);
    // One send by the job (the HTTP stack may have repeated it on its own: hits_ can be 2).
    EXPECT_EQ(exchanges.count(), 1);
    EXPECT_GE(hits_.load(), 1);
    EXPECT_EQ(policyCalls_.size(), 1u);
}

TEST_F(NetworkJobTest, DeviceRefusingWritesFailsTheJob)
{
    http_.server().Get("/file", [&](const httplib::Request&, httplib::Response& res) {
        ++hits_;
        res.set_content("body", "application/octet-stream");
    });
    ASSERT_TRUE(http_.start());

    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    auto job = network_.get(http_.url("/file"), recordingOptions(&readOnly));
    watch(job);
    ASSERT_TRUE(waitDone());
    EXPECT_FALSE(outcome_.hasValue);
    EXPECT_EQ(hits_.load(), 1);
    EXPECT_TRUE(policyCalls_.empty());
}

TEST_F(NetworkJobTest, StallTimeOutIsNeverRetried)
{
    http_.server().Get("/stall", [&](const httplib::Request&, httplib::Response&) {
        ++hits_;
        http_.waitUntilReleased();
    });
    ASSERT_TRUE(http_.start());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    RequestOptions options = recordingOptions(&buffer);
    options.timeoutMs = 150;
    auto job = network_.get(http_.url("/stall"), options);
    watch(job);
    ASSERT_TRUE(waitDone());
    EXPECT_FALSE(outcome_.hasValue);
    EXPECT_TRUE(policyCalls_.empty());
    EXPECT_EQ(hits_.load(), 1);
}

TEST_F(NetworkJobTest, AbortWhileSendingFailsWithoutRetry)
{
    http_.server().Get("/stall", [&](const httplib::Request&, httplib::Response&) {
        ++hits_;
        http_.waitUntilReleased();
    });
    ASSERT_TRUE(http_.start());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    auto job = network_.get(http_.url("/stall"), recordingOptions(&buffer));
    watch(job);
    EXPECT_TRUE(job->isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return hits_.load() == 1; }, 2000));
    job->abort();
    ASSERT_TRUE(waitDone());
    EXPECT_FALSE(outcome_.hasValue);
    EXPECT_TRUE(policyCalls_.empty());
}

TEST_F(NetworkJobTest, AbortWhileWaitingToRetryCancelsTheResend)
{
    http_.server().Get("/fail", [&](const httplib::Request&, httplib::Response& res) {
        ++hits_;
        res.status = 500;
    });
    ASSERT_TRUE(http_.start());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    auto job = network_.get(http_.url("/fail"), recordingOptions(&buffer, 400));
    watch(job);
    ASSERT_TRUE(QTest::qWaitFor([&] { return policyCalls_.size() == 1; }, 2000));
    EXPECT_FALSE(job->isRunning()) << "no exchange runs while waiting to retry";
    EXPECT_FALSE(outcome_.done);

    job->abort();
    ASSERT_TRUE(waitDone(1000));
    EXPECT_FALSE(outcome_.hasValue);
    EXPECT_FALSE(QTest::qWaitFor([&] { return hits_.load() > 1; }, 600))
        << "the pending re-send was cancelled";
}

TEST_F(NetworkJobTest, DroppedJobCompletesItsReplyAsFailure)
{
    http_.server().Get("/stall", [&](const httplib::Request&, httplib::Response&) {
        ++hits_;
        http_.waitUntilReleased();
    });
    ASSERT_TRUE(http_.start());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    auto job = network_.get(http_.url("/stall"), recordingOptions(&buffer));
    watch(job);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hits_.load() == 1; }, 2000));
    job.reset();
    ASSERT_TRUE(waitDone());
    EXPECT_FALSE(outcome_.hasValue);
    EXPECT_TRUE(policyCalls_.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager_.findChildren<QNetworkReply*>().isEmpty(); }, 2000))
        << "the transfer is stopped, not left running";
}

TEST_F(NetworkJobTest, JobDroppedWhileWaitingToRetryFailsAndNeverResends)
{
    http_.server().Get("/fail", [&](const httplib::Request&, httplib::Response& res) {
        ++hits_;
        res.status = 500;
    });
    ASSERT_TRUE(http_.start());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    auto job = network_.get(http_.url("/fail"), recordingOptions(&buffer, 300));
    watch(job);
    ASSERT_TRUE(QTest::qWaitFor([&] { return policyCalls_.size() == 1; }, 2000));
    job.reset();
    ASSERT_TRUE(waitDone(1000));
    EXPECT_FALSE(outcome_.hasValue);
    EXPECT_FALSE(QTest::qWaitFor([&] { return hits_.load() > 1; }, 500));
}

} // namespace
