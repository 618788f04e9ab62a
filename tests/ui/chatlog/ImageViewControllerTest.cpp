// The image-viewer controller against a test picture gateway: a picture on disk shows without a
// thumbnail, one download per picture, saving through the asked-for file (overwriting, failures
// reported), the offered file name cleaned of everything but the last segment.

#include "ui/chatlog/ImageViewController.h"

#include "core/Core.h"
#include "domain/image/ChatlogImageGateway.h"
#include "duzi/base/Reply.h"
#include "support/NullSettingsRepository.h"
#include "support/Shots.h"
#include "tests/core/image/TestPictures.h"
#include "ui/chatlog/ImageView.h"
#include "ui/chatlog/ImageView_p.h"
#include "ui/widgets/SaveFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using ui::chatlog::ImageViewController;

namespace {

// Drives the controller through open and saveImage against a gateway that keeps each download
// reply in a list, so that a test decides when a download ends and whether it succeeds. Thumbnail
// replies finish by themselves on a later turn of the event loop, which is why the tests call
// processEvents between steps. The fixture replaces the save dialog with a function that records
// the question and answers at once with a preset path. Downloads are addressed by the order in
// which they started, counted over the whole test. The shots at the end reuse this fixture and
// save a picture of the window in each state.
class ViewerTestImageGateway : public brevont::domain::image::ChatlogImageGateway
{
public:
    duzi::base::Reply<std::shared_ptr<brevont::domain::ChatlogImage>>* uploadImage(
        brevont::domain::UserId, const QString&, brevont::domain::ClientMessageId) override
    {
        return nullptr;
    }
    duzi::base::Reply<QPixmap>* requestPixmap(const QUrl& url) override
    {
        thumbnails << url;
        auto* reply = new duzi::base::Reply<QPixmap>();
        // A reply that finishes without a value stands for a failed request; failDownload uses the
        // same convention.
        if (!failThumbnails) {
            QPixmap small(32, 32);
            small.fill(Qt::blue);
            reply->setValue(small);
        }
        reply->finishLater();
        return reply;
    }
    duzi::base::Reply<QString>* downloadImage(const QUrl&, const QString& id) override
    {
        downloads << id;
        // The reply stays open until finishDownload or failDownload is called with its index.
        // Entries are not taken out afterwards, so the second download of a test has index 1 even
        // when the first one has ended.
        pending << new duzi::base::Reply<QString>();
        return pending.last();
    }
    std::optional<QString> cachedImagePath(const QString& id) const override
    {
        return onDisk.contains(id) ? std::optional<QString>(onDisk.value(id)) : std::nullopt;
    }
    void finishDownload(int i, const QString& id, const QString& path)
    {
        // The path is stored before the reply ends, so that code reacting to the reply finds the
        // picture through cachedImagePath. The events are then processed here, so the caller can
        // check the outcome on its next line.
        onDisk.insert(id, path);
        pending.at(i)->setValue(path);
        pending.at(i)->finishLater();
        QCoreApplication::processEvents();
    }
    // Ends the reply without a value and leaves onDisk as it was, so a later request for the same
    // id has to download again.
    void failDownload(int i)
    {
        pending.at(i)->finishLater();
        QCoreApplication::processEvents();
    }

    // Read at each thumbnail request, so a test can switch it between two calls of open.
    bool failThumbnails = false;

    QList<QUrl> thumbnails;
    QStringList downloads;
    QList<duzi::base::Reply<QString>*> pending;
    // Maps a picture id to its file. A test fills it directly for a picture that was there from
    // the start, and finishDownload fills it for one that arrives later.
    QMap<QString, QString> onDisk;
};

// Keeps the image folder in memory: what is written through the setter is what the next read
// returns.
class ViewerTestSettings : public testsupport::NullSettingsRepository
{
public:
    QString chatlogImageDir() const override { return folder; }
    void setChatlogImageDir(const QString& dir) override { folder = dir; }
    QString folder;
};

// TearDown runs before the members are destroyed, so the settings outlive the core that points at
// them. The gateway is declared before the controller because the controller is built with its
// address and must be destroyed first.
class ImageViewControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works in a folder
        // that could not be created.
        ASSERT_TRUE(folder.isValid());
        settings.folder = folder.path();
        core::Core::init();
        core::Core::Services services;
        services.applicationSettingsRepository = &settings;
        core::Core::instance()->publish(services);
        picture = folder.filePath(QStringLiteral("cached.png"));
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        ASSERT_TRUE(image.save(picture, "PNG"));
        anchor.resize(500, 400);
        anchor.show();
        // The answer is given within the call, so a save is complete when the asking returns. Each
        // dialog adds three strings, so a size of 3 means that exactly one dialog was asked for
        // since the list was last cleared.
        ui::widgets::setSaveFileNameAsker([this](QWidget*, const QString& caption, const QString& file,
                                              const QString& filter, ui::widgets::SaveFileNameDone done) {
            asked << caption << file << filter;
            done(answer);
        });
    }
    void TearDown() override
    {
        // The asker captures this fixture and has to be taken out before the fixture is destroyed.
        ui::widgets::setSaveFileNameAsker(nullptr);
        core::Core::destroy();
    }

    ViewerTestSettings settings;
    QTemporaryDir folder;
    QString picture;
    QWidget anchor;
    ViewerTestImageGateway gateway;
    ImageViewController controller { &gateway };
    QStringList asked;
    // Read when the dialog is asked for, not when the asker is installed, so a test can set or
    // change it at any point before the save.
    QString answer;
    const QUrl thumbUrl { QStringLiteral("http://127.0.0.1/cdn/U1/-/preview/") };
    const QUrl imageUrl { QStringLiteral("http://127.0.0.1/cdn/U1/photo%20one.png") };
};

TEST_F(ImageViewControllerTest, APictureOnDiskShowsWithoutAThumbnailRequest)
{
    gateway.onDisk.insert(QStringLiteral("U1"), picture);
    controller.open(thumbUrl, imageUrl, QStringLiteral("U1"), &anchor);
    ASSERT_TRUE(controller.currentView());
    // The viewer takes four fifths of the 500 x 400 anchor in each direction: 400 x 320.
    EXPECT_EQ(controller.currentView()->size(), QSize(400, 320));
    // Gives a request that was only queued the chance to show up before the lists are checked for
    // being empty.
    QCoreApplication::processEvents();
    EXPECT_TRUE(gateway.thumbnails.isEmpty());
    EXPECT_TRUE(gateway.downloads.isEmpty());
    EXPECT_FALSE(controller.isDownloading(QStringLiteral("U1")));
    controller.currentView()->close();
}

// The stored picture is decoded once and fitted to the viewer on a worker thread: a 40 Mpx one
// shows while the window kept answering.
TEST_F(ImageViewControllerTest, StoredPicturesAreDecodedOnceOffTheWindowsThread)
{
    const QString large = folder.filePath(QStringLiteral("large.png"));
    ASSERT_TRUE(imagetest::writePicture(large, QSize(8000, 5000), "PNG"));
    gateway.onDisk.insert(QStringLiteral("BIG"), large);
    controller.open(thumbUrl, imageUrl, QStringLiteral("BIG"), &anchor);
    ASSERT_TRUE(controller.currentView());
    // The fitted picture is held in the private part of the view, so the test looks there to learn
    // when decoding has ended.
    auto* d = ui::chatlog::ImageViewPrivate::get(controller.currentView());
    const int turns = imagetest::eventLoopTurnsUntil([d] { return !d->pixmap.isNull(); });
    ASSERT_FALSE(d->pixmap.isNull());
    // Decoding on the window's own thread would hold up the loop until the pixmap was there, and
    // hardly any turns would be counted. The picture is this large so that decoding lasts for many
    // turns.
    EXPECT_GT(turns, 10) << "the event loop stood still while the picture was decoded";
    // 8000 x 5000 fitted into the 336 x 256 inset area of the 400 x 320 viewer.
    EXPECT_EQ(d->pixmap.size(), QSize(336, 210));
    controller.currentView()->close();
}

TEST_F(ImageViewControllerTest, OpeningTwiceWhileDownloadingStartsOneDownload)
{
    controller.open(thumbUrl, imageUrl, QStringLiteral("U1"), &anchor);
    QCoreApplication::processEvents();
    controller.open(thumbUrl, imageUrl, QStringLiteral("U1"), &anchor);
    QCoreApplication::processEvents();
    // Each open asks for its own thumbnail, while the full picture is fetched once for as long as
    // its download is running.
    EXPECT_EQ(gateway.thumbnails.size(), 2);
    EXPECT_EQ(gateway.downloads, QStringList { "U1" });
    EXPECT_TRUE(controller.isDownloading(QStringLiteral("U1")));
    gateway.finishDownload(0, QStringLiteral("U1"), picture);
    EXPECT_FALSE(controller.isDownloading(QStringLiteral("U1")));
}

TEST_F(ImageViewControllerTest, SavingAPictureNotOnDiskDownloadsFirstAndOverwritesTheChosenFile)
{
    answer = folder.filePath(QStringLiteral("out/saved.png"));
    // The folder has to exist beforehand, because opening a file for writing does not create the
    // folders on its path.
    QDir(folder.path()).mkpath(QStringLiteral("out"));
    QFile old(answer);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    controller.saveImage(thumbUrl, imageUrl, QStringLiteral("U1"), &anchor);
    QCoreApplication::processEvents();
    EXPECT_TRUE(asked.isEmpty()) << "the dialog waits for the download";
    gateway.finishDownload(0, QStringLiteral("U1"), picture);
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked.at(0), QStringLiteral("Save As"));
    // The %20 of the address arrives decoded as a space. Only the end is compared here, as the
    // starting folder is the temporary one.
    EXPECT_TRUE(asked.at(1).endsWith(QStringLiteral("/photo one.png"))) << asked.at(1).toStdString();
    EXPECT_EQ(asked.at(2), QStringLiteral("Image (*.png)"));
    QFile saved(answer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The old file held three bytes, so equal sizes show that the stored picture took its place.
    EXPECT_EQ(saved.size(), QFileInfo(picture).size());

    // The next dialog starts in the folder of the last saved file.
    asked.clear();
    // No events are processed after this call: the picture is on disk by now, so the dialog is
    // asked for before saveImage returns.
    controller.saveImage(thumbUrl, imageUrl, QStringLiteral("U1"), &anchor);
    ASSERT_EQ(asked.size(), 3);
    // The folder comes from the previous answer, but the name comes from the address again: "photo
    // one.png", not "saved.png".
    EXPECT_EQ(asked.at(1), folder.filePath(QStringLiteral("out/photo one.png")));
}

TEST_F(ImageViewControllerTest, TheDownloadButtonAfterAFailedDownloadFetchesAgainAndSaves)
{
    answer = folder.filePath(QStringLiteral("saved.png"));
    controller.open(thumbUrl, imageUrl, QStringLiteral("U1"), &anchor);
    QCoreApplication::processEvents();
    gateway.failDownload(0);
    ASSERT_TRUE(controller.currentView());
    EXPECT_FALSE(controller.isDownloading(QStringLiteral("U1")));

    // Emitting the signal stands for a click on the button. It starts the second download before
    // the emit returns, and the wish to save is kept until that download ends.
    emit controller.currentView()->downloadRequested();
    EXPECT_EQ(gateway.downloads, QStringList({ "U1", "U1" }));
    EXPECT_TRUE(controller.isDownloading(QStringLiteral("U1")));
    EXPECT_TRUE(asked.isEmpty());
    gateway.finishDownload(1, QStringLiteral("U1"), picture);
    ASSERT_EQ(asked.size(), 3) << "the save dialog follows the picture";
    EXPECT_TRUE(QFileInfo::exists(answer));

    // Closed before the picture arrives: nothing is saved later.
    asked.clear();
    gateway.onDisk.clear();
    controller.open(thumbUrl, imageUrl, QStringLiteral("U2"), &anchor);
    QCoreApplication::processEvents();
    // The indexes run on from the first half: 0 and 1 belonged to U1, 2 is the first attempt for
    // U2, and 3 is the one started by the button.
    gateway.failDownload(2);
    emit controller.currentView()->downloadRequested();
    controller.currentView()->close();
    // Deletions that were only queued are not carried out by processEvents outside a running event
    // loop, so they are run explicitly. The viewer is then really gone when the download ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gateway.finishDownload(3, QStringLiteral("U2"), picture);
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(ImageViewControllerTest, ClosingTheViewerBeforeTheDownloadEndsCancelsTheSaveDialog)
{
    answer = folder.filePath(QStringLiteral("never.png"));
    controller.saveImage(thumbUrl, imageUrl, QStringLiteral("U1"), &anchor);
    QCoreApplication::processEvents();
    // saveImage opens the viewer too when the picture still has to be fetched, and this is the
    // viewer whose closing drops the save.
    ASSERT_TRUE(controller.currentView());
    controller.currentView()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The download itself goes on after the close and still puts the picture on disk; only the
    // dialog that would have followed is dropped.
    gateway.finishDownload(0, QStringLiteral("U1"), picture);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(answer));
    // Opened again later, the picture on disk shows without a dialog either.
    controller.open(thumbUrl, imageUrl, QStringLiteral("U1"), &anchor);
    QCoreApplication::processEvents();
    EXPECT_TRUE(asked.isEmpty());
    controller.currentView()->close();
}

TEST_F(ImageViewControllerTest, OfferedNamesKeepTheLastSegmentOnly)
{
    struct NameRow
    {
        const char* url;
        const char* expected;
    };
    // The path is decoded before it is cut. "%2E%2E" becomes "..", which is no file name, so the
    // id and the format are used instead. "a%2Fb%5Cc.png" becomes "a/b\c.png", and both kinds of
    // slash separate segments. "%0A" is a line feed and is dropped. The first row keeps its own
    // ending "jpg" although the format passed in is "jpeg".
    const NameRow rows[] = {
        { "http://h/cdn/U1/photo.jpg", "photo.jpg" },
        { "http://h/cdn/U1/%2E%2E", "U1.jpeg" },
        { "http://h/cdn/U1/", "U1.jpeg" },
        { "http://h/cdn/U1/a%2Fb%5Cc.png", "c.png" },
        { "http://h/cdn/U1/x%0Ay.png", "xy.png" },
    };
    for (const NameRow& row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(ui::chatlog::suggestedImageFileName(
                      QUrl(QString::fromLatin1(row.url)), QStringLiteral("U1"), QStringLiteral("jpeg")),
            QString::fromLatin1(row.expected));
    }
}

// The viewer over an 800 x 600 window in each state a user meets.
class ImageViewControllerShots : public ImageViewControllerTest
{
protected:
    void SetUp() override
    {
        // Goes first, because it creates the picture folder checks and the anchor's first size,
        // which the lines below build on.
        ImageViewControllerTest::SetUp();
        testsupport::registerBundledFonts();
        anchor.resize(800, 600);
        anchor.setStyleSheet(QStringLiteral("background: #ffffff;"));
        QImage photo(640, 400, QImage::Format_RGB32);
        QPainter painter(&photo);
        // Runs from top to bottom, so the pixel near the top left corner has almost the first
        // colour, which differs from the pure blue of the thumbnail.
        QLinearGradient sky(0, 0, 0, 400);
        sky.setColorAt(0, QColor(QStringLiteral("#3b82c4")));
        sky.setColorAt(1, QColor(QStringLiteral("#f2c572")));
        painter.fillRect(photo.rect(), sky);
        painter.end();
        photoPath = folder.filePath(QStringLiteral("photo.png"));
        ASSERT_TRUE(photo.save(photoPath, "PNG"));
    }

    // Lets the tint fade in and the posted pictures arrive.
    static void settle() { QTest::qWait(400); }

    QString photoPath;
};

TEST_F(ImageViewControllerShots, LoadingLoadedFailedAndASaveThatFails)
{
    controller.open(thumbUrl, imageUrl, QStringLiteral("U1"), &anchor);
    settle();
    ASSERT_TRUE(controller.currentView());
    testsupport::saveShot(&anchor, QStringLiteral("viewer_loading_thumbnail"));
    gateway.finishDownload(0, QStringLiteral("U1"), photoPath);
    // The photo replaces the blue thumbnail once it is decoded.
    auto* shown = ui::chatlog::ImageViewPrivate::get(controller.currentView());
    // The thumbnail already makes the pixmap non-null, so the colour of one pixel tells when the
    // photo has replaced it. The macro keeps processing events while it waits and leaves the test
    // if the time runs out.
    QTRY_VERIFY(!shown->pixmap.isNull() && shown->pixmap.toImage().pixelColor(1, 1) != QColor(Qt::blue));
    settle();
    testsupport::saveShot(&anchor, QStringLiteral("viewer_loaded"));

    // Saving into a folder that does not exist: the copy fails and the user is told.
    answer = folder.filePath(QStringLiteral("gone/photo.png"));
    // The photo is on disk, so this leads straight to the dialog and starts no download. That is
    // why the next picture's download has index 1.
    emit controller.currentView()->downloadRequested();
    settle();
    testsupport::saveShot(&anchor, QStringLiteral("viewer_save_failed"));
    controller.currentView()->close();
    settle();

    // Has to be set before open, since the gateway looks at it when the thumbnail is requested.
    gateway.failThumbnails = true;
    controller.open(thumbUrl, imageUrl, QStringLiteral("U2"), &anchor);
    settle();
    testsupport::saveShot(&anchor, QStringLiteral("viewer_loading_without_thumbnail"));
    gateway.failDownload(1);
    settle();
    testsupport::saveShot(&anchor, QStringLiteral("viewer_failed"));
}

} // namespace
