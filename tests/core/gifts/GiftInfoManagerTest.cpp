// Gift icons and animation files by gift id, against a local HTTP server standing in for the
// manifest and the assets domain.

#include <gtest/gtest.h>

#include "core/download/DownloadManager.h"
#include "core/gifts/InfoManager.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "diduda/animation/Animation.h"
#include "domain/manifests/VersionsRepository.h"
#include "duzi/base/Reply.h"
#include "support/LogCapture.h"
#include "support/TimerEvents.h"
#include "tests/core/image/TestPictures.h"
#include "tests/duzi/network/LocalHttpServer.h"

#include <QBuffer>
#include <QImage>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace {

// What the manager made of the bytes: a still of some size, a Lottie, or the default icon.
class GiftTestAnimation : public diduda::animation::Animation
{
public:
    // Records which way through the decoder an answer took, which its size alone would not tell.
    enum Kind { Still, Lottie, Default };
    GiftTestAnimation(Kind kind, QSize size, double ratio = 1.0)
        : kind(kind)
        , pictureSize(size)
        , ratio(ratio)
    {
    }
    // The overrides from here on give fixed answers; the tests look at the kind, size and ratio of
    // an animation and do not play it.
    bool isValid() const override { return true; }
    int frameRate() const override { return 1; }
    int frameCount() const override { return 1; }
    QSize size() const override { return pictureSize; }
    QPixmap firstFrame(const QSize&) const override { return QPixmap(); }
    QPixmap frame(int, const QSize&) const override { return QPixmap(); }
    duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize&) const override { return nullptr; }

    Kind kind;
    QSize pictureSize;
    double ratio;
};

// Scales by two, so scaled and unscaled answers differ; the default icon is a 7 x 7 marker.
class GiftTestDecoder : public core::gifts::GiftIconDecoder
{
public:
    std::shared_ptr<diduda::animation::Animation> still(const QPixmap& picture) const override
    {
        // Magenta marks the default icon. The served pictures are red or unreadable, so a magenta
        // corner can only come from defaultIcon().
        const bool isDefault = picture.toImage().pixelColor(0, 0) == QColor(Qt::magenta);
        return std::make_shared<GiftTestAnimation>(isDefault ? GiftTestAnimation::Default : GiftTestAnimation::Still,
            picture.size(), picture.devicePixelRatio());
    }
    std::shared_ptr<diduda::animation::Animation> lottie(const QByteArray& json) const override
    {
        // Null means "not a Lottie". The served lottie.json has the key, while bad.bin does not.
        if (!json.contains("\"layers\""))
            return nullptr;
        return std::make_shared<GiftTestAnimation>(GiftTestAnimation::Lottie, QSize());
    }
    // Filled at the size asked for, so the size of the answer shows what the manager requested.
    QPixmap defaultIcon(const QSize& size) const override
    {
        QPixmap picture(size);
        picture.fill(Qt::magenta);
        return picture;
    }
    // Turns the 81 x 81 of the smallest store icon into the 162 x 162 that the tests expect.
    QSize dpiScaled(const QSize& size) const override { return size * 2; }
    double devicePixelRatio() const override { return 2.0; }
};

class GiftTestVersions : public brevont::domain::manifests::VersionsRepository
{
public:
    bool isReady() const override { return true; }
    std::optional<QByteArray> content(brevont::domain::manifests::Type) const override { return version; }
    // The same content for whatever type is asked; a test changes it to make an already cached
    // manifest out of date.
    QByteArray version = "1";
};

// Red, so that the decoder cannot take it for the magenta default icon.
QByteArray giftTestPng(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Gift 12 has three icons, reached as sizes 1 to 3, and two animation ids that the table at the
// top turns into files. Gift 13 has no animation, 16 names an id that the table lacks, 17 has the
// wide GIF, and 18 has an icon and an animation that are both too large. One icon path starts with
// a slash of its own to test how it is joined to the domain.
const char* const giftTestManifest = R"({"animations":{"7":"anim/a.json","9":"anim/b.json","11":"anim/huge.json"},)"
                                     R"("vgifts":{"12":{"name":"Rose","store_icons":{"81x81":"i/r.png","150x150":"/i/lottie.json","220x220":"i/bad.bin"},"kv_animation":"7,9"},)"
                                     R"("13":{"name":"Plain","store_icons":{"81x81":"i/p.png"}},)"
                                     R"("16":{"name":"Lost","store_icons":{"81x81":"i/p.png"},"kv_animation":"902"},)"
                                     R"("17":{"name":"Screen","store_icons":{"81x81":"i/screen.gif"}},)"
                                     R"("18":{"name":"Huge","store_icons":{"81x81":"i/huge.png"},"kv_animation":"11"}}})";

// Past the gift downloads' limit of 16 MiB.
const QByteArray giftOversizeBody(16 * 1024 * 1024 + 1, 'x');

class GiftInfoManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The routes are registered before the server starts, and the manager is built last, when
        // the server and the manifest address are ready for it.
        serve("/manifests/gifts.json", giftTestManifest);
        serve("/assets/i/r.png", giftTestPng(40));
        serve("/assets/i/p.png", giftTestPng(30));
        serve("/assets/i/lottie.json", R"({"v":"5","layers":[]})");
        serve("/assets/i/bad.bin", "neither picture nor lottie");
        // A 1x1 frame on a screen 3000 pixels wide, which the GIF reader decodes onto.
        serve("/assets/i/screen.gif", imagetest::gifOnScreen(3000, 1));
        serve("/assets/anim/a.json", "video-a");
        serve("/assets/anim/b.json", "video-b");
        serve("/assets/anim/huge.json", giftOversizeBody);
        // Begins with a complete picture, so the size of the body is the one reason to refuse it.
        serve("/assets/i/huge.png", giftTestPng(30) + giftOversizeBody);
        serve("/manifests/other.json", R"({"vgifts":{"13":{"name":"Only","store_icons":{"81x81":"i/p.png"}}}})");
        // Paths without a route end up here and are counted under the path as it was requested, so
        // a test can also prove that a stray address was not fetched.
        server.server().set_error_handler([this](const httplib::Request& req, httplib::Response&) {
            std::lock_guard<std::mutex> lock(mutex);
            ++requests[req.path];
        });
        ASSERT_TRUE(server.start());
        core::DownloadManager::setSharedNetworkAccessManager(accessManager);
        setManifestUrl(server.url("/manifests/gifts.json").toString());
        manager = makeManager();
    }

    void TearDown() override
    {
        // The manager goes first, while the network access its downloads use is still in place.
        manager.reset();
        core::DownloadManager::setSharedNetworkAccessManager(nullptr);
    }

    // Uses the same folders each time, so a manager built after another one starts with the caches
    // that one left.
    std::unique_ptr<core::gifts::InfoManager> makeManager()
    {
        auto made = std::make_unique<core::gifts::InfoManager>(&router, &session,
            std::make_shared<GiftTestDecoder>(), nullptr, dir.filePath("icons"), dir.filePath("animations"));
        made->setManifestFolder(dir.path());
        made->setVersionsRepository(versions);
        made->setRetryInterval(20);
        return made;
    }

    void setManifestUrl(const QString& url)
    {
        router.setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "gift_icon_url", url }, { "assets_domain", server.url("/assets/").toString() } } } });
        // Called after the override, so code that reacts to the bootstrap reads the new address.
        router.bootstrapObserver()->setBootstrapped();
    }

    // Asset paths also after a doubled slash, as icon addresses have them.
    void serve(const std::string& path, const QByteArray& body)
    {
        std::string pattern = path;
        // The route is a regular expression: "/assets/i/r.png" becomes "/assets/+i/r.png", which
        // accepts one slash or several. The count still goes under the plain path, so both
        // spellings add to one number.
        if (pattern.rfind("/assets/", 0) == 0)
            pattern = "/assets/+" + pattern.substr(8);
        // Path and body are captured by value because the handler runs long after this call has
        // returned.
        server.server().Get(pattern, [this, path, body](const httplib::Request&, httplib::Response& res) {
            // Handlers run on the server's threads while the test reads the counts on its own.
            std::lock_guard<std::mutex> lock(mutex);
            ++requests[path];
            res.set_content(body.toStdString(), "application/octet-stream");
        });
    }

    int requestCount(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A path that was not requested yet is added with a count of zero.
        return requests[path];
    }

    struct IconAnswer
    {
        bool done = false;
        std::shared_ptr<diduda::animation::Animation> animation;
        // The cast holds because the test decoder makes nothing but this class. Without an
        // animation the result is null, so tests assert that first.
        const GiftTestAnimation* test() const { return static_cast<const GiftTestAnimation*>(animation.get()); }
    };

    // Does not wait. A reply without a value sets done and leaves the animation null, which is how
    // a failure looks to the tests.
    std::shared_ptr<IconAnswer> askIcon(int giftId, int size)
    {
        auto answer = std::make_shared<IconAnswer>();
        manager->requestAnimation(giftId, size)->subscribe(&context, [answer](core::gifts::InfoManager::AnimationReply* r) {
            answer->done = true;
            if (r->hasValue())
                answer->animation = r->value();
        });
        return answer;
    }

    struct DataAnswer
    {
        bool done = false;
        std::optional<QByteArray> bytes;
    };

    // The counterpart of askIcon() for animation files; here a failure leaves the optional empty.
    std::shared_ptr<DataAnswer> askData(int giftId)
    {
        auto answer = std::make_shared<DataAnswer>();
        manager->requestAnimationData(giftId)->subscribe(&context, [answer](duzi::base::Reply<QByteArray>* r) {
            answer->done = true;
            if (r->hasValue())
                answer->bytes = r->value();
        });
        return answer;
    }

    void signIn()
    {
        emit session.loggedIn(false);
        // On a timeout this returns from signIn() alone; the failure is recorded, but the calling
        // test goes on.
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoaded(), 10000);
    }

    QTemporaryDir dir;
    LocalHttpServer server;
    std::shared_ptr<QNetworkAccessManager> accessManager = std::make_shared<QNetworkAccessManager>();
    std::mutex mutex;
    std::map<std::string, int> requests;
    core::Router router { nullptr, nullptr, nullptr, nullptr };
    core::SessionState session { nullptr };
    std::shared_ptr<GiftTestVersions> versions = std::make_shared<GiftTestVersions>();
    std::unique_ptr<core::gifts::InfoManager> manager;
    QObject context;
};

TEST_F(GiftInfoManagerTest, IconsWaitForTheManifestThenCome)
{
    const auto early = askIcon(12, 1);
    // Five retry intervals, so the request has been tried again and is still neither answered nor
    // failed.
    QTest::qWait(100);
    EXPECT_FALSE(early->done) << "nothing loads before sign-in";
    EXPECT_EQ(requestCount("/manifests/gifts.json"), 0);
    signIn();
    QTRY_VERIFY_WITH_TIMEOUT(early->done, 10000);
    ASSERT_TRUE(early->animation);
    EXPECT_EQ(early->test()->kind, GiftTestAnimation::Still);
    // The served picture is 40 x 40; 81 x 81 doubled by the test decoder gives 162 x 162.
    EXPECT_EQ(early->test()->pictureSize, QSize(162, 162)) << "scaled to the DPI-scaled picture size";
    EXPECT_EQ(requestCount("/assets/i/r.png"), 1) << "one slash between domain and path";
}

// Icon and animation requests made before the manifest share one timer that tries them again:
// about one timer event per retry interval, not one per request.
TEST_F(GiftInfoManagerTest, WaitingRequestsShareOneRetryTimer)
{
    constexpr int interval = 50;
    constexpr int waitingCount = 50;
    manager->setRetryInterval(interval);
    testsupport::TimerEvents timers;
    std::vector<std::shared_ptr<IconAnswer>> icons;
    std::vector<std::shared_ptr<DataAnswer>> data;
    // Half of the requests are for icons and half for animation data, so one timer for each kind
    // would show as too many events.
    for (int i = 0; i < waitingCount; ++i) {
        icons.push_back(askIcon(12, 1));
        data.push_back(askData(12));
    }
    EXPECT_TRUE(timers.aboutOneAnInterval(interval)) << "while " << 2 * waitingCount << " wait";

    signIn();
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(icons.begin(), icons.end(), [](const auto& a) { return a->done; })
            && std::all_of(data.begin(), data.end(), [](const auto& a) { return a->done; }),
        10000);
    EXPECT_TRUE(icons.front()->animation);
    EXPECT_TRUE(data.front()->bytes);
}

// The answers once loaded: downloaded pictures scaled, Lottie bytes as Lottie, everything else
// the default icon at 81 x 81 (scaled), whatever size was asked for.
TEST_F(GiftInfoManagerTest, IconAnswersByKind)
{
    signIn();
    const struct
    {
        int giftId;
        int size;
        // Size 4 names no icon, gift 17 has a picture that is refused and gift 99 does not exist.
        // They all end in the default icon instead of a failure, so the kind has to be checked and
        // not merely that an answer came.
        GiftTestAnimation::Kind kind;
        QSize pictureSize;
    } rows[] = {
        { 12, 1, GiftTestAnimation::Still, { 162, 162 } },
        { 12, 2, GiftTestAnimation::Lottie, {} },
        { 12, 3, GiftTestAnimation::Default, { 162, 162 } },
        { 12, 4, GiftTestAnimation::Default, { 162, 162 } },
        { 17, 1, GiftTestAnimation::Default, { 162, 162 } },
        { 99, 1, GiftTestAnimation::Default, { 162, 162 } },
    };
    for (const auto& row : rows) {
        const auto answer = askIcon(row.giftId, row.size);
        QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000);
        ASSERT_TRUE(answer->animation) << row.giftId << " " << row.size;
        EXPECT_EQ(answer->test()->kind, row.kind) << row.giftId << " " << row.size;
        // A Lottie has the default size here because the test decoder gives it none.
        EXPECT_EQ(answer->test()->pictureSize, row.pictureSize) << row.giftId << " " << row.size;
    }
    EXPECT_EQ(requestCount("/assets/i/lottie.json"), 1) << "a path with its own slash gets no second one";
}

// Downloaded bytes are cached as they came; the cached answer is the picture unscaled, with the
// device pixel ratio set, and comes before any manifest. The default icon is never cached.
TEST_F(GiftInfoManagerTest, CachedIconsComeAtOnceUnscaled)
{
    signIn();
    const auto first = askIcon(12, 1);
    const auto bad = askIcon(12, 3);
    // Both have to be finished before the manager ends: one has then been stored, and the other
    // has had its chance to be stored by mistake.
    QTRY_VERIFY_WITH_TIMEOUT(first->done && bad->done, 10000);

    // A new run: the old one ends first (its caches write their index then), nothing loaded.
    manager.reset();
    // Not signed in again, so an answer can come from the cache alone.
    manager = makeManager();
    const auto cached = askIcon(12, 1);
    QTRY_VERIFY_WITH_TIMEOUT(cached->done, 10000);
    ASSERT_TRUE(cached->animation);
    EXPECT_EQ(cached->test()->kind, GiftTestAnimation::Still);
    // The size as served. An answer by way of the manifest would have been scaled to 162 x 162.
    EXPECT_EQ(cached->test()->pictureSize, QSize(40, 40));
    EXPECT_EQ(cached->test()->ratio, 2.0);
    EXPECT_EQ(requestCount("/assets/i/r.png"), 1);

    const auto notCached = askIcon(12, 3);
    QTest::qWait(100);
    EXPECT_FALSE(notCached->done) << "the default icon was not cached: it waits for the manifest";

    // A manager that goes fails what still waits instead of leaving it unanswered.
    manager.reset();
    // The answer and the context of the subscription belong to the test and outlive the manager,
    // so the failure can still be delivered.
    QTRY_VERIFY_WITH_TIMEOUT(notCached->done, 10000);
    EXPECT_FALSE(notCached->animation);
}

TEST_F(GiftInfoManagerTest, AnimationFilesPickedAmongTheGiftsIds)
{
    signIn();
    EXPECT_TRUE(manager->hasAnimation(12));
    EXPECT_FALSE(manager->hasAnimation(13));
    EXPECT_FALSE(manager->hasAnimation(99));
    QSet<QByteArray> seen;
    // Which of the two files comes is not fixed, so this asks up to 40 times and stops as soon as
    // both have been seen.
    for (int i = 0; i < 40 && seen.size() < 2; ++i) {
        const auto answer = askData(12);
        QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000);
        ASSERT_TRUE(answer->bytes);
        seen.insert(*answer->bytes);
    }
    EXPECT_EQ(seen, (QSet<QByteArray> { "video-a", "video-b" }));
    EXPECT_EQ(requestCount("/assets/anim/a.json"), 1) << "then from the cache";
    EXPECT_EQ(requestCount("/assets/anim/b.json"), 1);

    // A gift without an animation, one whose id is not in the table, and an unknown gift: all
    // three have to be answered without data, not left waiting.
    for (const int giftId : { 13, 16, 99 }) {
        const auto answer = askData(giftId);
        QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000);
        EXPECT_FALSE(answer->bytes) << giftId;
    }
    EXPECT_EQ(requestCount("/assets"), 0) << "an animation the table does not locate fetches nothing";
    // An empty path joined to the assets domain would arrive as this address, where the handler
    // for unknown paths counts it.
    EXPECT_EQ(requestCount("/assets/"), 0);
}

TEST_F(GiftInfoManagerTest, DownloadsPastTheLimitAreRefusedWithAWord)
{
    signIn();
    // Starts after the sign-in, so it holds the messages of the two downloads below and not those
    // of loading the manifest.
    testsupport::LogCapture log;
    const auto animation = askData(18);
    const auto icon = askIcon(18, 1);
    QTRY_VERIFY_WITH_TIMEOUT(animation->done && icon->done, 15000);
    EXPECT_FALSE(animation->bytes) << "an animation past the limit is no animation";
    ASSERT_TRUE(icon->animation);
    EXPECT_EQ(icon->test()->kind, GiftTestAnimation::Default) << "an icon past the limit is the default icon";
    // 16 * 1024 * 1024 is 16777216, and the served body is one byte longer, so this tests the
    // limit at its edge.
    EXPECT_TRUE(log.contains(QtWarningMsg, "anim/huge.json refused, larger than its limit of 16777216 bytes"))
        << log.text().toStdString();
    EXPECT_TRUE(log.contains(QtWarningMsg, "i/huge.png refused")) << log.text().toStdString();
    EXPECT_EQ(requestCount("/assets/anim/huge.json"), 1) << "not retried";

    // Nothing was cached: asked again, it is downloaded again.
    const auto again = askData(18);
    QTRY_VERIFY_WITH_TIMEOUT(again->done, 15000);
    EXPECT_FALSE(again->bytes);
    // One download for each request: the refusal was neither retried nor remembered.
    EXPECT_EQ(requestCount("/assets/anim/huge.json"), 2);
}

TEST_F(GiftInfoManagerTest, ReloadsOnlyForAnotherManifestAddress)
{
    signIn();
    ASSERT_EQ(requestCount("/manifests/gifts.json"), 1);
    const QString url = server.url("/manifests/gifts.json").toString();
    setManifestUrl(url + "?v=2");
    // Puts the whole address in capitals except the scheme, so it differs from the loaded one in
    // case alone.
    setManifestUrl(url.toUpper().replace("HTTP://", "http://"));
    // Checked without waiting: as the other address below shows, a reload would clear the loaded
    // state at once.
    EXPECT_TRUE(manager->isLoaded());

    versions->version = "2"; // another document: the cached one is not current
    setManifestUrl(server.url("/manifests/other.json").toString());
    EXPECT_FALSE(manager->isLoaded());
    EXPECT_FALSE(manager->hasAnimation(12)) << "records cleared at once";
    QTRY_VERIFY_WITH_TIMEOUT(manager->isLoaded(), 10000);
    EXPECT_EQ(requestCount("/manifests/other.json"), 1);
    // Still the single download of the sign-in, so neither of the two respelled addresses fetched
    // it again.
    EXPECT_EQ(requestCount("/manifests/gifts.json"), 1);
}

} // namespace
