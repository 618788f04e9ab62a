#include "tests/core/rooms/RoomsFakeSettings.h"

#include "core/Core.h"
#include "core/chatlog/ChatImageFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace core::chatlog;

namespace {

// Points the user's pictures folder at `folder` while it lives (the user-dirs file of the test's
// own configuration home), so that no test touches the real one.
class PicturesFolder
{
public:
    explicit PicturesFolder(const QString& folder)
        : file_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/user-dirs.dirs")
    {
        QDir().mkpath(QFileInfo(file_.fileName()).absolutePath());
        if (file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file_.write("XDG_PICTURES_DIR=\"" + QFile::encodeName(folder) + "\"\n");
        file_.close();
    }
    ~PicturesFolder() { file_.remove(); }

private:
    QFile file_;
};

// The core with settings that keep the picture folder, and a home of the test's own.
class ChatImageFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        settings->setCurrentUserId(1);
        core::Core::init();
        core::Core::Services services;
        services.applicationSettingsRepository = settings.get();
        core::Core::instance()->publish(services);
    }
    void TearDown() override { core::Core::destroy(); }

    std::shared_ptr<roomstest::RoomsFakeSettings> settings = std::make_shared<roomstest::RoomsFakeSettings>();
    QTemporaryDir home;
};

TEST_F(ChatImageFolder, FallsBackToPicturesAndRemembersTheLastPick)
{
    const QString pictures = home.filePath("Pictures");
    ASSERT_TRUE(QDir().mkpath(pictures));
    const PicturesFolder picturesFolder(pictures);
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), pictures);
    EXPECT_EQ(imageDirectory(), pictures);
    const QString holiday = home.filePath("holiday");
    ASSERT_TRUE(QDir().mkpath(holiday));
    setImageDirectory(holiday);
    EXPECT_EQ(settings->values().chatlogImageDir, holiday);
    EXPECT_EQ(imageDirectory(), holiday);
}

// A folder that is not there is never handed to the file dialog, which would take its last part
// for the file name: the nearest folder above it that is there is opened.
TEST_F(ChatImageFolder, ThatIsGoneOpensTheNearestOneAbove)
{

    const PicturesFolder picturesFolder(home.filePath("Pictures"));
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), home.filePath("Pictures"));
    EXPECT_EQ(imageDirectory(), home.path()) << "no pictures folder yet";

    const struct
    {
        const char* name;
        QString stored;
        QString opened;
    } cases[] = {
        { "removed", home.filePath("holiday"), home.path() },
        { "removed with its parent", home.filePath("a/b/c"), home.path() },
        { "a file, not a folder", home.filePath("photo.png"), home.path() },
        { "trailing slash", home.path() + "/", home.path() },
    };
    QFile file(home.filePath("photo.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const auto& c : cases) {
        setImageDirectory(c.stored);
        EXPECT_EQ(imageDirectory(), c.opened) << c.name;
    }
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
