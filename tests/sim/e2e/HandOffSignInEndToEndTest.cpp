// Sign-in hand-offs from the service's pages ("/otl", "/ctk") and the "login"/"ctk" deep links
// through the real local server, sign-in kit and chat engine; and the download tracker's report
// of the first sign-in after installation.

#include "tests/sim/e2e/EndToEndFixture.h"

#include "core/events/Bus.h"
#include "core/events/SignInEvents.h"
#include "core/router/Router.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/session/VersionChangeChecker.h"
#include "core/web/WebServices.h"
#include "data/gateway/BvlibGateway.h"
#include "data/session/FirebaseSessionRepositoryImpl.h"
#include "data/session/LoginAndRegistrationPostDownloadTracker.h"
#include "data/session/OneTimeLoginTokenController.h"
#include "domain/config/LocalConfigSource.h"
#include "domain/session/AutoLoginRepository.h"
#include "http_server/HttpServer.h"
#include "platform/authkit/Auth.h"
#include "sim/core/AuthKitService.h"
#include "sim/core/Recorder.h"
#include "support/LogCapture.h"
#include "tests/core/session/FakeSessionSettings.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <httplib.h>

namespace e2etest {
namespace {

// Acts as if no user were stored and remembers just the type set last. The hand-off's effect on
// automatic login can then be read from one field, where 0 is both the start value and the
// disabled state.
class HandOffAutoLogin final : public brevont::domain::AutoLoginRepository
{
public:
    int canAutoLogin() const override { return 0; }
    brevont::domain::UserLoginParams lastUser() const override { return {}; }
    int lastLoggedUid() const override { return -1; }
    void setAutoLoginType(int t) override { type = t; }
    void disableAutoLogin() override { type = 0; }
    int type = 0;
};

// Lends an object owned elsewhere to code that asks for a shared_ptr: the deleter does nothing,
// and copies do not prolong the object's life. Each holder must be gone before the real owner
// destroys it.
template <typename T> std::shared_ptr<T> unowned(T* object)
{
    return std::shared_ptr<T>(object, [](T*) {});
}

// Puts the real local server, sign-in kit and hand-off controller on top of the base client.
// Tokens reach the controller by two ways: requests to the local server and events on the bus.
class HandOffSignInTest : public EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        core::events::Bus::init();
        server_ = std::make_shared<http_server::HttpServer>(nullptr);
        // The spy is attached after the constructor, so it relies on the start being announced
        // from the event loop. Waiting for it also ensures that localGet finds a port.
        QSignalSpy started(server_.get(), &http_server::HttpServer::started);
        ASSERT_TRUE(started.wait(kWaitMs));
        // The service's address is the origin accepted for hand-offs. A request naming a foreign
        // origin is answered with 403.
        server_->setTrustedOrigins({ sim().baseUrl() });
        // The kit's user file lies in the test's temporary path, apart from that of an installed
        // program.
        firebase_ = std::make_shared<brevont::data::FirebaseSessionRepositoryImpl>(
            brevont::platform::authkit::createAuth(sim::authKitOptions(sim().baseUrl()).toUtf8(),
                tempPath() + QStringLiteral("/kit-user.json")));
        autoLogin_ = std::make_shared<HandOffAutoLogin>();
        // Built last, from all the parts above. It receives the session controller as a borrowed
        // pointer, which the base fixture still owns.
        handOffs_ = std::make_unique<brevont::data::OneTimeLoginTokenController>(
            unowned(controller_.get()), server_, autoLogin_, firebase_);
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // First to go, since it holds the server, the kit and the borrowed session controller. The
        // bus stays up until after it, and the base destroys the session controller last.
        handOffs_.reset();
        firebase_.reset();
        server_.reset();
        core::events::Bus::teardown();
        EndToEndClient::TearDown();
    }

    // Returns the HTTP status, or 0 when no response came, which no expected status equals. The
    // call blocks this thread, so signals queued for it in the meantime are delivered at the next
    // wait.
    int localGet(const std::string& path, const std::string& origin)
    {
        httplib::Client client("127.0.0.1", server_->port());
        const auto result = client.Get(path.c_str(), { { "Origin", origin } });
        return result ? result->status : 0;
    }

    std::shared_ptr<http_server::HttpServer> server_;
    std::shared_ptr<brevont::data::FirebaseSessionRepositoryImpl> firebase_;
    std::shared_ptr<HandOffAutoLogin> autoLogin_;
    std::unique_ptr<brevont::data::OneTimeLoginTokenController> handOffs_;
};

TEST_F(HandOffSignInTest, OneTimeTokenFromTheServicesPageSignsInOnce)
{
    // Captures from the start, so the checks at the end can prove that neither token was written
    // to the log at any point.
    testsupport::LogCapture logs;
    const std::string service = sim().baseUrl().toStdString();
    const QString token = sim().mintOtlToken(QStringLiteral("alice"));
    // A foreign page cannot hand it over.
    EXPECT_EQ(localGet("/otl?token=" + token.toStdString(), "https://evil.test"), 403);
    QSignalSpy loggedIn(state_.get(), &core::SessionState::loggedIn);
    // Also shows that the refusal did not use the token up: the same one is accepted on the next
    // line.
    EXPECT_FALSE(loggedIn.wait(300));
    EXPECT_EQ(localGet("/otl?token=" + token.toStdString(), service), 200);
    // The signal may have arrived before this line, and wait() sees only new ones, hence the count
    // first.
    ASSERT_TRUE(loggedIn.count() == 1 || loggedIn.wait(kWaitMs));
    EXPECT_EQ(controller_->loggedInUserId(), 1001);

    // While signed in, hand-offs change nothing.
    const QString second = sim().mintOtlToken(QStringLiteral("bob"));
    // 200 says only that the request was accepted. That it had no effect is shown by the warning
    // and the unchanged user below.
    EXPECT_EQ(localGet("/otl?token=" + second.toStdString(), service), 200);
    // The same second token by the other way, as a deep link delivers it, to show that the bus is
    // held to the same rule.
    core::events::Bus::send(new core::events::AutologinToken(second));
    EXPECT_TRUE(logs.contains(QtWarningMsg, QStringLiteral("Already logged in, ignoring")));
    QTest::qWait(200); // nothing may change: only a wait shows that
    EXPECT_EQ(controller_->loggedInUserId(), 1001);
    EXPECT_FALSE(logs.text().contains(token));
    EXPECT_FALSE(logs.text().contains(second));
    EXPECT_TRUE(takeViolations().isEmpty());
}

TEST_F(HandOffSignInTest, CustomTokenSignsInAndStoresTheFederatedWayOnlyForItsOwnLogIn)
{
    const QString custom = sim().authKit().mintCustomToken(
        QStringLiteral("email"), QStringLiteral("alice@example.test"), QStringLiteral("alice@example.test"));
    // A uid that is not a number, or an empty token, starts nothing.
    core::events::Bus::send(
        new core::events::CustomToken(QUrl(QStringLiteral("brevont://ctk?uid=12x&token=") + custom)));
    core::events::Bus::send(
        new core::events::CustomToken(QUrl(QStringLiteral("brevont://ctk?uid=1001&token="))));
    // -1 does parse as a number, so refusing it takes a check of the range and not just of the
    // conversion.
    core::events::Bus::send(
        new core::events::CustomToken(QUrl(QStringLiteral("brevont://ctk?uid=-1&token=") + custom)));
    // The spy comes after the three events, but a sign-in needs replies from the service and so
    // could finish only while the event loop runs in this wait.
    QSignalSpy loggedIn(state_.get(), &core::SessionState::loggedIn);
    EXPECT_FALSE(loggedIn.wait(300));

    // The very token used in the refused links works here, so those links were turned down for
    // their uid or the missing token and did not spend it.
    EXPECT_EQ(localGet("/ctk?uid=1001&token=" + custom.toStdString(), sim().baseUrl().toStdString()), 200);
    ASSERT_TRUE(loggedIn.wait(kWaitMs));
    EXPECT_EQ(controller_->loggedInUserId(), 1001);
    // The hand-off stores type 2 once its log-in has succeeded. Before that the field was 0.
    EXPECT_EQ(autoLogin_->type, 2);

    // The next log-in of the same user by password keeps what that log-in stores.
    autoLogin_->type = 1;
    QSignalSpy loggedOut(state_.get(), &core::SessionState::loggedOut);
    controller_->logout();
    ASSERT_TRUE(loggedOut.count() > 0 || loggedOut.wait(kWaitMs));
    controller_->login(QStringLiteral("alice"), QStringLiteral("secret"), false);
    ASSERT_TRUE(loggedIn.wait(kWaitMs));
    // If the hand-off's mark outlived its own log-in, this password log-in would set the type back
    // to 2 and the value 1 would be lost.
    EXPECT_EQ(autoLogin_->type, 1);
    EXPECT_TRUE(takeViolations().isEmpty());
}

TEST_F(HandOffSignInTest, FirstSignInAfterInstallationIsReportedOnce)
{
    sessiontest::FakeSessionSettings firstRun;
    const core::autologin::VersionChangeChecker versions(&firstRun, QStringLiteral("1.0.0.0"));
    ASSERT_TRUE(versions.isFirstRunAfterInstall());
    auto router = std::make_shared<core::Router>(
        std::make_shared<e2etest::ConfigFileSource>(configPath()), nullptr, nullptr, nullptr);
    auto web = std::make_shared<core::web::WebServices>(nullptr, router.get(), gateway_);
    brevont::data::LoginAndRegistrationPostDownloadTracker tracker(unowned(controller_.get()), web, versions);
    // Reads the recorder afresh at each call and keeps just the tracker's requests, so the same
    // lambda serves both for polling and for the final counts.
    const auto reports = [this] {
        QStringList found;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.name == QLatin1String("download tracker"))
                found << r.summary;
        }
        return found;
    };
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports().isEmpty(); }, kWaitMs));
    // Comparing the whole list checks the content and also that there is exactly one report so
    // far.
    EXPECT_EQ(reports(), QStringList { QStringLiteral("uid=1001 action=login") });
    QSignalSpy loggedOut(state_.get(), &core::SessionState::loggedOut);
    // The tracker is still alive and listening during this second sign-in, so the count shows that
    // it reports once in its life and not once per log-in.
    controller_->logout();
    ASSERT_TRUE(loggedOut.count() > 0 || loggedOut.wait(kWaitMs));
    signInAsAlice();
    QTest::qWait(300); // no second report may go out: only a wait shows that
    EXPECT_EQ(reports().size(), 1);

    // A later run reports nothing.
    sessiontest::FakeSessionSettings laterRun;
    laterRun.lastVersion = QStringLiteral("1.0.0.0");
    const core::autologin::VersionChangeChecker later(&laterRun, QStringLiteral("1.0.0.0"));
    // Lives beside the first tracker, which has already sent its report. A count that stays at 1
    // therefore speaks for both.
    brevont::data::LoginAndRegistrationPostDownloadTracker quiet(unowned(controller_.get()), web, later);
    controller_->logout();
    signInAsAlice();
    QTest::qWait(300); // no second report may go out: only a wait shows that
    EXPECT_EQ(reports().size(), 1);
}

// Emits the session controller's signals by hand, so no accounts with these uids are needed and
// the tracker's choice between "signup" and "login" is seen alone.
TEST_F(HandOffSignInTest, RegistrationBeforeTheFirstLogInIsReportedAsSignUpForThatUserOnly)
{
    auto router = std::make_shared<core::Router>(
        std::make_shared<e2etest::ConfigFileSource>(configPath()), nullptr, nullptr, nullptr);
    auto web = std::make_shared<core::web::WebServices>(nullptr, router.get(), gateway_);
    struct Row
    {
        const char* name;
        // Uids announced as registered before the log-in, in this order. A later one replaces an
        // earlier one.
        QVector<int> registrations;
        int login;
        const char* report;
    };
    // The action depends on whether the uid logging in is the one registered last: 42 after 42 is
    // a signup, 7 after 42 a login, and 42 after 41 and 42 a signup again.
    const Row rows[] = {
        { "registered user logs in", { 42 }, 42, "uid=42 action=signup" },
        { "another user logs in", { 42 }, 7, "uid=7 action=login" },
        { "the later registration counts", { 41, 42 }, 42, "uid=42 action=signup" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the previous row's report, which would otherwise satisfy the wait below at once.
        sim().recorder().clear();
        // Settings, checker and tracker are new for each row, because a tracker that has reported
        // once stays silent.
        sessiontest::FakeSessionSettings firstRun;
        const core::autologin::VersionChangeChecker versions(&firstRun, QStringLiteral("1.0.0.0"));
        brevont::data::LoginAndRegistrationPostDownloadTracker tracker(
            unowned(controller_.get()), web, versions);
        for (int uid : row.registrations)
            emit controller_->analyticsRegistrationSuccess(uid, QStringLiteral("new"));
        emit controller_->analyticsLoggedInSuccessfully(
            row.login, QStringLiteral("new"), brevont::domain::LoginType::Email);
        emit controller_->analyticsLoggedInSuccessfully(
            row.login, QStringLiteral("new"), brevont::domain::LoginType::Email);
        QStringList reports;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Cleared on each poll, since the list is rebuilt from the full record and would
                // otherwise gather duplicates.
                reports.clear();
                for (const sim::RecordedRequest& r : sim().recorder().requests()) {
                    if (r.name == QLatin1String("download tracker"))
                        reports << r.summary;
                }
                return !reports.isEmpty();
            },
            kWaitMs));
        QTest::qWait(100); // no second report may go out: only a wait shows that
        EXPECT_EQ(reports, QStringList { QLatin1String(row.report) });
    }
}

} // namespace
} // namespace e2etest
