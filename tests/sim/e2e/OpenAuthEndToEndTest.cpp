// Google, Apple and Facebook sign-in end to end without a browser: the page the provider opens is
// fetched by the test, the answer travels back through the local HTTP server or a deep link, the
// credential becomes the kit's ID token, the service lists the identity's accounts and the
// session signs in to one of them.

#include "tests/sim/e2e/EndToEndFixture.h"

#include "core/events/Bus.h"
#include "core/events/SignInEvents.h"
#include "core/router/Router.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "data/auth/AppleAuthProvider.h"
#include "data/auth/FacebookAuthProvider.h"
#include "data/auth/GoogleAuthProvider.h"
#include "data/gateway/BvlibGateway.h"
#include "data/session/FirebaseSessionRepositoryImpl.h"
#include "data/session/OtpValidationRepositoryImpl.h"
#include "domain/ServerGateway.h"
#include "domain/config/LocalConfigSource.h"
#include "duzi/base/Reply.h"
#include "http_server/HttpServer.h"
#include "platform/authkit/Auth.h"
#include "sim/core/AuthKitService.h"
#include "support/LogCapture.h"
#include "support/NullSettingsRepository.h"
#include "support/UrlOpenRecorder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <httplib.h>

namespace e2etest {
namespace {

using brevont::domain::OpenAuthCredentials;
using brevont::domain::OpenAuthProvider;

// Takes the parts of the browser and of the sign-in page around the client's own providers, with
// the simulated service behind them. SetUp wires the chain once: a provider's credential goes to
// firebase_, the token it returns goes to controller_, and the account list that comes back is
// stored in accounts_ and, if it has one entry, signed in to. Tests therefore only start a
// sign-in, carry the address from browser_ to its answer, and wait for signals. The tests of
// one-time codes replace the provider by a code read from the service. Several tests also check
// what the service recorded as violations and that secrets stay out of the log.
class OpenAuthEndToEndTest : public EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        // The bus has to exist before the tests send redirect events over it, and is torn down
        // only after the providers are gone.
        core::events::Bus::init();
        router_ = std::make_shared<core::Router>(
            std::make_shared<e2etest::ConfigFileSource>(configPath()), nullptr, nullptr, nullptr);
        server_ = std::make_unique<http_server::HttpServer>(nullptr);
        QSignalSpy started(server_.get(), &http_server::HttpServer::started);
        // The server reports its start through the event loop. Its port is part of the Google
        // redirect address, so no sign-in may begin earlier.
        ASSERT_TRUE(started.wait(kWaitMs));
        server_->setTrustedOrigins({ sim().baseUrl() });
        web_ = std::make_unique<core::web::WebServices>(nullptr, router_.get(), gateway_);
        // The kit is pointed at the simulated service and keeps its user file in the test's
        // temporary folder.
        firebase_ = std::make_unique<brevont::data::FirebaseSessionRepositoryImpl>(
            brevont::platform::authkit::createAuth(sim::authKitOptions(sim().baseUrl()).toUtf8(),
                tempPath() + QStringLiteral("/kit-user.json")));
        // Google's answer returns through the local server and its code is then exchanged, hence
        // the server and web services. Apple and Facebook answer by deep link and need just the
        // router.
        google_ = e2etest::googleAuthThrough(server_.get(), router_.get(), web_.get());
        apple_ = std::make_unique<brevont::data::AppleAuthProvider>(router_.get());
        facebook_ = std::make_unique<brevont::data::FacebookAuthProvider>(router_.get());
        // The sign-in page's part: credential → kit → the service's account list → the one account.
        connect(google_.get(),
            [this](const OpenAuthCredentials& c) { return firebase_->loginWithGoogle(c.token); });
        // Apple's token is passed on together with the nonce of the same sign-in, unlike the other
        // two.
        connect(apple_.get(), [this](const OpenAuthCredentials& c) {
            return firebase_->loginWithApple(c.token, QString::fromUtf8(c.nonce));
        });
        connect(facebook_.get(),
            [this](const OpenAuthCredentials& c) { return firebase_->loginWithFacebook(c.token); });
        QObject::connect(controller_.get(), &core::SessionController::firebaseUsersListLoaded, &context_,
            [this](const QVector<QPair<brevont::domain::UserId, QString>>& accounts, bool, bool) {
                accounts_ = accounts;
                // With no account or with several there is nothing to pick automatically, so the
                // sign-in stops here with the list stored.
                if (accounts.size() == 1)
                    controller_->loginWithToken(accounts.first().first, firebase_->token());
            });
    }

    // The providers go first, as they were given bare pointers to the router, and Google's also to
    // the server and web services. router_ is released later, with the fixture itself.
    void TearDown() override
    {
        quitAsTheProgramDoes();
        google_.reset();
        apple_.reset();
        facebook_.reset();
        firebase_.reset();
        web_.reset();
        server_.reset();
        core::events::Bus::teardown();
        EndToEndClient::TearDown();
    }

    using Start
        = std::function<duzi::base::Reply<brevont::domain::FirebaseSession>*(const OpenAuthCredentials&)>;
    // Wires one provider to its kit call. An answer without a token ends the chain silently, so a
    // failed exchange shows in a test as an account list that never comes.
    void connect(OpenAuthProvider* provider, Start start)
    {
        // `start` is captured by value because the signal fires long after this function has
        // returned.
        QObject::connect(provider, &OpenAuthProvider::authenticated, &context_,
            [this, start](const OpenAuthCredentials& c) {
                start(c)->subscribe(
                    &context_, [this](duzi::base::Reply<brevont::domain::FirebaseSession>* reply) {
                        if (!reply->value().token.isEmpty())
                            controller_->validateFirebaseToken(reply->value().token);
                    });
            });
    }

    // GET without following redirects; the Location header, or empty.
    static QString locationOf(const QUrl& url, const httplib::Headers& headers = {})
    {
        // The client is built from scheme, host and port alone; the path and query go into the
        // request, still percent-encoded so that the code and state arrive unchanged.
        httplib::Client client(
            url.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toStdString());
        const auto result = client.Get(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority
                                              | QUrl::RemoveFragment | QUrl::FullyEncoded)
                                           .toStdString()
                                           .c_str(),
            headers);
        // Empty also when the request itself failed, so a caller expecting no redirect needs a
        // later signal to prove that the page was reached.
        return result && result->has_header("Location")
            ? QString::fromStdString(result->get_header_value("Location"))
            : QString();
    }

    // Has the service play the browser for this address and returns its report, such as the deep
    // link reached. A failed request gives an empty object, whose link is then an empty URL.
    QJsonObject browserVisit(const QUrl& url)
    {
        httplib::Client client("127.0.0.1", sim().httpPort());
        const QJsonObject body { { QStringLiteral("url"), url.toString(QUrl::FullyEncoded) } };
        const auto result = client.Post(
            "/sim/browser/visit", QJsonDocument(body).toJson().toStdString(), "application/json");
        return result ? QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object()
                      : QJsonObject();
    }

    bool waitSignedIn()
    {
        QSignalSpy loggedIn(state_.get(), &core::SessionState::loggedIn);
        // The login may have completed during an earlier wait, and a spy sees only new signals, so
        // the state is asked first.
        return state_->isLoggedIn() || loggedIn.wait(kWaitMs);
    }

    // Receiver for the lambdas that capture the fixture: Qt drops their connections when it is
    // destroyed.
    QObject context_;
    std::shared_ptr<core::Router> router_;
    std::unique_ptr<http_server::HttpServer> server_;
    std::unique_ptr<core::web::WebServices> web_;
    std::unique_ptr<brevont::data::FirebaseSessionRepositoryImpl> firebase_;
    std::unique_ptr<brevont::data::GoogleAuthProvider> google_;
    std::unique_ptr<brevont::data::AppleAuthProvider> apple_;
    std::unique_ptr<brevont::data::FacebookAuthProvider> facebook_;
    // Collects the addresses the client wants opened, in order, so a second sign-in in the same
    // test is found at index 1.
    testsupport::UrlOpenRecorder browser_ { QStringList { QStringLiteral("http") } };
    QVector<QPair<brevont::domain::UserId, QString>> accounts_;
};

TEST_F(OpenAuthEndToEndTest, GoogleCodeComesBackThroughTheLocalServerOnce)
{
    // Made before the sign-in starts, so that its whole course is covered by the log checks at the
    // end.
    testsupport::LogCapture logs;
    QSignalSpy listed(controller_.get(), &core::SessionController::firebaseUsersListLoaded);
    google_->authenticate();
    // Checked without a wait: authenticate() has to ask for the page before it returns.
    ASSERT_EQ(browser_.opened.size(), 1);
    const QString redirect = locationOf(browser_.opened.at(0));
    ASSERT_TRUE(
        redirect.startsWith(QStringLiteral("http://localhost:%1/google_redirect?code=").arg(server_->port())))
        << redirect.toStdString();
    // The browser follows the redirect to the client; localhost may resolve to IPv6 first.
    QUrl local(redirect);
    local.setHost(QStringLiteral("127.0.0.1"));
    // The empty result only says that no redirect followed; the account list awaited next proves
    // that the code arrived and was exchanged.
    ASSERT_TRUE(locationOf(local).isEmpty());
    ASSERT_TRUE(listed.wait(kWaitMs));
    ASSERT_TRUE(waitSignedIn());
    EXPECT_EQ(accounts_.size(), 1);
    EXPECT_EQ(accounts_.first().second, QStringLiteral("alice"));
    EXPECT_EQ(firebase_->loginType(), brevont::domain::LoginType::Google);

    // The same redirect again: the state is used up, nothing is exchanged twice.
    httplib::Client client("127.0.0.1", server_->port());
    // This call blocks the thread without running Qt's event loop, so the server has to answer
    // without its help.
    const auto replay
        = client.Get(local.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString().c_str());
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->status, 400);
    // The client's own server turned the repeat away with 400, so the service never saw the code a
    // second time and has nothing to record.
    EXPECT_TRUE(takeViolations().isEmpty());
    const QString code = QUrlQuery(local).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    EXPECT_FALSE(logs.text().contains(code));
    EXPECT_FALSE(logs.text().contains(firebase_->token()));
}

TEST_F(OpenAuthEndToEndTest, AppleAndFacebookAnswerThroughTheirDeepLinks)
{
    // Apple: carol's identity.
    QSignalSpy listed(controller_.get(), &core::SessionController::firebaseUsersListLoaded);
    apple_->authenticate();
    ASSERT_EQ(browser_.opened.size(), 1);
    const QJsonObject appleVisit = browserVisit(browser_.opened.at(0));
    const QUrl appleLink(appleVisit.value(QLatin1String("deep_link")).toString());
    ASSERT_EQ(appleLink.scheme(), QStringLiteral("brevont"))
        << QJsonDocument(appleVisit).toJson().toStdString();
    // The operating system would hand the link to the program; here the test posts the event
    // itself.
    core::events::Bus::send(new core::events::AppleRedirect(appleLink));
    ASSERT_TRUE(waitSignedIn());
    EXPECT_EQ(accounts_.first().second, QStringLiteral("carol"));
    EXPECT_EQ(firebase_->loginType(), brevont::domain::LoginType::Apple);
    // Ends carol's session so that the Facebook sign-in starts signed out.
    controller_->logout();

    // Facebook: the token in the fragment survives the redirect page.
    facebook_->authenticate();
    ASSERT_EQ(browser_.opened.size(), 2);
    const QUrl facebookLink(browserVisit(browser_.opened.at(1)).value(QLatin1String("deep_link")).toString());
    // A fragment is not sent in an HTTP request, so the redirect page has to add it to the link
    // for the token to reach the client.
    ASSERT_TRUE(facebookLink.toString().contains(QLatin1String("#access_token=")));
    // A fresh signal is awaited rather than the state, so that carol's earlier login can't be
    // taken for this one.
    QSignalSpy loggedIn(state_.get(), &core::SessionState::loggedIn);
    core::events::Bus::send(new core::events::FacebookRedirect(facebookLink));
    ASSERT_TRUE(loggedIn.wait(kWaitMs));
    EXPECT_EQ(accounts_.first().second, QStringLiteral("alice"));
    EXPECT_EQ(firebase_->loginType(), brevont::domain::LoginType::Facebook);
    EXPECT_TRUE(takeViolations().isEmpty());
}

TEST_F(OpenAuthEndToEndTest, AnswersOfAnotherSignInChangeNothing)
{
    QSignalSpy appleErrors(apple_.get(), &OpenAuthProvider::error);
    QSignalSpy listed(controller_.get(), &core::SessionController::firebaseUsersListLoaded);
    apple_->authenticate();
    const QUrl link(browserVisit(browser_.opened.at(0)).value(QLatin1String("deep_link")).toString());
    // A link carrying another state (a page that started its own sign-in).
    QUrl forged(link.toString().replace(
        QRegularExpression(QStringLiteral("state=[^&]*")), QStringLiteral("state=forged")));
    core::events::Bus::send(new core::events::AppleRedirect(forged));
    // The error comes while the event is being sent, with no wait in between, and it ends the
    // sign-in. That is why the link with the right state is refused as well.
    EXPECT_EQ(appleErrors.count(), 1);
    // The real answer after the sign-in ended is dropped too.
    core::events::Bus::send(new core::events::AppleRedirect(link));
    // Nothing signals that an answer was dropped, so a passing run spends the full 500 ms here.
    EXPECT_FALSE(listed.wait(500));

    // A Google code replayed at the token endpoint is refused and recorded.
    google_->authenticate();
    // The first address recorded belongs to the Apple sign-in, hence last().
    QUrl local(locationOf(browser_.opened.last()));
    local.setHost(QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(locationOf(local).isEmpty());
    // The client's own exchange has to be finished before the code is sent again, or the request
    // below would be its first use.
    ASSERT_TRUE(listed.wait(kWaitMs));
    httplib::Client client("127.0.0.1", sim().httpPort());
    const QString code = QUrlQuery(local).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    // Goes straight to the service, past the client's server that would have stopped it. The code
    // is percent-encoded because characters such as + have a meaning of their own in a form body.
    const auto replay = client.Post("/oauth/google/token",
        ("grant_type=authorization_code&code=" + QUrl::toPercentEncoding(code)).toStdString(),
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(replay);
    EXPECT_NE(replay->body.find("invalid_grant"), std::string::npos);
    EXPECT_EQ(takeViolations().size(), 1);
}

TEST_F(OpenAuthEndToEndTest, EmailCodeBecomesACustomTokenAndSignsIn)
{
    testsupport::LogCapture logs;
    brevont::data::OtpValidationRepositoryImpl otp(
        gateway_, std::make_shared<testsupport::NullSettingsRepository>());
    QSignalSpy rejected(&otp, &brevont::data::OtpValidationRepositoryImpl::otpValidationFailed);
    QSignalSpy validated(&otp, &brevont::data::OtpValidationRepositoryImpl::otpCodeValidated);
    // Takes the place of a provider: the validated code gives a custom token, the kit turns it
    // into a session, and from there the chain is the same as in SetUp.
    QObject::connect(&otp, &brevont::data::OtpValidationRepositoryImpl::otpCodeValidated, &context_,
        [this](const brevont::domain::FirebaseCustomToken& token) {
            firebase_->loginWithCustomToken(token.value())->subscribe(&context_, [this](auto* reply) {
                if (!reply->value().token.isEmpty())
                    controller_->validateFirebaseToken(reply->value().token);
            });
        });
    const QString address = QStringLiteral("alice@example.test");
    otp.requestEmailOtp(address, brevont::domain::AuthFlow::Login);
    QString code;
    // The code exists only once the service has handled the request. The assignment inside the
    // condition keeps the value for the steps below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(code = sim().pendingCode(address)).isEmpty(); }, kWaitMs));
    // Picks a code sure to be wrong: 000000, or 111111 if 000000 happens to be the real one.
    otp.validateCode(
        code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"), false);
    ASSERT_TRUE(rejected.wait(kWaitMs));
    EXPECT_EQ(rejected.at(0).at(0).toString(), QStringLiteral("invalid_otp"));
    // One wrong attempt doesn't use up the request, so the right code still works.
    otp.validateCode(code, false);
    ASSERT_TRUE(validated.wait(kWaitMs));
    ASSERT_TRUE(waitSignedIn());
    EXPECT_EQ(accounts_.first().second, QStringLiteral("alice"));
    EXPECT_EQ(firebase_->loginType(), brevont::domain::LoginType::Email);
    EXPECT_FALSE(logs.text().contains(code));
    EXPECT_TRUE(takeViolations().isEmpty());
}

TEST_F(OpenAuthEndToEndTest, CodeRequestsAndAnswersTheServiceRefuses)
{
    brevont::data::OtpValidationRepositoryImpl otp(
        gateway_, std::make_shared<testsupport::NullSettingsRepository>());
    QSignalSpy requestFailed(&otp, &brevont::data::OtpValidationRepositoryImpl::otpRequestFailed);
    QSignalSpy rejected(&otp, &brevont::data::OtpValidationRepositoryImpl::otpValidationFailed);
    // Covers one request only: the next one for the same number is given a code.
    sim().refuseNextCodeRequest();
    otp.requestPhoneOtp(QStringLiteral("+14155550123"), brevont::domain::AuthFlow::Login);
    ASSERT_TRUE(requestFailed.wait(kWaitMs));
    EXPECT_EQ(requestFailed.at(0).at(0).toString(), QStringLiteral("Too many attempts, please try later."));

    // Three wrong codes: the third ends the request with the service's text.
    otp.requestPhoneOtp(QStringLiteral("+14155550123"), brevont::domain::AuthFlow::Login);
    QString code;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !(code = sim().pendingCode(QStringLiteral("+14155550123"))).isEmpty(); }, kWaitMs));
    const QString wrong
        = code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    // Each rejection is awaited before the next attempt goes out, so the third signal, at index 2,
    // belongs to the third attempt.
    for (int i = 0; i < 3; ++i) {
        otp.validateCode(wrong, false);
        ASSERT_TRUE(rejected.wait(kWaitMs));
    }
    EXPECT_EQ(rejected.at(2).at(0).toString(),
        QStringLiteral("You have reached the max retry limit, please try later."));
    // Back in the idle state, the same object can ask for the new code below.
    EXPECT_EQ(otp.state(), brevont::data::OtpValidationRepositoryImpl::OtpRequestState::Idle);

    // An expired code.
    otp.requestEmailOtp(QStringLiteral("new@example.test"), brevont::domain::AuthFlow::Registration);
    // `code` still holds the phone's code here, but the condition overwrites it before testing it,
    // so the old value can't end the wait.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !(code = sim().pendingCode(QStringLiteral("new@example.test"))).isEmpty(); }, kWaitMs));
    // Switched on after the code was read, so the right code is sent and can be refused for its
    // age alone.
    sim().setCodesExpired(true);
    otp.validateCode(code, false);
    ASSERT_TRUE(rejected.wait(kWaitMs));
    // The spy already holds the three rejections from above, hence last().
    EXPECT_EQ(rejected.last().at(0).toString(), QStringLiteral("otp_expired"));
}

TEST_F(OpenAuthEndToEndTest, TwoStepChallengeIsAnsweredWithTheCodeSentToThePhone)
{
    testsupport::LogCapture logs;
    // Has to be set before the login, so that the right password leads to a challenge instead of a
    // session.
    ASSERT_TRUE(sim().requireTwoStep(QStringLiteral("alice"), QStringLiteral("+14155552671")));
    brevont::data::OtpValidationRepositoryImpl otp(
        gateway_, std::make_shared<testsupport::NullSettingsRepository>());
    QSignalSpy rejected(&otp, &brevont::data::OtpValidationRepositoryImpl::otpValidationFailed);
    QSignalSpy verified(
        &otp, &brevont::data::OtpValidationRepositoryImpl::analyticsPhoneVerifiedAfter2FAChallenge);
    QSignalSpy challenged(gateway_.get(), &brevont::domain::ServerGateway::phoneValidationRequestReceived);
    controller_->login(QStringLiteral("alice"), QStringLiteral("secret"), false);
    // otp is created before the login so that it is there when the challenge arrives; it then
    // reports isChallenge() without having requested a code itself.
    ASSERT_TRUE(challenged.wait(kWaitMs));
    EXPECT_TRUE(otp.isChallenge());
    const QString code = sim().pendingTwoStepCode(QStringLiteral("alice"));
    ASSERT_EQ(code.size(), 6);
    // The second argument is true for the answer to a challenge, and false where the code came
    // from an email or phone request.
    otp.validateCode(
        code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"), true);
    ASSERT_TRUE(rejected.wait(kWaitMs));
    EXPECT_EQ(rejected.at(0).at(0).toString(), QStringLiteral("invalid_otp"));
    // The signal carries an optional, so an empty one would fail this comparison too.
    EXPECT_EQ(rejected.at(0).at(1).value<std::optional<brevont::domain::LoginError>>(),
        brevont::domain::LoginError::TwoFactorFailed);
    // A new code replaces the first.
    otp.resend2FA();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return sim().pendingTwoStepCode(QStringLiteral("alice")) != code; }, kWaitMs));
    // Read again from the service, as `code` still holds the one that was replaced.
    otp.validateCode(sim().pendingTwoStepCode(QStringLiteral("alice")), true);
    ASSERT_TRUE(waitSignedIn());
    EXPECT_EQ(verified.count(), 1);
    EXPECT_FALSE(logs.text().contains(code));
    // Searched without the +1, so the number is found in the log with or without its country
    // prefix.
    EXPECT_FALSE(logs.text().contains(QStringLiteral("4155552671")));
}

} // namespace
} // namespace e2etest
