// Site icons and gift animations of the simulated service, fetched by the client's own favicon
// repository and gifts listener.

#include "tests/support/sim/SimFixture.h"

#include "core/gifts/Listener.h"
#include "core/gifts/Manifest.h"
#include "domain/PictureSize.h"
#include "data/image/FaviconRepositoryImpl.h"
#include "diduda/animation/LottieAnimation.h"
#include "duzi/base/Reply.h"
#include "sim/core/SiteAssetService.h"
#include "core/Core.h"
#include "diduda/animation/AnimationPlayer.h"
#include "ui/im/WelcomeGiftWidget.h"

#include <QBuffer>
#include <QImageReader>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <httplib.h>

#include <QSignalSpy>
#include <QTest>

namespace sim::testing {
namespace {

// Fetches site icons, gift animations and gift store icons from the simulator, mostly through the
// client's own classes, so that the served files and the code reading them are checked together.
// The gift tests point a Listener at the simulator's assets address and give it a decoder;
// siteAssetAnimation then runs one request to its end. The catalogue tests read the manifest first
// and follow each path it names. The tile test goes through the global Core, which must be set up
// before the widgets and torn down after them.
class SiteAssetRoutesTest : public SimFixture
{
protected:
    QString siteAssetBase() { return QStringLiteral("http://127.0.0.1:%1").arg(sim().httpPort()); }

    // Completion of one gift animation request: {completed, valid animation}.
    std::pair<bool, bool> siteAssetAnimation(core::gifts::Listener& listener, int giftId)
    {
        // Two flags keep the outcomes apart: {true, false} is a request that ended without a
        // usable animation, {false, false} one that did not end in time.
        bool completed = false;
        bool valid = false;
        QObject context;
        listener.requestAnimation(giftId, 1)->subscribe(
            &context, [&](core::gifts::Listener::AnimationReply* reply) {
                completed = true;
                valid = reply->hasValue() && reply->value() && reply->value()->isValid();
            });
        // The wait keeps the event loop running so that the reply can arrive. It is an EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitFor([&] { return completed; }, 5000));
        return { completed, valid };
    }
};

TEST_F(SiteAssetRoutesTest, FaviconsReachThePreviewAtTheSizeAsked)
{
    brevont::data::FaviconRepositoryImpl repository([] { return 1.0; });
    // The spy is connected before the request is made, so no answer can slip by.
    QSignalSpy answers(&repository, &brevont::domain::image::FaviconRepository::pixmapReady);
    const QString url = siteAssetBase() + QStringLiteral("/site/example.test/favicon.ico");
    repository.requestFavicon(url, QSize(24, 24));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 1; }, 5000));
    EXPECT_EQ(answers.at(0).at(0).toString(), url);
    EXPECT_EQ(answers.at(0).at(1).value<QPixmap>().size(), QSize(24, 24));

    repository.requestFavicon(
        siteAssetBase() + QStringLiteral("/site/missing.test/favicon.ico"), QSize(24, 24));
    // A missing icon gives no signal to wait for, so the test lets a fixed time pass and checks
    // that the count is still 1 from the first icon.
    QTest::qWait(300);
    EXPECT_EQ(answers.size(), 1) << "a missing icon answers nothing; the placeholder stays";
}

TEST_F(SiteAssetRoutesTest, IconFilesHoldTwoSizes)
{
    QByteArray bytes = SiteAssetService::favicon("example.test");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    EXPECT_EQ(reader.imageCount(), 2);
    // Of the two pictures in the file the decoder has to pick the 32 by 32 one.
    const QImage largest = brevont::data::image::decodeLargestIcon(bytes);
    EXPECT_EQ(largest.size(), QSize(32, 32));
    // A solid point near the top and a clear corner show that transparency survives the icon
    // format.
    EXPECT_EQ(largest.pixelColor(16, 4).alpha(), 255);
    EXPECT_EQ(largest.pixelColor(0, 0).alpha(), 0);
}

TEST_F(SiteAssetRoutesTest, GiftAnimationsForTheGiftPicture)
{
    core::gifts::Listener listener(nullptr);
    // With no source set the request still completes, only without an animation. The same gift
    // succeeds below, so this early miss must not be remembered.
    EXPECT_EQ(siteAssetAnimation(listener, 1701), std::make_pair(true, false)) << "no source yet";
    // The source is a function giving the base address and a decoder for the bytes received. The
    // decoder returns null for data that does not parse into a valid animation, which is how
    // broken data becomes a reply without one.
    listener.setAnimationSource([this] { return QUrl(siteAssetBase() + QStringLiteral("/assets/")); },
        [](const QByteArray& json) -> std::shared_ptr<diduda::animation::Animation> {
            auto animation = std::make_shared<diduda::animation::LottieAnimation>(json);
            return animation->isValid() ? animation : nullptr;
        });
    EXPECT_EQ(siteAssetAnimation(listener, 1701), std::make_pair(true, true));
    // 404 and 500 are gift ids here, not HTTP statuses. Both requests must complete, so a caller
    // is not left waiting after a failure.
    EXPECT_EQ(siteAssetAnimation(listener, 404), std::make_pair(true, false));
    EXPECT_EQ(siteAssetAnimation(listener, 500), std::make_pair(true, false)) << "broken data";
}

// The catalogue names the gifts of the stored lines and the store's, each with an animation the
// listener can play.
TEST_F(SiteAssetRoutesTest, TheGiftCatalogueNamesTheStoredGiftsWithTheirAnimations)
{
    httplib::Client http("127.0.0.1", sim().httpPort());
    const auto answer = http.Get("/manifests/gifts.json");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200);
    const QJsonObject catalogue = QJsonDocument::fromJson(QByteArray::fromStdString(answer->body)).object();
    const QJsonObject gifts = catalogue.value(QStringLiteral("vgifts")).toObject();
    // QJsonObject returns its keys sorted, so the comparison does not depend on their order in the
    // manifest.
    EXPECT_EQ(gifts.keys(), QStringList({ "12", "13", "1663", "1664", "1701", "1702" }))
        << "13 the store's Cake, 1663 and 1664 for the welcome card";
    EXPECT_EQ(gifts.value(QStringLiteral("12")).toObject().value(QStringLiteral("name")).toString(),
        QStringLiteral("Rose"));
    core::gifts::Listener listener(nullptr);
    listener.setAnimationSource([this] { return QUrl(siteAssetBase() + QStringLiteral("/assets/")); },
        [](const QByteArray& json) -> std::shared_ptr<diduda::animation::Animation> {
            auto animation = std::make_shared<diduda::animation::LottieAnimation>(json);
            return animation->isValid() ? animation : nullptr;
        });
    const QJsonObject animations = catalogue.value(QStringLiteral("animations")).toObject();
    for (const QString& id : gifts.keys()) {
        SCOPED_TRACE(id.toStdString());
        // The path takes two lookups: the gift holds a key, and the separate animations table maps
        // that key to a file. For gift 12 the result must be gifts/anim/12.webm, fetched as
        // /assets/gifts/anim/12.webm.
        const QString key = gifts.value(id).toObject().value(QStringLiteral("kv_animation")).toString();
        const QString path = animations.value(key).toString();
        EXPECT_EQ(path, QStringLiteral("gifts/anim/%1.webm").arg(id));
        const auto file = http.Get(("/assets/" + path).toStdString());
        ASSERT_TRUE(file);
        EXPECT_EQ(file->status, 200);
        // A WebM file: the EBML header's magic number.
        EXPECT_EQ(file->body.substr(0, 4), std::string("\x1a\x45\xdf\xa3", 4));
        // The listener is checked as well as the file, since it goes through the decoder above,
        // which reads JSON and not the WebM bytes.
        EXPECT_EQ(siteAssetAnimation(listener, id.toInt()), std::make_pair(true, true));
    }
}

// The welcome card's two gift tiles play the animations the service has for them.
TEST_F(SiteAssetRoutesTest, TheWelcomeGiftTilesPlayTheServicesAnimations)
{
    auto listener = std::make_shared<core::gifts::Listener>(nullptr);
    listener->setAnimationSource([this] { return QUrl(siteAssetBase() + QStringLiteral("/assets/")); },
        [](const QByteArray& json) -> std::shared_ptr<diduda::animation::Animation> {
            auto animation = std::make_shared<diduda::animation::LottieAnimation>(json);
            return animation->isValid() ? animation : nullptr;
        });
    core::Core::init();
    core::Core::Services services;
    services.giftsListener = listener;
    // The tiles are given only a gift id, so the listener has to be published in the Core before
    // they are built.
    core::Core::instance()->publish(services);
    {
        // The inner scope destroys the tiles before the Core is destroyed below.
        ui::im::WelcomeGiftWidget first(1664);
        ui::im::WelcomeGiftWidget second(1663);
        for (ui::im::WelcomeGiftWidget* tile : { &first, &second }) {
            SCOPED_TRACE(tile->giftId());
            auto* player = qobject_cast<diduda::animation::AnimationPlayer*>(tile->player());
            // The cast gives null when the tile's player is of another type, so this is checked
            // before the player is used.
            ASSERT_NE(player, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([player] { return player->hasValidAnimation(); }, 5000));
        }
        // A tile gone before its answer arrives is not touched.
        delete new ui::im::WelcomeGiftWidget(1702);
        // Asking for the same gift again keeps the event loop running until an answer comes, which
        // gives a late answer for the deleted tile the chance to arrive within the test.
        EXPECT_EQ(siteAssetAnimation(*listener, 1702), std::make_pair(true, true));
    }
    core::Core::destroy();
}

// Every gift of the catalogue has store icons in the four sizes, served as pictures of that size
// also at the address the client makes after an assets domain ending in a slash.
TEST_F(SiteAssetRoutesTest, GiftStoreIconsComeInTheirSizesAfterADoubledSlash)
{
    httplib::Client http("127.0.0.1", sim().httpPort());
    const auto answer = http.Get("/manifests/gifts.json");
    ASSERT_TRUE(answer);
    // The list holds raw pointers that the test has to delete, which the last line does.
    const QList<core::gifts::Info*> infos = core::gifts::parseGiftInfos(QByteArray::fromStdString(answer->body));
    int gifts = 0;
    for (const core::gifts::Info* info : infos) {
        // The parsed list mixes gifts with animation entries, and only gifts have store icons to
        // check.
        if (info->isAnimation())
            continue;
        ++gifts;
        const QMap<int, QString> icons = info->storeIcons();
        EXPECT_EQ(icons.keys(), QList<int>({ 1, 2, 3, 4 })) << info->id();
        for (auto it = icons.constBegin(); it != icons.constEnd(); ++it) {
            // The doubled slash is intended: an assets domain that ends in a slash, joined to a
            // path with another one, gives this address.
            const auto file = http.Get(("/assets//" + it.value()).toStdString());
            ASSERT_TRUE(file);
            ASSERT_EQ(file->status, 200) << it.value().toStdString();
            const QImage picture = QImage::fromData(QByteArray::fromStdString(file->body));
            // The icon's key, 1 to 4, is also the picture size that gives the expected dimensions.
            // Bytes that do not decode leave an empty image, which fails here too.
            EXPECT_EQ(picture.size(), brevont::domain::pictureSizeToQSize(it.key())) << it.value().toStdString();
        }
    }
    // The count matches the six gifts of the catalogue and keeps the test from passing on an empty
    // list, when the loop would check nothing.
    EXPECT_EQ(gifts, 6);
    qDeleteAll(infos);
}

} // namespace
} // namespace sim::testing
