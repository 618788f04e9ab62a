// Achievement and flair pictures at the chat-log scale: one request per value, stale answers dropped,
// change signals only for a different picture.

#include "ui/chatlog/PixmapControllers.h"

#include "core/download/DownloadManager.h"
#include "core/gifts/FlairManager.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "support/FakeAchievementsManager.h"
#include "support/ManifestSources.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "support/AddressBookDownloads.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ui::chatlog::AchievementPixmapController;
using ui::chatlog::FlairPixmapController;
using ui::chatlog::FontScale;

namespace {

// Answers level 9 at once, as a manager does from its cache.
class PixmapControllersAchievements : public testsupport::ScriptedAchievementsManager
{
public:
    duzi::base::Reply<QByteArray>* requestIcon(int level) override
    {
        // The base call comes first so that this request is recorded and can be answered like the
        // others.
        duzi::base::Reply<QByteArray>* reply = ScriptedAchievementsManager::requestIcon(level);
        if (level == 9) {
            // The value is in the reply before the caller gets it, while the finish comes later
            // through the event loop. A controller can therefore use the picture at once, but will
            // still hear of the finish.
            reply->setValue(testsupport::crownSvg(30, 15));
            reply->finishLater();
        }
        return reply;
    }
};

using PixmapControllersDownloads = testsupport::AddressBookDownloads;

// Encodes a plain yellow picture of the given size. The format is named because a buffer has no
// file name to tell it from.
QByteArray pixmapControllersPng(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Runs several turns, since handling one answer can post further work that a single pass may not
// reach. It waits for no particular event, so it also suits checks that nothing happened.
void pixmapControllersDeliver()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class PixmapControllersTest : public ::testing::Test
{
protected:
    // Members are built in the order they are declared, not the order written here. makeFlairs()
    // uses the router, the session, the cache folder and downloads_, and services() reads both
    // managers, so the declarations at the end of the class must keep their order.
    PixmapControllersTest()
        : achievements_(std::make_shared<PixmapControllersAchievements>())
        , flairs_(makeFlairs())
        , core_(services())
    {
    }

    std::shared_ptr<core::gifts::FlairManager> makeFlairs()
    {
        // The addresses must be in the router before it is marked as bootstrapped, as that is when
        // readers may start to use them.
        router_.setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "flair_icon_url", "https://svc.test/manifests/flairs.json" },
                { "assets_domain", "https://svc.test/assets/" } } } });
        router_.bootstrapObserver()->setBootstrapped();
        auto downloads = std::make_unique<PixmapControllersDownloads>();
        // The manager takes ownership of the downloads below. This plain pointer stays so that
        // tests can look at the requests, and is valid only while the manager lives.
        downloads_ = downloads.get();
        // Icon paths are relative to assets_domain, so "flairs/gold_20.png" is fetched from the
        // assets address answered below. The "wide" flair names one 40 by 10 picture for both
        // sizes, which gives the scaling test a source that is not square.
        downloads_->answers.insert("https://svc.test/manifests/flairs.json",
            R"({"icons":{"gold":{"kv_icon_20":"flairs/gold_20.png","kv_icon_32":"flairs/gold_32.png"},)"
            R"("wide":{"kv_icon_20":"flairs/wide_20.png","kv_icon_32":"flairs/wide_20.png"}}})");
        downloads_->answers.insert(
            "https://svc.test/assets/flairs/gold_20.png", pixmapControllersPng({ 20, 20 }));
        downloads_->answers.insert(
            "https://svc.test/assets/flairs/gold_32.png", pixmapControllersPng({ 32, 32 }));
        downloads_->answers.insert(
            "https://svc.test/assets/flairs/wide_20.png", pixmapControllersPng({ 40, 10 }));
        auto flairs = std::make_shared<core::gifts::FlairManager>(
            &router_, &session_, std::move(downloads), flairCache_.path());
        flairs->setManifestSource(testsupport::flairManifestFrom(downloads_));
        flairs->setRetryInterval(0);
        // The login is announced by hand, after the manifest source and the retry interval are
        // set, since it is what starts the reading of the manifest.
        emit session_.loggedIn(false);
        // The manifest is read before the first request.
        pixmapControllersDeliver();
        return flairs;
    }

    core::Core::Services services()
    {
        core::Core::Services services;
        services.achievementsManager = achievements_;
        services.flairManager = flairs_;
        return services;
    }

    core::Router router_ { nullptr, nullptr, nullptr, nullptr };
    core::SessionState session_ { nullptr };
    QTemporaryDir flairCache_;
    // Needs to stand before flairs_: its nullptr is applied first and makeFlairs() then fills it
    // in. Declared later, it would be reset to null after being set.
    PixmapControllersDownloads* downloads_ = nullptr;
    std::shared_ptr<PixmapControllersAchievements> achievements_;
    std::shared_ptr<core::gifts::FlairManager> flairs_;
    // Last, because it is built from the two managers; it is also the first to be destroyed,
    // before the router and session the flair manager was given.
    testsupport::PublishedCore core_;
};

TEST_F(PixmapControllersTest, AchievementRequestsOncePerValueAndDropsStaleAnswers)
{
    AchievementPixmapController controller;
    QSignalSpy changed(&controller, &AchievementPixmapController::pixmapChanged);
    controller.setAchievement(3);
    controller.setAchievement(3);
    // The second call with the same level asks for nothing.
    ASSERT_EQ(achievements_->requests.size(), 1);
    EXPECT_EQ(changed.count(), 0) << "nothing was shown, clearing emits nothing";

    // The scale changes while the first request runs: its answer is dropped.
    controller.setFontScale(FontScale::Level6);
    // A new scale asks again for the same level, as the picture has to be made for another height.
    ASSERT_EQ(achievements_->requests.size(), 2);
    // The number is the place in the list of requests: 0 is the one made before the scale changed,
    // 1 the current one.
    achievements_->answer(0, testsupport::crownSvg(20, 10));
    pixmapControllersDeliver();
    EXPECT_TRUE(controller.pixmap().isNull());
    EXPECT_EQ(changed.count(), 0);
    achievements_->answer(1, testsupport::crownSvg(20, 10));
    pixmapControllersDeliver();
    ASSERT_FALSE(controller.pixmap().isNull());
    EXPECT_EQ(controller.pixmap().height(), ui::chatlog::metrics::achievementHeight(FontScale::Level6));
    EXPECT_EQ(changed.count(), 1);

    // A failed request clears the shown picture once and then emits nothing more.
    controller.setAchievement(4);
    // The old picture goes as soon as the level changes, before any answer, so a row never shows
    // level 3 while level 4 is loading.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(controller.pixmap().isNull());
    // Empty bytes stand for the failure. The picture was cleared already, so the count stays at 2.
    achievements_->answer(2, QByteArray());
    pixmapControllersDeliver();
    EXPECT_EQ(changed.count(), 2);

    controller.setAchievement(0);
    EXPECT_EQ(changed.count(), 2) << "already empty";
    // Level 0 means no achievement and asks for nothing. The three requests are level 3, level 3
    // at the new scale, and level 4.
    EXPECT_EQ(achievements_->requests.size(), 3);
}

TEST_F(PixmapControllersTest, AchievementFromTheCacheIsThereRightAway)
{
    AchievementPixmapController controller;
    QSignalSpy changed(&controller, &AchievementPixmapController::pixmapChanged);
    controller.setAchievement(9);
    // No events have run since setAchievement(), so the picture can have come only from the value
    // already in the reply.
    EXPECT_FALSE(controller.pixmap().isNull());
    EXPECT_EQ(changed.count(), 1);
    pixmapControllersDeliver();
    // The reply's finish arrives during these turns and must not announce the same picture a
    // second time.
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PixmapControllersTest, FlairIsScaledToTheIconSizeOfTheScale)
{
    const struct
    {
        const char* flair;
        int level;
    } rows[] = { { "gold", 0 }, { "gold", 2 }, { "gold", 6 }, { "wide", 2 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.flair << " " << row.level);
        FlairPixmapController controller;
        QSignalSpy changed(&controller, &FlairPixmapController::pixmapChanged);
        // The scale is set while there is no flair, so the row sees a single change: the picture
        // itself.
        controller.setFontScale(FontScale(row.level));
        controller.setFlair(QLatin1String(row.flair));
        // A picture the manager keeps already is there at once.
        if (controller.pixmap().isNull()) {
            EXPECT_TRUE(changed.wait(1000));
        }
        ASSERT_FALSE(controller.pixmap().isNull());
        const QSize expected = ui::chatlog::metrics::flairIconSize(FontScale(row.level));
        // The "wide" row is the telling one: its 40 by 10 source must come out at the full icon
        // size, not fitted with its proportions kept.
        EXPECT_EQ(controller.pixmap().size(), expected) << "stretched to the square, whatever came";
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST_F(PixmapControllersTest, FlairSameNameOnceAndEmptyClears)
{
    FlairPixmapController controller;
    QSignalSpy changed(&controller, &FlairPixmapController::pixmapChanged);
    controller.setFlair(QStringLiteral("gold"));
    controller.setFlair(QStringLiteral("gold"));
    ASSERT_TRUE(changed.wait(1000));
    pixmapControllersDeliver();
    // Counts both icon sizes together, so the check does not depend on which one the scale picks:
    // one download in total for two calls with the same name.
    EXPECT_EQ(downloads_->requested.count("https://svc.test/assets/flairs/gold_32.png")
            + downloads_->requested.count("https://svc.test/assets/flairs/gold_20.png"),
        1);
    controller.setFlair(QString());
    EXPECT_TRUE(controller.pixmap().isNull());
    // The first change was the picture arriving, the second is the clearing.
    EXPECT_EQ(changed.count(), 2);
    // This name is not in the manifest, so no picture can come, and with nothing shown there is
    // nothing to clear either.
    controller.setFlair(QStringLiteral("unknown"));
    pixmapControllersDeliver();
    EXPECT_TRUE(controller.pixmap().isNull());
    EXPECT_EQ(changed.count(), 2) << "a failed request emits nothing";
}

} // namespace
