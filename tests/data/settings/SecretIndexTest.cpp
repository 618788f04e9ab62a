/*
 * Checks that the settings repository keeps a list of the names, not the values, of the secrets it
 * has put into the password store. The tests write and remove secrets through the repository, then
 * compare three views: the repository's own list, the list in the settings file and what the
 * recording store was asked to hold. The last two tests cover answers that arrive late and a
 * settings file that has no such list yet.
 */
#include "SettingsTestSupport.h"

#include "data/settings/SecretAccounts.h"
#include "data/settings/SettingsMigration.h"
#include "tests/support/RecordingPasswordStore.h"

#include <QTest>

#include <gtest/gtest.h>

using brevont::data::roomIdText;
using brevont::data::roomPasswordSecretName;
using brevont::data::savedAccountSecretName;
using brevont::domain::RoomId;
using brevont::domain::SecretStatus;
using testsupport::RecordingPasswordStore;
using namespace settingstest;

namespace {

// A reply that brings no result counts as Unavailable, so a comparison with Ok fails instead of
// reading an empty result.
SecretStatus answeredStatus(duzi::base::Reply<brevont::domain::SecretResult>* reply)
{
    const auto result = waitFor(reply);
    return result ? result->status : SecretStatus::Unavailable;
}

class SecretIndexTest : public ::testing::Test
{
protected:
    void SetUp() override { removeSettingsFile(); }
    void TearDown() override { removeSettingsFile(); }

    // The store moves into the repository, which owns it from then on. store_ is taken before the
    // move and is valid only while that repository lives; a second call points it at a new, empty
    // store.
    std::unique_ptr<brevont::data::SettingsRepositoryImpl> makeIndexedRepository()
    {
        auto store = std::make_unique<RecordingPasswordStore>();
        store_ = store.get();
        return std::make_unique<brevont::data::SettingsRepositoryImpl>(
            std::make_unique<brevont::data::SettingsGatewayQt>(), std::move(store));
    }

    static QStringList indexInFile()
    {
        return fileReader()->value(QStringLiteral("secret_store_names")).toStringList();
    }

    RecordingPasswordStore* store_ = nullptr;
};

TEST_F(SecretIndexTest, TheIndexFollowsWritesAndRemovals)
{
    auto repo = makeIndexedRepository();
    const QString ann = savedAccountSecretName(QStringLiteral("Ann"));
    const QString bob = savedAccountSecretName(QStringLiteral("bob"));
    const RoomId room = RoomId::fromTableId(5001);
    const QString roomSecret = roomPasswordSecretName(3, roomIdText(room));

    ASSERT_EQ(answeredStatus(repo->setSavedAccounts({ { QStringLiteral("Ann"), QStringLiteral("ann-pw"), true },
                          { QStringLiteral("bob"), QStringLiteral("bob-pw"), true } })),
        SecretStatus::Ok);
    repo->setCurrentUserId(3);
    ASSERT_EQ(answeredStatus(repo->setProtectedRoomPassword(room, QStringLiteral("room-pw"))), SecretStatus::Ok);
    EXPECT_EQ(repo->writtenSecretNames(), QStringList({ ann, bob, roomSecret }));
    // Names only: the file holds none of the values.
    EXPECT_EQ(indexInFile(), QStringList({ ann, bob, roomSecret }));
    for (const char* value : { "ann-pw", "bob-pw", "room-pw" })
        EXPECT_FALSE(settingsFileBytes().contains(value)) << value;

    // bob is no longer remembered, the room password is cleared.
    ASSERT_EQ(answeredStatus(repo->setSavedAccounts({ { QStringLiteral("Ann"), QString(), true },
                          { QStringLiteral("bob"), QString(), false } })),
        SecretStatus::Ok);
    // An empty password stands for removal of the room's secret.
    ASSERT_EQ(answeredStatus(repo->setProtectedRoomPassword(room, QString())), SecretStatus::Ok);
    // Ann was passed with an empty password but her flag still set, which keeps her secret. bob's
    // flag is off and the room's password is empty, so their names go.
    EXPECT_EQ(repo->writtenSecretNames(), QStringList({ ann }));
    EXPECT_EQ(store_->secrets.keys(), QStringList({ ann }));

    // A later run reads the same index.
    repo.reset();
    // The new repository comes with an empty store, so the name can only have been read from the
    // settings file.
    repo = makeIndexedRepository();
    EXPECT_EQ(repo->writtenSecretNames(), QStringList({ ann }));

    ASSERT_EQ(answeredStatus(repo->removeSavedAccounts()), SecretStatus::Ok);
    EXPECT_TRUE(repo->writtenSecretNames().isEmpty());
    // With no names left the key itself is removed, rather than kept with an empty list.
    EXPECT_FALSE(fileReader()->contains(QStringLiteral("secret_store_names")));
}

TEST_F(SecretIndexTest, ARemovalAnsweredAfterANewerWriteKeepsTheName)
{
    auto repo = makeIndexedRepository();
    const RoomId room = RoomId::fromTableId(42);
    repo->setCurrentUserId(9);
    const QString name = roomPasswordSecretName(9, roomIdText(room));
    ASSERT_EQ(answeredStatus(repo->setProtectedRoomPassword(room, QStringLiteral("first"))), SecretStatus::Ok);

    // The store answers the removal only after the password was set again.
    store_->holdAnswers = true;
    // Both requests are made while answers are held, so the removal is answered when a newer write
    // already stands. Dropping the name on that answer alone would leave the stored "again" out of
    // the index.
    QPointer<RecordingPasswordStore::SecretReply> removal = repo->setProtectedRoomPassword(room, QString());
    QPointer<RecordingPasswordStore::SecretReply> write = repo->setProtectedRoomPassword(room, QStringLiteral("again"));
    store_->releaseOne();
    store_->releaseOne();
    QTRY_VERIFY(!removal && !write);
    EXPECT_EQ(repo->writtenSecretNames(), QStringList({ name }));
    EXPECT_EQ(store_->secrets.value(name), QStringLiteral("again"));
}

TEST_F(SecretIndexTest, RememberedAccountsFromBeforeTheIndexAreListedAndMigratedSecretsIndexed)
{
    {
        // A file as an older release left it: one password in the clear, one account remembered
        // with its password already in the secret store, and no index.
        auto file = fileReader();
        // Revision 0 is below the current one, so opening the repository starts the migration.
        file->setValue(QStringLiteral("settings_revision_number"), 0);
        file->setValue(QStringLiteral("core/users/creds/size"), 2);
        file->setValue(QStringLiteral("core/users/creds/1/nickname"), QStringLiteral("Carol"));
        file->setValue(QStringLiteral("core/users/creds/1/password"), QStringLiteral("carol-pw"));
        file->setValue(QStringLiteral("core/users/creds/1/remember_password"), true);
        file->setValue(QStringLiteral("core/users/creds/2/nickname"), QStringLiteral("dave"));
        file->setValue(QStringLiteral("core/users/creds/2/password"), QString());
        file->setValue(QStringLiteral("core/users/creds/2/remember_password"), true);
        file->setValue(QStringLiteral("user_settings/4/protected_rooms/passwords/")
                + roomIdText(RoomId::fromTableId(7)),
            QStringLiteral("room-pw"));
        file->sync();
    }
    auto repo = makeIndexedRepository();
    const QString carol = savedAccountSecretName(QStringLiteral("Carol"));
    const QString dave = savedAccountSecretName(QStringLiteral("dave"));
    const QString room = roomPasswordSecretName(4, roomIdText(RoomId::fromTableId(7)));
    // The migration finishes later, through the event loop, so the requests are counted only once
    // the revision has moved on.
    QTRY_COMPARE(repo->settingsRevisionNumber(), brevont::data::SettingsMigration::kCurrentRevision);
    // dave's password in the file is empty, so nothing is written to the store for him.
    EXPECT_EQ(store_->requests, QStringList({ "write " + carol, "write " + room }));
    EXPECT_EQ(indexInFile(), QStringList({ carol, room }));
    // dave is missing from the list in the file but is remembered, so the repository adds him
    // after the stored names.
    EXPECT_EQ(repo->writtenSecretNames(), QStringList({ carol, room, dave }));
}

} // namespace
