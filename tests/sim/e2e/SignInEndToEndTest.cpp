// Sign-in against the simulated service through the real engine library, the engine wrapper,
// the gateway and the session objects, wired as the application wires them.

#include "EndToEndFixture.h"

#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "data/gateway/BvlibGateway.h"
#include "tests/core/session/FakeSessionSettings.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Signs in, fails to sign in, drops and resumes sessions against the simulated service, and judges
// the outcome by the signals and state of the session objects. A test calls controller_ and then
// watches state_ and gateway_ through spies made before the call, so a quick signal is counted
// too. SetUp adds the own-user object to what the base fixture built, and TearDown removes it
// before the base takes its parts down.
class SignInEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        // A failed ASSERT in the base's SetUp returns from that function alone, so this check is
        // what keeps the next lines from using members that were not built.
        if (HasFatalFailure())
            return;
        myInfo_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        ASSERT_TRUE(QTest::qWaitFor([this] { return gateway_->startupDataValue() == 130; }, kWaitMs));
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        myInfo_.reset();
        EndToEndClient::TearDown();
    }

    std::unique_ptr<core::MyUserInfo> myInfo_;
};

TEST_F(SignInEndToEnd, RightPasswordSignsInAndLoadsOwnUser)
{
    QSignalSpy loggedIn(state_.get(), &core::SessionState::loggedIn);
    QSignalSpy failed(state_.get(), &core::SessionState::loggingInFailed);
    controller_->login(QStringLiteral("alice"), QStringLiteral("secret"), false);
    ASSERT_TRUE(loggedIn.wait(kWaitMs));
    EXPECT_EQ(loggedIn.count(), 1);
    // The first argument tells a fresh sign-in (false) from one that follows a reconnection
    // (true).
    EXPECT_FALSE(loggedIn.at(0).at(0).toBool());
    EXPECT_TRUE(state_->isLoggedIn());
    EXPECT_EQ(failed.count(), 0);
    // The own user's data arrives after loggedIn, so it needs a wait of its own before the
    // nickname and uid are read.
    EXPECT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    EXPECT_EQ(myInfo_->nickname(), QStringLiteral("alice"));
    EXPECT_GT(myInfo_->uid(), 0);
    EXPECT_EQ(controller_->loggedInNickname(), QStringLiteral("alice"));
}

TEST_F(SignInEndToEnd, WrongPasswordReportsTheFailure)
{
    QSignalSpy passwordWrong(gateway_.get(), &brevont::domain::ServerGateway::passwordWrong);
    QSignalSpy failed(state_.get(), &core::SessionState::loggingInFailed);
    QSignalSpy loggedIn(state_.get(), &core::SessionState::loggedIn);
    controller_->login(QStringLiteral("alice"), QStringLiteral("not-her-password"), false);
    ASSERT_TRUE(failed.wait(kWaitMs));
    // Counted without a wait: the gateway's signal must already have come by the time the session
    // reports loggingInFailed.
    EXPECT_EQ(passwordWrong.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).value<brevont::domain::LoginError>(),
        brevont::domain::LoginError::WrongCredentials);
    EXPECT_EQ(loggedIn.count(), 0);
    EXPECT_FALSE(state_->isLoggedIn());
    EXPECT_FALSE(myInfo_->isLoaded());
}

TEST_F(SignInEndToEnd, ContactsArriveAndTheSessionSurvivesAServiceDrop)
{
    using brevont::domain::ServerGateway;
    QSignalSpy contacts(gateway_.get(), &ServerGateway::zulsAdded);
    QSignalSpy ownInfo(gateway_.get(), &ServerGateway::myInfoChanged);
    QSignalSpy loggedIn(state_.get(), &core::SessionState::loggedIn);
    QSignalSpy loggedOut(gateway_.get(), &ServerGateway::logoutStarted);
    controller_->login(QStringLiteral("alice"), QStringLiteral("secret"), false);
    ASSERT_TRUE(loggedIn.wait(kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return contacts.count() > 0; }, kWaitMs));
    EXPECT_GE(ownInfo.count(), 1);
    // Alice's contacts in the fixture world.
    QStringList names;
    // The contacts may come in several emissions, so the names are gathered from every recorded
    // call; the second half of each pair is the name looked for.
    for (const QList<QVariant>& call : contacts) {
        for (const auto& entry : call.at(0).value<brevont::domain::metatypes::ZulList>())
            names << entry.second;
    }
    EXPECT_TRUE(names.contains(QStringLiteral("bob"))) << names.join(',').toStdString();

    // Connected and quiet: no sign-out while nothing happens, which only a wait shows.
    QTest::qWait(500);
    EXPECT_EQ(loggedOut.count(), 0);
    EXPECT_TRUE(state_->isLoggedIn());

    // The service drops the connection; the engine reconnects and resumes the session.
    QSignalSpy reconnecting(gateway_.get(), &ServerGateway::reconnectStarted);
    QSignalSpy succeeded(gateway_.get(), &ServerGateway::loginSucceeded);
    // The first sign-in has already raised this count, so the resumed session is recognised by a
    // rise above it, not by a count above zero.
    const int ownInfoBefore = ownInfo.count();
    ASSERT_GE(sim().dropChatConnections(), 1);
    // wait() sees only emissions that come after it is called. The count is checked first because
    // the signal may already have come.
    ASSERT_TRUE(reconnecting.count() > 0 || reconnecting.wait(kWaitMs));
    ASSERT_TRUE(succeeded.count() > 0 || succeeded.wait(kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ownInfo.count() > ownInfoBefore; }, kWaitMs));
    EXPECT_EQ(loggedOut.count(), 0);
    EXPECT_TRUE(state_->isLoggedIn());
    EXPECT_EQ(controller_->loggedInNickname(), QStringLiteral("alice"));
    EXPECT_EQ(sim().relayConnectionCount() > 0, true);
}

// The service is away at the sign-in: the attempt ends with the bootstrap failure at once instead
// of "Logging in" for ever; once the service is back the repeated attempt, or Retry Now, signs in.
TEST_F(SignInEndToEnd, ASignInWhileTheServiceIsAwayEndsAndGetsThroughOnceItIsBack)
{
    // Both ways of getting through run in one fixture. Each round ends signed out and makes its
    // own spies, so the second starts with counts of zero.
    for (const bool retryNow : { false, true }) {
        SCOPED_TRACE(retryNow ? "Retry Now" : "by itself");
        QSignalSpy unreached(controller_.get(), &core::SessionController::bootstrapFail);
        QSignalSpy loggedIn(state_.get(), &core::SessionState::loggedIn);
        QSignalSpy failed(state_.get(), &core::SessionState::loggingInFailed);
        sim().goOffline();
        controller_->login(QStringLiteral("alice"), QStringLiteral("secret"), false);
        ASSERT_TRUE(unreached.count() > 0 || unreached.wait(kWaitMs));
        EXPECT_FALSE(controller_->isLoggingIn());
        ASSERT_TRUE(sim().comeBackOnline());
        QElapsedTimer clock;
        clock.start();
        if (retryNow) {
            QTest::qWait(2100); // Retry Now is dropped within 2 s of the attempt
            // Restarted so that the 2100 ms pause is not measured: the 2000 ms limit below runs
            // from retryLogin() alone.
            clock.restart();
            controller_->retryLogin();
        }
        ASSERT_TRUE(loggedIn.wait(kWaitMs));
        if (retryNow) {
            EXPECT_LT(clock.elapsed(), 2000) << "Retry Now signs in at once";
        }
        EXPECT_EQ(failed.count(), 0);
        EXPECT_TRUE(state_->isLoggedIn());
        QSignalSpy out(state_.get(), &core::SessionState::loggedOut);
        controller_->logout();
        ASSERT_TRUE(out.count() > 0 || out.wait(kWaitMs));
    }
}

} // namespace
