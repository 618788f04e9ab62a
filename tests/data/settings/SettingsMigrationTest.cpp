/*
 * Seeds a settings file with passwords in plain text, starts the migration on it and checks that
 * they end up in the secret store and out of the file. The stored revision decides whether steps
 * run, and it may advance only once the secret store has confirmed. Two of the tests start the
 * migration through makeRepository, while the step test drives SettingsMigration directly. The
 * tests share one settings file and a real keyring, so they use random names, wait on the event
 * loop for answers and remove their entries at the end.
 */
#include "SettingsTestSupport.h"

#include "data/settings/PasswordStore.h"
#include "data/settings/SecretAccounts.h"
#include "data/settings/SettingsMigration.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using brevont::data::PasswordStore;
using brevont::data::SettingsGatewayQt;
using brevont::data::SettingsMigration;
using brevont::domain::RoomId;
using brevont::domain::SecretStatus;
using namespace settingstest;

namespace {

struct RevisionCase
{
    const char* name;
    std::optional<int> stored; // absent: a file from before revisions were kept
    int expected;
    bool migrates;
};

void PrintTo(const RevisionCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsMigrationTest : public ::testing::TestWithParam<RevisionCase>
{
protected:
    void SetUp() override
    {
        removeSettingsFile();
        // Random per test, so entries left in the keyring by another run cannot pass for this
        // one's.
        const QString id = QUuid::createUuid().toString(QUuid::Id128).left(10);
        nickname_ = QStringLiteral("mig-") + id;
        accountPassword_ = QStringLiteral("acc-pw-") + id;
        forgottenPassword_ = QStringLiteral("forgot-pw-") + id;
        roomPassword_ = QStringLiteral("room-pw-") + id;
        // Clearing the top bit keeps the id within a signed 32-bit int: 0xffffffff becomes
        // 0x7fffffff.
        room_ = RoomId::fromTableId(QUuid::createUuid().data1 & 0x7fffffff);

        // A file as an older release left it: passwords in the clear.
        auto file = fileReader();
        if (GetParam().stored)
            file->setValue(QStringLiteral("settings_revision_number"), *GetParam().stored);
        file->setValue(QStringLiteral("core/users/creds/size"), 2);
        file->setValue(QStringLiteral("core/users/creds/1/nickname"), nickname_);
        file->setValue(QStringLiteral("core/users/creds/1/password"), accountPassword_);
        file->setValue(QStringLiteral("core/users/creds/1/remember_password"), true);
        file->setValue(QStringLiteral("core/users/creds/2/nickname"), QStringLiteral("other"));
        file->setValue(QStringLiteral("core/users/creds/2/password"), forgottenPassword_);
        file->setValue(QStringLiteral("core/users/creds/2/remember_password"), false);
        file->setValue(
            QStringLiteral("user_settings/7/protected_rooms/passwords/") + brevont::data::roomIdText(room_),
            roomPassword_);
        file->setValue(QStringLiteral("user_settings/7/chatlog_font_size_px"), 19);
        file->sync();
    }
    void TearDown() override { removeSettingsFile(); }

    // Searches the raw bytes, so a password left under any key counts. One of the three is enough
    // for true. The passwords are only letters, digits and hyphens, which the settings format
    // writes unescaped, so a plain search finds them.
    bool fileHoldsASecret() const
    {
        const QByteArray bytes = settingsFileBytes();
        return bytes.contains(accountPassword_.toUtf8()) || bytes.contains(forgottenPassword_.toUtf8())
            || bytes.contains(roomPassword_.toUtf8());
    }

    QString nickname_, accountPassword_, forgottenPassword_, roomPassword_;
    RoomId room_;
};

TEST_P(SettingsMigrationTest, StepsRunFromTheStoredRevision)
{
    const RevisionCase& c = GetParam();
    // Only the migrating cases need the secret store, so the others run without a session bus too.
    const bool needsKeyring = c.migrates;
    if (needsKeyring && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no session bus: run through ./dev test";

    auto repo = makeRepository();
    if (c.migrates) {
        // The secret store answers later: until it confirmed, nothing left the file.
        EXPECT_TRUE(fileHoldsASecret());
        // Must come before any wait, since a running event loop could let the migration finish.
        EXPECT_NE(repo->settingsRevisionNumber(), c.expected);
        ASSERT_TRUE(QTest::qWaitFor([&] { return repo->settingsRevisionNumber() == c.expected; }, 30000))
            << "the secret store did not confirm: is the keyring unlocked?";
    }
    EXPECT_EQ(repo->settingsRevisionNumber(), c.expected);
    EXPECT_EQ(fileReader()->value(QStringLiteral("settings_revision_number")).toInt(), c.expected);
    // Other settings are untouched either way.
    repo->setCurrentUserId(7);
    EXPECT_EQ(repo->chatlogFontSizePx(), 19);
    ASSERT_EQ(repo->savedAccounts().size(), 2);
    EXPECT_EQ(repo->savedAccounts().at(0).nickname, nickname_);
    EXPECT_TRUE(repo->savedAccounts().at(0).rememberPassword);

    if (!c.migrates) {
        // A file this release did not migrate is left exactly as it was.
        EXPECT_TRUE(fileHoldsASecret());
        return;
    }
    EXPECT_FALSE(fileHoldsASecret());
    auto account = waitFor(repo->savedAccountPassword(nickname_));
    // An empty optional counts as Unavailable, and the ASSERT ends the test before the next line
    // would dereference it.
    ASSERT_EQ(account ? account->status : SecretStatus::Unavailable, SecretStatus::Ok);
    EXPECT_EQ(account->secret, accountPassword_);
    // A password the user had not asked to remember is dropped, not moved.
    auto forgotten
        = waitFor(PasswordStore().read(brevont::data::savedAccountSecretName(QStringLiteral("other"))));
    ASSERT_TRUE(forgotten.has_value());
    // The nickname "other" is not unique to this run, so another run's entry may be there; only
    // this run's password must be absent.
    EXPECT_NE(forgotten->secret, forgottenPassword_);
    auto roomSecret = waitFor(repo->protectedRoomPassword(room_));
    ASSERT_EQ(roomSecret ? roomSecret->status : SecretStatus::Unavailable, SecretStatus::Ok);
    EXPECT_EQ(roomSecret->secret, roomPassword_);

    // An empty password removes the entry. It works on the current user's entries, so user 7 must
    // still be set.
    waitFor(repo->setProtectedRoomPassword(room_, QString()));
    waitFor(repo->removeSavedAccounts());
}

// A file with no revision is migrated like one at revision 0. The newer one must keep its number,
// so a file from a later release is not marked down to this one's.
INSTANTIATE_TEST_SUITE_P(EveryRevision, SettingsMigrationTest,
    ::testing::Values(RevisionCase { "Unversioned", std::nullopt, SettingsMigration::kCurrentRevision, true },
        RevisionCase { "Revision0", 0, SettingsMigration::kCurrentRevision, true },
        RevisionCase {
            "Current", SettingsMigration::kCurrentRevision, SettingsMigration::kCurrentRevision, false },
        RevisionCase { "Newer", SettingsMigration::kCurrentRevision + 4,
            SettingsMigration::kCurrentRevision + 4, false }),
    [](const ::testing::TestParamInfo<RevisionCase>& info) { return std::string(info.param.name); });

// Runs one step and waits for its outcome; empty when it never reported.
std::optional<bool> runStepAndWait(SettingsMigration& migration, int from)
{
    std::optional<bool> outcome;
    // False means there is no step from that revision, so there is no outcome to wait for; the
    // result is then empty as well.
    if (!migration.runStep(from, [&outcome](bool completed) { outcome = completed; }))
        return std::nullopt;
    (void)QTest::qWaitFor([&] { return outcome.has_value(); }, 30000);
    return outcome;
}

TEST(SettingsMigrationStepTest, StepZeroCanRunTwice)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no session bus: run through ./dev test";
    removeSettingsFile();
    const QString nick = QStringLiteral("twice-") + QUuid::createUuid().toString(QUuid::Id128).left(10);
    {
        auto file = fileReader();
        file->setValue(QStringLiteral("core/users/creds/size"), 1);
        file->setValue(QStringLiteral("core/users/creds/1/nickname"), nick);
        file->setValue(QStringLiteral("core/users/creds/1/password"), QStringLiteral("first"));
        file->setValue(QStringLiteral("core/users/creds/1/remember_password"), true);
        file->sync();
    }
    // Built by hand: makeRepository would start the migration itself, and the step would no longer
    // run under the test's control.
    SettingsGatewayQt gateway;
    PasswordStore store;
    SettingsMigration migration(gateway, store);
    EXPECT_EQ(runStepAndWait(migration, 0), std::optional<bool>(true));
    const QByteArray once = settingsFileBytes();
    EXPECT_FALSE(once.contains("first"));
    // The second run finds no password left in the file. It must still report success, change no
    // byte and leave the keyring entry from the first run alone, which the read below checks.
    EXPECT_EQ(runStepAndWait(migration, 0), std::optional<bool>(true));
    EXPECT_EQ(settingsFileBytes(), once);
    // No step beyond the current revision.
    EXPECT_FALSE(migration.runStep(SettingsMigration::kCurrentRevision, [](bool) {}));
    auto read = waitFor(store.read(brevont::data::savedAccountSecretName(nick)));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->secret, QStringLiteral("first"));
    waitFor(store.remove(brevont::data::savedAccountSecretName(nick)));
    removeSettingsFile();
}

// ---- a start without a secret service, then one with it

const char kHandoverFileVariable[] = "BREVONT_TEST_MIGRATION_FILE";
const char kHandoverSecretsVariable[] = "BREVONT_TEST_MIGRATION_SECRETS";

// Puts a copy of the file in place of the settings file (the settings gateway creates an empty one
// as soon as it is asked for its path).
bool replaceSettingsFile(const QString& from)
{
    // Order matters: asking for the path can create the file, and QFile::copy refuses to overwrite
    // one, so the removal has to come after the first and before the second.
    const QString path = settingsFilePath();
    QFile::remove(path);
    return QFile::copy(from, path);
}

// Global because a Qt message handler is a plain function and cannot capture anything.
QStringList migrationLog;

void captureMigrationLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    migrationLog << message;
}

// In a child process with no bus to reach: migrate the settings file handed over, then hand the
// file as that start left it back. Returns 0 when the passwords stayed and were not logged.
int migrateWithoutSecretService()
{
    // Set before anything in this process talks to a bus, since an open session connection would
    // go on using the old address.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brevont-test-bus");
    const QString handover = qEnvironmentVariable(kHandoverFileVariable);
    const QStringList secrets = qEnvironmentVariable(kHandoverSecretsVariable).split(QLatin1Char('\n'));
    qInstallMessageHandler(captureMigrationLog);
    if (!replaceSettingsFile(handover))
        return 2;
    auto repo = makeRepository();
    // One message for each password: the file holds one account password and one room password,
    // hence 2.
    const auto notMoved = [] { return migrationLog.filter(QStringLiteral("could not be moved")).size(); };
    if (!QTest::qWaitFor([&] { return notMoved() == 2; }, 60000))
        return 3;
    if (migrationLog.filter(QStringLiteral("the saved password of ")).isEmpty())
        return 4;
    // The file came without a revision, which reads as 0. Had it advanced, the next start would
    // skip the step and the passwords would stay in the clear.
    if (repo->settingsRevisionNumber() != 0)
        return 5;
    // Closes the store first, so that the bytes read next include anything it writes as it goes.
    repo.reset();
    const QByteArray file = settingsFileBytes();
    for (const QString& secret : secrets) {
        if (!file.contains(secret.toUtf8()))
            return 6;
        if (migrationLog.join(QLatin1Char('\n')).contains(secret))
            return 7;
    }
    qInstallMessageHandler(nullptr);
    QFile::remove(handover);
    return QFile::copy(settingsFilePath(), handover) ? 0 : 8;
}

TEST(SettingsMigrationRetryTest, PasswordsStayUntilTheSecretStoreTakesThem)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no session bus: run through ./dev test";
    removeSettingsFile();
    const QString id = QUuid::createUuid().toString(QUuid::Id128).left(10);
    const QString nickname = QStringLiteral("retry-") + id;
    const QString accountPassword = QStringLiteral("retry-acc-pw-") + id;
    const QString roomPassword = QStringLiteral("retry-room-pw-") + id;
    const RoomId room = RoomId::fromGroupId(QUuid::createUuid().data1 & 0x7fffffff);
    {
        auto file = fileReader();
        file->setValue(QStringLiteral("core/users/creds/size"), 1);
        file->setValue(QStringLiteral("core/users/creds/1/nickname"), nickname);
        file->setValue(QStringLiteral("core/users/creds/1/password"), accountPassword);
        file->setValue(QStringLiteral("core/users/creds/1/remember_password"), true);
        file->setValue(
            QStringLiteral("user_settings/8/protected_rooms/passwords/") + brevont::data::roomIdText(room),
            roomPassword);
        file->sync();
    }
    QTemporaryDir handoverDir;
    ASSERT_TRUE(handoverDir.isValid());
    const QString handover = handoverDir.filePath(QStringLiteral("settings.conf"));
    ASSERT_TRUE(QFile::copy(settingsFilePath(), handover));
    qputenv(kHandoverFileVariable, QFile::encodeName(handover));
    qputenv(kHandoverSecretsVariable, (accountPassword + QLatin1Char('\n') + roomPassword).toUtf8());

    // The threadsafe style starts the child as a fresh process instead of a bare fork, so it
    // carries over no bus connection from this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child's exit code is repeated on stderr, so a failure names the check that stopped it: 6
    // for a password gone from the file, 7 for one in the log. std::_Exit ends the child without
    // running destructors.
    EXPECT_EXIT(
        {
            const int code = migrateWithoutSecretService();
            std::fprintf(stderr, "check result %d\n", code);
            std::fflush(stderr);
            std::_Exit(code);
        },
        ::testing::ExitedWithCode(0), "check result 0");

    // The next start finds the passwords where the first one left them and moves them.
    ASSERT_TRUE(replaceSettingsFile(handover));
    // Guards the checks below: they would pass on a file that never held the password.
    ASSERT_TRUE(settingsFileBytes().contains(accountPassword.toUtf8()));
    auto repo = makeRepository();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return repo->settingsRevisionNumber() == SettingsMigration::kCurrentRevision; }, 30000));
    EXPECT_FALSE(settingsFileBytes().contains(accountPassword.toUtf8()));
    EXPECT_FALSE(settingsFileBytes().contains(roomPassword.toUtf8()));
    auto account = waitFor(repo->savedAccountPassword(nickname));
    ASSERT_EQ(account ? account->status : SecretStatus::Unavailable, SecretStatus::Ok);
    EXPECT_EQ(account->secret, accountPassword);
    // The room password was stored for user 8, so it is found only with that user set; the account
    // password needs no user.
    repo->setCurrentUserId(8);
    auto roomSecret = waitFor(repo->protectedRoomPassword(room));
    ASSERT_EQ(roomSecret ? roomSecret->status : SecretStatus::Unavailable, SecretStatus::Ok);
    EXPECT_EQ(roomSecret->secret, roomPassword);

    waitFor(repo->setProtectedRoomPassword(room, QString()));
    waitFor(repo->removeSavedAccounts());
    removeSettingsFile();
}

} // namespace
