#include "duzi/network/NetworkRequest.h"
#include "LocalHttpServer.h"
#include "duzi/network/RequestStopwatch.h"
#include "tests/support/TestNames.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

using duzi::network::ErrorInfo;
using duzi::network::NetworkRequest;
using duzi::network::RequestStopwatch;
using namespace std::chrono_literals;

namespace {

constexpr int get = QNetworkAccessManager::GetOperation;
constexpr int post = QNetworkAccessManager::PostOperation;

// Records every signal of one request.
struct Recorder
{
    explicit Recorder(NetworkRequest* r)
        : started(r, &NetworkRequest::requestStarted)
        , succeeded(r, &NetworkRequest::succeeded)
        , errors(r, &NetworkRequest::requestError)
        , download(r, &NetworkRequest::downloadProgressChanged)
        , upload(r, &NetworkRequest::uploadProgressChanged)
    {
        QObject::connect(
            r, &NetworkRequest::dataPartLoaded, [this](const QByteArray& part) { parts.append(part); });
    }

    bool waitForEnd(int ms = 5000)
    {
        return QTest::qWaitFor([this] { return succeeded.count() + errors.count() > 0; }, ms);
    }
    ErrorInfo error(int i = 0) const { return errors.at(i).at(0).value<ErrorInfo>(); }
    uint errorElapsed(int i = 0) const { return errors.at(i).at(1).toUInt(); }
    QByteArray body() const { return parts.join(); }

    QSignalSpy started, succeeded, errors, download, upload;
    QByteArrayList parts;
};

class NetworkRequestTest : public ::testing::Test
{
protected:
    void SetUp() override { manager_.setProxy(QNetworkProxy::NoProxy); }

    std::unique_ptr<NetworkRequest> makeRequest(
        const QString& path, int operation = get, const QByteArray& body = {})
    {
        return std::make_unique<NetworkRequest>(&manager_, QNetworkRequest(http_.url(path)), operation, body);
    }

    LocalHttpServer http_;
    QNetworkAccessManager manager_;
};

TEST_F(NetworkRequestTest, BodyInManyChunksArrivesWhole)
{
    QByteArray expected;
    for (int i = 0; i < 12; ++i)
        expected += QByteArray(700, char('a' + i));
    http_.server().Get("/chunks", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream", [&](size_t, httplib::DataSink& sink) {
            for (int i = 0; i < 12; ++i) {
                sink.write(expected.constData() + i * 700, 700);
                http_.pause(15ms);
            }
            sink.done();
            return true;
        });
    });
    ASSERT_TRUE(http_.start());

    auto request = makeRequest("/chunks");
    Recorder rec(request.get());
    request->send();
    EXPECT_EQ(rec.started.count(), 1);
    EXPECT_TRUE(request->isRunning());
    ASSERT_TRUE(rec.waitForEnd());

    EXPECT_EQ(rec.errors.count(), 0);
    EXPECT_EQ(rec.succeeded.count(), 1);
    EXPECT_GT(rec.parts.size(), 1);
    EXPECT_EQ(rec.body(), expected);
    EXPECT_FALSE(rec.download.isEmpty());
    EXPECT_FALSE(request->isRunning());
}

TEST_F(NetworkRequestTest, PostSendsBodyAndReportsUpload)
{
    http_.server().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.body, "application/octet-stream");
    });
    ASSERT_TRUE(http_.start());

    const QByteArray payload(5000, 'p');
    auto request = makeRequest("/echo", post, payload);
    Recorder rec(request.get());
    request->send();
    ASSERT_TRUE(rec.waitForEnd());
    EXPECT_EQ(rec.succeeded.count(), 1);
    EXPECT_EQ(rec.body(), payload);
    EXPECT_FALSE(rec.upload.isEmpty());
}

struct StatusCase
{
    int status;
    QNetworkReply::NetworkError error;
};

class NetworkRequestStatusTest : public NetworkRequestTest, public ::testing::WithParamInterface<StatusCase>
{
};

TEST_P(NetworkRequestStatusTest, HttpErrorStatusEndsInRequestError)
{
    const StatusCase c = GetParam();
    http_.server().Get("/status", [&](const httplib::Request&, httplib::Response& res) {
        res.status = c.status;
        res.set_content("nope", "text/plain");
    });
    ASSERT_TRUE(http_.start());

    auto request = makeRequest("/status");
    Recorder rec(request.get());
    request->send();
    ASSERT_TRUE(rec.waitForEnd());
    ASSERT_EQ(rec.errors.count(), 1);
    EXPECT_EQ(rec.succeeded.count(), 0);
    const ErrorInfo info = rec.error();
    EXPECT_EQ(info.httpStatus, c.status);
    EXPECT_EQ(info.networkError, c.error);
    EXPECT_EQ(info.url, http_.url("/status"));
    EXPECT_TRUE(info.sslErrors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Statuses, NetworkRequestStatusTest,
    ::testing::Values(StatusCase { 404, QNetworkReply::ContentNotFoundError },
        StatusCase { 403, QNetworkReply::ContentAccessDenied },
        StatusCase { 500, QNetworkReply::InternalServerError }),
    [](const ::testing::TestParamInfo<StatusCase>& info) {
        return "Status" + testsupport::numberName(info.param.status);
    });

TEST_F(NetworkRequestTest, ConnectionRefusedHasNoStatus)
{
    // A port that was free a moment ago and has nobody listening now.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/x").arg(probe.serverPort()));
    probe.close();

    NetworkRequest request(&manager_, QNetworkRequest(url), get);
    Recorder rec(&request);
    request.send();
    ASSERT_TRUE(rec.waitForEnd());
    ASSERT_EQ(rec.errors.count(), 1);
    EXPECT_EQ(rec.error().httpStatus, -1);
    EXPECT_EQ(rec.error().networkError, QNetworkReply::ConnectionRefusedError);
}

TEST_F(NetworkRequestTest, SilentServerIsAbortedAfterTheTimeout)
{
    http_.server().Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
        http_.waitUntilReleased();
        res.set_content("late", "text/plain");
    });
    ASSERT_TRUE(http_.start());

    auto request = makeRequest("/stall");
    RequestStopwatch stopwatch(request.get(), 200);
    Recorder rec(request.get());
    request->send();
    ASSERT_TRUE(rec.waitForEnd());

    ASSERT_EQ(rec.errors.count(), 1);
    EXPECT_EQ(rec.succeeded.count(), 0);
    EXPECT_EQ(rec.error().networkError, QNetworkReply::OperationCanceledError);
    EXPECT_GE(rec.errorElapsed(), 200u);
    EXPECT_FALSE(request->isRunning());
}

TEST_F(NetworkRequestTest, TrickleFasterThanTheTimeoutNeverAborts)
{
    http_.server().Get("/trickle", [&](const httplib::Request&, httplib::Response& res) {
        // Not a text type: the server would otherwise compress and hold the ticks back.
        res.set_chunked_content_provider("application/octet-stream", [&](size_t, httplib::DataSink& sink) {
            for (int i = 0; i < 16; ++i) {
                sink.write("tick", 4);
                http_.pause(40ms);
            }
            sink.done();
            return true;
        });
    });
    ASSERT_TRUE(http_.start());

    // The whole download lasts about twice the time-out. (The network stack reports download
    // progress at most every 100 ms, so the ticks show up as progress about every 120 ms.)
    auto request = makeRequest("/trickle");
    RequestStopwatch stopwatch(request.get(), 300);
    Recorder rec(request.get());
    request->send();
    ASSERT_TRUE(rec.waitForEnd());

    EXPECT_EQ(rec.errors.count(), 0);
    ASSERT_EQ(rec.succeeded.count(), 1);
    EXPECT_GT(rec.succeeded.at(0).at(0).toUInt(), 300u);
    EXPECT_EQ(rec.body(), QByteArray("tick").repeated(16));
}

TEST_F(NetworkRequestTest, AbortEndsWithCancelAndIdleAbortIsIgnored)
{
    http_.server().Get(
        "/stall", [&](const httplib::Request&, httplib::Response&) { http_.waitUntilReleased(); });
    ASSERT_TRUE(http_.start());

    auto request = makeRequest("/stall");
    Recorder rec(request.get());
    request->abort(); // nothing running yet
    EXPECT_EQ(rec.errors.count(), 0);

    request->send();
    request->abort();
    ASSERT_TRUE(rec.waitForEnd());
    ASSERT_EQ(rec.errors.count(), 1);
    EXPECT_EQ(rec.error().networkError, QNetworkReply::OperationCanceledError);
    EXPECT_EQ(rec.succeeded.count(), 0);
}

TEST_F(NetworkRequestTest, SendAgainAfterErrorStartsAFreshExchange)
{
    std::atomic_int hits { 0 };
    http_.server().Get("/flaky", [&](const httplib::Request&, httplib::Response& res) {
        if (++hits == 1) {
            http_.pause(250ms);
            res.status = 500;
            return;
        }
        res.set_content("fine", "text/plain");
    });
    ASSERT_TRUE(http_.start());

    auto request = makeRequest("/flaky");
    Recorder rec(request.get());
    request->send();
    ASSERT_TRUE(rec.waitForEnd());
    ASSERT_EQ(rec.errors.count(), 1);
    EXPECT_GE(rec.errorElapsed(), 250u);

    rec.parts.clear();
    request->send();
    EXPECT_EQ(rec.started.count(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.succeeded.count() == 1; }, 5000));
    EXPECT_EQ(rec.body(), QByteArray("fine"));
    EXPECT_LT(rec.succeeded.at(0).at(0).toUInt(), 250u) << "elapsed time restarts with each send";
    EXPECT_EQ(hits.load(), 2);
}

TEST_F(NetworkRequestTest, DestroyingARunningRequestStopsTheTransfer)
{
    http_.server().Get(
        "/stall", [&](const httplib::Request&, httplib::Response&) { http_.waitUntilReleased(); });
    ASSERT_TRUE(http_.start());

    auto request = makeRequest("/stall");
    request->send();
    ASSERT_EQ(manager_.findChildren<QNetworkReply*>().size(), 1);
    request.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager_.findChildren<QNetworkReply*>().isEmpty(); }, 2000));
}

TEST_F(NetworkRequestTest, SelfSignedCertificateIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cert = dir.filePath("cert.pem");
    const QString key = dir.filePath("key.pem");
    ASSERT_TRUE(QFile::copy(":/network/selfsigned.crt", cert));
    ASSERT_TRUE(QFile::copy(":/network/selfsigned.key", key));

    LocalHttpServer https(cert.toStdString(), key.toStdString());
    std::atomic_int hits { 0 };
    https.server().Get("/secret", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("secret", "text/plain");
    });
    ASSERT_TRUE(https.start());

    NetworkRequest request(&manager_, QNetworkRequest(https.url("/secret")), get);
    Recorder rec(&request);
    request.send();
    ASSERT_TRUE(rec.waitForEnd());
    ASSERT_EQ(rec.errors.count(), 1);
    EXPECT_FALSE(rec.error().sslErrors.isEmpty());
    EXPECT_NE(rec.error().networkError, QNetworkReply::NoError);
    // Nothing more may follow for that exchange.
    EXPECT_FALSE(QTest::qWaitFor([&] { return rec.errors.count() + rec.succeeded.count() > 1; }, 300));
    EXPECT_TRUE(rec.parts.isEmpty());
    EXPECT_EQ(hits.load(), 0);
}

TEST(NetworkRequestWithoutManagerTest, SendFailsInsteadOfHanging)
{
    const QUrl url(QStringLiteral("http://127.0.0.1:1/x"));
    NetworkRequest request(nullptr, QNetworkRequest(url), get);
    Recorder rec(&request);
    request.send();
    ASSERT_EQ(rec.errors.count(), 1);
    EXPECT_EQ(rec.error().url, url);
    EXPECT_NE(rec.error().networkError, QNetworkReply::NoError);
    EXPECT_EQ(rec.started.count(), 0);
    EXPECT_FALSE(request.isRunning());
}

// A reply as the HTTP stack hands it over: status, announced length and body, then finished
// without a network error.
class FinishedReplyWithoutError : public QNetworkReply
{
public:
    FinishedReplyWithoutError(const QNetworkRequest& request, int status, const QVariant& length,
        const QByteArray& body, QObject* parent)
        : QNetworkReply(parent)
        , body_(body)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        if (length.isValid())
            setHeader(QNetworkRequest::ContentLengthHeader, length);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QTimer::singleShot(0, this, [this] {
            emit metaDataChanged();
            if (!body_.isEmpty())
                emit readyRead();
            setFinished(true);
            emit finished();
        });
    }

    void abort() override { }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return body_.size() - offset_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, static_cast<qint64>(body_.size()) - offset_);
        memcpy(data, body_.constData() + offset_, static_cast<size_t>(n));
        offset_ += n;
        return n;
    }

private:
    QByteArray body_;
    qint64 offset_ = 0;
};

class ScriptedAccessManager : public QNetworkAccessManager
{
public:
    std::function<QNetworkReply*(const QNetworkRequest&, QObject*)> makeReply;

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        return makeReply(request, this);
    }
};

// A reply that fails without ever learning its own URL.
class FailedReplyWithoutUrl : public QNetworkReply
{
public:
    FailedReplyWithoutUrl(const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QTimer::singleShot(0, this, [this] {
            setError(QNetworkReply::HostNotFoundError, QStringLiteral("no such host"));
            emit errorOccurred(QNetworkReply::HostNotFoundError);
            setFinished(true);
            emit finished();
        });
    }

    void abort() override { }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

TEST(NetworkRequestErrorRecord, ReplyWithoutAValidUrlReportsTheRequestsUrl)
{
    ScriptedAccessManager manager;
    manager.makeReply = [](const QNetworkRequest& request, QObject* parent) {
        return new FailedReplyWithoutUrl(request, parent);
    };
    const QUrl url(QStringLiteral("http://127.0.0.1:1/asked"));
    NetworkRequest request(&manager, QNetworkRequest(url), get);
    Recorder rec(&request);
    request.send();
    ASSERT_TRUE(rec.waitForEnd());

    ASSERT_EQ(rec.errors.count(), 1);
    EXPECT_EQ(rec.error().url, url);
    EXPECT_EQ(rec.error().networkError, QNetworkReply::HostNotFoundError);
    EXPECT_EQ(rec.error().httpStatus, -1);
}

struct AnnouncedLengthCase
{
    const char* name;
    int status;
    QVariant length; // invalid: no Content-Length header
    QByteArray body;
    bool expectSuccess;
};

class NetworkRequestAnnouncedLengthTest : public ::testing::TestWithParam<AnnouncedLengthCase>
{
};

TEST_P(NetworkRequestAnnouncedLengthTest, ReplyEndingWithoutErrorSucceedsOnlyWithItsWholeBody)
{
    const AnnouncedLengthCase c = GetParam();
    ScriptedAccessManager manager;
    manager.makeReply = [&c](const QNetworkRequest& request, QObject* parent) {
        return new FinishedReplyWithoutError(request, c.status, c.length, c.body, parent);
    };
    const QUrl url(QStringLiteral("http://127.0.0.1:1/file"));
    NetworkRequest request(&manager, QNetworkRequest(url), get);
    Recorder rec(&request);
    request.send();
    ASSERT_TRUE(rec.waitForEnd());

    EXPECT_EQ(rec.body(), c.body) << "the bytes that came are passed on either way";
    if (c.expectSuccess) {
        EXPECT_EQ(rec.succeeded.count(), 1);
        EXPECT_EQ(rec.errors.count(), 0);
    } else {
        EXPECT_EQ(rec.succeeded.count(), 0);
        ASSERT_EQ(rec.errors.count(), 1);
        EXPECT_EQ(rec.error().networkError, QNetworkReply::RemoteHostClosedError);
        EXPECT_EQ(rec.error().httpStatus, c.status);
        EXPECT_EQ(rec.error().url, url);
    }
    EXPECT_FALSE(request.isRunning());
}

INSTANTIATE_TEST_SUITE_P(Replies, NetworkRequestAnnouncedLengthTest,
    ::testing::Values(AnnouncedLengthCase { "CutOffBody", 200, 1000, "GARBAGE-FIRST-ATTEMPT", false },
        AnnouncedLengthCase { "WholeBody", 200, 21, "GARBAGE-FIRST-ATTEMPT", true },
        AnnouncedLengthCase { "EmptyBodyAnnouncedEmpty", 200, 0, "", true },
        AnnouncedLengthCase { "NoAnnouncedLength", 200, QVariant(), "body", true },
        AnnouncedLengthCase { "NotModifiedCarriesNoBody", 304, 1000, "", true }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
