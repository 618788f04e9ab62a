/*
 * Exercises the settings that are more than one plain value: saved accounts, per-user groups and
 * lists, marks kept in a separate settings store, writes that are held back, and the autostart
 * entry. Most tests write through a repository and then look at the settings file with a second
 * reader, or plant a value in the file and open a new repository on it. Per-user groups need
 * setCurrentUserId() first, and several tests write once without it to show that nothing is kept.
 */
#include "SettingsTestSupport.h"

#include "data/settings/AutostartEntry.h"
#include "tests/support/FileSizeLimit.h"

#include <QColor>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>

#include <gtest/gtest.h>

using brevont::domain::RecentEmote;
using brevont::domain::UserLoginParams;
using namespace settingstest;

namespace {

class SettingsGroupsTest : public ::testing::Test
{
protected:
    void SetUp() override { removeSettingsFile(); }
    void TearDown() override { removeSettingsFile(); }
};

TEST_F(SettingsGroupsTest, StoredUserIdsAndNicknames)
{
    auto repo = makeRepository();
    // -1 is the answer for a nickname with no stored id, so it cannot serve as a real user id.
    EXPECT_EQ(repo->userIdForNickname(QStringLiteral("ann")), -1);
    waitFor(repo->setSavedAccounts(
        { { QStringLiteral("ann"), QString(), false }, { QStringLiteral("bob"), QString(), false } }));
    repo->setUserIdForNickname(QStringLiteral("bob"), 42);
    EXPECT_EQ(repo->userIdForNickname(QStringLiteral("bob")), 42);
    EXPECT_EQ(repo->nicknameForUserId(42), QStringLiteral("bob"));
    EXPECT_EQ(repo->nicknameForUserId(43), QString());
    // "ann" has no stored id: the "none" value must not find her.
    EXPECT_EQ(repo->nicknameForUserId(-1), QString());
    repo->clearStoredUserIds();
    EXPECT_EQ(repo->userIdForNickname(QStringLiteral("bob")), -1);
}

TEST_F(SettingsGroupsTest, SavedAccountsKeepOrderAndFlags)
{
    auto repo = makeRepository();
    EXPECT_TRUE(repo->savedAccounts().isEmpty());
    waitFor(repo->setSavedAccounts(
        { { QStringLiteral("zed"), QString(), false }, { QStringLiteral("amy"), QString(), false } }));
    const auto accounts = repo->savedAccounts();
    ASSERT_EQ(accounts.size(), 2);
    EXPECT_EQ(accounts.at(0).nickname, QStringLiteral("zed"));
    EXPECT_EQ(accounts.at(1).nickname, QStringLiteral("amy"));
    auto reader = fileReader();
    EXPECT_EQ(reader->value(QStringLiteral("core/users/creds/size")).toInt(), 2);
    // Entries are numbered from 1, in the order given: amy is the second account and sits under
    // creds/2, although she would come first by name.
    EXPECT_EQ(reader->value(QStringLiteral("core/users/creds/2/nickname")).toString(), QStringLiteral("amy"));

    // A size larger than the entries present does not invent accounts.
    reader->setValue(QStringLiteral("core/users/creds/size"), 1000000);
    reader->sync();
    // The stored size is an upper bound only. It says 1000000 here, but entries exist for 1 and 2,
    // so two accounts are read.
    EXPECT_EQ(makeRepository()->savedAccounts().size(), 2);

    waitFor(repo->removeSavedAccounts());
    EXPECT_TRUE(repo->savedAccounts().isEmpty());
}

TEST_F(SettingsGroupsTest, LoginCountsAreRemoved)
{
    auto reader = fileReader();
    reader->setValue(QStringLiteral("core/users/login_count/ann"), 3);
    reader->sync();
    // Counts are planted in the file by hand and cleared through the repository, under whatever
    // nickname they were kept.
    makeRepository()->clearLoginCounts();
    EXPECT_FALSE(fileReader()->contains(QStringLiteral("core/users/login_count/ann")));
}

TEST_F(SettingsGroupsTest, IgnoredUsersReplaceTheGroup)
{
    auto repo = makeRepository();
    repo->setIgnoredUsers({ 1, 2 });
    EXPECT_TRUE(repo->ignoredUsers().empty()); // no user: not written
    repo->setCurrentUserId(9);
    repo->setIgnoredUsers({ 5, 6, 7 });
    // The second call replaces the first: 5, 6, 7 followed by 7, 8 leaves 7 and 8. Writing without
    // clearing the group would leave 5 and 6 ignored as well.
    repo->setIgnoredUsers({ 7, 8 });
    std::vector<int> ids = repo->ignoredUsers();
    // Sorted before comparing, so the test does not depend on the order in which the ids are read
    // back.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int> { 7, 8 }));
    // The ignored user's id is the last part of the key, below the id of the user who ignores.
    EXPECT_TRUE(fileReader()->contains(QStringLiteral("user_settings/9/ignored_users/8")));
}

TEST_F(SettingsGroupsTest, UsersICanImPerUser)
{
    auto repo = makeRepository();
    const QDateTime t1 = QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC);
    const QDateTime t2 = QDateTime::fromSecsSinceEpoch(1600000500, Qt::UTC);
    // There is no current user yet, so this write is dropped.
    repo->setUsersICanIm({ { 1, t1 } });
    EXPECT_TRUE(repo->usersICanIm().isEmpty());
    repo->setCurrentUserId(3);
    repo->setUsersICanIm({ { 1, t1 }, { 2, t2 } });
    // User 1 is absent from the second map and must disappear, not linger from the first.
    repo->setUsersICanIm({ { 2, t2 } });
    EXPECT_EQ(repo->usersICanIm(), (QMap<int, QDateTime> { { 2, t2 } }));
    repo->setCurrentUserId(4);
    EXPECT_TRUE(repo->usersICanIm().isEmpty());
    // User 3's entries are still stored after the visit to user 4, so the clearing below has
    // something to remove.
    repo->setCurrentUserId(3);
    repo->clearUsersICanIm();
    EXPECT_TRUE(repo->usersICanIm().isEmpty());
}

TEST_F(SettingsGroupsTest, NotificationRulesPerUser)
{
    auto repo = makeRepository();
    repo->setNotificationRule(4, 2);
    // 0 is read where no rule is stored, and the write just made without a user left none.
    EXPECT_EQ(repo->notificationRule(4), 0);
    repo->setCurrentUserId(1);
    repo->setNotificationRule(4, 2);
    EXPECT_EQ(repo->notificationRule(4), 2);
    EXPECT_EQ(repo->notificationRule(5), 0);
    EXPECT_EQ(fileReader()->value(QStringLiteral("user_settings/1/core/notification_rules/4")).toInt(), 2);
}

TEST_F(SettingsGroupsTest, RecentEmotesWrittenWholeWithDefaults)
{
    auto repo = makeRepository();
    const QVector<RecentEmote> emojis { { QStringLiteral("1f600"), 5, 1700000000 },
        { QStringLiteral("2764"), 1, 0 } };
    repo->setRecentEmojis(emojis);
    EXPECT_TRUE(repo->recentEmojis().isEmpty());
    repo->setCurrentUserId(2);
    repo->setRecentEmojis(emojis);
    repo->setRecentStickers({ { QStringLiteral("s1"), 2, 10 } });
    EXPECT_EQ(repo->recentEmojis(), emojis);
    // A shorter list has to shrink the stored one: after two entries and then one, the former
    // second entry must not be read again.
    repo->setRecentEmojis({ emojis.at(1) });
    EXPECT_EQ(repo->recentEmojis(), QVector<RecentEmote> { emojis.at(1) });
    EXPECT_EQ(repo->recentStickers().size(), 1);

    // Entries written without weight or timestamp read as weight 1, time 0.
    auto reader = fileReader();
    // The size goes from 1 to 2 and the new entry gets a code alone, which leaves its weight and
    // timestamp to the defaults.
    reader->setValue(QStringLiteral("user_settings/2/core/recent_emote/sticker/size"), 2);
    reader->setValue(
        QStringLiteral("user_settings/2/core/recent_emote/sticker/2/code"), QStringLiteral("s2"));
    reader->sync();
    const auto stickers = makeRepository();
    stickers->setCurrentUserId(2);
    ASSERT_EQ(stickers->recentStickers().size(), 2);
    EXPECT_EQ(stickers->recentStickers().at(1), (RecentEmote { QStringLiteral("s2"), 1, 0 }));
}

TEST_F(SettingsGroupsTest, WordsToHighlightDropEmptyEntries)
{
    auto repo = makeRepository();
    repo->setCurrentUserId(1);
    repo->setWordsToHighlightInRoom({ QStringLiteral("a"), QString(), QStringLiteral("b") });
    // Empty words are dropped when the list is read, not when it is written: three are stored and
    // two come back.
    EXPECT_EQ(repo->wordsToHighlightInRoom(), (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
    // Stored unchanged.
    EXPECT_EQ(fileReader()
                  ->value(QStringLiteral("user_settings/1/core/words_to_highlight_in_room"))
                  .toStringList()
                  .size(),
        3);
}

TEST_F(SettingsGroupsTest, TextColourThatIsNoColourIsPresentButInvalid)
{
    auto repo = makeRepository();
    repo->setCurrentUserId(1);
    repo->setMyOutgoingTextColor(QColor(1, 2, 3));
    // Both pairs of accessors work on one value: it is set here through one name and read through
    // the other, and further down cleared the opposite way.
    EXPECT_EQ(repo->myTextColor(), std::optional<QColor>(QColor(1, 2, 3)));
    auto reader = fileReader();
    reader->setValue(QStringLiteral("user_settings/1/my_text_color"), QStringLiteral("not a colour"));
    reader->sync();
    auto again = makeRepository();
    again->setCurrentUserId(1);
    // A stored text that is no colour still counts as present, so a caller has to check isValid()
    // as well as has_value().
    ASSERT_TRUE(again->myOutgoingTextColor().has_value());
    EXPECT_FALSE(again->myOutgoingTextColor()->isValid());
    again->setMyTextColor(std::nullopt);
    EXPECT_FALSE(again->myOutgoingTextColor().has_value());
}

TEST_F(SettingsGroupsTest, TrackingUuidIsTopLevelAndRemovable)
{
    auto reader = fileReader();
    reader->setValue(QStringLiteral("tracking_uuid"), QStringLiteral("u-1"));
    reader->sync();
    auto repo = makeRepository();
    repo->setCurrentUserId(1);
    // It is found although a user is current, since the key carries no user prefix.
    EXPECT_EQ(repo->trackingUuid(), QStringLiteral("u-1"));
    repo->removeTrackingUuid();
    EXPECT_EQ(repo->trackingUuid(), QString());
    EXPECT_FALSE(fileReader()->contains(QStringLiteral("tracking_uuid")));
}

TEST_F(SettingsGroupsTest, H264MarksLiveOutsideTheAccountSettings)
{
    auto repo = makeRepository();
    EXPECT_FALSE(repo->isH264Published());
    repo->setH264Published();
    repo->setH264ViewedCounts(true);
    EXPECT_TRUE(repo->isH264Published());
    EXPECT_TRUE(repo->h264ViewedCounts(true));
    EXPECT_FALSE(settingsFileBytes().contains("published"));
    EXPECT_FALSE(settingsFileBytes().contains("viewed_free"));
    brevont::data::SettingsGatewayQt h264(QStringLiteral("Kelmar"), QStringLiteral("h264"));
    // The argument true goes with viewed_free and false with viewed_paid. One call with true makes
    // the first 1 and leaves the second unwritten.
    EXPECT_EQ(h264.value(QStringLiteral("viewed_free")).toInt(), 1);
    EXPECT_FALSE(h264.contains(QStringLiteral("viewed_paid")));
    EXPECT_FALSE(repo->h264ViewedCounts(false));
}

// Held syncs write nothing; what waits reaches the file when they are let go, or when the store ends.
// The file is read as bytes: another settings object on it in this process would write it.
TEST_F(SettingsGroupsTest, HeldWritesReachTheFileOnceReleased)
{
    const QString path = settingsFilePath();
    // Opens the file anew on each call, so the bytes are the present ones. A file that cannot be
    // opened gives an empty array, in which no text is found.
    const auto onDisk = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const bool releasedByEnd : { false, true }) {
        SCOPED_TRACE(releasedByEnd ? "ended" : "released");
        removeSettingsFile();
        auto gateway = std::make_unique<brevont::data::SettingsGatewayQt>();
        // The gateway moves into the repository below, so this pointer is valid only as long as
        // that repository lives.
        auto* file = gateway.get();
        // Held before the repository is made, so writes during its construction wait too.
        file->holdSyncs();
        auto repo = std::make_unique<brevont::data::SettingsRepositoryImpl>(std::move(gateway));
        repo->setLastLoggedUid(42);
        const QString id = repo->ensureInstallId();
        ASSERT_FALSE(id.isEmpty());
        EXPECT_FALSE(onDisk().contains(id.toUtf8()));
        EXPECT_FALSE(onDisk().contains("last_logged_uid"));
        if (releasedByEnd)
            repo.reset();
        else
            EXPECT_TRUE(file->releaseSyncs());
        EXPECT_TRUE(onDisk().contains(id.toUtf8()));
        EXPECT_TRUE(onDisk().contains("last_logged_uid=42"));
        // In the first round the repository has been destroyed, so this step belongs to the
        // released round alone.
        if (repo) {
            // Released: every later write is on disk at once again.
            repo->setLastLoggedUid(7);
            EXPECT_TRUE(onDisk().contains("last_logged_uid=7"));
        }
    }
}

TEST(AutostartEntryTest, EntryStartsThisProgramAndIsRemoved)
{
    // The path holds a space and double quotes, which have to be quoted in the Exec line.
    brevont::data::AutostartEntry entry(QStringLiteral("/opt/my apps/brevont \"kv\""));
    EXPECT_TRUE(
        entry.filePath().startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    ASSERT_TRUE(entry.setEnabled(true));
    EXPECT_TRUE(entry.isEnabled());
    QFile file(entry.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The file must show two backslashes before each inner quote: one escapes the quote within the
    // quoted argument, the other escapes that backslash in the entry's string value.
    EXPECT_TRUE(text.contains("Exec=\"/opt/my apps/brevont \\\\\"kv\\\\\"\"")) << text.constData();
    // Another program's entry under the same name does not count.
    EXPECT_FALSE(brevont::data::AutostartEntry(QStringLiteral("/usr/bin/other")).isEnabled());
    ASSERT_TRUE(entry.setEnabled(false));
    EXPECT_FALSE(entry.isEnabled());
    EXPECT_FALSE(QFile::exists(entry.filePath()));
}

// An entry that cannot be written whole is reported as not written, and none is left behind.
TEST(AutostartEntryTest, AnEntryThatCannotBeWrittenWholeIsAFailure)
{
    brevont::data::AutostartEntry entry(QStringLiteral("/opt/brevont"));
    // Clears an entry left by an earlier run, so that one found later could only come from the
    // failed write.
    ASSERT_TRUE(entry.setEnabled(false));
    {
        // Ten bytes are too few for the entry. The limit sits in a block of its own so that it
        // ends before the checks that follow.
        testsupport::FileSizeLimit limit(10);
        EXPECT_FALSE(entry.setEnabled(true));
    }
    EXPECT_FALSE(QFile::exists(entry.filePath()));
    EXPECT_FALSE(entry.isEnabled());
}

} // namespace
