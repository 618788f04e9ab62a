#include "data/pictures/ProfilePictureDrawing.h"
#include "data/pictures/RoomProfilePictureRepositoryImpl.h"
#include "data/pictures/UserProfilePictureRepositoryImpl.h"

#include "core/download/DownloadManager.h"
#include "core/router/Router.h"
#include "data/picturecache/ProfilePictureCache.h"
#include "data/pictureinfo/RoomProfilePictureInfoProvider.h"
#include "data/pictureinfo/UserProfilePictureInfoProvider.h"
#include "duzi/base/Reply.h"
#include "duzi/display/DisplayScale.h"
#include "tests/core/image/TestPictures.h"
#include "tests/support/MemoryPictureCache.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using brevont::data::ProfilePictureCacheEntry;
using brevont::data::RoomProfilePictureRepositoryImpl;
using brevont::data::UserProfilePictureRepositoryImpl;
using brevont::domain::RoomId;
using brevont::domain::UserId;

namespace {

// The memory level alone, with what was stored visible to the test.
// Downloads answered by the test; unanswered ones go with the manager.
class HeldPictureDownloads : public core::DownloadManager
{
public:
    duzi::base::Reply<QByteArray>* download(const QUrl& url, int firstAttempt) override
    {
        auto* reply = new duzi::base::Reply<QByteArray>();
        reply->setParent(this);
        requested << url.toString(QUrl::FullyEncoded);
        attempts << firstAttempt;
        replies << reply;
        return reply;
    }
    // Null bytes: the download failed. Waits until the reply has completed.
    void answer(int index, const QByteArray& bytes)
    {
        QPointer<duzi::base::Reply<QByteArray>> reply = replies.at(index);
        ASSERT_TRUE(reply);
        if (!bytes.isNull())
            reply->setValue(bytes);
        reply->finishLater();
        ASSERT_TRUE(QTest::qWaitFor([&] { return reply.isNull(); }, 5000));
    }
    QStringList requested;
    QList<int> attempts;
    QList<QPointer<duzi::base::Reply<QByteArray>>> replies;
};

class NamedRooms : public brevont::data::RoomProfilePictureInfoProvider
{
public:
    void requestImageName(const RoomId& roomId) override { asked << roomId.toString(); }
    std::optional<QString> imageName(const RoomId& roomId) const override
    {
        const auto it = names.constFind(roomId.toString());
        return it == names.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    QColor defaultImageColor(const RoomId&) override { return colour; }
    void name(const RoomId& roomId, const QString& imageName)
    {
        names.insert(roomId.toString(), imageName);
        emit imageNameChanged(roomId);
    }
    QHash<QString, QString> names;
    QStringList asked;
    QColor colour = QColor(0x30, 0x90, 0x40);
};

class NamedUsers : public brevont::data::UserProfilePictureInfoProvider
{
public:
    void requestImageName(UserId userId) override { asked << userId; }
    std::optional<QString> imageName(UserId userId) const override
    {
        const auto it = names.constFind(userId);
        return it == names.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    QColor defaultImageColor(UserId) const override { return colour; }
    void name(UserId userId, const QString& imageName)
    {
        names.insert(userId, imageName);
        emit imageNameChanged(userId);
    }
    QHash<UserId, QString> names;
    QList<UserId> asked;
    QColor colour = QColor(0x80, 0x40, 0xc0);
};

QByteArray picturePng(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QColor pictureCentreColour(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

class RoomPictures : public ::testing::Test
{
protected:
    RoomPictures()
    {
        qRegisterMetaType<RoomId>();
        overrideDisplayMetrics(96, 96, 1.0);
        router->setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "group_image_url_v2", "https://pics.test/group/size[SIZE]/[IMAGE_NAME]" },
                { "private_group_image_url", "https://pics.test/private/size[SIZE]/[IMAGE_NAME]" } } } });
        auto provider = std::make_unique<NamedRooms>();
        auto publicCache = std::make_unique<testsupport::MemoryPictureCache>();
        auto privateCache = std::make_unique<testsupport::MemoryPictureCache>();
        auto manager = std::make_unique<HeldPictureDownloads>();
        names = provider.get();
        publicRooms = publicCache.get();
        privateRooms = privateCache.get();
        downloads = manager.get();
        repository = std::make_unique<RoomProfilePictureRepositoryImpl>(
            router, std::move(provider), std::move(publicCache), std::move(privateCache), std::move(manager));
    }
    ~RoomPictures() override { resetDisplayMetrics(); }

    std::shared_ptr<core::Router> router = std::make_shared<core::Router>(nullptr, nullptr, nullptr, nullptr);
    NamedRooms* names = nullptr;
    testsupport::MemoryPictureCache* publicRooms = nullptr;
    testsupport::MemoryPictureCache* privateRooms = nullptr;
    HeldPictureDownloads* downloads = nullptr;
    std::unique_ptr<RoomProfilePictureRepositoryImpl> repository;
};

// Bounded by what the decoder will allocate: a GIF frame is decoded onto its logical screen.
TEST(ProfilePictureDecoding, AGifScreenCountsForTheBound)
{
    const struct
    {
        quint16 width, height;
        bool decoded;
    } rows[] = { { 1, 1, true }, { 4096, 1, true }, { 4097, 1, false }, { 9000, 9000, false } };
    for (const auto& row : rows) {
        EXPECT_EQ(!brevont::data::decodeProfilePicture(imagetest::gifOnScreen(row.width, row.height)).isNull(),
            row.decoded)
            << row.width << "x" << row.height;
    }
}

TEST_F(RoomPictures, TheFirstRequestServesTheTileThenTheRealPicture)
{
    const RoomId room = RoomId::fromTableId(77);
    QSignalSpy changed(repository.get(), &RoomProfilePictureRepositoryImpl::profilePictureChanged);

    const auto first = repository->profilePicture(room, QSize(40, 40));
    EXPECT_TRUE(first.isDefault);
    EXPECT_FALSE(first.isLoading);
    EXPECT_EQ(first.pixmap.size(), QSize(40, 40));
    EXPECT_EQ(first.pixmap.toImage().pixelColor(1, 1), names->colour);
    EXPECT_EQ(names->asked.size(), 1);
    ASSERT_TRUE(publicRooms->contains("77"));
    EXPECT_TRUE(publicRooms->entries["77"].isDefault);
    EXPECT_TRUE(downloads->requested.isEmpty());

    names->name(room, "r77.png");
    ASSERT_EQ(downloads->requested, QStringList { "https://pics.test/group/size240/r77.png" });
    EXPECT_EQ(downloads->attempts, QList<int> { 1 }) << "up to three tries";
    EXPECT_TRUE(repository->profilePicture(room, QSize(40, 40)).isLoading);
    EXPECT_EQ(downloads->requested.size(), 1) << "one download per room at a time";

    downloads->answer(0, picturePng(QSize(240, 240), Qt::red));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].value<RoomId>(), room);
    const auto real = repository->profilePicture(room, QSize(40, 40));
    EXPECT_FALSE(real.isDefault);
    EXPECT_FALSE(real.isLoading);
    EXPECT_EQ(pictureCentreColour(real.pixmap), QColor(Qt::red));
    EXPECT_EQ(publicRooms->entries["77"].imageName, "r77.png");
    EXPECT_EQ(downloads->requested.size(), 1) << "the stored picture is not fetched again";
}

TEST_F(RoomPictures, AnOddSizedPictureIsStoredAt240AndServedAtEachRatio)
{
    const RoomId room = RoomId::fromTableId(5);
    names->names.insert(room.toString(), "odd.png");
    repository->profilePicture(room, QSize(40, 40));
    ASSERT_EQ(downloads->requested.size(), 1);
    downloads->answer(0, picturePng(QSize(200, 150), Qt::blue));
    EXPECT_EQ(publicRooms->entries["5"].pixmap.size(), QSize(240, 240));
    for (const double ratio : { 1.0, 2.0 }) {
        overrideDisplayMetrics(96, 96, ratio);
        const auto picture = repository->profilePicture(room, QSize(40, 40));
        EXPECT_EQ(picture.pixmap.size(), QSize(40, 40) * ratio) << ratio;
        EXPECT_EQ(picture.pixmap.devicePixelRatio(), ratio);
        EXPECT_FALSE(picture.isDefault);
    }
}

TEST_F(RoomPictures, KeysAndAddressesFollowTheRoomsKind)
{
    struct Case
    {
        const char* what;
        RoomId room;
        const char* key;
        bool inPrivate;
        const char* name;
        const char* address;
    };
    RoomId transient = RoomId::transientPrivate();
    const std::vector<Case> cases = {
        { "public", RoomId::fromTableId(12), "12", false, "a.png", "https://pics.test/group/size240/a.png" },
        { "private", RoomId::fromPrivateId(12), "12", true, "b.png",
            "https://pics.test/private/size240/b.png" },
        { "transient without a number", transient, "0", true, "c.png",
            "https://pics.test/private/size240/c.png" },
        { "delimiters stay in the name", RoomId::fromTableId(13), "13", false, "x?lk=1#f",
            "https://pics.test/group/size240/x%3Flk%3D1%23f" },
        { "a slash does not open a folder", RoomId::fromTableId(14), "14", false, "../admin",
            "https://pics.test/group/size240/..%2Fadmin" },
    };
    for (const Case& c : cases) {
        downloads->requested.clear();
        names->names.insert(c.room.toString(), c.name);
        repository->profilePicture(c.room, QSize(20, 20));
        testsupport::MemoryPictureCache* mine = c.inPrivate ? privateRooms : publicRooms;
        testsupport::MemoryPictureCache* other = c.inPrivate ? publicRooms : privateRooms;
        EXPECT_TRUE(mine->contains(c.key)) << c.what;
        if (QLatin1String(c.key) != QLatin1String("12")) {
            EXPECT_FALSE(other->contains(c.key)) << c.what;
        }
        EXPECT_EQ(downloads->requested, QStringList { c.address }) << c.what;
        EXPECT_EQ(repository->profilePictureUrl(c.room), std::optional<QUrl>(QUrl(c.address))) << c.what;
    }
    EXPECT_EQ(repository->defaultImageColor(RoomId::fromTableId(1)), names->colour);
}

TEST_F(RoomPictures, NamesThatStepOutOfTheFolderAreNeverFetched)
{
    int table = 900;
    for (const char* name : { ".", ".." }) {
        const RoomId room = RoomId::fromTableId(++table);
        names->names.insert(room.toString(), name);
        const auto picture = repository->profilePicture(room, QSize(20, 20));
        EXPECT_TRUE(picture.isDefault) << name;
        EXPECT_FALSE(picture.isLoading) << name;
        EXPECT_FALSE(repository->profilePictureUrl(room)) << name;
    }
    EXPECT_TRUE(downloads->requested.isEmpty());
}

TEST_F(RoomPictures, AFailedNameIsNotFetchedAgainButANewNameIs)
{
    const RoomId room = RoomId::fromTableId(9);
    QSignalSpy aborted(repository.get(), &RoomProfilePictureRepositoryImpl::profilePictureUpdateAborted);
    names->names.insert(room.toString(), "broken.png");
    repository->profilePicture(room, QSize(40, 40));
    downloads->answer(0, QByteArray());
    EXPECT_EQ(aborted.size(), 1);
    EXPECT_TRUE(publicRooms->entries["9"].isDefault) << "the default tile stays";
    repository->profilePicture(room, QSize(40, 40));
    names->name(room, "broken.png");
    EXPECT_EQ(downloads->requested.size(), 1);

    // Bytes that are no picture fail as well.
    names->name(room, "corrupt.png");
    ASSERT_EQ(downloads->requested.size(), 2);
    downloads->answer(1, QByteArray("not a picture"));
    EXPECT_EQ(aborted.size(), 2);

    names->name(room, "fine.png");
    ASSERT_EQ(downloads->requested.size(), 3);
    EXPECT_TRUE(downloads->requested.last().endsWith("/fine.png"));
    downloads->answer(2, picturePng(QSize(240, 240), Qt::green));
    EXPECT_FALSE(repository->profilePicture(room, QSize(40, 40)).isDefault);
    EXPECT_EQ(aborted.size(), 2);
}

TEST_F(RoomPictures, AnEmptyNameDropsTheRealPicture)
{
    const RoomId room = RoomId::fromTableId(3);
    names->names.insert(room.toString(), "r3.png");
    repository->profilePicture(room, QSize(40, 40));
    downloads->answer(0, picturePng(QSize(240, 240), Qt::red));
    QSignalSpy changed(repository.get(), &RoomProfilePictureRepositoryImpl::profilePictureChanged);
    names->name(room, QString());
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(publicRooms->contains("3"));
    EXPECT_TRUE(repository->profilePicture(room, QSize(40, 40)).isDefault);
    EXPECT_FALSE(repository->profilePictureUrl(room));
    // A default picture already cached is left alone.
    names->name(room, QString());
    EXPECT_EQ(changed.size(), 1);
}

TEST_F(RoomPictures, ADownloadStillRunningWhenTheRepositoryGoesReachesNothing)
{
    const RoomId room = RoomId::fromTableId(8);
    names->names.insert(room.toString(), "r8.png");
    repository->profilePicture(room, QSize(40, 40));
    ASSERT_EQ(downloads->requested.size(), 1);
    QPointer<duzi::base::Reply<QByteArray>> waiting = downloads->replies.first();
    repository.reset();
    EXPECT_TRUE(waiting.isNull());
    QCoreApplication::processEvents();
}

class UserPictures : public ::testing::Test
{
protected:
    UserPictures()
    {
        overrideDisplayMetrics(96, 96, 1.0);
        auto provider = std::make_unique<NamedUsers>();
        auto cache = std::make_unique<testsupport::MemoryPictureCache>();
        auto manager = std::make_unique<HeldPictureDownloads>();
        names = provider.get();
        users = cache.get();
        downloads = manager.get();
        repository = std::make_unique<UserProfilePictureRepositoryImpl>(
            std::move(cache), std::move(manager), std::move(provider));
        repository->setUrlTemplate(QUrl("https://pics.test/user/size[SIZE]/[IMAGE_NAME]"));
    }
    ~UserPictures() override { resetDisplayMetrics(); }

    NamedUsers* names = nullptr;
    testsupport::MemoryPictureCache* users = nullptr;
    HeldPictureDownloads* downloads = nullptr;
    std::unique_ptr<UserProfilePictureRepositoryImpl> repository;
};

TEST(ProfilePictureInitials, Table)
{
    const std::vector<std::pair<QString, QString>> cases = {
        { "john smith", "Jo" },
        { "x", "X" },
        { "", "--" },
        { "  JOHN\tSmith ", "Jo" },
        { "Éva", "Év" },
        { "   ", "--" },
    };
    for (const auto& [nickname, initials] : cases)
        EXPECT_EQ(brevont::data::profilePictureInitials(nickname), initials) << nickname.toStdString();
}

TEST_F(UserPictures, TheFirstRequestServesTheTileThenTheRealPicture)
{
    QSignalSpy changed(repository.get(), &UserProfilePictureRepositoryImpl::profilePictureChanged);
    const auto first = repository->profilePicture(500, "john smith", QSize(40, 40));
    EXPECT_TRUE(first.isDefault);
    EXPECT_FALSE(first.isLoading);
    EXPECT_EQ(first.pixmap.size(), QSize(40, 40));
    EXPECT_EQ(first.pixmap.toImage().pixelColor(0, 0).alpha(), 0) << "clipped to the circle";
    EXPECT_EQ(names->asked, QList<UserId> { 500 });

    names->name(500, "u500.png");
    ASSERT_EQ(downloads->requested, QStringList { "https://pics.test/user/size240/u500.png" });
    EXPECT_TRUE(repository->profilePicture(500, "john smith", QSize(40, 40)).isLoading);
    downloads->answer(0, picturePng(QSize(240, 240), Qt::red));
    ASSERT_EQ(changed.size(), 1);
    const auto real = repository->profilePicture(500, "john smith", QSize(40, 40));
    EXPECT_FALSE(real.isDefault);
    EXPECT_EQ(pictureCentreColour(real.pixmap), QColor(Qt::red));
    EXPECT_EQ(repository->profilePictureUrl(500),
        std::optional<QUrl>(QUrl("https://pics.test/user/size240/u500.png")));
}

TEST_F(UserPictures, ServiceUsersGetTheServiceIconAndNoDownload)
{
    for (const UserId id : { 10, 28 }) {
        names->names.insert(id, "service.png");
        for (int i = 0; i < 2; ++i) {
            const auto picture = repository->profilePicture(id, "Brevont", QSize(40, 40));
            EXPECT_FALSE(picture.isDefault) << id;
            EXPECT_FALSE(picture.isLoading) << id;
            EXPECT_EQ(picture.pixmap.size(), QSize(40, 40)) << id;
        }
        names->name(id, "service2.png");
    }
    EXPECT_TRUE(names->asked.isEmpty());
    EXPECT_TRUE(downloads->requested.isEmpty());
}

TEST_F(UserPictures, ColourChangesReplaceOnlyDefaultTiles)
{
    QSignalSpy changed(repository.get(), &UserProfilePictureRepositoryImpl::profilePictureChanged);
    names->names.insert(1, "u1.png");
    repository->profilePicture(1, "a", QSize(40, 40));
    downloads->answer(0, picturePng(QSize(240, 240), Qt::red));
    ASSERT_EQ(changed.size(), 1);
    emit names->defaultImageColorChanged(1);
    EXPECT_EQ(changed.size(), 1) << "a real picture keeps its place";

    repository->profilePicture(2, "b", QSize(40, 40));
    emit names->defaultImageColorChanged(2);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_FALSE(users->contains("2"));
    emit names->defaultImageColorChanged(3);
    EXPECT_EQ(changed.size(), 3) << "nothing cached: callers ask again";
}

TEST_F(UserPictures, BlackTilesUseTheFallbackColour)
{
    for (const QColor& black : { QColor(0, 0, 0), QColor(0, 0, 0, 180) }) {
        names->colour = black;
        users->entries.clear();
        const QImage tile = repository->profilePicture(4, "", QSize(60, 60)).pixmap.toImage();
        EXPECT_EQ(tile.pixelColor(30, 6), QColor("#afd7e8")) << black.name(QColor::HexArgb).toStdString();
    }
}

TEST_F(UserPictures, AFailedNameIsNotFetchedAgainAndAnEmptyNameDropsThePicture)
{
    QSignalSpy aborted(repository.get(), &UserProfilePictureRepositoryImpl::profilePictureUpdateAborted);
    QSignalSpy changed(repository.get(), &UserProfilePictureRepositoryImpl::profilePictureChanged);
    names->names.insert(6, "broken.png");
    repository->profilePicture(6, "f", QSize(40, 40));
    downloads->answer(0, QByteArray());
    EXPECT_EQ(aborted.size(), 1);
    repository->profilePicture(6, "f", QSize(40, 40));
    EXPECT_EQ(downloads->requested.size(), 1);

    names->name(6, "fine.png");
    ASSERT_EQ(downloads->requested.size(), 2);
    downloads->answer(1, picturePng(QSize(240, 240), Qt::green));
    EXPECT_FALSE(repository->profilePicture(6, "f", QSize(40, 40)).isDefault);
    changed.clear();
    names->name(6, QString());
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(repository->profilePicture(6, "f", QSize(40, 40)).isDefault);
}

} // namespace
