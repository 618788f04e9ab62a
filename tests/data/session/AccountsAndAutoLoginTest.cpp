#include "data/session/ApplicationUsersRepositoryImpl.h"
#include "data/session/AutoLoginRepositoryImpl.h"

#include "core/router/Router.h"
#include "core/session/SettingsRepositorySessionSettings.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "domain/config/ConfigSettings.h"
#include "domain/config/LocalConfigSource.h"
#include "support/LogCapture.h"
#include "support/NullSettingsRepository.h"

#include <QFile>
#include <QHash>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using brevont::data::ApplicationUsersRepositoryImpl;
using brevont::data::AutoLoginRepositoryImpl;
using brevont::domain::SecretResult;
using brevont::domain::SecretStatus;
using brevont::domain::UserLoginParams;

// Accounts, ids and the auto-login values in memory; remembered passwords answer on a later turn,
// as the desktop's secret store does.
class AccountsSettings final : public testsupport::NullSettingsRepository
{
public:
    int lastLoggedUid() const override { return lastUid; }
    void setLastLoggedUid(int uid) override { lastUid = uid; }
    QVector<UserLoginParams> savedAccounts() const override
    {
        QVector<UserLoginParams> list = accounts;
        for (auto& account : list)
            account.password.clear();
        return list;
    }
    duzi::base::Reply<SecretResult>* setSavedAccounts(const QVector<UserLoginParams>& list) override
    {
        ++writes;
        if (failure != SecretStatus::Ok) {
            accounts = list;
            return answered({ failure, {} });
        }
        for (const auto& account : list) {
            if (account.rememberPassword && !account.password.isEmpty())
                secrets[account.nickname.toCaseFolded()] = account.password;
        }
        accounts = list;
        return answered({ SecretStatus::Ok, {} });
    }
    duzi::base::Reply<SecretResult>* removeSavedAccounts() override
    {
        accounts.clear();
        secrets.clear();
        calls << QStringLiteral("removeSavedAccounts");
        return answered({ SecretStatus::Ok, {} });
    }
    duzi::base::Reply<SecretResult>* savedAccountPassword(const QString& nickname) override
    {
        ++passwordReads;
        if (failure != SecretStatus::Ok)
            return answered({ failure, {} });
        const auto it = secrets.constFind(nickname.toCaseFolded());
        return answered(it == secrets.constEnd() ? SecretResult { SecretStatus::NotFound, {} }
                                                 : SecretResult { SecretStatus::Ok, *it });
    }
    int userIdForNickname(const QString& nickname) const override
    {
        return ids.value(nickname.toCaseFolded(), -1);
    }
    void setUserIdForNickname(const QString& nickname, int uid) override
    {
        ids[nickname.toCaseFolded()] = uid;
    }
    void clearStoredUserIds() override
    {
        ids.clear();
        calls << QStringLiteral("clearStoredUserIds");
    }
    void clearLoginCounts() override { calls << QStringLiteral("clearLoginCounts"); }
    bool autoLoginEnabled() const override { return enabled; }
    int autoLoginType() const override { return type; }
    void setAutoLoginType(int t) override { type = t; }

    static duzi::base::Reply<SecretResult>* answered(SecretResult result)
    {
        auto* reply = new duzi::base::Reply<SecretResult>();
        reply->setValue(result);
        reply->finishLater();
        return reply;
    }

    QVector<UserLoginParams> accounts;
    QHash<QString, QString> secrets;
    QHash<QString, int> ids;
    QStringList calls;
    int lastUid = -1;
    int writes = 0;
    int passwordReads = 0;
    // Anything but Ok: the secret store gives and keeps nothing.
    SecretStatus failure = SecretStatus::Ok;
    bool enabled = true;
    int type = 0;
};

class AutoLoginLocalConfig final : public brevont::domain::LocalConfigSource
{
public:
    explicit AutoLoginLocalConfig(bool inUse)
        : inUse_(inUse)
    {
    }
    std::optional<QString> configFilePath() const override
    {
        return inUse_ ? std::optional<QString>(QStringLiteral("/tmp/local.brevontkv")) : std::nullopt;
    }
    QJsonObject contents() const override
    {
        return inUse_ ? QJsonObject { { QStringLiteral("client"), QJsonObject() } } : QJsonObject();
    }
    bool hasConfig() const override { return inUse_; }

private:
    bool inUse_;
};

TEST(ApplicationUsersRepository, NicknamesMatchWithoutCaseAndOnlyRememberedPasswordsAreKept)
{
    auto settings = std::make_shared<AccountsSettings>();
    ApplicationUsersRepositoryImpl accounts(settings);
    QSignalSpy added(&accounts, &ApplicationUsersRepositoryImpl::userAdded);
    accounts.addUser({ QStringLiteral("alice"), QStringLiteral("pw1"), true });
    accounts.addUser({ QStringLiteral("bob"), QStringLiteral("pw2"), false });
    accounts.addUser({ QStringLiteral("ALICE"), QStringLiteral("pw3"), true });
    auto users = accounts.users();
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users.at(0).nickname, QStringLiteral("ALICE"));
    EXPECT_EQ(users.at(0).password, QStringLiteral("pw3"));
    EXPECT_TRUE(users.at(1).password.isEmpty());
    ASSERT_EQ(added.count(), 3);
    // The signal carries the password as given, also when it is not kept.
    EXPECT_EQ(added.at(1).at(0).value<UserLoginParams>().password, QStringLiteral("pw2"));
    EXPECT_EQ(settings->accounts.size(), 2);

    // No longer remembered: the password goes.
    accounts.addUser({ QStringLiteral("Alice"), QStringLiteral("pw4"), false });
    EXPECT_TRUE(accounts.users().at(0).password.isEmpty());
    EXPECT_FALSE(accounts.users().at(0).rememberPassword);

    settings->setUserIdForNickname(QStringLiteral("bob"), 1002);
    EXPECT_EQ(accounts.userIds(), (QVector<int> { -1, 1002 }));

    QSignalSpy cleared(&accounts, &ApplicationUsersRepositoryImpl::cleared);
    const int addedBefore = added.count();
    accounts.clear();
    EXPECT_TRUE(accounts.users().isEmpty());
    EXPECT_TRUE(accounts.userIds().isEmpty());
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(added.count(), addedBefore);
    EXPECT_EQ(settings->calls,
        (QStringList { QStringLiteral("removeSavedAccounts"), QStringLiteral("clearStoredUserIds"),
            QStringLiteral("clearLoginCounts") }));
}

TEST(ApplicationUsersRepository, RememberedPasswordsAreReadOnceAtStartAndAnnounced)
{
    auto settings = std::make_shared<AccountsSettings>();
    settings->accounts = { { QStringLiteral("alice"), QString(), true },
        { QStringLiteral("bob"), QString(), false }, { QStringLiteral("carol"), QString(), true } };
    settings->secrets[QStringLiteral("alice")] = QStringLiteral("secret");
    ApplicationUsersRepositoryImpl accounts(settings);
    QSignalSpy ready(&accounts, &ApplicationUsersRepositoryImpl::passwordsReady);
    EXPECT_FALSE(accounts.passwordsLoaded());
    ASSERT_TRUE(ready.wait(2000));
    EXPECT_TRUE(accounts.passwordsLoaded());
    EXPECT_EQ(settings->passwordReads, 2);
    EXPECT_EQ(accounts.users().at(0).password, QStringLiteral("secret"));
    EXPECT_TRUE(accounts.users().at(2).password.isEmpty());
    EXPECT_EQ(accounts.users().size(), 3);

    // Nothing remembered: still announced, after the constructor.
    auto empty = std::make_shared<AccountsSettings>();
    ApplicationUsersRepositoryImpl none(empty);
    QSignalSpy noneReady(&none, &ApplicationUsersRepositoryImpl::passwordsReady);
    EXPECT_TRUE(noneReady.wait(2000));
}

TEST(ApplicationUsersRepository, ASecretStoreThatGivesOrKeepsNothingIsAnnouncedOnceARun)
{
    for (const SecretStatus failure : { SecretStatus::Denied, SecretStatus::Unavailable }) {
        // At the start: two remembered passwords cannot be read.
        auto settings = std::make_shared<AccountsSettings>();
        settings->accounts = { { QStringLiteral("alice"), QString(), true },
            { QStringLiteral("carol"), QString(), true } };
        settings->failure = failure;
        ApplicationUsersRepositoryImpl accounts(settings);
        QSignalSpy notKept(&accounts, &ApplicationUsersRepositoryImpl::passwordsNotKept);
        QSignalSpy ready(&accounts, &ApplicationUsersRepositoryImpl::passwordsReady);
        ASSERT_TRUE(ready.wait(2000));
        EXPECT_TRUE(accounts.passwordsUnkept());
        EXPECT_EQ(notKept.count(), 1);
        // Then a password the user asks to remember cannot be kept: not said again.
        accounts.addUser({ QStringLiteral("alice"), QStringLiteral("pw"), true });
        QTest::qWait(10); // nothing more may come: only a wait shows that
        EXPECT_EQ(notKept.count(), 1);

        // Read fine at the start (nothing remembered), the write fails: said then.
        auto later = std::make_shared<AccountsSettings>();
        ApplicationUsersRepositoryImpl fresh(later);
        QSignalSpy freshNotKept(&fresh, &ApplicationUsersRepositoryImpl::passwordsNotKept);
        QSignalSpy freshReady(&fresh, &ApplicationUsersRepositoryImpl::passwordsReady);
        ASSERT_TRUE(freshReady.wait(2000));
        EXPECT_EQ(freshNotKept.count(), 0);
        later->failure = failure;
        fresh.addUser({ QStringLiteral("bob"), QString(), false });
        QTest::qWait(10); // a list without a password touches no secret: only a wait shows that
        EXPECT_EQ(freshNotKept.count(), 0);
        fresh.addUser({ QStringLiteral("bob"), QStringLiteral("pw"), true });
        EXPECT_TRUE(freshNotKept.wait(2000));
        EXPECT_TRUE(fresh.passwordsUnkept());
    }
}

TEST(ApplicationUsersRepository, EverySignInSavedThroughTheSessionSurvivesTheListWrittenAtTheEnd)
{
    auto settings = std::make_shared<AccountsSettings>();
    settings->accounts = { { QStringLiteral("alice"), QString(), false } };
    core::SettingsRepositorySessionSettings session(settings);
    {
        auto accounts = std::make_shared<ApplicationUsersRepositoryImpl>(settings);
        session.setAccountsRepository(accounts);
        session.saveAccount({ QStringLiteral("bob"), QStringLiteral("builder7"), true });
        session.setAccountsRepository(nullptr);
    }
    ASSERT_EQ(settings->accounts.size(), 2);
    EXPECT_EQ(settings->accounts.at(1).nickname, QStringLiteral("bob"));
    EXPECT_EQ(settings->secrets.value(QStringLiteral("bob")), QStringLiteral("builder7"));
}

TEST(AutoLoginRepository, DecisionFollowsConfigurationSettingsAndTheLastAccount)
{
    struct Row
    {
        const char* name;
        bool localFile;
        QJsonValue clientAutologin;
        bool enabled;
        int type;
        int lastUid;
        bool aliceHasId;
        int expected;
        bool logsLine;
    };
    const Row rows[] = {
        { "local file", true, QJsonValue(true), true, 1, 1001, true, 0, true },
        { "option on, switch off", false, QJsonValue(true), false, 1, 1001, true, 0, false },
        { "option off", false, QJsonValue(false), true, 1, 1001, true, 0, true },
        { "type 1 with the account", false, QJsonValue(true), true, 1, 1001, true, 1, false },
        { "type 1 without a matching account", false, QJsonValue(true), true, 1, 1005, true, 0, false },
        { "type 2 needs no account", false, QJsonValue(true), true, 2, 1005, true, 2, false },
        { "last uid 0", false, QJsonValue(true), true, 2, 0, true, 0, false },
        { "first start", false, QJsonValue(), true, 0, -1, false, 0, false },
        { "account without id while none logged in", false, QJsonValue(true), true, 1, -1, false, 1, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto settings = std::make_shared<AccountsSettings>();
        settings->accounts = { { QStringLiteral("alice"), QString(), true } };
        settings->secrets[QStringLiteral("alice")] = QStringLiteral("secret");
        if (row.aliceHasId)
            settings->setUserIdForNickname(QStringLiteral("Alice"), 1001);
        settings->enabled = row.enabled;
        settings->type = row.type;
        settings->lastUid = row.lastUid;
        auto accounts = std::make_shared<ApplicationUsersRepositoryImpl>(settings);
        core::Router router(std::make_shared<AutoLoginLocalConfig>(row.localFile), nullptr,
            brevont::domain::makeConfigSettings(settings), nullptr);
        if (!row.clientAutologin.isUndefined())
            router.setRuntimeOverride(QJsonObject { { QStringLiteral("client"),
                QJsonObject { { QStringLiteral("autologin"), row.clientAutologin } } } });
        AutoLoginRepositoryImpl autoLogin(accounts, settings, &router);
        testsupport::LogCapture logs(QStringLiteral("*.debug=true"));
        EXPECT_EQ(autoLogin.canAutoLogin(), row.expected);
        EXPECT_EQ(
            logs.contains(QStringLiteral("Autologin disabled because config file is used")), row.logsLine);
        if (row.expected == 1) {
            EXPECT_EQ(autoLogin.lastUser().nickname, QStringLiteral("alice"));
        }
        autoLogin.disableAutoLogin();
        EXPECT_EQ(autoLogin.canAutoLogin(), 0);
    }
}

TEST(AutoLoginRepository, LastUserIsEmptyWhenNoAccountMatches)
{
    auto settings = std::make_shared<AccountsSettings>();
    settings->accounts = { { QStringLiteral("alice"), QString(), true } };
    settings->setUserIdForNickname(QStringLiteral("alice"), 1001);
    settings->lastUid = 42;
    auto accounts = std::make_shared<ApplicationUsersRepositoryImpl>(settings);
    AutoLoginRepositoryImpl autoLogin(accounts, settings, nullptr);
    const UserLoginParams user = autoLogin.lastUser();
    EXPECT_TRUE(user.nickname.isEmpty());
    EXPECT_TRUE(user.password.isEmpty());
    EXPECT_FALSE(user.rememberPassword);
    EXPECT_EQ(autoLogin.lastLoggedUid(), 42);
    autoLogin.setAutoLoginType(2);
    EXPECT_EQ(settings->type, 2);
}

TEST(StoredUserIds, NicknameKeysFoldCaseAndOlderKeysAreStillRead)
{
    const QString path = brevont::data::SettingsGatewayQt().fileName();
    QFile::remove(path);
    {
        QSettings legacy(path, QSettings::IniFormat);
        legacy.setValue(QStringLiteral("core/users/uids/Dave"), 1004);
    }
    {
        brevont::data::SettingsRepositoryImpl settings(std::make_unique<brevont::data::SettingsGatewayQt>());
        settings.setUserIdForNickname(QStringLiteral("Alice"), 1001);
        EXPECT_EQ(settings.userIdForNickname(QStringLiteral("alice")), 1001);
        EXPECT_EQ(settings.userIdForNickname(QStringLiteral("ALICE")), 1001);
        EXPECT_EQ(settings.userIdForNickname(QStringLiteral("Dave")), 1004);
        settings.setUserIdForNickname(QStringLiteral("Dave"), 1004);
        EXPECT_EQ(settings.userIdForNickname(QStringLiteral("dave")), 1004);
    }
    QSettings reader(path, QSettings::IniFormat);
    EXPECT_FALSE(reader.contains(QStringLiteral("core/users/uids/Dave")));
    EXPECT_EQ(reader.value(QStringLiteral("core/users/uids/dave")).toInt(), 1004);
    EXPECT_FALSE(reader.allKeys().join(QLatin1Char(' ')).contains(QLatin1String("secret")));
    QFile::remove(path);
}

} // namespace
