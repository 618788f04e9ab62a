#include "tests/core/rooms/RoomsFakeSettings.h"

#include "core/Core.h"
#include "core/chatlog/ChatImageFiles.h"

#include <QImageReader>
#include <QMimeData>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace core::chatlog;

namespace {

TEST(ChatImageFilesTest, FolderFallsBackToPicturesAndRemembersTheLastPick)
{
    auto settings = std::make_shared<roomstest::RoomsFakeSettings>();
    settings->setCurrentUserId(1);
    core::Core::init();
    core::Core::Services services;
    services.applicationSettingsRepository = settings.get();
    core::Core::instance()->publish(services);

    EXPECT_EQ(imageDirectory(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    setImageDirectory("/home/u/holiday");
    EXPECT_EQ(settings->values().chatlogImageDir, "/home/u/holiday");
    EXPECT_EQ(imageDirectory(), "/home/u/holiday");
    core::Core::destroy();
}

TEST(ChatImageFilesTest, DroppedData)
{
    const struct
    {
        const char* name;
        QList<QUrl> urls;
        QString expected;
    } cases[] = {
        { "upper-case suffix", { QUrl::fromLocalFile("/tmp/PHOTO.PNG") }, "/tmp/PHOTO.PNG" },
        { "jpeg", { QUrl::fromLocalFile("/tmp/a.b/c.jpg") }, "/tmp/a.b/c.jpg" },
        { "no dot", { QUrl::fromLocalFile("/tmp/xpng") }, QString() },
        { "dot only in the folder", { QUrl::fromLocalFile("/tmp/x.png/photo") }, QString() },
        { "text file", { QUrl::fromLocalFile("/tmp/notes.txt") }, QString() },
        { "two images", { QUrl::fromLocalFile("/tmp/a.png"), QUrl::fromLocalFile("/tmp/b.png") }, QString() },
        { "not a local file", { QUrl("https://h.test/a.png") }, QString() },
        { "no URLs", {}, QString() },
    };
    for (const auto& c : cases) {
        QMimeData data;
        if (!c.urls.isEmpty())
            data.setUrls(c.urls);
        EXPECT_EQ(imageFileFromMimeData(&data), c.expected) << c.name;
    }
    EXPECT_TRUE(imageFileFromMimeData(nullptr).isEmpty());
}

TEST(ChatImageFilesTest, ImageNamesAndTheDialogFilter)
{
    EXPECT_TRUE(isImageFile("a.png"));
    EXPECT_TRUE(isImageFile("A.JPG"));
    EXPECT_FALSE(isImageFile("a.txt"));
    EXPECT_FALSE(isImageFile("png"));
    EXPECT_TRUE(areAllImageFiles({}));
    EXPECT_TRUE(areAllImageFiles({ QUrl::fromLocalFile("/t/a.png"), QUrl::fromLocalFile("/t/b.gif") }));
    EXPECT_FALSE(areAllImageFiles({ QUrl::fromLocalFile("/t/a.png"), QUrl::fromLocalFile("/t/b.txt") }));

    const QStringList suffixes = supportedImageSuffixes();
    ASSERT_TRUE(suffixes.contains("png"));
    // Only formats Qt reads, and only those whose names the MIME database calls images.
    for (const QString& suffix : suffixes) {
        EXPECT_TRUE(QImageReader::supportedImageFormats().contains(suffix.toUtf8())) << suffix.toStdString();
        EXPECT_TRUE(isImageFile("test." + suffix)) << suffix.toStdString();
    }
    EXPECT_EQ(imageFileDialogFilter(), "Image files (*" + suffixes.join(" *") + ")");
    EXPECT_TRUE(imageFileDialogFilter().contains(" *png"));
}

} // namespace
