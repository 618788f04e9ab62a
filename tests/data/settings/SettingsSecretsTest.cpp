#include "SettingsTestSupport.h"

#include "data/settings/PasswordStore.h"
#include "data/settings/SecretAccounts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SessionBus.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

using brevont::data::PasswordStore;
using brevont::domain::RoomId;
using brevont::domain::SecretStatus;
using brevont::domain::UserLoginParams;
using namespace settingstest;

namespace {

// The saved accounts' passwords go to the desktop keyring.
const bool dataUsesTheKeyring = testsupport::usePrivateSessionBusWhenNone();

// Names and secrets unique to this run: test processes share one keyring.
QString unique(const char* prefix)
{
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

SecretStatus statusOf(const std::optional<brevont::domain::SecretResult>& result)
{
    return result ? result->status : SecretStatus::Unavailable;
}

// The secret-store tests run inside a session bus with an unlocked keyring (./dev test).
class SettingsSecretsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP()
                << "no session bus: run through ./dev test (dbus-run-session + gnome-keyring-daemon)";
        removeSettingsFile();
    }
    void TearDown() override { removeSettingsFile(); }
};

TEST_F(SettingsSecretsTest, RememberedPasswordGoesToTheKeyringNeverToTheFile)
{
    auto repo = makeRepository();
    const QString nick = unique("Ann-");
    const QString password = unique("pw-");
    auto stored = waitFor(repo->setSavedAccounts({ { nick, password, true } }));
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->status, SecretStatus::Ok) << "the secret service refused: is the keyring unlocked?";

    EXPECT_FALSE(settingsFileBytes().contains(password.toUtf8()));
    EXPECT_TRUE(settingsFileBytes().contains(nick.toUtf8()));
    ASSERT_EQ(repo->savedAccounts().size(), 1);
    EXPECT_TRUE(repo->savedAccounts().at(0).rememberPassword);
    EXPECT_TRUE(repo->savedAccounts().at(0).password.isEmpty());

    // Read back through the keyring, also by the nickname in another letter case, and by a new process'
    // store.
    auto read = waitFor(makeRepository()->savedAccountPassword(nick.toLower()));
    ASSERT_EQ(statusOf(read), SecretStatus::Ok);
    EXPECT_EQ(read->secret, password);

    // Saving the list again without the password (as loaded) keeps the stored one.
    EXPECT_EQ(statusOf(waitFor(repo->setSavedAccounts(repo->savedAccounts()))), SecretStatus::Ok);
    EXPECT_EQ(waitFor(repo->savedAccountPassword(nick))->secret, password);

    // No longer remembered: gone from the keyring.
    EXPECT_EQ(statusOf(waitFor(repo->setSavedAccounts({ { nick, QString(), false } }))), SecretStatus::Ok);
    EXPECT_EQ(statusOf(waitFor(repo->savedAccountPassword(nick))), SecretStatus::NotFound);
    EXPECT_EQ(statusOf(waitFor(PasswordStore().read(brevont::data::savedAccountSecretName(nick)))),
        SecretStatus::NotFound);
}

TEST_F(SettingsSecretsTest, ForgottenAccountsLoseTheirPasswords)
{
    auto repo = makeRepository();
    const QString kept = unique("kept-");
    const QString dropped = unique("dropped-");
    ASSERT_EQ(statusOf(waitFor(repo->setSavedAccounts({ { kept, QStringLiteral("k-secret"), true },
                  { dropped, QStringLiteral("d-secret"), true } }))),
        SecretStatus::Ok);
    ASSERT_EQ(statusOf(waitFor(repo->setSavedAccounts({ { kept, QString(), true } }))), SecretStatus::Ok);
    PasswordStore store;
    EXPECT_EQ(statusOf(waitFor(store.read(brevont::data::savedAccountSecretName(dropped)))),
        SecretStatus::NotFound);
    EXPECT_EQ(
        waitFor(store.read(brevont::data::savedAccountSecretName(kept)))->secret, QStringLiteral("k-secret"));

    ASSERT_EQ(statusOf(waitFor(repo->removeSavedAccounts())), SecretStatus::Ok);
    EXPECT_EQ(
        statusOf(waitFor(store.read(brevont::data::savedAccountSecretName(kept)))), SecretStatus::NotFound);
}

TEST_F(SettingsSecretsTest, RoomPasswordsArePerUserAndOnlyInTheKeyring)
{
    auto repo = makeRepository();
    const RoomId room = RoomId::fromTableId(QUuid::createUuid().data1 & 0x7fffffff);
    const QString password = unique("room-");
    EXPECT_EQ(statusOf(waitFor(repo->setProtectedRoomPassword(room, password))), SecretStatus::NoCurrentUser);
    EXPECT_EQ(statusOf(waitFor(repo->protectedRoomPassword(room))), SecretStatus::NoCurrentUser);

    repo->setCurrentUserId(1);
    ASSERT_EQ(statusOf(waitFor(repo->setProtectedRoomPassword(room, password))), SecretStatus::Ok);
    auto read = waitFor(repo->protectedRoomPassword(room));
    ASSERT_EQ(statusOf(read), SecretStatus::Ok);
    EXPECT_EQ(read->secret, password);
    EXPECT_FALSE(settingsFileBytes().contains(password.toUtf8()));

    repo->setCurrentUserId(2);
    EXPECT_EQ(statusOf(waitFor(repo->protectedRoomPassword(room))), SecretStatus::NotFound);

    repo->setCurrentUserId(1);
    ASSERT_EQ(statusOf(waitFor(repo->setProtectedRoomPassword(room, QString()))), SecretStatus::Ok);
    EXPECT_EQ(statusOf(waitFor(repo->protectedRoomPassword(room))), SecretStatus::NotFound);
}

TEST(SettingsFileTest, FileIsPrivateToItsOwner)
{
    removeSettingsFile();
    const QString path = settingsFilePath();
    {
        auto repo = makeRepository();
        repo->setLastLoggedUid(5);
        repo->setMainWindowGeometry(QByteArray(4000, 'g'));
    }
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A file left readable by an earlier run is tightened when opened.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    makeRepository()->setLastLoggedUid(6);
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    removeSettingsFile();
}

// Without any secret service nothing secret is written anywhere and the caller is told. The bus
// address is replaced in a fresh child process, before anything there talks to a bus.
int checkWithoutSecretService()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brevont-test-bus");
    testsupport::LogCapture capture;
    removeSettingsFile();
    auto repo = makeRepository();
    const QString password = QStringLiteral("no-service-secret");
    if (statusOf(waitFor(repo->setSavedAccounts({ { QStringLiteral("carl"), password, true } })))
        != SecretStatus::Unavailable)
        return 2;
    if (settingsFileBytes().contains(password.toUtf8()))
        return 3;
    if (repo->savedAccounts().size() != 1 || !repo->savedAccounts().at(0).rememberPassword)
        return 4;
    if (statusOf(waitFor(repo->savedAccountPassword(QStringLiteral("carl")))) != SecretStatus::Unavailable)
        return 5;
    repo->setCurrentUserId(1);
    if (statusOf(waitFor(repo->setProtectedRoomPassword(RoomId::fromGroupId(3), password)))
        != SecretStatus::Unavailable)
        return 6;
    if (settingsFileBytes().contains(password.toUtf8()))
        return 7;
    // The failure is logged, the secret is not.
    if (capture.contains(password) || !capture.contains(QStringLiteral("account:carl")))
        return 8;
    return 0;
}

TEST(SettingsNoSecretServiceTest, NothingSecretIsStoredAndTheCallerIsTold)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const int code = checkWithoutSecretService();
            std::fprintf(stderr, "check result %d\n", code);
            std::fflush(stderr);
            std::_Exit(code);
        },
        ::testing::ExitedWithCode(0), "check result 0");
}

} // namespace
