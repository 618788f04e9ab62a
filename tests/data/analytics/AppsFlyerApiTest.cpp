/*
 * Drives the attribution client, its analytics back end and the deep-link builder against a
 * loopback HTTP server that records requests and gives scripted answers. The fixture points the
 * service hosts in the router's configuration at that server. A test scripts a status or body,
 * calls the API, and runs the event loop until enough posts have arrived or a reply completes. It
 * then checks paths, bodies, signatures and the resulting links. Some tests destroy the API, the
 * link builder or the network manager halfway, to check what happens to answers still on their
 * way.
 */
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SettingsRepositorySessionSettings.h"
#include "data/analytics/AppsFlyer.h"
#include "data/analytics/AppsFlyerApi.h"
#include "data/deeplinks/DeepLinkUtilsImpl.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/base/BaseReply.h"
#include "tests/support/NullSettingsRepository.h"
#include "tests/support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include "tests/duzi/network/LocalHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QUrlQuery>

#include <mutex>
#include <optional>

namespace {

using brevont::data::AppsFlyerApi;

// Goes into the configuration and also into the HMAC that the signature test computes for itself,
// so both sides sign with the same key.
const QString kDevKey = QStringLiteral("TestDevKey0123456789ab");
const QString kToken = QStringLiteral("11111111-2222-4333-8444-555555555555");

struct AttributionPost
{
    std::string path;
    // Parameters after decoding, each written as key=value and a semicolon, so a badly escaped
    // character shows up as a changed or extra pair.
    std::string query;
    QByteArray body;
    std::string authorization;
    std::string userAgent;
};

// The attribution service and the link wrapper on one loopback server; answers as scripted.
class AttributionServer
{
public:
    AttributionServer()
    {
        // Shared by the three handlers. They run on the server's threads while the test reads the
        // list, hence the lock.
        auto take = [this](const httplib::Request& req) {
            std::lock_guard<std::mutex> lock(mutex_);
            std::string query;
            for (const auto& [k, v] : req.params)
                query += k + "=" + v + ";";
            posts_.push_back({ req.path, query, QByteArray::fromStdString(req.body),
                req.get_header_value("Authorization"), req.get_header_value("User-Agent") });
        };
        // Takes any event kind; the tests tell first_open, session and inapp apart by the recorded
        // path.
        server_.server().Post(R"(/v1\.0/c2s/.*)", [this, take](const httplib::Request& req, httplib::Response& res) {
            take(req);
            res.status = eventStatus;
        });
        server_.server().Post(R"(/shortlink/v1/.*)", [this, take](const httplib::Request& req, httplib::Response& res) {
            // Recorded before the wait, so a test can see that the request has arrived while its
            // answer is still held back.
            take(req);
            if (holdShortLinks)
                server_.waitUntilReleased();
            res.status = shortStatus;
            res.set_content(shortBody, "text/plain");
        });
        server_.server().Post("/v1/create", [this, take](const httplib::Request& req, httplib::Response& res) {
            take(req);
            // The status stays 200 even when a test scripts a refusal, so the client can tell a
            // refusal only from the JSON body.
            res.status = 200;
            res.set_content(wrapBody, "application/json");
        });
        // Started once the handlers are in place. The result is kept for SetUp to check, since a
        // constructor cannot use a fatal assertion.
        started = server_.start();
    }

    QString base() const { return server_.url(QString()).toString(); }
    // Returns a copy made under the lock, so a test can index it while the server's threads append
    // more.
    std::vector<AttributionPost> posts()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return posts_;
    }
    // Polls for up to 10 seconds while running the test thread's event loop, which the client
    // needs to get its network answers. More than n posts also satisfy it, so tests that need an
    // exact number check the size as well.
    bool waitForPosts(size_t n)
    {
        return QTest::qWaitFor([&] { return posts().size() >= n; }, 10000);
    }

    // Lets the held short-link answers go.
    void release() { server_.release(); }

    bool started = false;
    // Short-link answers wait for release() (or the server's end).
    std::atomic<bool> holdShortLinks { false };
    std::atomic<int> eventStatus { 202 };
    std::atomic<int> shortStatus { 200 };
    // This string and the next have no lock, unlike the atomics above, so a test may change them
    // only while no request is being answered.
    std::string shortBody;
    std::string wrapBody;

private:
    std::mutex mutex_;
    std::vector<AttributionPost> posts_;
    // Declared last and therefore destroyed first, while the mutex, the list and the scripted
    // answers that its handlers use still exist.
    LocalHttpServer server_;
};

// Keeps the launch count in a public field, so a test can stage any number of earlier launches.
// The setter takes no value: one call means one more launch.
class CountingSettings : public testsupport::NullSettingsRepository
{
public:
    int appsFlyerInitCount() const override { return count; }
    void setAppsFlyerInitCount() override { ++count; }
    int count = 0;
};

class AppsFlyerApiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.started);
        // Both bodies contain the server's own address, so they are built after the check that it
        // has started. With these defaults a short link is /s/1 and its wrapped form /l/1.
        server.shortBody = (server.base() + QStringLiteral("/s/1")).toStdString();
        server.wrapBody = QStringLiteral(R"({"result":"ok","url":"%1/l/1"})").arg(server.base()).toStdString();
        router->setRuntimeOverride(QJsonObject {
            { QStringLiteral("client"),
                QJsonObject { { QStringLiteral("attribution_events_host"), server.base() },
                    { QStringLiteral("attribution_onelink_api_host"), server.base() },
                    { QStringLiteral("attribution_onelink_domain"), QStringLiteral("https://go.example.test") },
                    { QStringLiteral("attribution_app_id"), QStringLiteral("app.test") },
                    { QStringLiteral("attribution_dev_key"), kDevKey },
                    { QStringLiteral("attribution_onelink_template_id"), QStringLiteral("AbCd") },
                    { QStringLiteral("attribution_shortlink_token"), kToken } } },
            { QStringLiteral("bootstrap"),
                QJsonObject { { QStringLiteral("backend_app_url"), server.base() },
                    { QStringLiteral("branch_desktop_fallback_url"),
                        QStringLiteral("https://www.example.test/fallback?x=1") } } },
        });
    }

    // Each call stands for a new process: a fresh API object over the same settings, user, router
    // and gateway. Whatever must survive a restart can therefore come only from those shared
    // objects.
    std::unique_ptr<AppsFlyerApi> makeApi()
    {
        auto api = std::make_unique<AppsFlyerApi>(myUser, router, settings, gateway);
        api->setNetworkAccessManager(manager);
        return api;
    }

    // Signs in by way of the gateway's signal, the route by which myUser gets its data, instead of
    // setting the user directly. Objects that are to react to the change must exist before this
    // call.
    void signIn(int uid, const QString& nickname)
    {
        brevont::domain::MyUserInfoData data;
        data.uid = uid;
        data.nickname = nickname;
        emit gateway->myInfoChanged(data);
    }

    // A body that is not a JSON object gives an empty one, so a check for a value then fails
    // instead of crashing.
    static QJsonObject json(const QByteArray& body) { return QJsonDocument::fromJson(body).object(); }

    // Declared first, so it outlives the network manager and the other members when the fixture is
    // torn down.
    AttributionServer server;
    std::shared_ptr<CountingSettings> settings = std::make_shared<CountingSettings>();
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // Built from the gateway and the settings, so it has to stay below both: members are
    // initialised in the order of declaration.
    std::shared_ptr<core::MyUserInfo> myUser = std::make_shared<core::MyUserInfo>(
        gateway, std::make_shared<core::SettingsRepositorySessionSettings>(settings));
    std::shared_ptr<core::Router> router = std::make_shared<core::Router>(nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<QNetworkAccessManager> manager = std::make_shared<QNetworkAccessManager>();
};

// One launch per "process": which event goes out and what the count is afterwards.
TEST_F(AppsFlyerApiTest, LaunchEventFollowsTheAcceptedCount)
{
    struct Case
    {
        int countBefore;
        int status;
        const char* expectedKind;
        int countAfter;
    };
    // A count of 0 makes the launch a first_open, anything above it a session. Only 202 raises the
    // count: after the 403 it is still 0, so the next launch would be a first_open again.
    const Case cases[] = {
        { 0, 202, "first_open", 1 },
        { 1, 202, "session", 2 },
        { 0, 403, "first_open", 0 },
        { 3, 500, "session", 3 },
    };
    // The server's list is not cleared between cases, so this is the index at which the current
    // case's post will appear.
    size_t seen = 0;
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message: count 3 with status 500 shows
        // as 3500.
        SCOPED_TRACE(c.countBefore * 1000 + c.status);
        settings->count = c.countBefore;
        server.eventStatus = c.status;
        auto api = makeApi();
        api->sendLaunchEvent();
        api->sendLaunchEvent(); // a second configuration of the same process sends nothing
        ASSERT_TRUE(server.waitForPosts(seen + 1));
        const AttributionPost post = server.posts().at(seen);
        EXPECT_EQ(post.path, "/v1.0/c2s/" + std::string(c.expectedKind) + "/app/nativepc/app.test");
        // The server records a post before the client has its answer, so an accepted launch needs
        // this further wait. An unchanged count gives nothing to wait for.
        if (c.countAfter != c.countBefore) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return settings->count == c.countAfter; }, 10000));
        }
        // A later turn: a rejected launch must not have counted, nor a second one gone out.
        QTest::qWait(50);
        EXPECT_EQ(settings->count, c.countAfter);
        seen = server.posts().size();
        // After the case at index i there must be i + 1 posts in all, which shows that two calls
        // to sendLaunchEvent made a single post.
        EXPECT_EQ(seen, size_t(&c - cases + 1));
    }
}

TEST_F(AppsFlyerApiTest, BodyIsCompactSortedAndSignedOverItsExactBytes)
{
    auto api = makeApi();
    api->sendLaunchEvent();
    ASSERT_TRUE(server.waitForPosts(1));
    const AttributionPost post = server.posts().at(0);
    const QJsonObject body = json(post.body);
    // QJsonObject keeps its keys sorted, so parsing and writing again gives the same bytes only if
    // the body was already compact and in key order.
    EXPECT_EQ(QJsonDocument(body).toJson(QJsonDocument::Compact), post.body);
    EXPECT_FALSE(post.body.contains(' '));
    // Computed over the bytes as received, since a signature over a differently formatted copy of
    // the same JSON would not match. The header carries it as lower-case hex.
    EXPECT_EQ(QByteArray::fromStdString(post.authorization),
        QMessageAuthenticationCode::hash(post.body, kDevKey.toUtf8(), QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(post.userAgent, "Native PC/HTTP Client 1.0 (app.test)");
    EXPECT_FALSE(body.contains(QStringLiteral("customer_user_id"))); // nobody signed in
    EXPECT_FALSE(body.contains(QStringLiteral("event_parameters")));
    EXPECT_EQ(body.value(QStringLiteral("device_model")).toString(), QStringLiteral("Windows_32-bit"));
    EXPECT_EQ(body.value(QStringLiteral("limit_ad_tracking")), QJsonValue(false));
    // A UUID without braces: 32 hex digits and 4 hyphens.
    EXPECT_EQ(body.value(QStringLiteral("request_id")).toString().size(), 36);
    const QJsonArray ids = body.value(QStringLiteral("device_ids")).toArray();
    ASSERT_EQ(ids.size(), 1);
    EXPECT_EQ(ids.at(0).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("custom"));
    EXPECT_EQ(ids.at(0).toObject().value(QStringLiteral("value")).toString(), brevont::data::installationUuid());
    // The key signs the body and must not travel inside it.
    EXPECT_FALSE(post.body.contains(kDevKey.toUtf8()));

    // An event with empty parameters leaves the field out altogether; it does not send an empty
    // object.
    api->sendInAppEvent(QStringLiteral("plain"), {});
    ASSERT_TRUE(server.waitForPosts(2));
    const QJsonObject inApp = json(server.posts().at(1).body);
    EXPECT_EQ(inApp.value(QStringLiteral("event_name")).toString(), QStringLiteral("plain"));
    EXPECT_FALSE(inApp.contains(QStringLiteral("event_parameters")));
    EXPECT_EQ(server.posts().at(1).path, "/v1.0/c2s/inapp/app/nativepc/app.test");
}

TEST(AppsFlyerApiTexts, ResultTexts)
{
    EXPECT_EQ(AppsFlyerApi::resultText(202), QStringLiteral("The request was accepted"));
    EXPECT_EQ(AppsFlyerApi::resultText(401), QStringLiteral("The app doesn't exist or the authentication failed"));
    EXPECT_EQ(AppsFlyerApi::resultText(403), QStringLiteral("App traffic blocked due to Zero package limit"));
    EXPECT_EQ(AppsFlyerApi::resultText(500), QStringLiteral("Internal server error"));
    // Codes without a text of their own share one fallback, whether 0 or a real HTTP status such
    // as 404.
    EXPECT_EQ(AppsFlyerApi::resultText(0), QStringLiteral("Unknown"));
    EXPECT_EQ(AppsFlyerApi::resultText(404), QStringLiteral("Unknown"));
}

TEST(AppsFlyerApiTexts, InstallationUuidIsMadeOnceAndReplacesAnInvalidOne)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("BvkvTest"));
    // The store lasts from one run to the next, so planting an invalid value first forces a new
    // UUID each time. The second call must then return that same UUID, which shows it was saved.
    store.setValue(QStringLiteral("uuid"), QStringLiteral("not a uuid"));
    const QString made = brevont::data::installationUuid(store);
    EXPECT_EQ(made.size(), 36);
    EXPECT_EQ(brevont::data::installationUuid(store), made);
}

// Runs the event loop until the reply completes, for at most 10 seconds. An empty optional means
// that it ended without a value or not in time; an optional holding an empty URL is a real answer.
// The value is copied inside the callback, and the reply is not touched after that.
std::optional<QUrl> awaitedAttributionLink(duzi::base::Reply<QUrl>* reply)
{
    std::optional<QUrl> got;
    bool done = false;
    QObject context;
    reply->subscribe(&context, [&](duzi::base::Reply<QUrl>* r) {
        done = true;
        if (r->hasValue())
            got = r->value();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    return got;
}

// What the short-link service and the wrapper answer, and which link the caller gets.
TEST_F(AppsFlyerApiTest, ShareableLinkFallsBackStepByStep)
{
    struct Case
    {
        int shortStatus;
        bool shortIsUrl;
        bool wrapOk;
        const char* wrappedStartsWith; // what was sent to the wrapper
        const char* result; // "wrapped" or the start of the link
    };
    const QString base = server.base();
    // A text starting with a slash stands for a link on the test server and gets the base address
    // put in front. In the second row the service answers 200 with HTML, so the wrapper is sent
    // the long link and the caller gets /l/1. In the last row the short link is made but not
    // wrapped, so the caller gets /s/1 itself.
    const Case cases[] = {
        { 200, true, true, "/s/1", "wrapped" },
        { 200, false, true, "https://go.example.test/AbCd?", "wrapped" }, // not a URL: long link
        { 500, true, true, "https://go.example.test/AbCd?", "wrapped" },
        { 200, true, false, "/s/1", "/s/1" }, // wrapping refused: the unwrapped link
    };
    // The plus sign tests the escaping: left bare in a query, it could be read back as a space.
    const QUrl deepLink(QStringLiteral("brevont://invitation/?invitecode=A+B"));
    signIn(1001, QStringLiteral("alice"));
    auto api = makeApi();
    // Sent after makeApi because a signal reaches only objects that are already connected. The
    // ampersand has to be escaped in the wrapper's query; otherwise the server would record
    // access_token=hist;tok=; as two parameters.
    emit gateway->imChatHistoryTokenReceived(QStringLiteral("hist&tok"));
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const size_t before = server.posts().size();
        server.shortStatus = c.shortStatus;
        server.shortBody = c.shortIsUrl ? (base + QStringLiteral("/s/1")).toStdString() : "<html>no</html>";
        server.wrapBody = c.wrapOk ? QStringLiteral(R"({"result":"ok","url":"%1/l/1"})").arg(base).toStdString()
                                   : R"({"result":"error"})";
        const std::optional<QUrl> link = awaitedAttributionLink(api->createShortLink(deepLink));
        ASSERT_TRUE(link.has_value());
        const std::vector<AttributionPost> posts = server.posts();
        // Exactly two posts per link, the short-link request and then the wrapper, even in rows
        // where the first or second one fails. Neither is repeated.
        ASSERT_EQ(posts.size(), before + 2);
        const AttributionPost& shortPost = posts.at(before);
        const AttributionPost& wrapPost = posts.at(before + 1);
        EXPECT_EQ(shortPost.path, "/shortlink/v1/AbCd");
        EXPECT_EQ(QString::fromStdString(shortPost.authorization).isEmpty(), false);
        const QJsonObject data = json(shortPost.body).value(QStringLiteral("data")).toObject();
        // The deep link is percent-encoded once before it goes into the JSON, so the value is
        // compared with the encoded text and not with the link itself.
        EXPECT_EQ(data.value(QStringLiteral("af_dp")).toString(),
            QString::fromLatin1(QUrl::toPercentEncoding(deepLink.toString(QUrl::FullyEncoded))));
        EXPECT_EQ(data.value(QStringLiteral("brevont_uid")).toString(), QStringLiteral("1001"));
        EXPECT_EQ(data.value(QStringLiteral("af_siteid")).toString(), QStringLiteral("app.test"));
        // The configured fallback address already has a query, x=1, so the original link is added
        // with an ampersand (%26) and not a second question mark (%3F).
        EXPECT_TRUE(data.value(QStringLiteral("af_web_dp")).toString().startsWith(
            QStringLiteral("https%3A%2F%2Fwww.example.test%2Ffallback%3Fx%3D1%26originalDeepLink%3D")));
        EXPECT_EQ(wrapPost.path, "/v1/create");
        EXPECT_EQ(wrapPost.query, "access_token=hist&tok;");
        const QString wrapped = json(wrapPost.body).value(QStringLiteral("url")).toString();
        const QString expectedWrapped = QString::fromLatin1(c.wrappedStartsWith);
        EXPECT_TRUE(wrapped.startsWith(expectedWrapped.startsWith(QLatin1Char('/')) ? base + expectedWrapped
                                                                                     : expectedWrapped))
            << wrapped.toStdString();
        // Only for the two rows in which the wrapper received the long link; a short link has no
        // parameters to look at.
        if (!expectedWrapped.startsWith(QLatin1Char('/'))) {
            // The long link carries every parameter, the deep link among them.
            EXPECT_EQ(QUrlQuery(QUrl(wrapped)).queryItemValue(QStringLiteral("af_dp"), QUrl::FullyDecoded),
                deepLink.toString(QUrl::FullyEncoded));
        }
        const QString expected = QString::fromLatin1(c.result) == QLatin1String("wrapped")
            ? base + QStringLiteral("/l/1")
            : base + QString::fromLatin1(c.result);
        EXPECT_EQ(link->toString(), expected);
    }
}

TEST_F(AppsFlyerApiTest, WrappingBeforeAnyTokenCarriesAnEmptyOne)
{
    auto api = makeApi();
    // Checks only that the optional holds a link; what matters in this test is the query below.
    ASSERT_TRUE(awaitedAttributionLink(api->createShortLink(QUrl(QStringLiteral("brevont://group/5001")))));
    ASSERT_EQ(server.posts().size(), 2u);
    // The parameter is still sent, with nothing between the equals sign and the semicolon that the
    // recorder adds.
    EXPECT_EQ(server.posts().at(1).query, "access_token=;");
}

TEST_F(AppsFlyerApiTest, LinkStillCompletesWithoutAnyService)
{
    // Neither the short-link request nor the wrapping can be made, so both fallbacks apply at once
    // and the caller gets the long link unwrapped.
    auto api = std::make_unique<AppsFlyerApi>(myUser, router, settings, gateway); // no network at all
    const std::optional<QUrl> link = awaitedAttributionLink(api->createShortLink(QUrl(QStringLiteral("brevont://x"))));
    ASSERT_TRUE(link.has_value());
    EXPECT_TRUE(link->toString().startsWith(QStringLiteral("https://go.example.test/AbCd?")));
    EXPECT_TRUE(server.posts().empty());
}

// The API goes while a link is being made (the program's end): what the link waited with goes
// with it, once the service's answer comes to nobody.
TEST_F(AppsFlyerApiTest, AnApiGoneWhileALinkIsMadeLeavesNoReplyBehind)
{
    server.holdShortLinks = true;
    auto api = makeApi();
    // Taken after the API is made and before the link is asked for, so the difference later counts
    // only replies that belong to this link.
    const int liveBefore = duzi::base::BaseReply::liveCount();
    QPointer<QObject> link(api->createShortLink(QUrl(QStringLiteral("brevont://group/5001"))));
    // Waits until the request is at the server, so that the reset below really falls between
    // request and answer.
    ASSERT_TRUE(server.waitForPosts(1));
    api.reset();
    server.release();
    // The count covers the inner replies as well as the one handed to the caller. The QPointer
    // below watches only that outer one and turns null when it is deleted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return duzi::base::BaseReply::liveCount() == liveBefore; }, 10000))
        << duzi::base::BaseReply::liveCount() - liveBefore << " replies left";
    EXPECT_TRUE(link.isNull());
}

// The link maker goes while its attribution service still makes the link: its own answer goes
// with it, and the service's answer comes to nobody.
TEST_F(AppsFlyerApiTest, ALinkMakerGoneWhileItsLinkIsMadeLeavesNoReplyBehind)
{
    server.holdShortLinks = true;
    std::shared_ptr<AppsFlyerApi> api = makeApi();
    // The last callable is the switch for the attribution service. It is on here, so the
    // invitation link goes through the API and has an answer pending.
    auto links = std::make_unique<brevont::data::DeepLinkUtilsImpl>(
        [](int) { return QString(); }, [] { return QStringLiteral("INV7"); }, api, [] { return true; });
    const int liveBefore = duzi::base::BaseReply::liveCount();
    QPointer<QObject> link(links->inviteCodeLink());
    ASSERT_TRUE(server.waitForPosts(1));
    links.reset();
    server.release();
    // Only the link maker is gone. The API lives on in this test's pointer and carries its own
    // link through to the wrapper, hence a second post although nobody wants the result.
    ASSERT_TRUE(server.waitForPosts(2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return duzi::base::BaseReply::liveCount() == liveBefore; }, 10000))
        << duzi::base::BaseReply::liveCount() - liveBefore << " replies left";
    EXPECT_TRUE(link.isNull());
}

// A replaced network manager must not take the answer of a launch already on its way with it.
TEST_F(AppsFlyerApiTest, ReplacedManagerKeepsItsRequestInFlight)
{
    auto api = makeApi();
    // Watches the first manager without keeping it alive.
    std::weak_ptr<QNetworkAccessManager> old = manager;
    api->sendLaunchEvent();
    // Drops the fixture's reference, so from here on only the API can be keeping the old manager
    // alive.
    manager.reset();
    api->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
    // The count rises only on an accepted answer, so reaching 1 shows that the old manager
    // delivered it. The wait after it checks that this manager is then let go and not kept for
    // good.
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings->count == 1; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return old.expired(); }, 10000));
}

// The back end: the customer id follows the user, a registration is one in-app event.
TEST_F(AppsFlyerApiTest, BackEndKeepsTheCustomerIdAndReportsRegistration)
{
    auto api = std::shared_ptr<AppsFlyerApi>(makeApi());
    // Made before signIn, so it is there when the user changes.
    brevont::data::analytics::AppsFlyer backEnd(api, myUser);
    signIn(1002, QStringLiteral("bob & co"));

    // This login names 77, yet the probe below must carry 1002: the id comes from the signed-in
    // user and not from this argument.
    backEnd.userLoggedIn(77, QStringLiteral("ignored"), brevont::domain::LoginType {});
    backEnd.signUpMethodsPageOpened();
    backEnd.networkConnected();
    // None of the three calls above posts anything, so the probe is the first post and serves to
    // show which customer id the API now holds.
    api->sendInAppEvent(QStringLiteral("probe"), {});
    ASSERT_TRUE(server.waitForPosts(1));
    EXPECT_EQ(json(server.posts().at(0).body).value(QStringLiteral("customer_user_id")).toString(),
        QStringLiteral("1002"));

    // Here the id passed in does count: it becomes the customer id, 5005. The event's parameters
    // still describe the signed-in user, 1002 and bob & co, and the nickname argument is left out.
    backEnd.registrationCompleted(5005, QStringLiteral("ignored"), brevont::domain::LoginType {});
    ASSERT_TRUE(server.waitForPosts(2));
    const QJsonObject registration = json(server.posts().at(1).body);
    EXPECT_EQ(registration.value(QStringLiteral("event_name")).toString(), QStringLiteral("af_complete_registration"));
    EXPECT_EQ(registration.value(QStringLiteral("customer_user_id")).toString(), QStringLiteral("5005"));
    EXPECT_EQ(registration.value(QStringLiteral("event_parameters")).toObject(),
        (QJsonObject { { QStringLiteral("product_brand"), QStringLiteral("Brevont") },
            { QStringLiteral("brevont_uid"), QStringLiteral("1002") },
            { QStringLiteral("user_name"), QStringLiteral("bob & co") } }));

    // Logging out removes the field from later events; it is not sent empty.
    backEnd.userLoggedOut();
    api->sendInAppEvent(QStringLiteral("probe"), {});
    ASSERT_TRUE(server.waitForPosts(3));
    EXPECT_FALSE(json(server.posts().at(2).body).contains(QStringLiteral("customer_user_id")));
    QTest::qWait(50);
    EXPECT_EQ(server.posts().size(), 3u); // page views and network changes post nothing
}

// Room and invitation links through the attribution service only while the flag is on, and an
// empty room link never.
TEST_F(AppsFlyerApiTest, BuildersShortenOnlyWhenEnabledAndNeverAnEmptyLink)
{
    std::shared_ptr<AppsFlyerApi> api = makeApi();
    emit gateway->imChatHistoryTokenReceived(QStringLiteral("t"));
    // Captured by reference and asked again for each link, so switching it below affects a builder
    // that already exists.
    bool enabled = false;
    brevont::data::DeepLinkUtilsImpl links(
        [](int) { return QString(); }, [] { return QStringLiteral("INV7"); }, api, [&enabled] { return enabled; });

    EXPECT_EQ(awaitedAttributionLink(links.inviteCodeLink()),
        std::optional<QUrl>(QUrl(QStringLiteral("brevont://invitation/?invitecode=INV7"))));
    enabled = true;
    // Even with the flag on, an empty room link completes with an empty URL as its value and is
    // not sent for shortening. The check after it covers both links made so far.
    EXPECT_EQ(awaitedAttributionLink(links.roomLink(brevont::domain::RoomId::fromPrivateId(31))),
        std::optional<QUrl>(QUrl()));
    EXPECT_TRUE(server.posts().empty());

    // The same invitation link as before, now shortened to /s/1 and wrapped as /l/1 by the
    // fixture's default answers, at the cost of two posts.
    EXPECT_EQ(awaitedAttributionLink(links.inviteCodeLink()),
        std::optional<QUrl>(QUrl(server.base() + QStringLiteral("/l/1"))));
    ASSERT_EQ(server.posts().size(), 2u);
    EXPECT_EQ(json(server.posts().at(0).body).value(QStringLiteral("data")).toObject().value(QStringLiteral("af_dp")),
        QJsonValue(QStringLiteral("brevont%3A%2F%2Finvitation%2F%3Finvitecode%3DINV7")));
}

} // namespace
