// The sign-in kit against the simulated identity provider: custom and provider tokens become ID
// tokens naming the provider, once and only when the service issued them; the user outlives a run.

#include "tests/support/sim/SimFixture.h"

#include "data/session/FirebaseSessionRepositoryImpl.h"
#include "data/deeplinks/SignInToken.h"
#include "duzi/base/Reply.h"
#include "platform/authkit/Auth.h"
#include "sim/core/AuthKitService.h"
#include "support/LogCapture.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QTest>

#include <functional>
#include <optional>

namespace sim::testing {
namespace {

using brevont::data::FirebaseSessionRepositoryImpl;
using brevont::domain::FirebaseSession;
using brevont::domain::LoginError;
using brevont::domain::LoginType;

// The real session repository and kit run here against the simulated service; tokens are minted
// directly on the service, standing for what a provider's own sign-in would hand the client.
class AuthKitRoutesTest : public SimFixture
{
protected:
    // Repositories built within one test share this path, which is how a second run of the program
    // is imitated.
    QString userFile() const { return tempPath() + QStringLiteral("/kit/authkit-user.json"); }

    // Builds a new kit over the same file on each call, so a user known to a fresh repository can
    // have come from the file alone.
    std::unique_ptr<FirebaseSessionRepositoryImpl> repository()
    {
        return std::make_unique<FirebaseSessionRepositoryImpl>(
            brevont::platform::authkit::createAuth(authKitOptions(sim().baseUrl()).toUtf8(), userFile()));
    }

    // Turns the reply's callback into a return value by running the event loop for at most 10
    // seconds. An empty optional means no answer came; a refused sign-in still gives a session,
    // with an error code and no token.
    static std::optional<FirebaseSession> awaitSession(duzi::base::Reply<FirebaseSession>* reply)
    {
        std::optional<FirebaseSession> value;
        QObject context;
        reply->subscribe(&context, [&value](duzi::base::Reply<FirebaseSession>* r) { value = r->value(); });
        (void)QTest::qWaitFor([&value] { return value.has_value(); }, 10000);
        return value;
    }
};

TEST_F(AuthKitRoutesTest, EachProviderSignsInOnceAndGetsATokenNamingIt)
{
    // Set up before the repository, so that the search for secrets at the end covers the log of
    // each sign-in.
    testsupport::LogCapture logs;
    auto repo = repository();
    struct Row
    {
        const char* provider;
        LoginType type;
    };
    // The first three rows sign in with a provider's token, the last two with a custom token.
    const Row rows[] = {
        { "google.com", LoginType::Google },
        { "apple.com", LoginType::Apple },
        { "facebook.com", LoginType::Facebook },
        { "email", LoginType::Email },
        { "phone", LoginType::Phone },
    };
    // Gathers the credential sent and the token received for each row; none of them may show up in
    // the log.
    QStringList secrets;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.provider);
        const QString provider = QLatin1String(row.provider);
        // Each row has its own subject, so a token made out to another row's user would be
        // noticed.
        const QString subject = QStringLiteral("subject-") + provider;
        const QString nonce = QStringLiteral("raw-nonce-0123456789abcdef");
        std::optional<FirebaseSession> session;
        QString credential;
        if (provider == QLatin1String("google.com")) {
            credential
                = sim().authKit().mintProviderToken(provider, subject, QStringLiteral("g@example.test"));
            session = awaitSession(repo->loginWithGoogle(credential));
        } else if (provider == QLatin1String("apple.com")) {
            // The token carries the SHA-256 of the nonce in hex, while the login call gets the raw
            // nonce; the service can then match the two.
            const QString hash = QString::fromLatin1(
                QCryptographicHash::hash(nonce.toUtf8(), QCryptographicHash::Sha256).toHex());
            credential = sim().authKit().mintProviderToken(
                provider, subject, QStringLiteral("a@example.test"), hash);
            session = awaitSession(repo->loginWithApple(credential, nonce));
        } else if (provider == QLatin1String("facebook.com")) {
            credential
                = sim().authKit().mintProviderToken(provider, subject, QStringLiteral("f@example.test"));
            session = awaitSession(repo->loginWithFacebook(credential));
        } else {
            // The login call for a custom token names no provider, so the login type checked below
            // has to come from the provider given here.
            credential = sim().authKit().mintCustomToken(provider, subject, QStringLiteral("e@example.test"));
            session = awaitSession(repo->loginWithCustomToken(credential));
        }
        ASSERT_TRUE(session);
        ASSERT_FALSE(session->token.isEmpty()) << session->errorMessage.value_or(QString()).toStdString();
        EXPECT_FALSE(session->userId.isEmpty());
        EXPECT_EQ(repo->loginType(), row.type);
        QString verifiedSubject;
        // The service checks its own token and gives back the subject it was minted for.
        EXPECT_TRUE(sim().authKit().verifyIdToken(session->token, &verifiedSubject, nullptr));
        EXPECT_EQ(verifiedSubject, subject);
        // The user id inside the token must be the one the session reports.
        EXPECT_EQ(
            brevont::data::parseSignInToken(session->token).payload.value(QLatin1String("user_id")).toString(),
            session->userId);
        secrets << credential << session->token;
    }
    EXPECT_TRUE(takeViolations().isEmpty());

    // A custom token signs in once.
    const QString once
        = sim().authKit().mintCustomToken(QStringLiteral("email"), QStringLiteral("s"), QString());
    ASSERT_FALSE(awaitSession(repo->loginWithCustomToken(once))->token.isEmpty());
    // The replay is answered with an error and does not run into the time limit, hence the check
    // that a session came at all.
    const auto replay = awaitSession(repo->loginWithCustomToken(once));
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->errorCode, LoginError::FirebaseFailed);
    EXPECT_EQ(takeViolations().size(), 1);
    for (const QString& secret : secrets)
        EXPECT_FALSE(logs.text().contains(secret));
}

TEST_F(AuthKitRoutesTest, CredentialsTheServiceNeverIssuedAreRefused)
{
    auto repo = repository();
    // The token itself is good; only the nonce sent with it differs from the one hashed here.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash("the-right-nonce", QCryptographicHash::Sha256).toHex());
    const QString apple = sim().authKit().mintProviderToken(
        QStringLiteral("apple.com"), QStringLiteral("s"), QString(), hash);
    // Minted before expireAll(), the other Google token after it. The order matters: the Facebook
    // row needs a live token, so that it is refused for its provider and not for its age.
    const QString expired
        = sim().authKit().mintProviderToken(QStringLiteral("google.com"), QStringLiteral("s"), QString());
    sim().authKit().expireAll();
    const QString google
        = sim().authKit().mintProviderToken(QStringLiteral("google.com"), QStringLiteral("s"), QString());
    struct Row
    {
        const char* name;
        // A function, so that a sign-in starts in its own turn and under its own trace; filling
        // the table sends nothing.
        std::function<duzi::base::Reply<FirebaseSession>*()> start;
    };
    FirebaseSessionRepositoryImpl* r = repo.get();
    const Row rows[] = {
        { "forged google token", [r] { return r->loginWithGoogle(QStringLiteral("a.b.c")); } },
        { "google token as facebook's", [r, google] { return r->loginWithFacebook(google); } },
        { "expired", [r, expired] { return r->loginWithGoogle(expired); } },
        { "wrong apple nonce",
            [r, apple] { return r->loginWithApple(apple, QStringLiteral("another-nonce")); } },
        { "unknown custom token", [r] { return r->loginWithCustomToken(QStringLiteral("ctk-made-up")); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto session = awaitSession(row.start());
        ASSERT_TRUE(session);
        EXPECT_EQ(session->errorCode, LoginError::FirebaseFailed);
        EXPECT_TRUE(session->token.isEmpty());
    }
    // One violation for each of the five rows.
    EXPECT_EQ(takeViolations().size(), 5);
    EXPECT_FALSE(repo->isLoggedIn());
}

TEST_F(AuthKitRoutesTest, TheUserIsKeptForTheNextRunInAUserOnlyFile)
{
    {
        // The inner scope destroys the first repository before the file is looked at, as the end
        // of a run would.
        auto repo = repository();
        const QString token = sim().authKit().mintCustomToken(
            QStringLiteral("phone"), QStringLiteral("+14155550123"), QString());
        ASSERT_FALSE(awaitSession(repo->loginWithCustomToken(token))->token.isEmpty());
    }
    const QFileInfo file(userFile());
    ASSERT_TRUE(file.exists());
    // The mask keeps the read and write bits of group and others, and none may be set: mode 0600
    // passes, 0640 does not.
    EXPECT_EQ(file.permissions()
            & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                | QFileDevice::WriteOther),
        QFileDevice::Permissions());

    auto nextRun = repository();
    EXPECT_TRUE(nextRun->isLoggedIn());
    // No credential is given here; the kept user is enough to get a new token.
    const auto refreshed = awaitSession(nextRun->refreshSession());
    ASSERT_TRUE(refreshed);
    EXPECT_FALSE(refreshed->token.isEmpty());
    // The provider outlives the run too: the custom token was minted for "phone".
    EXPECT_EQ(nextRun->loginType(), LoginType::Phone);

    nextRun->logout();
    // Logging out removes the file, so the third repository finds no user.
    EXPECT_FALSE(QFileInfo::exists(userFile()));
    EXPECT_FALSE(repository()->isLoggedIn());
}

} // namespace
} // namespace sim::testing
