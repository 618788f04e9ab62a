/*
 * Drives the Firebase session repository against fake sign-in kits and checks the flow behind a
 * login: the kit signs a user in, a token is then fetched for that user, and the reply ends with
 * user and token or with an error code. Most tests script a FakeAuth through a Plan, which has to
 * be set before the operation it should affect, and then run the Qt event loop in await().
 * HeldAuth keeps the completions instead, so that a test can release an answer at a chosen moment.
 * The last test checks separately how a login type is read out of a token's identities.
 */
#include "data/session/FirebaseSessionRepositoryImpl.h"

#include "duzi/base/Reply.h"
#include "platform/authkit/FakeAuth.h"
#include "support/LogCapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

using brevont::data::FirebaseSessionRepositoryImpl;
using brevont::domain::FirebaseSession;
using brevont::domain::LoginError;
using brevont::domain::LoginType;
using brevont::platform::authkit::FakeAuth;
using brevont::platform::authkit::User;
using SessionReply = duzi::base::Reply<FirebaseSession>;

// Joins header, payload and signature with dots in the shape of a JWT, with the identities nested
// under "firebase". The signature is just the text "sig", so the token suits code that reads the
// payload without verifying it. Passing { "phone": ["x"] } gives the payload
// {"firebase":{"identities":{"phone":["x"]}}}.
QString firebaseTestToken(const QJsonObject& identities)
{
    const QJsonObject payload { { QStringLiteral("firebase"),
        QJsonObject { { QStringLiteral("identities"), identities } } } };
    // JWT parts use the URL-safe alphabet without padding; plain base64 could put '+', '/' or '='
    // into a part.
    const auto part = [](const QJsonObject& o) {
        return QJsonDocument(o)
            .toJson(QJsonDocument::Compact)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return QString::fromLatin1(
        part({ { QStringLiteral("alg"), QStringLiteral("none") } }) + '.' + part(payload) + ".sig");
}

// Both members are null until a test calls make(). That is left to the tests because they need
// different time-outs, and some build a fresh pair for each round of a loop.
class FirebaseSessionRepositoryTest : public ::testing::Test
{
protected:
    // May be called again: the assignments replace the earlier kit and repository. The default of
    // 5000 ms is meant for tests whose kit answers; those that want the time-out itself pass 100
    // or 300.
    void make(int timeoutMs = 5000)
    {
        kit_ = std::make_shared<FakeAuth>();
        repository_ = std::make_unique<FirebaseSessionRepositoryImpl>(kit_, timeoutMs);
    }

    // Waits for the reply's handlers; the value, or nothing when the reply never finished.
    std::optional<FirebaseSession> await(SessionReply* reply, int timeoutMs = 5000)
    {
        std::optional<FirebaseSession> value;
        // Passed as the handler's context and declared after the value, so it is destroyed before
        // the variable that the handler writes to.
        QObject context;
        reply->subscribe(&context, [&value](SessionReply* r) { value = r->value(); });
        (void)QTest::qWaitFor([&value] { return value.has_value(); }, timeoutMs);
        // The result of the wait is dropped because an empty optional already says that the reply
        // did not finish in time.
        return value;
    }

    std::shared_ptr<FakeAuth> kit_;
    std::unique_ptr<FirebaseSessionRepositoryImpl> repository_;
};

TEST_F(FirebaseSessionRepositoryTest, SuccessGivesUserAndTokenAndSignalsBeforeTheHandlers)
{
    make();
    FakeAuth::Plan plan;
    // The google.com identity lets one token serve two checks: the stored string and the login
    // type decoded from it.
    plan.token = firebaseTestToken({ { QStringLiteral("google.com"), QJsonArray() } }).toUtf8();
    kit_->setPlan(plan);
    QSignalSpy loggedIn(repository_.get(), &FirebaseSessionRepositoryImpl::loggedIn);
    bool signalFirst = false;
    auto* reply = repository_->loginWithGoogle(QStringLiteral("google-id-token"));
    QObject context;
    // Subscribed ahead of the handler in await(). It looks at the spy at the moment it runs: a
    // count of 1 means that the signal was emitted before the handlers, a count of 0 leaves
    // signalFirst false.
    reply->subscribe(&context, [&](SessionReply*) { signalFirst = loggedIn.count() == 1; });
    const auto session = await(reply);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->userId, QStringLiteral("kit-uid-1"));
    EXPECT_EQ(session->token, QString::fromUtf8(plan.token));
    EXPECT_FALSE(session->errorCode);
    EXPECT_FALSE(session->errorMessage);
    EXPECT_TRUE(signalFirst);
    EXPECT_EQ(loggedIn.count(), 1);
    EXPECT_EQ(repository_->token(), QString::fromUtf8(plan.token));
    EXPECT_EQ(repository_->loginType(), LoginType::Google);
    EXPECT_TRUE(repository_->isLoggedIn());
    EXPECT_EQ(repository_->email(), QStringLiteral("user@example.test"));
    EXPECT_EQ(repository_->displayName(), QStringLiteral("Kit User"));

    // Logging out has to clear the profile as well as the token. The login type returns to
    // NicknamePassword, the same result that decoding an empty token gives.
    repository_->logout();
    EXPECT_TRUE(repository_->token().isEmpty());
    EXPECT_FALSE(repository_->isLoggedIn());
    EXPECT_TRUE(repository_->email().isEmpty());
    EXPECT_TRUE(repository_->displayName().isEmpty());
    EXPECT_EQ(repository_->loginType(), LoginType::NicknamePassword);
}

// The kit is read after each await() because the next credential sign-in replaces
// lastCredential(). The final count of 4 covers three credential sign-ins and the one with a
// custom token.
TEST_F(FirebaseSessionRepositoryTest, EachSignInHandsTheKitItsCredential)
{
    make();
    await(repository_->loginWithGoogle(QStringLiteral("G")));
    EXPECT_EQ(kit_->lastCredential().providerId, QByteArray("google.com"));
    EXPECT_EQ(kit_->lastCredential().idToken, QByteArray("G"));
    // The "ö" pins the encoding of the nonce: it takes two bytes in UTF-8 but one in Latin-1, so a
    // conversion through Latin-1 would fail the comparison below.
    await(repository_->loginWithApple(QStringLiteral("A"), QStringLiteral("raw-nönce")));
    EXPECT_EQ(kit_->lastCredential().providerId, QByteArray("apple.com"));
    EXPECT_EQ(kit_->lastCredential().idToken, QByteArray("A"));
    EXPECT_EQ(kit_->lastCredential().rawNonce, QStringLiteral("raw-nönce").toUtf8());
    await(repository_->loginWithFacebook(QStringLiteral("F")));
    EXPECT_EQ(kit_->lastCredential().providerId, QByteArray("facebook.com"));
    EXPECT_EQ(kit_->lastCredential().accessToken, QByteArray("F"));
    await(repository_->loginWithCustomToken(QStringLiteral("C")));
    EXPECT_EQ(kit_->lastCustomToken(), QByteArray("C"));
    EXPECT_EQ(kit_->signInCalls(), 4);
}

// The kit still reports an earlier user while the new sign-in is refused. Code that went on with
// the kit's current user would fetch a token for "earlier-uid" and report a login to the wrong
// account, hence the checks that user id and token are empty and that loggedIn stays silent.
TEST_F(FirebaseSessionRepositoryTest, FailedSignInNeverGoesOnWithTheUserKeptFromBefore)
{
    make();
    kit_->setUser(User { "earlier-uid", "earlier@example.test", "Earlier" });
    FakeAuth::Plan plan;
    plan.signInFails = true;
    plan.errorMessage = QStringLiteral("credential refused");
    kit_->setPlan(plan);
    QSignalSpy loggedIn(repository_.get(), &FirebaseSessionRepositoryImpl::loggedIn);
    QSignalSpy errors(repository_.get(), &FirebaseSessionRepositoryImpl::errorOccured);
    const auto session = await(repository_->loginWithGoogle(QStringLiteral("G")));
    ASSERT_TRUE(session);
    EXPECT_EQ(session->errorCode, LoginError::FirebaseFailed);
    EXPECT_EQ(session->errorMessage, QStringLiteral("credential refused"));
    EXPECT_TRUE(session->token.isEmpty());
    EXPECT_TRUE(session->userId.isEmpty());
    EXPECT_EQ(loggedIn.count(), 0);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_TRUE(repository_->token().isEmpty());
}

// Isolates the second step: the sign-in has worked and refreshSession() fetches a token again. A
// fetch that reports success with an empty token has to end just like one that fails, or a session
// without a token would count as logged in.
TEST_F(FirebaseSessionRepositoryTest, FailedOrEmptyTokenFetchIsAFailure)
{
    for (const bool fails : { true, false }) {
        SCOPED_TRACE(fails ? "fetch fails" : "empty token");
        make();
        // A token from a successful earlier sign-in is cleared by the new fetch.
        ASSERT_TRUE(await(repository_->loginWithCustomToken(QStringLiteral("C"))));
        ASSERT_FALSE(repository_->token().isEmpty());
        FakeAuth::Plan plan;
        plan.tokenFails = fails;
        // The failing case keeps the plan's default token, so there the error has to come from the
        // failed status and not from an empty string.
        plan.token = fails ? plan.token : QByteArray();
        kit_->setPlan(plan);
        // The spies are created after the first sign-in, so its loggedIn signal is not counted and
        // the expected 0 speaks for the refresh alone.
        QSignalSpy errors(repository_.get(), &FirebaseSessionRepositoryImpl::errorOccured);
        QSignalSpy loggedIn(repository_.get(), &FirebaseSessionRepositoryImpl::loggedIn);
        const auto session = await(repository_->refreshSession());
        ASSERT_TRUE(session);
        EXPECT_EQ(session->errorCode, LoginError::FirebaseFailed);
        EXPECT_TRUE(session->token.isEmpty());
        EXPECT_EQ(errors.count(), 1);
        EXPECT_EQ(loggedIn.count(), 0);
        EXPECT_TRUE(repository_->token().isEmpty());
    }
}

// The repository gives up after 100 ms while the kit answers after 400 ms, so the reply ends with
// the time-out first. The 700 ms wait then runs to about 800 ms, well past the late answer.
TEST_F(FirebaseSessionRepositoryTest, NoAnswerTimesOutAndALateOneChangesNothing)
{
    make(100);
    FakeAuth::Plan plan;
    plan.delayMs = 400;
    kit_->setPlan(plan);
    QSignalSpy timeouts(repository_.get(), &FirebaseSessionRepositoryImpl::loginTimeout);
    QSignalSpy loggedIn(repository_.get(), &FirebaseSessionRepositoryImpl::loggedIn);
    const auto session = await(repository_->loginWithGoogle(QStringLiteral("G")));
    ASSERT_TRUE(session);
    EXPECT_EQ(session->errorCode, LoginError::FirebaseTimeout);
    // A time-out carries just its code. A refused sign-in, by contrast, also passes on the kit's
    // message.
    EXPECT_FALSE(session->errorMessage);
    EXPECT_EQ(timeouts.count(), 1);
    QTest::qWait(700); // past the late answer, which may change nothing: only a wait shows that
    EXPECT_EQ(loggedIn.count(), 0);
    EXPECT_TRUE(repository_->token().isEmpty());
    EXPECT_EQ(timeouts.count(), 1);

    // Now the answer never comes at all, and the sign-in uses a custom token: the time-out has to
    // end that reply too.
    plan.neverComplete = true;
    kit_->setPlan(plan);
    const auto never = await(repository_->loginWithCustomToken(QStringLiteral("C")));
    ASSERT_TRUE(never);
    EXPECT_EQ(never->errorCode, LoginError::FirebaseTimeout);
}

// The repository has one time-out, not one for each reply. The first sign-in starts at 0 ms and
// would be answered at 600 ms; the second takes over the 300 ms limit and ends at about 300 ms. At
// 600 ms the first moves on to its token fetch, which arms the limit again and ends it at about
// 900 ms, giving two time-outs in all.
TEST_F(FirebaseSessionRepositoryTest, ASecondSignInTakesOverTheOneTimeOut)
{
    make(300);
    FakeAuth::Plan slow;
    slow.delayMs = 600;
    kit_->setPlan(slow);
    auto* first = repository_->loginWithGoogle(QStringLiteral("G1"));
    std::optional<FirebaseSession> firstValue;
    QObject context;
    first->subscribe(&context, [&firstValue](SessionReply* r) { firstValue = r->value(); });
    // Replacing the plan here does not touch the sign-in already under way, which keeps its 600 ms
    // delay. What starts later, including the first one's token fetch, gets no answer.
    FakeAuth::Plan never;
    never.neverComplete = true;
    kit_->setPlan(never);
    QSignalSpy timeouts(repository_.get(), &FirebaseSessionRepositoryImpl::loginTimeout);
    const auto second = await(repository_->loginWithGoogle(QStringLiteral("G2")));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->errorCode, LoginError::FirebaseTimeout);
    EXPECT_EQ(timeouts.count(), 1);
    // The first one ends by its own completion; its token fetch never answers and arms the time-out again.
    ASSERT_TRUE(QTest::qWaitFor([&firstValue] { return firstValue.has_value(); }, 5000));
    EXPECT_EQ(firstValue->errorCode, LoginError::FirebaseTimeout);
    EXPECT_EQ(timeouts.count(), 2);
}

// Nothing can answer an operation once the repository is gone: its caller hears of it, once, as a
// failure, and the reply goes.
TEST_F(FirebaseSessionRepositoryTest, DestroyedWithOperationsOpenFinishesThemWithAnError)
{
    for (const bool inTokenFetch : { false, true }) {
        SCOPED_TRACE(inTokenFetch ? "token fetch open" : "sign-in open");
        // Taken before anything is built, as the baseline for the check that the reply has been
        // deleted and not merely finished.
        const int repliesBefore = duzi::base::BaseReply::liveCount();
        make();
        FakeAuth::Plan plan;
        plan.neverComplete = true;
        kit_->setPlan(plan);
        kit_->setUser(User { "earlier-uid", "earlier@example.test", "Earlier" });
        QSignalSpy errors(repository_.get(), &FirebaseSessionRepositoryImpl::errorOccured);
        QSignalSpy loggedIn(repository_.get(), &FirebaseSessionRepositoryImpl::loggedIn);
        // A vector and not an optional, so that a handler called twice would show as a size of 2.
        std::vector<FirebaseSession> values;
        QObject context;
        // The two branches stop at different stages: the login waits for the kit's sign-in, while
        // the refresh starts from the user set above and waits for its token.
        auto* reply = inTokenFetch ? repository_->refreshSession()
                                   : repository_->loginWithGoogle(QStringLiteral("G"));
        reply->subscribe(&context, [&values](SessionReply* r) { values.push_back(r->value()); });
        repository_.reset();
        kit_.reset();
        // Polled, because the reply may be deleted only once the event loop runs.
        QTRY_COMPARE(duzi::base::BaseReply::liveCount(), repliesBefore);
        ASSERT_EQ(values.size(), 1u);
        EXPECT_EQ(values.front().errorCode, LoginError::FirebaseFailed);
        EXPECT_TRUE(values.front().token.isEmpty());
        // The spies outlive the repository and keep their counts. An operation ended by
        // destruction is reported through its reply alone, with neither signal emitted.
        EXPECT_EQ(errors.count(), 0);
        EXPECT_EQ(loggedIn.count(), 0);
    }

    // Destroyed right after construction.
    make();
    repository_.reset();
}

// A kit whose answers wait until the test gives them, each from a thread of its own as the real
// kit does. Used from the test's thread only.
class HeldAuth final : public brevont::platform::authkit::Auth
{
public:
    User currentUser() const override { return user; }
    void signInWithCredential(const brevont::platform::authkit::Credential&, UserCompletion done) override
    {
        // Appended in call order, which lets answerSignIn() release the oldest first.
        signIns.push_back(std::move(done));
    }
    void signInWithCustomToken(const QByteArray&, UserCompletion done) override
    {
        signIns.push_back(std::move(done));
    }
    void idToken(const User&, bool, TokenCompletion done) override { tokens.push_back(std::move(done)); }
    void signOut() override { user = User(); }
    // Drops the open completions without calling them, along with whatever they captured.
    void shutdown() override
    {
        signIns.clear();
        tokens.clear();
    }

    // The oldest open sign-in succeeds; the kit then holds its user.
    void answerSignIn()
    {
        // A failed ASSERT_ leaves only this helper; the calling test carries on after it.
        ASSERT_FALSE(signIns.empty());
        // Copied and removed before the call, so the queue is already up to date if the completion
        // leads to another kit operation.
        const UserCompletion done = signIns.front();
        signIns.erase(signIns.begin());
        user = User { "held-uid", "held@example.test", "Held" };
        // join() means the completion has returned before this method does. Work that it posts to
        // the test's thread is still waiting for the event loop, which is why the tests poll
        // afterwards.
        std::thread([done, u = user] { done({ true, {}, u }); }).join();
    }
    void answerToken(const QByteArray& token)
    {
        ASSERT_FALSE(tokens.empty());
        const TokenCompletion done = tokens.front();
        tokens.erase(tokens.begin());
        std::thread([done, token] { done({ true, {}, token }); }).join();
    }

    User user;
    std::vector<UserCompletion> signIns;
    // Tests watch its size to learn that the repository has passed from the sign-in to the token
    // fetch.
    std::vector<TokenCompletion> tokens;
};

// Names the answer that is held back until after the time-out: with SignIn the kit has said
// nothing yet, with Token the sign-in went through and the fetch is open.
enum class LateAnswer { SignIn, Token };

class FirebaseSessionLateAnswer : public ::testing::TestWithParam<LateAnswer>
{
};

// The generator gives the two runs readable names in place of the indices 0 and 1.
INSTANTIATE_TEST_SUITE_P(Answers, FirebaseSessionLateAnswer,
    ::testing::Values(LateAnswer::SignIn, LateAnswer::Token),
    [](const auto& info) { return info.param == LateAnswer::SignIn ? "SignIn" : "Token"; });

// The time-out has answered the reply, which is not gone yet; a newer sign-in has started. The kit's
// answer to the old operation arrives in that gap: it must change nothing, and above all leave the
// newer sign-in its time-out.
TEST_P(FirebaseSessionLateAnswer, InTheGapAfterItsTimeOutChangesNothing)
{
    const bool lateToken = GetParam() == LateAnswer::Token;
    auto kit = std::make_shared<HeldAuth>();
    FirebaseSessionRepositoryImpl repository(kit, 100);
    // A token stored by an earlier sign-in.
    repository.loginWithCustomToken(QStringLiteral("C0"));
    kit->answerSignIn();
    QTRY_COMPARE(kit->tokens.size(), 1u);
    kit->answerToken("stored.token.sig");
    QTRY_COMPARE(repository.token(), QStringLiteral("stored.token.sig"));

    // Created after the set-up sign-in, so that its loggedIn does not count.
    QSignalSpy loggedIn(&repository, &FirebaseSessionRepositoryImpl::loggedIn);
    QSignalSpy timeouts(&repository, &FirebaseSessionRepositoryImpl::loginTimeout);
    std::optional<FirebaseSession> oldValue;
    std::optional<FirebaseSession> newValue;
    QObject context;
    auto* old = repository.loginWithGoogle(QStringLiteral("G"));
    old->subscribe(&context, [&oldValue](SessionReply* r) { oldValue = r->value(); });
    if (lateToken) {
        kit->answerSignIn();
        QTRY_COMPARE(kit->tokens.size(), 1u);
    }
    // A snapshot and not a fixed string, because starting a token fetch clears the stored token:
    // the two variants can reach this point with different values.
    const QString tokenBefore = repository.token();
    bool started = false;
    QObject::connect(&repository, &FirebaseSessionRepositoryImpl::loginTimeout, &context, [&] {
        // The newer sign-in times out as well and brings the handler here again. exchange()
        // returns false the first time and true from then on, so no third sign-in is started.
        if (std::exchange(started, true))
            return;
        auto* newer = repository.loginWithCustomToken(QStringLiteral("C1"));
        newer->subscribe(&context, [&newValue](SessionReply* r) { newValue = r->value(); });
        // Answers go out oldest first. The newer sign-in is already queued, yet answerSignIn()
        // still releases the Google one; in the token case the old fetch is the only one open.
        if (lateToken)
            kit->answerToken("late.token.sig");
        else
            kit->answerSignIn();
    });

    QTRY_VERIFY(oldValue.has_value());
    EXPECT_EQ(oldValue->errorCode, LoginError::FirebaseTimeout);
    // Had the late answer stopped the time-out, the newer reply would still be empty after these
    // 3000 ms. With it intact, the old sign-in ends at about 100 ms and the newer one about 100 ms
    // later.
    QTRY_VERIFY_WITH_TIMEOUT(newValue.has_value(), 3000);
    EXPECT_EQ(newValue->errorCode, LoginError::FirebaseTimeout);
    EXPECT_EQ(timeouts.count(), 2);
    EXPECT_EQ(loggedIn.count(), 0);
    EXPECT_EQ(repository.token(), tokenBefore);
    EXPECT_TRUE(kit->tokens.empty()) << "the late sign-in answer started a token fetch";
}

TEST_F(FirebaseSessionRepositoryTest, NoCredentialOrTokenReachesTheLog)
{
    // Enables debug output for all logging categories, so the check covers the most detailed
    // messages too.
    testsupport::LogCapture logs(QStringLiteral("*.debug=true"));
    make();
    FakeAuth::Plan plan;
    plan.token = "id-token-secret";
    kit_->setPlan(plan);
    await(repository_->loginWithApple(QStringLiteral("apple-token-secret"), QStringLiteral("nonce-secret")));
    await(repository_->loginWithCustomToken(QStringLiteral("custom-token-secret")));
    // Shows that the capture works; with an empty log the checks below would pass without proving
    // anything.
    EXPECT_TRUE(logs.contains(QStringLiteral("Firebase logged in")));
    for (const char* secret :
        { "id-token-secret", "apple-token-secret", "nonce-secret", "custom-token-secret" })
        EXPECT_FALSE(logs.text().contains(QLatin1String(secret))) << secret;
}

// Malformed tokens and unknown providers give NicknamePassword, not an error.
TEST(FirebaseLoginType, DecodedFromTheTokensIdentities)
{
    struct Row
    {
        const char* name;
        QString token;
        LoginType type;
    };
    // Each identity gets the same dummy value, so only the keys can decide the result.
    const auto identities = [](std::initializer_list<const char*> keys) {
        QJsonObject o;
        for (const char* key : keys)
            o.insert(QLatin1String(key), QJsonArray { QStringLiteral("x") });
        return firebaseTestToken(o);
    };
    // The rows with two keys fix the precedence: Google before Apple, Email before Phone.
    // QJsonObject keeps its keys sorted, so "apple.com" comes first in the google row and simply
    // taking the first key would give Apple.
    const Row rows[] = {
        { "empty", QString(), LoginType::NicknamePassword },
        { "two parts", QStringLiteral("a.b"), LoginType::NicknamePassword },
        { "no firebase", QStringLiteral("e30.e30.x"), LoginType::NicknamePassword },
        { "no identities", identities({}), LoginType::NicknamePassword },
        { "google and apple", identities({ "apple.com", "google.com" }), LoginType::Google },
        { "email and phone", identities({ "phone", "email" }), LoginType::Email },
        { "facebook", identities({ "facebook.com" }), LoginType::Facebook },
        { "apple", identities({ "apple.com" }), LoginType::Apple },
        { "phone", identities({ "phone" }), LoginType::Phone },
        { "other", identities({ "github.com" }), LoginType::NicknamePassword },
    };
    for (const Row& row : rows)
        EXPECT_EQ(brevont::data::loginTypeOfFirebaseToken(row.token), row.type) << row.name;
}

} // namespace
