#include "SettingsTestSupport.h"

#include "core/session/SettingsRepositorySessionSettings.h"
#include "data/session/ApplicationUsersRepositoryImpl.h"
#include "data/settings/PasswordStore.h"
#include "data/settings/SecretAccounts.h"
#include "data/settings/SettingsKeys.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SessionBus.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTest>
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

// Two runs of the program on one settings file (a second full instance): each remembers the
// account it signs in, and neither run's list, written at a sign-in or at its end, takes the other
// account's password out of the keyring. Nor does a list naming one account twice in other cases.
TEST_F(SettingsSecretsTest, NoListWrittenRemovesThePasswordOfAnAccountItDoesNotForget)
{
    const QString bob = unique("Bob-");
    const QString ann = unique("Ann-");
    const QString bobPassword = unique("pw-");
    const QString annPassword = unique("pw-");
    auto storeA = std::shared_ptr<brevont::data::SettingsRepositoryImpl>(makeRepository());
    auto storeB = std::shared_ptr<brevont::data::SettingsRepositoryImpl>(makeRepository());
    auto runA = std::make_unique<brevont::data::ApplicationUsersRepositoryImpl>(storeA);
    auto runB = std::make_unique<brevont::data::ApplicationUsersRepositoryImpl>(storeB);
    runB->addUser({ bob, bobPassword, true });
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return statusOf(waitFor(PasswordStore().read(brevont::data::savedAccountSecretName(bob))))
            == SecretStatus::Ok;
    }));
    runA->addUser({ ann, annPassword, true });
    runA.reset();
    runB.reset();
    // Read through each run's own store, which answers in the order asked: after any removal it sent.
    auto bobSecret = waitFor(storeA->savedAccountPassword(bob));
    ASSERT_EQ(statusOf(bobSecret), SecretStatus::Ok);
    EXPECT_EQ(bobSecret->secret, bobPassword);
    auto annSecret = waitFor(storeB->savedAccountPassword(ann));
    ASSERT_EQ(statusOf(annSecret), SecretStatus::Ok);
    EXPECT_EQ(annSecret->secret, annPassword);
    QStringList nicknames;
    for (const UserLoginParams& account : makeRepository()->savedAccounts())
        nicknames << account.nickname;
    EXPECT_TRUE(nicknames.contains(bob) && nicknames.contains(ann)) << nicknames.join(' ').toStdString();

    // One account twice, remembered in one letter case and not in the other: the password stays.
    ASSERT_EQ(statusOf(waitFor(makeRepository()->setSavedAccounts(
                  { { bob, bobPassword, true }, { bob.toUpper(), QString(), false } }))),
        SecretStatus::Ok);
    bobSecret = waitFor(PasswordStore().read(brevont::data::savedAccountSecretName(bob)));
    ASSERT_EQ(statusOf(bobSecret), SecretStatus::Ok);
    EXPECT_EQ(bobSecret->secret, bobPassword);
    waitFor(makeRepository()->removeSavedAccounts());
}

// The user removes a remembered password with another program while a run holds it; the run's
// quit does not write it back, whether the run read it at its start or was given it.
TEST_F(SettingsSecretsTest, APasswordRemovedFromTheKeyringDuringARunStaysRemoved)
{
    for (const bool givenInTheRun : { false, true }) {
        SCOPED_TRACE(givenInTheRun ? "given in the run" : "read at the start");
        const QString nick = unique("Cleo-");
        const QString password = unique("pw-");
        const QString secretName = brevont::data::savedAccountSecretName(nick);
        auto store = std::shared_ptr<brevont::data::SettingsRepositoryImpl>(makeRepository());
        if (!givenInTheRun)
            ASSERT_EQ(
                statusOf(waitFor(store->setSavedAccounts({ { nick, password, true } }))), SecretStatus::Ok);
        auto run = std::make_unique<brevont::data::ApplicationUsersRepositoryImpl>(store);
        ASSERT_TRUE(QTest::qWaitFor([&] { return run->passwordsLoaded(); }, 20000));
        if (givenInTheRun) {
            run->addUser({ nick, password, true });
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return statusOf(waitFor(PasswordStore().read(secretName))) == SecretStatus::Ok; }));
        }
        ASSERT_EQ(run->users().size(), 1);
        ASSERT_EQ(run->users().at(0).password, password);

        ASSERT_EQ(statusOf(waitFor(PasswordStore().remove(secretName))), SecretStatus::Ok);
        run.reset();
        // Through the run's own store, which answers after anything the quit sent.
        EXPECT_EQ(statusOf(waitFor(store->savedAccountPassword(nick))), SecretStatus::NotFound);

        // The next start still remembers the account, with nothing filled in.
        {
            brevont::data::ApplicationUsersRepositoryImpl restarted {
                std::shared_ptr<brevont::data::SettingsRepositoryImpl>(makeRepository())
            };
            ASSERT_TRUE(QTest::qWaitFor([&] { return restarted.passwordsLoaded(); }, 20000));
            ASSERT_EQ(restarted.users().size(), 1);
            EXPECT_TRUE(restarted.users().at(0).rememberPassword);
            EXPECT_TRUE(restarted.users().at(0).password.isEmpty());
        }
        ASSERT_EQ(statusOf(waitFor(makeRepository()->removeSavedAccounts())), SecretStatus::Ok);
    }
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

// A file damaged on disk: the damaged bytes stay beside it, private, exactly as they were; the new
// file holds what could be read and takes every later write, and the log says so once, never that
// the file cannot be written.
TEST(SettingsFileTest, DamagedFileIsKeptBesideANewOneThatTakesTheWrites)
{
    removeSettingsFile();
    const QString path = settingsFilePath();
    const QByteArray damaged("[General]\nlast_logged_uid=42\n\x01\x02\xff\xfe garbage without a value\n"
                             "[ui]\nlanguage=3\n[truncated");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    const QDir folder = QFileInfo(path).dir();
    const QString pattern = QFileInfo(path).fileName() + QStringLiteral(".broken-*");
    for (const QString& old : folder.entryList({ pattern }, QDir::Files))
        QFile::remove(folder.filePath(old));

    testsupport::LogCapture log;
    {
        brevont::data::SettingsGatewayQt gateway;
        const QStringList copies = folder.entryList({ pattern }, QDir::Files);
        ASSERT_EQ(copies.size(), 1) << log.text().toStdString();
        EXPECT_EQ(gateway.brokenFileCopy(), folder.filePath(copies.first()));
        QFile copy(gateway.brokenFileCopy());
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), damaged);
        struct stat st
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(gateway.brokenFileCopy()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);

        EXPECT_EQ(gateway.value(QStringLiteral("last_logged_uid")).toInt(), 42);
        for (int i = 0; i < 5; ++i) {
            gateway.setValue(QStringLiteral("write_%1").arg(i), i);
            EXPECT_TRUE(gateway.sync());
        }
    }
    EXPECT_EQ(log.text().count(QStringLiteral("was damaged")), 1) << log.text().toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("cannot write"))) << log.text().toStdString();
    auto reader = fileReader();
    EXPECT_EQ(reader->value(QStringLiteral("last_logged_uid")).toInt(), 42);
    EXPECT_EQ(reader->value(QStringLiteral("ui/language")).toInt(), 3);
    EXPECT_EQ(reader->value(QStringLiteral("write_4")).toInt(), 4);

    // The next opening finds a sound file: no second copy, nothing said.
    log.clear();
    EXPECT_TRUE(brevont::data::SettingsGatewayQt().brokenFileCopy().isEmpty());
    EXPECT_EQ(folder.entryList({ pattern }, QDir::Files).size(), 1);
    EXPECT_FALSE(log.contains(QStringLiteral("damaged"))) << log.text().toStdString();
    for (const QString& old : folder.entryList({ pattern }, QDir::Files))
        QFile::remove(folder.filePath(old));
    removeSettingsFile();
}

// A sample of the type a table entry's default has; optional values take a flag.
QVariant sampleOfItsType(const brevont::data::SettingsKeyInfo& info)
{
    switch (info.defaultValue.userType()) {
    case QMetaType::Bool:
        return !info.defaultValue.toBool();
    case QMetaType::Int:
        return info.defaultValue.toInt() + 7;
    case QMetaType::QString:
        return QStringLiteral("text, with a comma");
    case QMetaType::QStringList:
        return QStringList { QStringLiteral("a"), QStringLiteral("b") };
    case QMetaType::QByteArray:
        return QByteArray("\x00\x01\xffgeometry", 11);
    case QMetaType::QDateTime:
        return QDateTime(QDate(2026, 12, 30), QTime(21, 5, 7));
    default:
        return true;
    }
}

// Garbage can read as keys: only what the program writes there comes over into the new file.
TEST(SettingsFileTest, ADamagedFileKeepsOnlyKnownKeysWithValuesOfTheirType)
{
    using brevont::data::settingsPhysicalKey;
    removeSettingsFile();
    const int user = 7;
    // Wrong types for these, further down.
    const QStringList damagedKnown
        = { QStringLiteral("last_logged_uid"), QStringLiteral("ui/multi_window_mode_default_used"),
              QStringLiteral("core/system_info_last_collected") };
    {
        brevont::data::SettingsGatewayQt gateway;
        for (const brevont::data::SettingsKeyInfo& info : brevont::data::settingsKeyTable()) {
            const QString key = settingsPhysicalKey(info.area, info.key, user);
            if (info.isGroup)
                gateway.setValue(key + QStringLiteral("1/name"), QStringLiteral("member"));
            else if (!damagedKnown.contains(key))
                gateway.setValue(key, sampleOfItsType(info));
        }
        ASSERT_TRUE(gateway.sync());
    }
    // The session keeps the last run's version in the same file.
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QStringLiteral("Kelmar"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevont KV"));
    core::SettingsRepositorySessionSettings(std::shared_ptr(makeRepository()))
        .setLastRunVersion(QStringLiteral("9.8.7"));
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(application);

    QHash<QString, QVariant> sound;
    {
        auto reader = fileReader();
        ASSERT_EQ(reader->status(), QSettings::NoError);
        for (const QString& key : reader->allKeys())
            sound.insert(key, reader->value(key));
    }
    ASSERT_TRUE(sound.contains(QStringLiteral("last_run_version")));
    const QByteArray garbage("\n[General]\n\x01\x02\xff\xfe=garbage\n%zz%41=1\nkept_from_before=1\n"
                             "last_logged_uid=forty-two\n"
                             "[ui]\nmulti_window_mode_default_used=maybe\n"
                             "[ui\x01]\nlanguage=7\n"
                             "[core]\nsystem_info_last_collected=@DateTime(garbage)\nusers/uids/\x01\x02=5\n"
                             "[user_settings]\n8/core/mic_hotkey=abc\nx/ui/compact_mode=true\n"
                             "[trunc");
    {
        QFile file(settingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(garbage);
    }

    testsupport::LogCapture log;
    const QString copy = brevont::data::SettingsGatewayQt().brokenFileCopy();
    ASSERT_FALSE(copy.isEmpty()) << log.text().toStdString();
    QFile::remove(copy);
    auto reader = fileReader();
    ASSERT_EQ(reader->status(), QSettings::NoError);
    QStringList kept = reader->allKeys();
    for (auto it = sound.cbegin(); it != sound.cend(); ++it) {
        EXPECT_EQ(reader->value(it.key()), it.value()) << it.key().toStdString();
        kept.removeOne(it.key());
    }
    EXPECT_TRUE(kept.isEmpty()) << kept.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("10 unknown keys or values of the wrong type were left out")))
        << log.text().toStdString();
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
