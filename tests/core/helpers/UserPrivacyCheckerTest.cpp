/*
 * Checks who may be messaged, using a fake gateway that records the checks and a settings fake
 * that keeps the allowed users in memory. Signals from the controller and state open and end
 * sessions: signing in loads the stored users, logging out writes them back. The recorded checks
 * show whether an answer came from memory or had to be asked for.
 */
#include "tests/core/session/FakeServerGateway.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/NullSettingsRepository.h"

#include "core/helpers/UserPrivacyChecker.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "duzi/base/Reply.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class PrivacyGateway : public sessiontest::FakeServerGateway
{
public:
    void privacyCheck(brevont::domain::UserId userId) override { checks << userId; }
    QVector<int> checks;
};

class PrivacySettings : public testsupport::NullSettingsRepository
{
public:
    QMap<int, QDateTime> usersICanIm() const override { return stored; }
    void setUsersICanIm(const QMap<int, QDateTime>& users) override { stored = users; }
    void clearUsersICanIm() override { stored.clear(); }
    QMap<int, QDateTime> stored;
};

// The reply's outcome once it completed: "true", "false" or "none"; "pending" when it never did.
QString privacyOutcome(duzi::base::Reply<bool>* reply)
{
    QObject context;
    QString outcome = QStringLiteral("pending");
    reply->subscribe(&context, [&](duzi::base::Reply<bool>* r) {
        // No value and a value of false are different outcomes: the first is a check that was cut
        // off, the second a refusal.
        outcome = !r->hasValue() ? QStringLiteral("none")
            : r->value()         ? QStringLiteral("true")
                                 : QStringLiteral("false");
    });
    // A reply that never completes reads "pending".
    static_cast<void>(QTest::qWaitFor([&] { return outcome != QStringLiteral("pending"); }, 1000));
    return outcome;
}

class UserPrivacyCheckerTest : public ::testing::Test
{
protected:
    void signIn(bool afterReconnect = false)
    {
        emit controller.loggedIn(afterReconnect, QStringLiteral("alice"));
    }

    // Each member is built from those above it, so the order of declaration must stay.
    sessiontest::FakeSessionSettings sessionSettings;
    std::shared_ptr<PrivacyGateway> gateway = std::make_shared<PrivacyGateway>();
    core::SessionController controller { &sessionSettings, nullptr, gateway, nullptr };
    std::shared_ptr<core::SessionState> state = std::make_shared<core::SessionState>(&controller);
    std::shared_ptr<PrivacySettings> settings = std::make_shared<PrivacySettings>();
    core::helpers::UserPrivacyChecker checker { gateway, state, settings };
};

TEST_F(UserPrivacyCheckerTest, ConcurrentChecksShareOneRequestAndAnswersAreCached)
{
    signIn();
    auto* first = checker.canIm(7);
    EXPECT_EQ(checker.canIm(7), first);
    EXPECT_EQ(gateway->checks, QVector<int>({ 7 }));
    // The gateway's flag has the opposite sense to canIm: true here means the user may not be
    // messaged, so the reply reads "false".
    emit gateway->privacyCheckResultReceived(7, true);
    EXPECT_EQ(privacyOutcome(first), QStringLiteral("false"));

    // A refusal is served from memory while it lives, and never remembered past the session.
    EXPECT_EQ(privacyOutcome(checker.canIm(7)), QStringLiteral("false"));
    EXPECT_EQ(gateway->checks.size(), 1);
    // Logging out is what writes to the settings, so the store is looked at after it.
    emit state->loggedOut();
    EXPECT_TRUE(settings->stored.isEmpty());
}

TEST_F(UserPrivacyCheckerTest, AllowedUsersAreRememberedAcrossSignInsForSixtyDays)
{
    // One entry on each side of the limit: at 61 days user 3 must be asked about again, at 59 days
    // user 4 is still allowed. Both are stored before the sign-in that reads them.
    settings->stored.insert(3, QDateTime::currentDateTime().addDays(-61));
    settings->stored.insert(4, QDateTime::currentDateTime().addDays(-59));
    signIn();
    EXPECT_EQ(privacyOutcome(checker.canIm(4)), QStringLiteral("true"));
    EXPECT_TRUE(gateway->checks.isEmpty());
    auto* old = checker.canIm(3);
    EXPECT_EQ(gateway->checks, QVector<int>({ 3 }));
    emit gateway->privacyCheckResultReceived(3, false);
    EXPECT_EQ(privacyOutcome(old), QStringLiteral("true"));

    // Five seconds of slack divide the times: the new answer for 3 is stamped later than this,
    // while 4 must keep its time of 59 days ago.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-5);
    checker.addUserICanIm(4); // keeps its stored time
    emit state->loggedOut();
    EXPECT_EQ(settings->stored.keys(), QList<int>({ 3, 4 }));
    EXPECT_LT(settings->stored.value(4), before);
    EXPECT_GE(settings->stored.value(3), before);

    // User 3 now has a fresh time, so this sign-in finds it in the settings and the count of
    // checks stays at 1.
    signIn();
    EXPECT_EQ(privacyOutcome(checker.canIm(3)), QStringLiteral("true"));
    EXPECT_EQ(gateway->checks.size(), 1);
}

TEST_F(UserPrivacyCheckerTest, ChecksOutsideASessionNeitherCrashNorLinger)
{
    // Before any sign-in there is no answer cache.
    auto* early = checker.canIm(5);
    emit gateway->privacyCheckResultReceived(5, true);
    EXPECT_EQ(privacyOutcome(early), QStringLiteral("false"));

    signIn();
    auto* dropped = checker.canIm(6);
    emit controller.connectionLost();
    EXPECT_EQ(privacyOutcome(dropped), QStringLiteral("none"));
    // The reply for 6 has already completed without a value, so this answer finds nobody waiting
    // and must do no harm.
    emit gateway->privacyCheckResultReceived(6, true); // queued before the drop

    signIn(true);
    auto* pending = checker.canIm(8);
    emit state->loggedOut();
    EXPECT_EQ(privacyOutcome(pending), QStringLiteral("none"));
    signIn();
    checker.canIm(8);
    // User 8 is listed twice because the first check ended with its session and left no answer
    // behind.
    EXPECT_EQ(gateway->checks, QVector<int>({ 5, 6, 8, 8 })) << "a new session asks again";
}

} // namespace
