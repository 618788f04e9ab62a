/*
 * Tests the Apple, Facebook and Google sign-ins without a real browser page or identity service. A
 * provider opens an authorization URL, which a recorder collects, and then waits for an answer
 * tied to that attempt by its state value. Apple and Facebook answers come as redirect events over
 * the event bus, so the tests read the state from the opened URL and build the link themselves.
 * Google instead gets a code, which it exchanges at a token endpoint running on a local thread. An
 * answer is used once, and one that nobody waits for is dropped silently.
 */
#include "data/auth/AppleAuthProvider.h"
#include "data/auth/FacebookAuthProvider.h"
#include "data/auth/GoogleAuthProvider.h"

#include "core/events/Bus.h"
#include "core/events/SignInEvents.h"
#include "core/router/Router.h"
#include "core/web/WebServices.h"
#include "domain/config/LocalConfigSource.h"
#include "support/LogCapture.h"
#include "support/UrlOpenRecorder.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <thread>

namespace {

using brevont::domain::OpenAuthCredentials;
using brevont::domain::OpenAuthProvider;

// Feeds the router from a JSON object in memory; the path is just a name to report, and nothing
// here reads it.
class ProviderLocalConfig final : public brevont::domain::LocalConfigSource
{
public:
    explicit ProviderLocalConfig(QJsonObject contents)
        : contents_(std::move(contents))
    {
    }
    std::optional<QString> configFilePath() const override
    {
        return QStringLiteral("/tmp/providers.brevontkv");
    }
    QJsonObject contents() const override { return contents_; }
    bool hasConfig() const override { return true; }

private:
    QJsonObject contents_;
};

std::shared_ptr<core::Router> providerRouter(bool withEndpoints = true)
{
    QJsonObject client { { QStringLiteral("service_base_url"), QStringLiteral("https://svc.example.test") } };
    if (withEndpoints) {
        client.insert(QStringLiteral("oauth_apple_authorize_url"),
            QStringLiteral("https://apple.example.test/auth/authorize"));
        client.insert(QStringLiteral("oauth_apple_client_id"), QStringLiteral("apple-service-id"));
        client.insert(QStringLiteral("oauth_facebook_dialog_url"),
            QStringLiteral("https://fb.example.test/v14.0/dialog/oauth"));
        client.insert(QStringLiteral("oauth_facebook_app_id"), QStringLiteral("fb-app-id"));
    }
    return std::make_shared<core::Router>(
        std::make_shared<ProviderLocalConfig>(QJsonObject { { QStringLiteral("client"), client },
            { QStringLiteral("bootstrap"),
                QJsonObject {
                    { QStringLiteral("apple_redirect_url"), QStringLiteral("[SERVICE_URL]/_auth/apple") },
                    { QStringLiteral("facebook_redirect_url"),
                        QStringLiteral("[SERVICE_URL]/_auth/facebook") } } } }),
        nullptr, nullptr, nullptr);
}

// Decodes the value fully so that it can be compared with plain text; a missing item comes back as
// an empty string.
QString itemOf(const QUrl& url, const char* key)
{
    return QUrlQuery(url).queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

class DeepLinkProvidersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The bus is set up before the providers and torn down after them, so it exists for their
        // whole life. Keep this order, because redirect answers reach the providers through it.
        core::events::Bus::init();
        apple_ = std::make_unique<brevont::data::AppleAuthProvider>(router_.get());
        facebook_ = std::make_unique<brevont::data::FacebookAuthProvider>(router_.get());
    }
    void TearDown() override
    {
        apple_.reset();
        facebook_.reset();
        core::events::Bus::teardown();
    }

    // The providers get a raw pointer to this router, so the fixture holds it for as long as they
    // live.
    std::shared_ptr<core::Router> router_ = providerRouter();
    std::unique_ptr<brevont::data::AppleAuthProvider> apple_;
    std::unique_ptr<brevont::data::FacebookAuthProvider> facebook_;
    testsupport::UrlOpenRecorder browser_ { QStringList { QStringLiteral("https") } };
};

TEST_F(DeepLinkProvidersTest, AppleAsksWithTheHashOfAFreshNonceAndAnswersWithTheLatest)
{
    QSignalSpy started(apple_.get(), &OpenAuthProvider::authenticationStarted);
    QSignalSpy answers(apple_.get(), &OpenAuthProvider::authenticated);
    apple_->authenticate();
    // The second attempt replaces the first: the answer below carries the second state and is
    // matched with the second nonce.
    apple_->authenticate();
    ASSERT_EQ(browser_.opened.size(), 2);
    EXPECT_EQ(started.count(), 2);
    const QUrl url = browser_.opened.at(1);
    EXPECT_EQ(url.toString(QUrl::RemoveQuery), QStringLiteral("https://apple.example.test/auth/authorize"));
    // The space between the two response types must go out as %20, which only the encoded form of
    // the URL shows.
    EXPECT_TRUE(url.toString(QUrl::FullyEncoded).contains(QLatin1String("response_type=code%20id_token")));
    EXPECT_EQ(itemOf(url, "redirect_uri"), QStringLiteral("https://svc.example.test/_auth/apple"));
    EXPECT_EQ(itemOf(url, "client_id"), QStringLiteral("apple-service-id"));
    EXPECT_EQ(itemOf(url, "prompt"), QStringLiteral("consent"));
    const QString state = itemOf(url, "state");
    EXPECT_GE(state.size(), 22);
    EXPECT_NE(state, itemOf(browser_.opened.at(0), "state"));

    core::events::Bus::send(new core::events::AppleRedirect(
        QUrl(QStringLiteral("brevont://apple_redirect/?code=C&id_token=XTOKEN&state=") + state)));
    // Checked without a wait, so the answer has to be delivered within the send call.
    ASSERT_EQ(answers.count(), 1);
    const auto credentials = answers.at(0).at(0).value<OpenAuthCredentials>();
    EXPECT_EQ(credentials.token, QStringLiteral("XTOKEN"));
    EXPECT_GE(credentials.nonce.size(), 22);
    // The URL carries the SHA-256 of the nonce in hex, while the credentials carry the nonce
    // itself. Whoever receives them can hash the nonce and compare it with the one in the ID
    // token.
    EXPECT_EQ(
        QString::fromLatin1(QCryptographicHash::hash(credentials.nonce, QCryptographicHash::Sha256).toHex()),
        itemOf(url, "nonce"));
    EXPECT_NE(itemOf(url, "nonce"), itemOf(browser_.opened.at(0), "nonce"));
    EXPECT_FALSE(apple_->isWaiting());
}

TEST_F(DeepLinkProvidersTest, AnswersAreTakenOnlyForTheWaitingSignInOnce)
{
    struct Row
    {
        const char* name;
        bool apple;
        QString link; // "%1" is the pending state
        int answers;
        int errors;
        QString token;
    };
    // Apple's token is accepted when it follows the code, but as the first item of the query it is
    // an error even with the right state. Facebook's token sits in the fragment and ends at the
    // next ampersand: "access_token=AAA&expires_in=5" gives "AAA". A wrong or missing state is an
    // error, not silence, because a sign-in is waiting at that point.
    const Row rows[] = {
        { "apple token after code", true, "brevont://apple_redirect/?code=C&id_token=X&state=%1", 1, 0, "X" },
        { "apple token as the first item", true, "brevont://apple_redirect/?id_token=X&state=%1", 0, 1, "" },
        { "apple wrong state", true, "brevont://apple_redirect/?code=C&id_token=X&state=other", 0, 1, "" },
        { "apple no state", true, "brevont://apple_redirect/?code=C&id_token=X", 0, 1, "" },
        { "facebook token without the items after it", false,
            "brevont://facebook_redirect/?#access_token=AAA&expires_in=5&state=%1", 1, 0, "AAA" },
        { "facebook no token", false, "brevont://facebook_redirect/?#error=denied&state=%1", 0, 1, "" },
        { "facebook wrong state", false, "brevont://facebook_redirect/?#access_token=AAA&state=x", 0, 1, "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The cast gives both branches the common base type, which the conditional expression
        // needs.
        OpenAuthProvider* provider
            = row.apple ? static_cast<OpenAuthProvider*>(apple_.get()) : facebook_.get();
        QSignalSpy answers(provider, &OpenAuthProvider::authenticated);
        QSignalSpy errors(provider, &OpenAuthProvider::error);
        const auto send = [&](const QString& link) {
            if (row.apple)
                core::events::Bus::send(new core::events::AppleRedirect(QUrl(link)));
            else
                core::events::Bus::send(new core::events::FacebookRedirect(QUrl(link)));
        };
        // Nobody waits yet: dropped without a word.
        send(row.link.arg(QStringLiteral("none")));
        // Since rows reuse the providers, this also shows that the previous row ended its wait,
        // even when it ended in an error: a provider still waiting would answer this link with a
        // signal.
        EXPECT_EQ(answers.count() + errors.count(), 0);
        provider->authenticate();
        // The recorder keeps the URLs of earlier rows, so the pending state is in the last one.
        const QString state = itemOf(browser_.opened.last(), "state");
        send(row.link.arg(state));
        EXPECT_EQ(answers.count(), row.answers);
        EXPECT_EQ(errors.count(), row.errors);
        // Guards the index below, as rows that expect an error have no answer to read.
        if (row.answers) {
            EXPECT_EQ(answers.at(0).at(0).value<OpenAuthCredentials>().token, row.token);
        }
        // A replay of a used answer is dropped too.
        if (row.answers) {
            send(row.link.arg(state));
            EXPECT_EQ(answers.count(), 1);
        }
    }
}

TEST_F(DeepLinkProvidersTest, FacebookDialogUrl)
{
    facebook_->authenticate();
    ASSERT_EQ(browser_.opened.size(), 1);
    const QUrl url = browser_.opened.at(0);
    EXPECT_EQ(url.toString(QUrl::RemoveQuery), QStringLiteral("https://fb.example.test/v14.0/dialog/oauth"));
    EXPECT_EQ(itemOf(url, "redirect_uri"), QStringLiteral("https://svc.example.test/_auth/facebook"));
    EXPECT_EQ(itemOf(url, "response_type"), QStringLiteral("token"));
    EXPECT_EQ(itemOf(url, "client_id"), QStringLiteral("fb-app-id"));
    EXPECT_EQ(itemOf(url, "scope"), QStringLiteral("public_profile, email"));
    // Opening the dialog does not finish the sign-in; the provider keeps waiting for the redirect.
    EXPECT_TRUE(facebook_->isWaiting());
}

TEST_F(DeepLinkProvidersTest, WithoutConfiguredEndpointsTheSignInFailsAtOnce)
{
    // Declared before the two providers that hold its raw pointer, so it is destroyed after them.
    const auto bare = providerRouter(false);
    brevont::data::AppleAuthProvider apple(bare.get());
    brevont::data::FacebookAuthProvider facebook(bare.get());
    QSignalSpy appleErrors(&apple, &OpenAuthProvider::error);
    QSignalSpy facebookErrors(&facebook, &OpenAuthProvider::error);
    apple.authenticate();
    facebook.authenticate();
    // The error arrives during authenticate() itself. No page is opened and no wait begins, so a
    // late redirect would find nothing to answer.
    EXPECT_EQ(appleErrors.count(), 1);
    EXPECT_EQ(facebookErrors.count(), 1);
    EXPECT_TRUE(browser_.opened.isEmpty());
    EXPECT_FALSE(apple.isWaiting());
}

// The token endpoint: records each exchange and answers with the queued body.
class FakeTokenEndpoint
{
public:
    FakeTokenEndpoint()
    {
        server_.Post("/token", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard<std::mutex> lock(mutex_);
            targets_.push_back(request.target);
            bodies_.push_back(request.body);
            response.set_content(answer_, "application/json");
        });
        // Binding before the thread starts means that the port is known, and url() is valid, as
        // soon as the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~FakeTokenEndpoint()
    {
        // A stop() before the server is running would have no effect, and join() would then wait
        // forever. A test that finishes without any request could get here that early.
        while (!server_.is_running())
            std::this_thread::yield();
        server_.stop();
        thread_.join();
    }
    void answer(const std::string& body)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        answer_ = body;
    }
    // Returns a copy made under the lock, so the test can go on reading while the server thread
    // records more.
    std::vector<std::string> bodies() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return bodies_;
    }
    std::vector<std::string> targets() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return targets_;
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/token").arg(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::string answer_;
    std::vector<std::string> bodies_;
    std::vector<std::string> targets_;
};

class GoogleProviderTest : public ::testing::Test
{
protected:
    GoogleProviderTest() { web_.setAsync(true); }

    // Has the layout of a Google client file for installed apps. The token address points at the
    // local endpoint, while the authorization address is only ever recorded.
    QByteArray config() const
    {
        const QJsonObject installed { { QStringLiteral("auth_uri"),
                                          QStringLiteral("https://accounts.example.test/o/oauth2/auth") },
            { QStringLiteral("token_uri"), endpoint_.url() },
            { QStringLiteral("client_id"), QStringLiteral("client-id-1") },
            { QStringLiteral("client_secret"), QStringLiteral("SECRET-client-secret") },
            { QStringLiteral("redirect_uris"), QJsonArray { QStringLiteral("http://localhost") } } };
        return QJsonDocument(QJsonObject { { QStringLiteral("installed"), installed } }).toJson();
    }

    std::unique_ptr<brevont::data::GoogleAuthProvider> make()
    {
        // The provider gets functions instead of values, so a change to port_ or running_ takes
        // effect at its next call, and the state it hands to the local server lands in
        // expectedState_. The lambdas capture the fixture, which therefore has to outlive the
        // provider.
        return std::make_unique<brevont::data::GoogleAuthProvider>(
            brevont::data::GoogleAuthProvider::LocalServer { [this] { return port_; },
                [this] { return running_; }, [this](const QString& state) { expectedState_ = state; } },
            &web_, [this] { return config(); });
    }

    FakeTokenEndpoint endpoint_;
    core::web::WebServices web_ { nullptr, nullptr, nullptr };
    testsupport::UrlOpenRecorder browser_ { QStringList { QStringLiteral("https") } };
    quint16 port_ = 8080;
    bool running_ = true;
    QString expectedState_;
};

TEST_F(GoogleProviderTest, CodeIsExchangedOnceWithTheSameRedirectThePkceVerifierAndTheSecretInTheBody)
{
    // Captures debug output of all logging categories from before the provider exists, so that the
    // secrets check at the end covers the whole sign-in.
    testsupport::LogCapture logs(QStringLiteral("*.debug=true"));
    auto google = make();
    QSignalSpy answers(google.get(), &OpenAuthProvider::authenticated);
    endpoint_.answer(R"({"id_token":"google-id-token"})");
    google->authenticate();
    ASSERT_EQ(browser_.opened.size(), 1);
    const QUrl url = browser_.opened.at(0);
    EXPECT_EQ(itemOf(url, "redirect_uri"), QStringLiteral("http://localhost:8080/google_redirect"));
    EXPECT_EQ(itemOf(url, "response_type"), QStringLiteral("code"));
    EXPECT_EQ(itemOf(url, "scope"), QStringLiteral("profile email"));
    EXPECT_EQ(itemOf(url, "access_type"), QStringLiteral("offline"));
    EXPECT_EQ(itemOf(url, "code_challenge_method"), QStringLiteral("S256"));
    // The local server has to be told the same state that the browser gets, or it could not match
    // the redirect to this sign-in.
    EXPECT_EQ(itemOf(url, "state"), expectedState_);
    EXPECT_GE(expectedState_.size(), 22);
    EXPECT_FALSE(url.toString().contains(QLatin1String("SECRET")));

    // The code is passed in still percent-encoded, as it stands in a redirect URL. The form must
    // decode to "4/0AX"; encoding it a second time would leave "4%2F0AX" after one decoding.
    google->exchangeCode(QStringLiteral("4%2F0AX"));
    ASSERT_TRUE(answers.wait(5000));
    EXPECT_EQ(answers.at(0).at(0).value<OpenAuthCredentials>().token, QStringLiteral("google-id-token"));
    // A second code for the same sign-in is not exchanged.
    google->exchangeCode(QStringLiteral("again"));
    QTest::qWait(100); // nothing more may go out: only a wait shows that
    ASSERT_EQ(endpoint_.bodies().size(), 1u);
    // The target includes any query string, so the bare path proves that the code and the secret
    // travel in the body alone.
    EXPECT_EQ(endpoint_.targets().at(0), "/token");
    const QUrlQuery form(QString::fromStdString(endpoint_.bodies().at(0)));
    const auto field
        = [&form](const char* key) { return form.queryItemValue(QLatin1String(key), QUrl::FullyDecoded); };
    // OAuth requires the exchange to repeat the redirect address of the authorization request.
    EXPECT_EQ(field("redirect_uri"), itemOf(url, "redirect_uri"));
    EXPECT_EQ(field("code"), QStringLiteral("4/0AX"));
    EXPECT_EQ(field("client_id"), QStringLiteral("client-id-1"));
    EXPECT_EQ(field("client_secret"), QStringLiteral("SECRET-client-secret"));
    EXPECT_EQ(field("grant_type"), QStringLiteral("authorization_code"));
    // Recomputes the PKCE S256 challenge from the verifier that was posted: SHA-256, then URL-safe
    // Base64 without padding. It must equal the challenge sent earlier in the URL, which ties the
    // two requests together.
    const QString challenge = QString::fromLatin1(
        QCryptographicHash::hash(field("code_verifier").toLatin1(), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    EXPECT_EQ(challenge, itemOf(url, "code_challenge"));
    // PKCE sets 43 characters as the shortest allowed verifier.
    EXPECT_GE(field("code_verifier").size(), 43);
    for (const char* secret : { "SECRET", "google-id-token", "4/0AX" })
        EXPECT_FALSE(logs.text().contains(QLatin1String(secret))) << secret;
}

TEST_F(GoogleProviderTest, AnswersWithoutAnIdTokenAreErrors)
{
    // The endpoint sets no error status, so the provider has to detect these failures from the
    // body: an empty token, JSON that is not an object, no content, and an error object without a
    // token.
    for (const std::string body : { R"({"id_token":""})", "[]", "", R"({"error":"invalid_grant"})" }) {
        SCOPED_TRACE(body);
        auto google = make();
        QSignalSpy errors(google.get(), &OpenAuthProvider::error);
        QSignalSpy answers(google.get(), &OpenAuthProvider::authenticated);
        endpoint_.answer(body);
        google->authenticate();
        google->exchangeCode(QStringLiteral("C"));
        ASSERT_TRUE(errors.wait(5000));
        EXPECT_EQ(answers.count(), 0);
    }
}

TEST_F(GoogleProviderTest, PortIsReadForEachSignInAndAServerWithoutOneIsAnError)
{
    auto google = make();
    QSignalSpy errors(google.get(), &OpenAuthProvider::error);
    struct Row
    {
        quint16 port;
        bool running;
        bool opens;
    };
    // Ports 0 and 65535 are refused even while the server counts as running, and 9000 is refused
    // because it is not. The last two rows open pages with different ports on the same provider,
    // which shows that the port is not remembered from an earlier sign-in.
    const Row rows[] = { { 0, true, false }, { 65535, true, false }, { 9000, false, false },
        { 9001, true, true }, { 9002, true, true } };
    for (const Row& row : rows) {
        port_ = row.port;
        running_ = row.running;
        // The recorder is never cleared, so each row looks at the growth instead of the total.
        const int before = browser_.opened.size();
        google->authenticate();
        EXPECT_EQ(browser_.opened.size() - before, row.opens ? 1 : 0) << row.port;
        if (row.opens) {
            EXPECT_EQ(itemOf(browser_.opened.last(), "redirect_uri"),
                QStringLiteral("http://localhost:%1/google_redirect").arg(row.port));
        }
    }
    // One error for each of the three rows that open nothing; the two that open a page add none.
    EXPECT_EQ(errors.count(), 3);
    // No sign-in waits: a code arriving is not sent anywhere.
    auto idle = make();
    idle->exchangeCode(QStringLiteral("C"));
    QTest::qWait(100); // nothing may go out: only a wait shows that
    // Covers the whole test, since no row above exchanged a code either.
    EXPECT_TRUE(endpoint_.bodies().empty());
}

} // namespace
