#include "SettingsTestSupport.h"

#include "data/settings/PasswordStore.h"
#include "data/settings/SecretAccounts.h"
#include "data/settings/SettingsMigration.h"

#include <QUuid>

#include <gtest/gtest.h>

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
        const QString id = QUuid::createUuid().toString(QUuid::Id128).left(10);
        nickname = QStringLiteral("mig-") + id;
        accountPassword = QStringLiteral("acc-pw-") + id;
        forgottenPassword = QStringLiteral("forgot-pw-") + id;
        roomPassword = QStringLiteral("room-pw-") + id;
        room = RoomId::fromTableId(QUuid::createUuid().data1 & 0x7fffffff);

        // A file as an older release left it: passwords in the clear.
        auto file = fileReader();
        if (GetParam().stored)
            file->setValue(QStringLiteral("settings_revision_number"), *GetParam().stored);
        file->setValue(QStringLiteral("core/users/creds/size"), 2);
        file->setValue(QStringLiteral("core/users/creds/1/nickname"), nickname);
        file->setValue(QStringLiteral("core/users/creds/1/password"), accountPassword);
        file->setValue(QStringLiteral("core/users/creds/1/remember_password"), true);
        file->setValue(QStringLiteral("core/users/creds/2/nickname"), QStringLiteral("other"));
        file->setValue(QStringLiteral("core/users/creds/2/password"), forgottenPassword);
        file->setValue(QStringLiteral("core/users/creds/2/remember_password"), false);
        file->setValue(
            QStringLiteral("user_settings/7/protected_rooms/passwords/") + brevont::data::roomIdText(room),
            roomPassword);
        file->setValue(QStringLiteral("user_settings/7/chatlog_font_size_px"), 19);
        file->sync();
    }
    void TearDown() override { removeSettingsFile(); }

    bool fileHoldsASecret() const
    {
        const QByteArray bytes = settingsFileBytes();
        return bytes.contains(accountPassword.toUtf8()) || bytes.contains(forgottenPassword.toUtf8())
            || bytes.contains(roomPassword.toUtf8());
    }

    QString nickname, accountPassword, forgottenPassword, roomPassword;
    RoomId room;
};

TEST_P(SettingsMigrationTest, StepsRunFromTheStoredRevision)
{
    const RevisionCase& c = GetParam();
    const bool needsKeyring = c.migrates;
    if (needsKeyring && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no session bus: run through ./dev test";

    auto repo = makeRepository();
    EXPECT_EQ(repo->settingsRevisionNumber(), c.expected);
    EXPECT_EQ(fileReader()->value(QStringLiteral("settings_revision_number")).toInt(), c.expected);
    // Other settings are untouched either way.
    repo->setCurrentUserId(7);
    EXPECT_EQ(repo->chatlogFontSizePx(), 19);
    ASSERT_EQ(repo->savedAccounts().size(), 2);
    EXPECT_EQ(repo->savedAccounts().at(0).nickname, nickname);
    EXPECT_TRUE(repo->savedAccounts().at(0).rememberPassword);

    if (!c.migrates) {
        // A file this release did not migrate is left exactly as it was.
        EXPECT_TRUE(fileHoldsASecret());
        return;
    }
    EXPECT_FALSE(fileHoldsASecret());
    auto account = waitFor(repo->savedAccountPassword(nickname));
    ASSERT_EQ(account ? account->status : SecretStatus::Unavailable, SecretStatus::Ok);
    EXPECT_EQ(account->secret, accountPassword);
    // A password the user had not asked to remember is dropped, not moved.
    auto forgotten
        = waitFor(PasswordStore().read(brevont::data::savedAccountSecretName(QStringLiteral("other"))));
    ASSERT_TRUE(forgotten.has_value());
    EXPECT_NE(forgotten->secret, forgottenPassword);
    auto roomSecret = waitFor(repo->protectedRoomPassword(room));
    ASSERT_EQ(roomSecret ? roomSecret->status : SecretStatus::Unavailable, SecretStatus::Ok);
    EXPECT_EQ(roomSecret->secret, roomPassword);

    waitFor(repo->setProtectedRoomPassword(room, QString()));
    waitFor(repo->removeSavedAccounts());
}

INSTANTIATE_TEST_SUITE_P(EveryRevision, SettingsMigrationTest,
    ::testing::Values(RevisionCase { "Unversioned", std::nullopt, SettingsMigration::kCurrentRevision, true },
        RevisionCase { "Revision0", 0, SettingsMigration::kCurrentRevision, true },
        RevisionCase {
            "Current", SettingsMigration::kCurrentRevision, SettingsMigration::kCurrentRevision, false },
        RevisionCase { "Newer", SettingsMigration::kCurrentRevision + 4,
            SettingsMigration::kCurrentRevision + 4, false }),
    [](const ::testing::TestParamInfo<RevisionCase>& info) { return std::string(info.param.name); });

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
    SettingsGatewayQt gateway;
    PasswordStore store;
    SettingsMigration migration(gateway, store);
    ASSERT_TRUE(migration.runStep(0));
    const QByteArray once = settingsFileBytes();
    ASSERT_TRUE(migration.runStep(0));
    EXPECT_EQ(settingsFileBytes(), once);
    EXPECT_FALSE(
        migration.runStep(SettingsMigration::kCurrentRevision)); // no step beyond the current revision
    auto read = waitFor(store.read(brevont::data::savedAccountSecretName(nick)));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->secret, QStringLiteral("first"));
    waitFor(store.remove(brevont::data::savedAccountSecretName(nick)));
    removeSettingsFile();
}

} // namespace
