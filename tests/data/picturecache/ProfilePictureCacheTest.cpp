/*
 * Checks a picture cache that keeps entries in memory and, for downloaded pictures, also as files
 * in one folder. Tests play a restart by making a second cache over the same folder, so what it
 * returns can only come from files the first one left. The fixture gives each test a fresh
 * temporary folder, in which the first stored file is named 1. The last test builds the memory and
 * disk layers by hand, to control the clock that expires their entries.
 */
#include "data/picturecache/ProfilePictureCacheImpl.h"
#include "duzi/cache/DiskCache.h"
#include "duzi/cache/MemoryCache.h"
#include "tests/support/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using brevont::data::createProfilePictureCache;
using brevont::data::ProfilePictureCacheEntry;
using brevont::data::ProfilePictureCacheImpl;
using brevont::data::ProfilePictureDiskCacheEntry;
using duzi::cache::ExpirationController;

namespace {

QPixmap picture(Qt::GlobalColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.fillRect(0, 0, 4, 4, Qt::black); // not uniform, so a wrong image cannot pass by colour alone
    return pixmap;
}

QImage pixels(const QPixmap& pixmap)
{
    // QImage equality also compares the format, and a trip through PNG may change it, so both
    // sides are brought to ARGB32 first.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

class ProfilePictureCacheTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }

    QStringList entryFiles() const
    {
        return QDir(dir_).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

    // root_ must stay above dir_, whose initialiser reads it. The fixture never creates the nested
    // folders, so the cache has to.
    QTemporaryDir root_;
    const QString dir_ = root_.path() + "/cache/images/users";
    const ProfilePictureCacheEntry downloaded_ { picture(Qt::red), "u42_v3.png", false };
    const ProfilePictureCacheEntry generated_ { picture(Qt::blue), QString(), true };
};

TEST_F(ProfilePictureCacheTest, EntryFileIsNameThenPngPicture)
{
    auto cache = createProfilePictureCache(dir_);
    cache->insert("42", downloaded_);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "png").write(downloaded_.pixmap.toImage()));
    // The length counts bytes, not characters: ten characters of two bytes each give 20, hex 14,
    // in big-endian order.
    const QByteArray name = QByteArray::fromHex("00000014")
        + QByteArray::fromHex("007500340032005f00760033002e0070006e0067"); // "u42_v3.png" in UTF-16BE
    EXPECT_EQ(testsupport::fileBytes(dir_ + "/1"), name + QByteArray::fromHex("00000001") + png);
}

TEST_F(ProfilePictureCacheTest, SameRunReadsComeFromMemory)
{
    auto cache = createProfilePictureCache(dir_);
    cache->insert("42", downloaded_);
    // Deleting the file before the read leaves memory as the only source; the assertion also
    // proves that the insert had written it.
    ASSERT_TRUE(QFile::remove(dir_ + "/1"));
    const auto entry = cache->value("42");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->imageName, downloaded_.imageName);
    EXPECT_EQ(pixels(entry->pixmap), pixels(downloaded_.pixmap));
}

TEST_F(ProfilePictureCacheTest, DownloadedPictureComesBackFromDiskAfterRestart)
{
    createProfilePictureCache(dir_)->insert("42", downloaded_);

    auto cache = createProfilePictureCache(dir_);
    // contains must be asked before value, because the read itself loads the entry into memory.
    EXPECT_FALSE(cache->contains("42")); // only the disk holds it
    const auto entry = cache->value("42");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->imageName, downloaded_.imageName);
    EXPECT_FALSE(entry->isDefault);
    EXPECT_EQ(pixels(entry->pixmap), pixels(downloaded_.pixmap));
    EXPECT_TRUE(cache->contains("42")); // the read put it into memory
}

TEST_F(ProfilePictureCacheTest, DefaultPictureStaysInMemoryOnly)
{
    {
        auto cache = createProfilePictureCache(dir_);
        cache->insert("7", generated_);
        EXPECT_TRUE(entryFiles().isEmpty());
        const auto entry = cache->value("7");
        ASSERT_TRUE(entry);
        EXPECT_TRUE(entry->isDefault);
    }
    auto cache = createProfilePictureCache(dir_);
    EXPECT_FALSE(cache->contains("7"));
    EXPECT_EQ(cache->value("7").has_value(), false);
}

// The file of the downloaded picture survives the default inserted over it, so memory and disk
// differ for key 42 until the restart brings the downloaded one back.
TEST_F(ProfilePictureCacheTest, DefaultOverDownloadedReplacesTheMemoryEntryOnly)
{
    {
        auto cache = createProfilePictureCache(dir_);
        cache->insert("42", downloaded_);
        cache->insert("42", generated_);
        const auto entry = cache->value("42");
        ASSERT_TRUE(entry);
        EXPECT_TRUE(entry->isDefault);
        EXPECT_EQ(pixels(entry->pixmap), pixels(generated_.pixmap));
    }
    auto cache = createProfilePictureCache(dir_);
    const auto entry = cache->value("42");
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->isDefault);
    EXPECT_EQ(entry->imageName, downloaded_.imageName);
    EXPECT_EQ(pixels(entry->pixmap), pixels(downloaded_.pixmap));
}

TEST_F(ProfilePictureCacheTest, RemoveDeletesMemoryEntryAndDiskFile)
{
    {
        auto cache = createProfilePictureCache(dir_);
        cache->insert("42", downloaded_);
        cache->remove("42");
        EXPECT_FALSE(cache->contains("42"));
        EXPECT_EQ(cache->value("42").has_value(), false);
        EXPECT_TRUE(entryFiles().isEmpty());
    }
    // A restart would bring the entry back if remove had cleared memory alone.
    EXPECT_EQ(createProfilePictureCache(dir_)->value("42").has_value(), false);
}

// File names come from a running number, not from the key: the second insert of 42 writes 2, and 1
// is gone.
TEST_F(ProfilePictureCacheTest, StoringTwiceKeepsOnlyTheSecondFile)
{
    auto cache = createProfilePictureCache(dir_);
    cache->insert("42", downloaded_);
    EXPECT_EQ(entryFiles(), QStringList { "1" });
    cache->insert("42", downloaded_);
    EXPECT_EQ(entryFiles(), QStringList { "2" });
}

TEST_F(ProfilePictureCacheTest, FileWithoutAPictureIsAMiss)
{
    createProfilePictureCache(dir_)->insert(
        "42", ProfilePictureCacheEntry { QPixmap(), "broken.png", false });
    auto cache = createProfilePictureCache(dir_);
    EXPECT_EQ(cache->value("42").has_value(), false);
    EXPECT_TRUE(entryFiles().isEmpty());
}

TEST_F(ProfilePictureCacheTest, ReadsServedFromMemoryDoNotKeepTheDiskEntry)
{
    // Both layers read this one shared value through clock, so changing it moves time for memory
    // and disk together.
    auto time = std::make_shared<quint64>(1700000000);
    const ExpirationController::Clock clock = [time] { return *time; };
    auto diskController = QSharedPointer<ExpirationController>::create(5, clock);
    auto disk = QSharedPointer<duzi::cache::DiskCache<ProfilePictureDiskCacheEntry>>::create(
        diskController, dir_, 3);
    ProfilePictureCacheImpl cache(
        duzi::cache::createMemoryCache<ProfilePictureCacheEntry>(600, 600000, clock), disk);
    cache.insert("42", downloaded_);

    QSignalSpy spy(diskController.data(), &ExpirationController::expired);
    const quint64 day = 86400;
    for (int i = 1; i <= 3; ++i) {
        // A marker due only after the move tells when a check at the new time has run.
        const QString marker = QStringLiteral("~marker%1").arg(i);
        diskController->add(marker, { *time, 1 });
        *time += (i < 3) ? day : day + 1;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !diskController->isTracked(marker); }, 5000));
        const auto entry = cache.value("42");
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->imageName, downloaded_.imageName);
        // The moves add up to 86400, 172800 and 259201 seconds, so only the third goes past three
        // days. This check comes after the read: if a read from memory renewed the disk entry, it
        // would still be there on day three.
        EXPECT_EQ(disk->contains("42"), i < 3) << "day " << i;
    }
    EXPECT_TRUE(entryFiles().isEmpty());
}

} // namespace
