// Room pictures from the simulated picture service: a real picture, one of another size, the names
// the service answers badly, and a name that must stay one path segment.

#include "core/download/DownloadManager.h"
#include "core/router/Router.h"
#include "data/picturecache/ProfilePictureCache.h"
#include "data/pictureinfo/RoomProfilePictureInfoProvider.h"
#include "data/pictures/RoomProfilePictureRepositoryImpl.h"
#include "sim/core/Recorder.h"
#include "sim/core/SimService.h"
#include "tests/support/MemoryPictureCache.h"
#include "tests/support/sim/SimFixture.h"

#include <QHash>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using brevont::domain::RoomId;

namespace {

using sim::testing::SimFixture;

// Answers from a table filled in before the repository takes the object over, so a request for a
// name has nothing to do. A room missing from the table yields an optional holding an empty
// string, not an empty optional, because QHash::value falls back to a default QString.
class SimRoomNames : public brevont::data::RoomProfilePictureInfoProvider
{
public:
    void requestImageName(const RoomId&) override { }
    std::optional<QString> imageName(const RoomId& roomId) const override
    {
        return names.value(roomId.tableId());
    }
    QColor defaultImageColor(const RoomId&) override { return Qt::gray; }
    QHash<int, QString> names;
};

class ProfilePicturesEndToEnd : public sim::testing::SimFixture
{
};

TEST_F(ProfilePicturesEndToEnd, PicturesArriveAndBadAnswersAbortOnce)
{
    auto router = std::make_shared<core::Router>(nullptr, nullptr, nullptr, nullptr);
    const QString base = sim().baseUrl();
    // The bracketed parts are placeholders: for room 6 the address asked for must end in
    // /size240/x%3Flk%3D1%23f, which the last loop looks for.
    router->setRuntimeOverride(QJsonObject { { "bootstrap",
        QJsonObject { { "group_image_url_v2", base + "/pictures/group/size[SIZE]/[IMAGE_NAME]" },
            { "private_group_image_url", base + "/pictures/private/size[SIZE]/[IMAGE_NAME]" } } } });
    auto names = std::make_unique<SimRoomNames>();
    auto publicCache = std::make_unique<testsupport::MemoryPictureCache>();
    // Taken before the cache is moved into the repository; valid only as long as the repository
    // lives.
    testsupport::MemoryPictureCache* stored = publicCache.get();
    const QHash<int, QString> rooms = { { 1, "lounge.png" }, { 2, "odd.png" }, { 3, "broken.png" },
        { 4, "corrupt.png" }, { 5, "huge.png" }, { 6, "x?lk=1#f" } };
    names->names = rooms;
    brevont::data::RoomProfilePictureRepositoryImpl repository(router, std::move(names),
        std::move(publicCache), std::make_unique<testsupport::MemoryPictureCache>(),
        std::make_unique<core::DownloadManager>());
    // Both spies are attached before the first picture is asked for, so that no early answer goes
    // uncounted.
    QSignalSpy changed(&repository, &brevont::data::RoomProfilePictureRepositoryImpl::profilePictureChanged);
    QSignalSpy aborted(
        &repository, &brevont::data::RoomProfilePictureRepositoryImpl::profilePictureUpdateAborted);

    for (auto it = rooms.cbegin(); it != rooms.cend(); ++it)
        EXPECT_TRUE(repository.profilePicture(RoomId::fromTableId(it.key()), QSize(40, 40)).isLoading)
            << it.value().toStdString();
    // Each room is expected to end in one signal, changed or aborted, so the wait ends at 3 + 3 =
    // 6.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() + aborted.size() == rooms.size(); }, 30000));
    EXPECT_EQ(changed.size(), 3);
    EXPECT_EQ(aborted.size(), 3);
    for (const int table : { 1, 2, 6 }) {
        const auto picture = repository.profilePicture(RoomId::fromTableId(table), QSize(40, 40));
        EXPECT_FALSE(picture.isDefault) << table;
        // The key is the table id as decimal text. The stored pixmap is 240 by 240 although 40 by
        // 40 was asked for, for room 2 as well.
        EXPECT_EQ(stored->entries.value(QString::number(table)).pixmap.size(), QSize(240, 240)) << table;
    }
    for (const int table : { 3, 4, 5 })
        EXPECT_TRUE(repository.profilePicture(RoomId::fromTableId(table), QSize(40, 40)).isDefault) << table;

    // The name with delimiters reached the service as one segment; failed names are not asked again.
    int brokenAsked = 0;
    bool encodedAsked = false;
    for (const sim::RecordedRequest& request : sim().recorder().requests()) {
        brokenAsked += request.target.endsWith(QLatin1String("/broken.png")) ? 1 : 0;
        // Percent-encoding turns ? into %3F, = into %3D and # into %23. Left bare, the ? would
        // begin a query and the # a fragment, which is not sent to a server, so the path would end
        // at x.
        encodedAsked = encodedAsked || request.target.endsWith(QLatin1String("/size240/x%3Flk%3D1%23f"));
    }
    EXPECT_TRUE(encodedAsked);
    EXPECT_EQ(brokenAsked, 3) << "three tries, then never again this run";
}

} // namespace
