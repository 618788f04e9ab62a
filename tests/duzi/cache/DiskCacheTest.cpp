/*
 * Exercises a cache that keeps each value in a numbered file of one folder and lists them in an
 * index file named .cache. open() builds a new controller and cache over the same folder and
 * hand-moved clock, so letting a cache go and calling open() again plays a restart: the old one
 * writes the index as it is destroyed, the next one reads it. The small stream helpers build the
 * exact bytes an index must have, and also the damaged or foreign indexes a new cache has to cope
 * with.
 */
#include "CacheTestClock.h"

#include "duzi/cache/DiskCache.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using cachetest::advanceAndCheck;
using cachetest::FakeClock;
using duzi::cache::DiskCache;
using duzi::cache::ExpirationController;

namespace {

// Hand-built stream pieces: big-endian integers and the stream form of a QString.
QByteArray be32(quint32 v)
{
    // The highest byte goes first: a shift of 24, then 16, 8 and 0, so 3 becomes 00 00 00 03.
    QByteArray b;
    for (int shift = 24; shift >= 0; shift -= 8)
        b.append(char((v >> shift) & 0xFF));
    return b;
}

QByteArray be64(quint64 v)
{
    // The high half comes first, so 1 becomes seven zero bytes and then 01.
    return be32(quint32(v >> 32)) + be32(quint32(v & 0xFFFFFFFFu));
}

QByteArray str(const QString& s)
{
    // QDataStream marks a null string with this length, while an empty one has length 0. The two
    // stay different keys on disk.
    if (s.isNull())
        return QByteArray("\xFF\xFF\xFF\xFF", 4);
    // The length counts bytes, not characters: two for each UTF-16 unit.
    QByteArray b = be32(quint32(s.size() * 2));
    for (QChar c : s) {
        b.append(char(c.unicode() >> 8));
        b.append(char(c.unicode() & 0xFF));
    }
    return b;
}

QByteArray record(const QString& key, const QString& path, quint64 storeTime, quint64 lifetime)
{
    // The field order of one index record. Both times are in the clock's seconds.
    return str(key) + str(path) + be64(storeTime) + be64(lifetime);
}

class DiskCacheTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }

    // The default interval of ten minutes keeps periodic checks out of a test; a test that needs
    // them passes a few milliseconds.
    std::unique_ptr<DiskCache<QString>> open(int version = 3, int checkIntervalMs = 600000)
    {
        controller_ = QSharedPointer<ExpirationController>::create(checkIntervalMs, clock_.clock());
        return std::make_unique<DiskCache<QString>>(controller_, dir_, version);
    }

    QStringList files() const
    {
        // Hidden is needed to see .cache, whose name starts with a dot. Folders are left out, and
        // names sort as text, so "10" comes before "9".
        return QDir(dir_).entryList(
            QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QString path(const QString& name) const { return dir_ + "/" + name; }

    QTemporaryDir root_;
    // Built from root_, so it must be declared after it. The two levels below the root do not
    // exist yet, which leaves their creation to the cache.
    const QString dir_ = root_.path() + "/pictures/users";
    // Kept across calls of open(), so time goes on over a restart.
    FakeClock clock_;
    QSharedPointer<ExpirationController> controller_;
};

TEST_F(DiskCacheTest, FreshDirectoryWritesFileOneAndTheIndexLater)
{
    auto cache = open();
    EXPECT_TRUE(QDir(dir_).exists());
    cache->insert("k", "v", 100);
    // The entry file is there as soon as insert returns, the index is not: it is saved later.
    EXPECT_EQ(files(), QStringList { "1" });

    cache->storage()->setSaveDelay(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path(".cache")); }, 5000));
    // The index layout: version, last file number used, record count, then the records. The header
    // takes 4 + 8 + 4 = 16 bytes.
    EXPECT_EQ(testsupport::fileBytes(path(".cache")),
        be32(3) + be64(1) + be32(1) + record("k", path("1"), clock_.now(), 100));
}

// A full disk: a value that cannot be written whole is not kept, the earlier one not served.
TEST_F(DiskCacheTest, AValueThatCannotBeWrittenWholeIsNotKept)
{
    auto cache = open();
    cache->insert("k", "small", 100);
    ASSERT_EQ(cache->value("k"), QString("small"));
    {
        testsupport::FileSizeLimit limit(200);
        // In stream form the 1000 characters take 4 + 2000 bytes, far beyond the limit of 200,
        // while "small" took 14.
        cache->insert("k", QString(1000, 'x'), 100);
    }
    EXPECT_FALSE(cache->contains("k"));
    EXPECT_FALSE(cache->value("k").has_value());
}

TEST_F(DiskCacheTest, IndexBytesAreExactWithRecordsInDescendingKeyOrder)
{
    const quint64 t0 = clock_.now();
    {
        auto cache = open();
        cache->insert("b", "1", 10);
        clock_.advance(1);
        // A null key is a key like any other and must come back from the index as null.
        cache->insert(QString(), "2", 20);
        clock_.advance(1);
        cache->insert(QString::fromUtf8("é€"), "3", 30);
        // The clock moves between inserts so that each record has its own store time and a mix-up
        // would show in the bytes.
        clock_.advance(1);
        cache->insert("a", "4", 40);
    }
    // By key value é comes before b, b before a, and the null key is last. The file numbers still
    // follow the order of the inserts: 3, 1, 4, 2.
    const QByteArray expected = be32(3) + be64(4) + be32(4) //
        + record(QString::fromUtf8("é€"), path("3"), t0 + 2, 30) //
        + record("b", path("1"), t0, 10) //
        + record("a", path("4"), t0 + 3, 40) //
        + record(QString(), path("2"), t0 + 1, 20);
    EXPECT_EQ(testsupport::fileBytes(path(".cache")).toHex(' '), expected.toHex(' '));
}

TEST_F(DiskCacheTest, EntryFileHoldsTheSerializedValueAlone)
{
    auto cache = open();
    cache->insert("k", QString::fromUtf8("hé"), 100);
    // A byte length of 4, then the two UTF-16 units of "hé".
    EXPECT_EQ(testsupport::fileBytes(path("1")), QByteArray::fromHex("00000004 0068 00e9"));
}

TEST_F(DiskCacheTest, RestartKeepsValuesAndReadsRestartLifetimes)
{
    {
        auto cache = open();
        cache->insert("read", "r", 10);
        cache->insert("unread", "u", 10);
        cache->insert("long", "l", 1000);
        clock_.advance(8);
        // Reading restarts the lifetime: "read" is now good for 10 seconds from second 8, until
        // 18.
        EXPECT_EQ(cache->value("read"), QString("r"));
    }
    // Now at second 11, which is past the 10 seconds of "unread" but within those of "read" and
    // "long".
    clock_.advance(3);
    auto cache = open();
    // "unread" passed its lifetime while nothing ran: gone during construction, file and record.
    EXPECT_FALSE(cache->contains("unread"));
    EXPECT_EQ(files(), (QStringList { ".cache", "1", "3" }));
    EXPECT_EQ(cache->value("read"), QString("r"));
    EXPECT_EQ(cache->value("long"), QString("l"));

    // The deletion schedules a save of its own.
    cache->storage()->setSaveDelay(10);
    // Bytes 12 to 15 hold the record count, behind the 4-byte version and the 8-byte file number.
    // It was 3 when the first cache closed.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return testsupport::fileBytes(path(".cache")).mid(12, 4) == be32(2); }, 5000));
}

// The index keeps whole paths: after the data folder moved, the cache starts over where it is now,
// and says so once, naming both folders; a plain restart says nothing.
TEST_F(DiskCacheTest, AMovedFolderStartsOverAndSaysSoOnce)
{
    {
        auto cache = open();
        cache->insert("a", "1", 1000);
        cache->insert("b", "2", 1000);
    }
    {
        testsupport::LogCapture log;
        auto cache = open();
        EXPECT_EQ(cache->value("a"), QString("1"));
        EXPECT_FALSE(log.contains(QStringLiteral("DiskCache"))) << log.text().toStdString();
    }
    const QString moved = root_.path() + "/moved/users";
    // A rename does not create missing parent folders, so the target's parent is made first.
    ASSERT_TRUE(QDir().mkpath(root_.path() + "/moved"));
    ASSERT_TRUE(QDir().rename(dir_, moved));

    testsupport::LogCapture log;
    // open() would build the cache at the old place, dir_, so this one is put together by hand.
    controller_ = QSharedPointer<ExpirationController>::create(600000, clock_.clock());
    auto cache = std::make_unique<DiskCache<QString>>(controller_, moved, 3);
    EXPECT_FALSE(cache->contains("a"));
    EXPECT_FALSE(cache->contains("b"));
    // The values came along with the folder, but the records name the old paths, so their files
    // are removed as well.
    EXPECT_EQ(
        QDir(moved).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { ".cache" });
    const QStringList lines = log.messages().filter(QStringLiteral("DiskCache"));
    ASSERT_EQ(lines.size(), 1) << log.text().toStdString();
    EXPECT_TRUE(lines.first().contains(moved)) << lines.first().toStdString();
    EXPECT_TRUE(lines.first().contains(dir_)) << lines.first().toStdString();
    // The line also gives the number of entries lost, here the two inserted above.
    EXPECT_TRUE(lines.first().contains(QStringLiteral(" 2 "))) << lines.first().toStdString();
}

TEST_F(DiskCacheTest, InsertingAKeyAgainMovesItToTheNextFile)
{
    auto cache = open();
    cache->insert("k", "first", 100);
    cache->insert("k", "second", 100);
    // The new value gets a new number rather than overwriting file 1, and file 1 is then deleted.
    EXPECT_EQ(files(), QStringList { "2" });
    EXPECT_EQ(cache->value("k"), QString("second"));
}

TEST_F(DiskCacheTest, UnusedKeyIsDeletedAtTheFirstCheckAfterItsLifetime)
{
    // A check every 5 ms, as this test depends on the controller's own checks.
    auto cache = open(3, 5);
    cache->insert("unused", "u", 10);
    cache->insert("used", "v", 10);
    // Nothing is due after 9 of the 10 seconds. The macro is needed because a fatal failure inside
    // the helper leaves only the helper, not this test.
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(*controller_, clock_, 9));
    EXPECT_EQ(cache->value("used"), QString("v"));
    // Second 10 is already the end for "unused". "used" was read at second 9 and lasts until 19.
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(*controller_, clock_, 1));
    EXPECT_FALSE(cache->contains("unused"));
    EXPECT_TRUE(cache->contains("used"));
    EXPECT_EQ(files(), QStringList { "2" });
}

TEST_F(DiskCacheTest, ZeroLifetimeLeavesNoFile)
{
    auto cache = open();
    cache->insert("k", "v", 0);
    EXPECT_FALSE(cache->contains("k"));
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(DiskCacheTest, OtherVersionStartsOverDeletingOnlyCacheFiles)
{
    {
        auto cache = open(2);
        cache->insert("a", "1", 1000);
        cache->insert("b", "2", 1000);
    }
    testsupport::writeFile(path("notes.txt"), "mine");
    // The leading zero makes this a name the cache never gives, so the file is not its own to
    // delete.
    testsupport::writeFile(path("05"), "mine too");
    ASSERT_TRUE(QDir(dir_).mkpath("sub"));
    testsupport::writeFile(path("sub/3"), "nested");

    auto cache = open(3);
    EXPECT_FALSE(cache->contains("a"));
    EXPECT_EQ(cache->value("b"), std::nullopt);
    // The old index is gone too, along with files 1 and 2.
    EXPECT_EQ(files(), (QStringList { "05", "notes.txt" }));
    EXPECT_TRUE(QFile::exists(path("sub/3")));
    EXPECT_EQ(cache->storage()->header().version, 3);
    // Numbering starts again, so the next insert writes file 1.
    EXPECT_EQ(cache->storage()->header().lastFileNumber, 0u);
    cache->insert("c", "3", 1000);
    EXPECT_TRUE(QFile::exists(path("1")));
}

TEST_F(DiskCacheTest, StoreTimeInTheFutureCountsAsExpired)
{
    {
        auto cache = open();
        cache->insert("k", "v", 100000);
    }
    // The entry now seems to have been stored an hour ahead of the clock. Its age cannot be told,
    // so its long lifetime does not save it.
    clock_.set(clock_.now() - 3600); // the clock was set back
    auto cache = open();
    EXPECT_FALSE(cache->contains("k"));
    EXPECT_EQ(files(), QStringList { ".cache" });
}

TEST_F(DiskCacheTest, EntryDeletedBehindTheCachesBackMissesAndDropsTheKey)
{
    auto cache = open();
    cache->insert("k", "v", 100);
    ASSERT_TRUE(QFile::remove(path("1")));
    // contains() answers from the records without looking at the disk. Only value() notices the
    // lost file, and it then drops the key from the cache and the controller.
    EXPECT_TRUE(cache->contains("k"));
    EXPECT_EQ(cache->value("k"), std::nullopt);
    EXPECT_FALSE(cache->contains("k"));
    EXPECT_FALSE(controller_->isTracked("k"));
}

struct DamagedEntryCase
{
    const char* label;
    QByteArray bytes;
};

void PrintTo(const DamagedEntryCase& c, std::ostream* os)
{
    *os << c.label;
}

class DiskCacheDamagedEntry : public DiskCacheTest, public ::testing::WithParamInterface<DamagedEntryCase>
{
};

TEST_P(DiskCacheDamagedEntry, IsAMissNotAValue)
{
    auto cache = open();
    cache->insert("k", "v", 100);
    // The index is not saved yet, so the entry file is the only one in the folder.
    const QString file = files().value(0);
    ASSERT_NO_FATAL_FAILURE(testsupport::writeFile(path(file), GetParam().bytes));
    EXPECT_EQ(cache->value("k"), std::nullopt);
    EXPECT_FALSE(cache->contains("k"));
    // The damaged file is deleted along with its record and cannot be met again.
    EXPECT_FALSE(QFile::exists(path(file)));
}

INSTANTIATE_TEST_SUITE_P(Entries, DiskCacheDamagedEntry,
    ::testing::Values(DamagedEntryCase { "empty", QByteArray() },
        DamagedEntryCase { "breaks off inside the string", QByteArray::fromHex("0000000a0041") },
        DamagedEntryCase { "odd byte length", QByteArray::fromHex("00000003004100") }),
    testsupport::rowNamedBy(&DamagedEntryCase::label));

// An index that names files outside the folder (edited, foreign or damaged) must never make the cache
// read or delete them, whether the records are fresh or stale.
class DiskCacheForeignIndexPaths : public DiskCacheTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(DiskCacheForeignIndexPaths, AreNeverReadNorDeleted)
{
    const bool stale = GetParam();
    // Everything is set up by hand, so the test begins with an empty root.
    QDir(root_.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir_));
    ASSERT_TRUE(QDir().mkpath(root_.path() + "/etc"));
    // The files outside hold a well-formed value. A cache that read one would return it, where
    // junk would look like a miss even if it had been read.
    QByteArray goodValue;
    {
        QDataStream out(&goodValue, QIODevice::WriteOnly);
        out.setVersion(17);
        out << QString("good value");
    }
    const QString victims[] = { root_.path() + "/victim", root_.path() + "/etc/passwd", root_.path() + "/7" };
    for (const QString& victim : victims)
        ASSERT_NO_FATAL_FAILURE(testsupport::writeFile(victim, goodValue));
    ASSERT_NO_FATAL_FAILURE(testsupport::writeFile(path("05"), goodValue));
    ASSERT_NO_FATAL_FAILURE(testsupport::writeFile(path("1"), goodValue));

    // Stale records are 100000 seconds old against a lifetime of 1000. They matter because expiry
    // deletes files, and must not do so by these paths.
    const quint64 storeTime = stale ? clock_.now() - 100000 : clock_.now();
    // "relative" and "dotdot-digits" carry the name of a genuine entry file but are not written as
    // the cache writes its paths, so they are refused while "good" keeps its own file.
    const QPair<QString, QString> bad[] = {
        { "absolute", root_.path() + "/victim" },
        { "dotdot", dir_ + "/../victim" },
        { "passwd", root_.path() + "/etc/passwd" },
        { "digits-outside", root_.path() + "/7" },
        { "leading-zero", dir_ + "/05" },
        { "relative", "1" },
        { "dotdot-digits", dir_ + "/../users/1" },
    };
    // The seven bad records and the good one, with 5 as the last number used.
    QByteArray index = be32(3) + be64(5) + be32(std::size(bad) + 1);
    index += record("good", path("1"), clock_.now(), 1000);
    for (const auto& [key, file] : bad)
        index += record(key, file, storeTime, 1000);
    ASSERT_NO_FATAL_FAILURE(testsupport::writeFile(path(".cache"), index));

    {
        auto cache = open();
        for (const auto& [key, file] : bad) {
            EXPECT_FALSE(cache->contains(key)) << key.toStdString();
            EXPECT_EQ(cache->value(key), std::nullopt) << key.toStdString();
            // Removing a refused key must not reach the file its record named.
            cache->remove(key);
        }
        EXPECT_EQ(cache->value("good"), QString("good value"));
        cache->remove("good");
    }
    // Checked after the cache is destroyed, so that its closing work is covered too.
    for (const QString& victim : victims)
        EXPECT_EQ(testsupport::fileBytes(victim), goodValue) << victim.toStdString();
    EXPECT_EQ(testsupport::fileBytes(path("05")), goodValue);
    // The one file the test deletes through the cache, by removing "good".
    EXPECT_FALSE(QFile::exists(path("1")));
}

INSTANTIATE_TEST_SUITE_P(Records, DiskCacheForeignIndexPaths, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Stale" : "Fresh"; });

// How an index file is damaged.
enum class IndexDamage {
    // Even the record count is missing.
    NothingAfterTheHeader,
    BreaksOffInsideARecord,
    CountFarBeyondTheData,
};

class DiskCacheDamagedIndex : public DiskCacheTest, public ::testing::WithParamInterface<IndexDamage>
{
};

TEST_P(DiskCacheDamagedIndex, DropsRecordsAndRemovesFilesNoRecordNames)
{
    const QByteArray header = be32(3) + be64(7);
    const QByteArray oneRecord = record("a", path("1"), clock_.now(), 1000);
    QByteArray index = header;
    switch (GetParam()) {
    case IndexDamage::NothingAfterTheHeader:
        break;
    case IndexDamage::BreaksOffInsideARecord:
        // Two records are announced. The second stops after 9 bytes: 6 for the key "a" and 3 of
        // the 4 that give the length of its path.
        index += be32(2) + oneRecord + oneRecord.left(9);
        break;
    case IndexDamage::CountFarBeyondTheData:
        // The count must not be taken at its word, for example to reserve memory: one record
        // follows.
        index += be32(0x7FFFFFFF) + oneRecord;
        break;
    }
    ASSERT_TRUE(QDir().mkpath(dir_));
    // Numbered files without a record are removed, and so are the two leftovers with a random
    // ending, the form QSaveFile gives its temporary files. notes.txt is not the cache's and
    // stays.
    for (const char* name : { "1", "2", "3", "3.AbC123", ".cache.XyZ789", "notes.txt" })
        ASSERT_NO_FATAL_FAILURE(testsupport::writeFile(path(name), "x"));
    ASSERT_NO_FATAL_FAILURE(testsupport::writeFile(path(".cache"), index));

    auto cache = open();
    // The record for "a" was whole in two of the cases, yet an index that cannot be read to its
    // end loses all its records.
    EXPECT_FALSE(cache->contains("a"));
    EXPECT_EQ(files(), (QStringList { ".cache", "notes.txt" }));
    // New files keep above the number the header gave.
    cache->insert("b", "v", 100);
    // The header is still believed: its last number was 7, so the next file is 8.
    EXPECT_TRUE(QFile::exists(path("8")));
}

INSTANTIATE_TEST_SUITE_P(Damages, DiskCacheDamagedIndex,
    ::testing::Values(IndexDamage::NothingAfterTheHeader, IndexDamage::BreaksOffInsideARecord,
        IndexDamage::CountFarBeyondTheData),
    [](const ::testing::TestParamInfo<IndexDamage>& info) {
        switch (info.param) {
        case IndexDamage::NothingAfterTheHeader:
            return "NothingAfterTheHeader";
        case IndexDamage::BreaksOffInsideARecord:
            return "BreaksOffInsideARecord";
        case IndexDamage::CountFarBeyondTheData:
            // Leaves the switch for the return below, so every path returns a name without a
            // default case that would hide a new enumerator from compiler warnings.
            break;
        }
        return "CountFarBeyondTheData";
    });

TEST_F(DiskCacheTest, SharedAndOutOfRangeFileNumbersAreRepaired)
{
    ASSERT_TRUE(QDir().mkpath(dir_));
    QByteArray a, c;
    {
        QDataStream out(&a, QIODevice::WriteOnly);
        out.setVersion(17);
        out << QString("A");
    }
    {
        QDataStream out(&c, QIODevice::WriteOnly);
        out.setVersion(17);
        out << QString("C");
    }
    ASSERT_NO_FATAL_FAILURE(testsupport::writeFile(path("1"), a));
    ASSERT_NO_FATAL_FAILURE(testsupport::writeFile(path("9"), c));
    // Two things are wrong here: the counter says 2 although file 9 is in use, and "b" and "a"
    // both claim file 1.
    ASSERT_NO_FATAL_FAILURE(testsupport::writeFile(path(".cache"),
        be32(3) + be64(2) + be32(3) + record("c", path("9"), clock_.now(), 1000)
            + record("b", path("1"), clock_.now(), 1000) + record("a", path("1"), clock_.now(), 1000)));
    auto cache = open();
    EXPECT_FALSE(cache->contains("b"));
    // "b" lost the shared file to "a", so removing it must leave file 1 alone.
    cache->remove("b");
    EXPECT_EQ(cache->value("a"), QString("A"));
    cache->insert("d", "D", 1000);
    // The counter was raised to the largest number in use, 9, so "d" went to file 10.
    EXPECT_EQ(files(), (QStringList { ".cache", "1", "10", "9" }));
    EXPECT_EQ(cache->value("c"), QString("C"));
}

TEST_F(DiskCacheTest, FailedWriteRecordsNothing)
{
    auto cache = open();
    cache->insert("k", "old", 100);
    // A folder with the name of the next entry file makes the write fail.
    ASSERT_TRUE(QDir(dir_).mkdir("2")); // the next entry file cannot be written
    cache->insert("k", "new", 100);
    EXPECT_FALSE(cache->contains("k"));
    EXPECT_EQ(cache->value("k"), std::nullopt); // never the value the caller replaced
    EXPECT_FALSE(QFile::exists(path("1")));
    ASSERT_TRUE(QDir(dir_).mkdir("3"));
    cache->insert("other", "o", 100);
    EXPECT_FALSE(cache->contains("other"));
    cache->insert("k", "newer", 100);
    EXPECT_EQ(cache->value("k"), QString("newer"));
    // A failed write still uses up its number: 2 and 3 were spent on the two failures, so the
    // cache does not get stuck on a blocked name.
    EXPECT_TRUE(QFile::exists(path("4")));
}

struct UnsafeDirectoryCase
{
    const char* label;
    const char* directory; // nullptr: a null path
};

void PrintTo(const UnsafeDirectoryCase& c, std::ostream* os)
{
    *os << c.label;
}

class DiskCacheUnsafeDirectory : public DiskCacheTest,
                                 public ::testing::WithParamInterface<UnsafeDirectoryCase>
{
};

TEST_P(DiskCacheUnsafeDirectory, IsRefused)
{
    // Keeps null and empty apart: a QString made from "" is empty but not null.
    const QString unsafe = GetParam().directory ? QString(GetParam().directory) : QString();
    const QString cwd = QDir::currentPath();
    // Relative paths lead to the current folder, so it is moved to one holding files with the
    // cache's own names. A cache that settled there would change or delete them.
    const QString bait = root_.path() + "/cwd";
    ASSERT_TRUE(QDir().mkpath(bait));
    ASSERT_TRUE(QDir::setCurrent(bait));
    ASSERT_NO_FATAL_FAILURE(testsupport::writeFile(bait + "/.cache", "bait"));
    ASSERT_NO_FATAL_FAILURE(testsupport::writeFile(bait + "/1", "bait"));
    {
        auto controller = QSharedPointer<ExpirationController>::create(600000, clock_.clock());
        DiskCache<QString> cache(controller, unsafe, 3);
        EXPECT_FALSE(cache.storage()->isUsable());
        cache.insert("k", "v", 100);
        EXPECT_FALSE(cache.contains("k"));
    }
    EXPECT_EQ(testsupport::fileBytes(bait + "/.cache"), QByteArray("bait"));
    EXPECT_EQ(testsupport::fileBytes(bait + "/1"), QByteArray("bait"));
    // Just the two bait files, so no folder such as relative/sub was created either.
    EXPECT_EQ(QDir(bait).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
    // The current folder belongs to the whole process, and the bait folder goes away with the
    // fixture.
    QDir::setCurrent(cwd);
}

INSTANTIATE_TEST_SUITE_P(Directories, DiskCacheUnsafeDirectory,
    ::testing::Values(UnsafeDirectoryCase { "null path", nullptr }, UnsafeDirectoryCase { "empty path", "" },
        UnsafeDirectoryCase { "current directory", "." },
        UnsafeDirectoryCase { "relative path", "relative/sub" }, UnsafeDirectoryCase { "root", "/" }),
    testsupport::rowNamedBy(&UnsafeDirectoryCase::label));

} // namespace

// A file-number counter at the end of its range (the damaged indexes below, as found on disk, or
// a record naming the largest number) must not make a value's file number wrap to 0, which no
// later start reads back: the cache starts over, and what is stored afterwards survives restarts.
TEST_F(DiskCacheTest, FileNumberCounterAtItsEndStartsOver)
{
    const QByteArray counterAtTheEnd = QByteArray::fromHex(
        "00000001ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
        "ffffffffffffffffffffffffffffffffffffffffff0002000000000000000000000000000000000000000000000000"
        "000000000000000000000000");
    const QByteArray counterOneBeforeTheEnd
        = QByteArray::fromHex("00000001fffffffffffffffe84ff0000ffffff00006f6e008400");
    // The counter itself is a harmless 5. The path holds the largest 64-bit number, and one more
    // than that would be 0.
    const QByteArray largestRecord
        = be32(1) + be64(5) + be32(1) + record("old", dir_ + "/18446744073709551615", clock_.now(), 1000);
    struct Case
    {
        const char* name;
        QByteArray index;
    };
    const Case cases[] = { { "counter at the end", counterAtTheEnd },
        { "counter one before the end", counterOneBeforeTheEnd }, { "largest file number", largestRecord } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, files from the case before would still lie in the folder.
        QDir(dir_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir_));
        ASSERT_NO_FATAL_FAILURE(testsupport::writeFile(path(".cache"), c.index));
        // The cache is a temporary that dies at the end of the statement, so each of these two
        // lines is a full run of start, insert and close.
        open(1)->insert("first", "FIRST", 1000); // the index is written on the way out
        open(1)->insert("second", "SECOND", 1000);
        auto cache = open(1);
        // "second" was stored by the run after the repair, so finding it shows that the new index
        // and numbers are readable again.
        EXPECT_EQ(cache->value("second"), QString("SECOND"));
        EXPECT_FALSE(QFile::exists(path("0")));
    }
}
