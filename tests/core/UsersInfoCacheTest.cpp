/*
 * Checks what core::UsersInfoCache keeps on disk between two lifetimes. The cache loads its file
 * when constructed and saves when destroyed, so inner blocks end one cache before its file is
 * examined or loaded again. The tests share one file on disk; each first removes it or writes its
 * own bytes, which makes them independent of their order.
 */
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Hex.h"
#include "tests/support/LogCapture.h"

#include "core/UsersInfoCache.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace {

QString usersInfoCacheFile()
{
    return QDir::cleanPath(core::usersInfoCacheDirectory() + QStringLiteral("/.cache"));
}

// ASSERT_TRUE leaves only this helper, not the calling test. The bytes are sure to be on disk once
// the QFile is destroyed at the end.
void writeUsersInfoCacheFile(const QByteArray& bytes)
{
    QDir().mkpath(core::usersInfoCacheDirectory());
    QFile file(usersInfoCacheFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray readUsersInfoCacheFile()
{
    QFile file(usersInfoCacheFile());
    // A missing file and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(UsersInfoCache, FirstRunStartsEmptyAndSavesTheKnownByteLayout)
{
    // Files left by another test or an earlier run would hide the first-run path.
    QDir(core::usersInfoCacheDirectory()).removeRecursively();
    {
        // Must exist before the cache, which logs while it is being constructed.
        testsupport::LogCapture log;
        core::UsersInfoCache cache;
        EXPECT_TRUE(log.contains(QtDebugMsg, QStringLiteral("No cache exists.")));
        EXPECT_TRUE(QDir(core::usersInfoCacheDirectory()).exists());
        EXPECT_EQ(cache.achievement(5), 0);
        EXPECT_FALSE(cache.color(5).isValid());
        cache.setColor(5, QColor(Qt::red));
        cache.setAchievement(5, 3);
        // An achievement of 0 without a colour still makes an entry: user 7 appears in the saved
        // bytes.
        cache.setAchievement(7, 0);
        EXPECT_FALSE(cache.color(7).isValid());
    }
    const QByteArray saved = readUsersInfoCacheFile();
    // User 7 is written before user 5, although 5 was set first. The hex form makes a difference
    // readable when the test fails.
    EXPECT_EQ(testsupport::hex(saved.toStdString()),
        testsupport::hex(
            testsupport::unhex("00000002 00000002 | 00000007 00000000 00 ffff 0000 0000 0000 0000 | "
                               "00000005 00000003 01 ffff ffff 0000 0000 0000")));
    // 8 bytes at the front plus two entries of 19 bytes: 8 + 2 * 19 = 46.
    EXPECT_EQ(saved.size(), 46);
}

TEST(UsersInfoCache, ReloadKeepsEveryComponentAndOtherVersionsAreReplaced)
{
    const QColor translucent = QColor::fromRgb(10, 20, 30, 40);
    // An empty file and one that starts with 1 instead of 2 are both read as having no entries,
    // and the next save replaces them.
    for (const QByteArray& stale : { QByteArray(), QByteArray::fromHex("00000001 00000000") }) {
        writeUsersInfoCacheFile(stale);
        {
            core::UsersInfoCache cache;
            EXPECT_EQ(cache.achievement(9), 0);
            cache.setColor(9, translucent);
            cache.setAchievement(9, 200);
        }
        core::UsersInfoCache reloaded;
        EXPECT_EQ(reloaded.achievement(9), 200);
        EXPECT_EQ(reloaded.color(9), translucent);
        // Alpha is the component most easily lost, hence a colour that is not opaque.
        EXPECT_EQ(reloaded.color(9).alpha(), 40);
        EXPECT_TRUE(readUsersInfoCacheFile().startsWith(QByteArray::fromHex("00000002")));
    }
    // A damaged map is dropped as a whole.
    writeUsersInfoCacheFile(QByteArray::fromHex("00000002 00000002 00000009 000000c8"));
    // The bytes announce two entries but end within the first, after its achievement of 200, and
    // even that value must not be taken.
    core::UsersInfoCache damaged;
    EXPECT_EQ(damaged.achievement(9), 0);
}

TEST(UsersInfoCache, AFailedSaveLeavesThePreviousFileWhole)
{
    // One entry: user 9 with achievement 200 and no colour.
    const QByteArray previous
        = QByteArray::fromHex("00000002 00000001 00000009 000000c8 00 ffff 0000 0000 0000 0000");
    writeUsersInfoCacheFile(previous);
    {
        std::optional<testsupport::FileSizeLimit> limit; // outlives the cache, which saves when it goes
        core::UsersInfoCache cache;
        ASSERT_EQ(cache.achievement(9), 200);
        for (int userId = 100; userId < 200; ++userId)
            cache.setAchievement(userId, userId);
        // Set only now, so that loading and filling run without it. The old file has 27 bytes,
        // which makes the limit 37, while 101 entries would need 8 + 101 * 19 = 1927, so the save
        // cannot complete.
        limit.emplace(rlim_t(previous.size() + 10));
    }
    EXPECT_EQ(readUsersInfoCacheFile().toHex(), previous.toHex());
    // The failed save must leave no partial file beside the old one. QDir::Hidden is needed
    // because the name starts with a dot.
    EXPECT_TRUE(QDir(core::usersInfoCacheDirectory()).entryList(QDir::Files | QDir::Hidden).size() == 1)
        << QDir(core::usersInfoCacheDirectory()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
    core::UsersInfoCache reloaded;
    EXPECT_EQ(reloaded.achievement(9), 200);
    EXPECT_EQ(reloaded.achievement(150), 0);
}

// A file cut short after whole entries is not half good: none of its entries is taken.
TEST(UsersInfoCache, AFileCutShortIsReadAsEmpty)
{
    const QByteArray whole = QByteArray::fromHex("00000002 00000002"
                                                 "00000009 000000c8 00 ffff 0000 0000 0000 0000"
                                                 "00000007 00000003 00 ffff 0000 0000 0000 0000");
    // The first cut, at 27 bytes, keeps the whole entry of user 9 and nothing of user 7; the
    // second, at 45, lacks just the last byte.
    for (int cut : { 8 + 19, int(whole.size()) - 1 }) {
        writeUsersInfoCacheFile(whole.left(cut));
        core::UsersInfoCache cache;
        EXPECT_EQ(cache.achievement(9), 0) << cut;
        EXPECT_EQ(cache.achievement(7), 0) << cut;
    }
    // The same bytes uncut give both values, so the zeros above come from the cut and not from a
    // mistake in the data.
    writeUsersInfoCacheFile(whole);
    core::UsersInfoCache cache;
    EXPECT_EQ(cache.achievement(9), 200);
    EXPECT_EQ(cache.achievement(7), 3);
}

} // namespace
