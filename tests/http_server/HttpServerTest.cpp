/*
 * Runs a real HttpServer on the loopback interface and checks its answers through a blocking
 * httplib client, while QSignalSpy objects watch the Qt signals the requests cause. The fixture
 * takes the port from the started signal, registers one trusted origin and then builds the client
 * for that port. Tests that count signals create their spies first, send requests, let the event
 * loop turn with settle() and only then look at the counts. Several tests are tables of rows run
 * through one loop. The lifecycle tests create their own servers to cover stopping and a busy
 * port.
 */
#include "http_server/HttpServer.h"

#include "domain/gifts/GiftStoreRepository.h"
#include "support/LogCapture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMimeDatabase>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>

namespace {

using http_server::HttpServer;

const std::string trustedOrigin = "http://127.0.0.1:18480";

// Only the categories text can be set. The other getters return an empty string, which the gift
// data test relies on when it expects a 200 with an empty body.
class CannedGiftStore final : public brevont::domain::GiftStoreRepository
{
public:
    bool isDataReady() const override { return true; }
    std::string categoriesJson() const override { return categories.toStdString(); }
    std::string giftsJson() const override { return {}; }
    std::string giftsAssetsJson() const override { return {}; }
    std::string giftsSelStsJson() const override { return {}; }
    std::string categoriesSelStsJson() const override { return {}; }
    // There is no lock here, so change it only between requests, when the blocking client has
    // already received its answer.
    QString categories;
};

// A resource that cannot be opened records a failure but still returns an empty string, so a table
// of rows that calls this is built to the end.
std::string resourceBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

class HttpServerTest : public ::testing::Test
{
protected:
    // A fatal failure in here makes gtest skip the test body, so the bodies can use server_,
    // client_ and port_ without checking them.
    void SetUp() override
    {
        gifts_ = std::make_shared<CannedGiftStore>();
        server_ = std::make_unique<HttpServer>(gifts_);
        // wait() succeeds only on a signal that arrives while it runs, so nothing between the
        // constructor and the wait may turn the event loop.
        QSignalSpy started(server_.get(), &HttpServer::started);
        ASSERT_TRUE(started.wait(5000));
        port_ = started.at(0).at(0).value<ushort>();
        ASSERT_EQ(server_->port(), port_);
        server_->setTrustedOrigins({ QString::fromStdString(trustedOrigin) });
        client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    }

    // The path goes out with its query, so callers write percent escapes themselves. The result is
    // false when no answer came; check it before reading a status or body.
    httplib::Result get(const std::string& path, httplib::Headers headers = {})
    {
        return client_->Get(path.c_str(), headers);
    }

    // The server's handlers post their signals before they answer, so a turn of the event loop
    // after the answer delivers them.
    static void settle() { QTest::qWait(50); }

    // Members are destroyed in reverse order: the client, then the server, then this reference to
    // the store, which therefore outlives the server.
    std::shared_ptr<CannedGiftStore> gifts_;
    std::unique_ptr<HttpServer> server_;
    std::unique_ptr<httplib::Client> client_;
    ushort port_ = 0;
};

// A null otl or ctkToken means that signal must not be emitted for the row. ctkUid is compared
// only when ctkToken is set.
struct RouteRow
{
    const char* name;
    std::string path;
    int status;
    std::string contentType;
    std::string body;
    const char* otl; // expected otlLoginRequested token, or null
    const char* ctkToken;
    uint ctkUid;
};

// Parameter errors also answer 200, so the JSON body, not the status, tells success from failure.
// A FAIL answer must come without any signal.
TEST_F(HttpServerTest, HandOffRoutesAnswerAndSignalOnlyForCompleteParameters)
{
    // Some rows fix an order or a conversion. In "otl decoded" the first token wins, and %2B and
    // %20 become a plus and a space, giving "a+b c". A uid of -1 wraps to 4294967295, which is
    // 2^32 - 1. With an empty token and a bad uid, the token error is the one reported. The
    // redirect rows get their FAIL body although no sign-in is pending, so the code is checked
    // before the state.
    const RouteRow rows[] = {
        { "otl", "/otl?token=T", 200, "text/plain", R"({"status":"OK"})", "T", nullptr, 0 },
        { "otl empty", "/otl?token=", 200, "text/plain", R"({"status":"FAIL","error_code":"token_is_empty"})",
            nullptr, nullptr, 0 },
        { "otl none", "/otl", 200, "text/plain", R"({"status":"FAIL","error_code":"invalid_params"})",
            nullptr, nullptr, 0 },
        { "otl decoded", "/otl?token=a%2Bb%20c&token=second", 200, "text/plain", R"({"status":"OK"})",
            "a+b c", nullptr, 0 },
        { "ctk", "/ctk?token=K&uid=42", 200, "text/plain", R"({"status":"OK"})", nullptr, "K", 42 },
        { "ctk -1", "/ctk?token=K&uid=-1", 200, "text/plain", R"({"status":"OK"})", nullptr, "K",
            4294967295u },
        { "ctk bad uid", "/ctk?token=K&uid=12x", 200, "text/plain",
            R"({"status":"FAIL","error_code":"invalid_uid"})", nullptr, nullptr, 0 },
        { "ctk empty token first", "/ctk?token=&uid=12x", 200, "text/plain",
            R"({"status":"FAIL","error_code":"token_is_empty"})", nullptr, nullptr, 0 },
        { "ctk no token", "/ctk?uid=5", 200, "text/plain",
            R"({"status":"FAIL","error_code":"invalid_params. token and uid are required."})", nullptr,
            nullptr, 0 },
        { "isRunning", "/isRunning", 200, "text/plain", R"({"status":"OK"})", nullptr, nullptr, 0 },
        { "redirect no code", "/google_redirect?error=access_denied", 200, "text/plain",
            R"({"status":"FAIL","error_code":"invalid_params"})", nullptr, nullptr, 0 },
        { "redirect empty code", "/google_redirect?code=", 200, "text/plain",
            R"({"status":"FAIL","error_code":"code_is_empty"})", nullptr, nullptr, 0 },
        { "roboto", "/fonts/Roboto.css", 200, "text/css", resourceBytes(":/resources/login/Roboto.css"),
            nullptr, nullptr, 0 },
        { "validation", "/css/validation.css", 200, "text/css",
            resourceBytes(":/resources/login/validation.css"), nullptr, nullptr, 0 },
        { "unknown", "/nothing", 404, "", "", nullptr, nullptr, 0 },
    };
    for (const RouteRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Fresh spies for each row, so the counts below cover this row's request alone.
        QSignalSpy otl(server_.get(), &HttpServer::otlLoginRequested);
        QSignalSpy ctk(server_.get(), &HttpServer::customTokenLoginRequested);
        // Every row sends the trusted origin, because the token routes answer 403 without a
        // matching Origin or Referer.
        const auto result = get(row.path, { { "Origin", trustedOrigin } });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, row.status);
        EXPECT_EQ(result->body, row.body);
        EXPECT_EQ(result->get_header_value("Content-Type"), row.contentType);
        // Both sides are booleans: the CORS header must be there on each 200 and missing on the
        // 404.
        EXPECT_EQ(result->has_header("Access-Control-Allow-Origin"), row.status == 200);
        settle();
        if (row.otl) {
            // Fatal on purpose of the next line, which reads the first recorded signal and needs
            // one to exist.
            ASSERT_EQ(otl.count(), 1);
            EXPECT_EQ(otl.at(0).at(0).toString(), QString::fromUtf8(row.otl));
        } else {
            EXPECT_EQ(otl.count(), 0);
        }
        if (row.ctkToken) {
            ASSERT_EQ(ctk.count(), 1);
            EXPECT_EQ(ctk.at(0).at(0).toString(), QString::fromUtf8(row.ctkToken));
            EXPECT_EQ(ctk.at(0).at(1).toUInt(), row.ctkUid);
        } else {
            EXPECT_EQ(ctk.count(), 0);
        }
    }
}

// A foreign origin still gets its 200 on this route; what it lacks is the header that lets a
// browser page read the answer.
TEST_F(HttpServerTest, CorsAnswersOnlyTheServiceOrigin)
{
    const auto trusted = get("/isRunning", { { "Origin", trustedOrigin } });
    ASSERT_TRUE(trusted);
    EXPECT_EQ(trusted->get_header_value("Access-Control-Allow-Origin"), trustedOrigin);
    EXPECT_EQ(trusted->get_header_value("Access-Control-Allow-Headers"), "Origin");
    EXPECT_EQ(trusted->get_header_value("Access-Control-Allow-Methods"), "GET, POST, PUT");

    // The second entry differs from the trusted origin only in its port, and "null" is what
    // browsers send for an opaque origin.
    for (const std::string origin : { "https://evil.test", "http://127.0.0.1:18481", "null" }) {
        const auto foreign = get("/isRunning", { { "Origin", origin } });
        ASSERT_TRUE(foreign);
        EXPECT_EQ(foreign->status, 200);
        EXPECT_FALSE(foreign->has_header("Access-Control-Allow-Origin")) << origin;
    }
}

TEST_F(HttpServerTest, TokenRoutesRequireTheServiceOriginOrReferer)
{
    struct Row
    {
        const char* name;
        httplib::Headers headers;
        bool accepted;
    };
    // The Referer counts only when there is no Origin: a foreign Origin with a trusted Referer is
    // refused. A Referer may carry a path and query after the trusted origin and still match.
    const Row rows[] = {
        { "origin", { { "Origin", trustedOrigin } }, true },
        { "referer", { { "Referer", trustedOrigin + "/pages/kv_otl_webpage?lk=x" } }, true },
        { "foreign origin", { { "Origin", "https://evil.test" } }, false },
        { "foreign origin, trusted referer",
            { { "Origin", "https://evil.test" }, { "Referer", trustedOrigin + "/" } }, false },
        { "foreign referer", { { "Referer", "https://evil.test/x" } }, false },
        { "neither", {}, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QSignalSpy otl(server_.get(), &HttpServer::otlLoginRequested);
        QSignalSpy ctk(server_.get(), &HttpServer::customTokenLoginRequested);
        // The parameters are complete on both routes, so the headers alone decide between 200 with
        // one signal and 403 with none.
        const auto first = get("/otl?token=T", row.headers);
        const auto second = get("/ctk?token=T&uid=7", row.headers);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->status, row.accepted ? 200 : 403);
        EXPECT_EQ(second->status, row.accepted ? 200 : 403);
        settle();
        EXPECT_EQ(otl.count(), row.accepted ? 1 : 0);
        EXPECT_EQ(ctk.count(), row.accepted ? 1 : 0);
    }
}

TEST_F(HttpServerTest, HeadAnswersWithoutHandingOver)
{
    QSignalSpy otl(server_.get(), &HttpServer::otlLoginRequested);
    QSignalSpy ctk(server_.get(), &HttpServer::customTokenLoginRequested);
    QSignalSpy code(server_.get(), &HttpServer::googleCodeRecieved);
    // With S1 pending, a GET of the redirect path below would hand over the code, so the missing
    // signal comes from the method being HEAD.
    server_->expectGoogleRedirect(QStringLiteral("S1"));
    const httplib::Headers origin { { "Origin", trustedOrigin } };
    for (const char* path : { "/otl?token=T", "/ctk?token=T&uid=1", "/google_redirect?code=C&state=S1" }) {
        const auto result = client_->Head(path, origin);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200) << path;
        EXPECT_TRUE(result->body.empty());
    }
    settle();
    // Counts cannot be negative, so a zero sum means that none of the three signals was emitted.
    EXPECT_EQ(otl.count() + ctk.count() + code.count(), 0);
    // The scanner's HEAD left the pending sign-in usable.
    ASSERT_EQ(get("/google_redirect?code=C&state=S1")->status, 200);
    settle();
    EXPECT_EQ(code.count(), 1);
}

// The Host header must name the server together with its actual port. The name is compared without
// regard to case.
TEST_F(HttpServerTest, ForeignHostNamesAreRefused)
{
    QSignalSpy otl(server_.get(), &HttpServer::otlLoginRequested);
    const std::string port = std::to_string(port_);
    // The cases are a wrong name with the right port, the right name with a wrong port, and the
    // right name with no port. The trusted Origin is sent each time, so the 403 can only come from
    // the host.
    for (const std::string& host :
        std::vector<std::string> { "evil.test:" + port, "localhost:1", "localhost" }) {
        const auto result = get("/otl?token=T", { { "Host", host }, { "Origin", trustedOrigin } });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 403) << host;
    }
    EXPECT_EQ(get("/isRunning", { { "Host", "localhost:" + port } })->status, 200);
    EXPECT_EQ(get("/isRunning", { { "Host", "LOCALHOST:" + port } })->status, 200);
    settle();
    EXPECT_EQ(otl.count(), 0);
}

// A code is handed over only when its state equals the pending one, and success uses that state
// up. An empty state while nothing is pending must not count as a match.
TEST_F(HttpServerTest, GoogleRedirectHandsOverOnlyThePendingSignInsCodeOnce)
{
    QSignalSpy code(server_.get(), &HttpServer::googleCodeRecieved);
    // Nothing pending.
    EXPECT_EQ(get("/google_redirect?code=C0&state=")->status, 400);
    // The two refused requests that follow must leave this state pending, or the good one after
    // them would fail too.
    server_->expectGoogleRedirect(QStringLiteral("good-state"));
    EXPECT_EQ(get("/google_redirect?code=C1")->status, 400);
    EXPECT_EQ(get("/google_redirect?code=C1&state=bad-state")->status, 400);
    // The code is percent-encoded here, and the signal must carry it decoded: 4%2F0AX becomes
    // 4/0AX.
    const auto page = get("/google_redirect?code=4%2F0AX&state=good-state");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html");
    EXPECT_EQ(page->body, resourceBytes(":/resources/login/google_redirect.data"));
    // Replayed: the state was used up.
    EXPECT_EQ(get("/google_redirect?code=C2&state=good-state")->status, 400);
    settle();
    // Five requests were sent up to here, and only the one with the matching state may have
    // produced a signal.
    ASSERT_EQ(code.count(), 1);
    EXPECT_EQ(code.at(0).at(0).toString(), QStringLiteral("4/0AX"));

    // Cancelling drops the pending state, so even the correct one is refused afterwards.
    server_->expectGoogleRedirect(QStringLiteral("next"));
    server_->cancelGoogleRedirect();
    EXPECT_EQ(get("/google_redirect?code=C3&state=next")->status, 400);
}

TEST_F(HttpServerTest, WebApplicationFilesComeFromTheManifestWithTheirTypes)
{
    const QMimeDatabase mime;
    struct Row
    {
        std::string path;
        int status;
        std::string body;
        std::string type;
    };
    const std::string index = resourceBytes(":/brevont-flutter/index.html");
    const std::string js = resourceBytes(":/brevont-flutter/main.dart.js");
    // Asked from Qt's database instead of written out, because the name it gives for JavaScript
    // can differ between systems.
    const std::string jsType = mime.mimeTypeForFile(QStringLiteral("main.dart.js")).name().toStdString();
    // The app's own copy of the web channel client script, written at build time from Qt's.
    const std::string webChannel = resourceBytes(":/brevont-flutter/qwebchannel.js");
    // Makes sure the expected text is the real client script, since comparing two empty bodies
    // would also pass.
    EXPECT_NE(webChannel.find("QWebChannel = function"), std::string::npos);
    // The bare directory path serves the index, but the same path with a trailing slash is a 404.
    const Row rows[] = {
        { "/brevont-flutter", 200, index, "text/html" },
        { "/brevont-flutter/index.html", 200, index, "text/html" },
        { "/brevont-flutter/", 404, "", "" },
        { "/brevont-flutter/main.dart.js", 200, js, jsType },
        // The dots of a file name match any character.
        { "/brevont-flutter/mainXdart.js", 200, js, jsType },
        { "/brevont-flutter/qwebchannel.js", 200, webChannel, jsType },
        { "/brevont-flutter/canvaskit/canvaskit.wasm", 200,
            resourceBytes(":/brevont-flutter/canvaskit/canvaskit.wasm"), "application/wasm" },
        // Pattern characters in a file name are taken literally.
        { "/brevont-flutter/assets/AssetManifest(v2).json", 200,
            resourceBytes(":/brevont-flutter/assets/AssetManifest(v2).json"), "application/json" },
        { "/brevont-flutter/assets/AssetManifestv2.json", 404, "", "" },
        // Compiled in but not in the manifest.
        { "/brevont-flutter/flutter_web_endpoints.json", 404, "", "" },
    };
    for (int round = 0; round < 2; ++round) { // the second round is served from the kept bytes
        for (const Row& row : rows) {
            SCOPED_TRACE(row.path);
            const auto result = get(row.path);
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, row.status);
            EXPECT_EQ(result->body, row.body);
            // Rows that expect a 404 leave the type empty, and it is not compared for them.
            if (row.status == 200) {
                EXPECT_EQ(result->get_header_value("Content-Type"), row.type);
            }
        }
    }
}

// Covers both an empty text, which is still a 200 and not an error, and a filled one.
TEST_F(HttpServerTest, GiftDataIsTheRepositorysTextAsIs)
{
    const auto empty = get("/gifts_data.json");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->status, 200);
    EXPECT_EQ(empty->body, "");
    EXPECT_EQ(empty->get_header_value("Content-Type"), "data/json");

    // The two non-ASCII letters take two bytes each in UTF-8, so a body cut to the character count
    // or encoded differently would not match.
    gifts_->categories = QStringLiteral(R"([{"id":1,"name":"Süß"}])");
    const auto categories = get("/categories_data.json");
    ASSERT_TRUE(categories);
    EXPECT_EQ(categories->body, gifts_->categories.toStdString());
    EXPECT_EQ(categories->get_header_value("Content-Type"), "data/json");
}

// The token and origin are ones that GET accepts, so only the method can cause the 404. OPTIONS is
// refused as well, so a CORS preflight gets no approval.
TEST_F(HttpServerTest, OtherMethodsAreNotServed)
{
    QSignalSpy otl(server_.get(), &HttpServer::otlLoginRequested);
    const httplib::Headers origin { { "Origin", trustedOrigin } };
    const auto post = client_->Post("/otl?token=T", origin, "", "text/plain");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 404);
    EXPECT_TRUE(post->body.empty());
    EXPECT_FALSE(post->has_header("Access-Control-Allow-Origin"));
    const auto options = client_->Options("/otl?token=T", origin);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->status, 404);
    settle();
    EXPECT_EQ(otl.count(), 0);
}

TEST_F(HttpServerTest, LogLinesNameThePathWithoutTheQuery)
{
    // Must exist before the first request, or the early log lines would be missed.
    testsupport::LogCapture logs;
    server_->expectGoogleRedirect(QStringLiteral("st4te-secret"));
    const httplib::Headers origin { { "Origin", trustedOrigin } };
    get("/otl?token=otl-secret", origin);
    get("/ctk?token=ctk-secret&uid=x", origin);
    get("/google_redirect?code=code-secret&state=st4te-secret");
    get("/nothing?token=missing-secret");
    // The server writes its log line after the answer has gone out; the last one comes last.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return logs.contains(QtDebugMsg, QStringLiteral("HttpServerLog: /nothing")); }, 10000));
    EXPECT_TRUE(logs.contains(QtDebugMsg, QStringLiteral("HttpServerLog: /otl")));
    EXPECT_TRUE(logs.contains(QtWarningMsg, QStringLiteral("HttpServerError: /nothing")));
    // Taken only after the wait for the last request's line, so that the search covers the earlier
    // requests too.
    const QString text = logs.text();
    // The state is searched by its first part, "st4te", so a shortened form in the log would also
    // be found.
    for (const char* secret : { "otl-secret", "ctk-secret", "code-secret", "st4te", "missing-secret" })
        EXPECT_FALSE(text.contains(QLatin1String(secret))) << secret;
}

// A server must stop promptly even when it is destroyed before its start was reported, and must
// release its port afterwards.
TEST(HttpServerLifecycle, DestroyedRightAfterConstructionReturnsAndStopsAnswering)
{
    // Repeated because the moment at which destruction meets the starting server varies from run
    // to run.
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer timer;
        timer.start();
        {
            HttpServer server(nullptr);
        }
        EXPECT_LT(timer.elapsed(), 2000);
    }
    ushort port = 0;
    {
        HttpServer server(nullptr);
        QSignalSpy started(&server, &HttpServer::started);
        ASSERT_TRUE(started.wait(5000));
        port = started.at(0).at(0).value<ushort>();
        EXPECT_GT(port, 0);
        EXPECT_LT(port, 65535);
        EXPECT_TRUE(server.isRunning());
    }
    // The server's scope has ended, so this request to its former port must get no answer; the
    // one-second limit keeps a silent connection attempt short.
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(1);
    EXPECT_FALSE(client.Get("/isRunning"));
}

// The started signal alone does not prove that a server with a given port is listening: here it
// arrives with the busy port, and isRunning() turns false later.
TEST(HttpServerLifecycle, GivenPortIsReportedBeforeBindingAndABusyPortEndsTheThread)
{
    // Has to live until the end of the test, since it holds the port that the second server fails
    // to bind.
    HttpServer first(nullptr);
    QSignalSpy firstStarted(&first, &HttpServer::started);
    ASSERT_TRUE(firstStarted.wait(5000));
    const ushort busy = firstStarted.at(0).at(0).value<ushort>();

    HttpServer second(busy, nullptr);
    QSignalSpy started(&second, &HttpServer::started);
    ASSERT_TRUE(started.wait(5000));
    EXPECT_EQ(started.at(0).at(0).value<ushort>(), busy);
    EXPECT_EQ(second.port(), busy);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !second.isRunning(); }, 5000));
}

// The .wasm rule is case-sensitive: .WASM goes to the database, whose own answer is the expected
// value, whatever it is on this system.
TEST(HttpServerMime, WasmByNameOtherwiseTheDatabase)
{
    EXPECT_EQ(
        http_server::mimeTypeForResource(QStringLiteral(":/x/a.wasm")), QStringLiteral("application/wasm"));
    EXPECT_EQ(http_server::mimeTypeForResource(QStringLiteral(":/x/a.WASM")),
        QMimeDatabase().mimeTypeForFile(QStringLiteral(":/x/a.WASM")).name());
    EXPECT_EQ(http_server::mimeTypeForResource(QStringLiteral(":/brevont-flutter/index.html")),
        QStringLiteral("text/html"));
}

} // namespace
