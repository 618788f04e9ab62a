// The sticker catalogue against a local HTTP server standing in for the manifest and the assets
// domain: stickers from the cache or a download, unknown names, catalogue reloads.

#include <gtest/gtest.h>

#include "core/animation/AnimationDecoder.h"
#include "core/download/DownloadManager.h"
#include "core/emote/Sticker.h"
#include "core/emote/StickerManager.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "diduda/animation/Animation.h"
#include "domain/manifests/VersionsRepository.h"
#include "duzi/base/Reply.h"
#include "tests/duzi/network/LocalHttpServer.h"

#include <QBuffer>
#include <QImage>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <mutex>

namespace {

// The sticker tests ask only whether an animation exists, so this one reports itself valid and
// gives empty pixmaps.
class StickerRuleAnimation : public diduda::animation::Animation
{
public:
    bool isValid() const override { return true; }
    int frameRate() const override { return 30; }
    int frameCount() const override { return 1; }
    QSize size() const override { return QSize(10, 10); }
    QPixmap firstFrame(const QSize&) const override { return {}; }
    QPixmap frame(int, const QSize&) const override { return {}; }
    duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize&) const override { return nullptr; }
};

// still() accepts whatever pixmap it is handed, so the refusal of bad.png expected in
// StickersByName has to come from the code that turns the downloaded bytes into a picture, before
// the decoder is reached.
class StickerRuleDecoder : public core::animation::AnimationDecoder
{
public:
    std::shared_ptr<diduda::animation::Animation> still(const QPixmap&) const override
    {
        return std::make_shared<StickerRuleAnimation>();
    }
    std::shared_ptr<diduda::animation::Animation> lottie(const QByteArray& json) const override
    {
        // A plain substring test, not a JSON parse: the body {"layers":[]} served for b-same.json
        // passes, while JSON without that key gives a null animation.
        return json.contains("\"layers\"") ? std::make_shared<StickerRuleAnimation>() : nullptr;
    }
    double devicePixelRatio() const override { return 1.0; }
};

// One version string answers for every manifest type. Tests assign version directly to make a
// catalogue document stored under the former value count as stale.
class StickerRuleVersions : public brevont::domain::manifests::VersionsRepository
{
public:
    bool isReady() const override { return true; }
    std::optional<QByteArray> content(brevont::domain::manifests::Type) const override { return version; }
    QByteArray version = "1";
};

// Real PNG bytes, encoded in memory, so the sticker takes the same decoding path as a downloaded
// picture. The buffer must be open for writing before QImage can save into it.
QByteArray stickerRulePng()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Packs "a" and "b" both list "same"; "b" comes later. "empty" lists nothing.
const char* const stickerRuleCatalogue
    = R"({"packs":{"a":{"name":"A","stickers":{"one":{"mobile_path":"s/one.png"},"same":{"mobile_path":"s/a-same.png"},)"
      R"("bad":{"mobile_path":"s/bad.png"},"blank":{"mobile_path":""}}},)"
      R"("b":{"name":"B","stickers":{"same":{"client_path":"s/b-same.json"}}},"empty":{"name":"E","stickers":{}}}})";

// GoogleTest builds a new fixture for each test, so the folder, the request counts, the server and
// the manager start afresh and no test finds another's cached stickers.
class StickerManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Routes are registered before the server starts, and the addresses handed to the router
        // are taken from server.url() after it has started.
        serve("/manifests/stickers.json", stickerRuleCatalogue);
        serve("/manifests/none.json", R"({"packs":{"empty":{"name":"E","stickers":{}}}})");
        serve("/assets/s/one.png", stickerRulePng());
        serve("/assets/s/a-same.png", stickerRulePng());
        serve("/assets/s/b-same.json", R"({"layers":[]})");
        serve("/assets/s/bad.png", "not a picture");
        ASSERT_TRUE(server.start());
        // Set before the manager exists, so that downloads started by it find the network access
        // manager in place. TearDown() undoes this static setting in the opposite order.
        core::DownloadManager::setSharedNetworkAccessManager(accessManager);
        setCatalogue(server.url("/manifests/stickers.json").toString());
        manager = std::make_unique<core::emote::StickerManager>(
            &router, &session, std::make_shared<StickerRuleDecoder>(), dir.filePath("cache"));
        manager->setVersionsRepository(versions);
        manager->setManifestFolder(dir.path());
    }

    void TearDown() override
    {
        // The manager goes first, while the router, the session and the shared network access
        // manager it was set up with still exist. Clearing the static setting then keeps this
        // fixture's object from reaching the next test.
        manager.reset();
        core::DownloadManager::setSharedNetworkAccessManager(nullptr);
    }

    // Also called in the middle of a test to move the catalogue to another address. Sticker paths
    // are relative to the assets domain, which ends in a slash: "s/one.png" becomes
    // /assets/s/one.png, the path that serve() registered.
    void setCatalogue(const QString& url)
    {
        // The override must be in place before setBootstrapped(), since whoever reacts to the
        // bootstrap reads the addresses from the router.
        router.setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "stickers_json_url", url }, { "assets_domain", server.url("/assets/").toString() } } } });
        router.bootstrapObserver()->setBootstrapped();
    }

    void serve(const std::string& path, const QByteArray& body)
    {
        // httplib runs handlers on its own threads, hence the lock around the counter that the
        // test thread reads. Path and body are captured by value because the handler outlives this
        // call.
        server.server().Get(path, [this, path, body](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            ++requests[path];
            res.set_content(body.toStdString(), "application/octet-stream");
        });
    }

    int requestCount(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(mutex);
        // operator[] creates a missing entry with 0, so a path that was not requested reads as 0
        // instead of needing a special case.
        return requests[path];
    }

    // The sticker's pack name, or empty for a failed request.
    QString stickerOf(const QString& name)
    {
        // done is kept apart from the pack name: an empty result is legitimate for a failed
        // request, but a request that does not end within 10 seconds is reported as a test
        // failure. The wait runs the event loop, which the network replies need.
        bool done = false;
        QString pack;
        QObject context;
        manager->requestSticker(name)->subscribe(&context, [&](core::emote::StickerManager::StickerReply* reply) {
            done = true;
            // Three things must hold before a name is returned: the reply has a value, the sticker
            // is not null, and it has an animation.
            if (reply->hasValue() && reply->value() && reply->value()->animationData())
                pack = reply->value()->packName();
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000)) << qPrintable(name);
        return pack;
    }

    QTemporaryDir dir;
    LocalHttpServer server;
    std::shared_ptr<QNetworkAccessManager> accessManager = std::make_shared<QNetworkAccessManager>();
    std::mutex mutex;
    std::map<std::string, int> requests;
    core::Router router { nullptr, nullptr, nullptr, nullptr };
    core::SessionState session { nullptr };
    std::shared_ptr<StickerRuleVersions> versions = std::make_shared<StickerRuleVersions>();
    std::unique_ptr<core::emote::StickerManager> manager;
};

// The rows run in order against one manager, so the repeated "one.png" depends on the first having
// filled the cache. Names carry a ".png" suffix that the catalogue keys lack: key "one" is found
// as "one.png", and plain "one" is unknown.
TEST_F(StickerManagerTest, StickersByName)
{
    const struct
    {
        const char* name;
        // An empty pack stands for a request that ends without a usable sticker.
        const char* pack;
    } rows[] = {
        { "one.png", "a" },
        { "same.png", "b" }, // listed by both packs: the later one's
        { "one.png", "a" },
        { "bad.png", "" },
        { "blank.png", "" },
        { "unknown.png", "" },
        { "one", "" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(stickerOf(QLatin1String(row.name)), QLatin1String(row.pack)) << row.name;
    EXPECT_EQ(requestCount("/assets/s/one.png"), 1) << "the second from the cache";
    EXPECT_EQ(requestCount("/assets/s/b-same.json"), 1);
    // The file of pack "a" is not fetched at all: the later pack replaces the entry before a
    // download is chosen.
    EXPECT_EQ(requestCount("/assets/s/a-same.png"), 0);
    // One fetch of the catalogue serves all seven requests, including those for names it does not
    // list.
    EXPECT_EQ(requestCount("/manifests/stickers.json"), 1);
    EXPECT_EQ(manager->packIdForSticker("same.png"), "b");
    EXPECT_EQ(manager->packIdForSticker("unknown.png"), "");
    // stickerByName() hands over a raw pointer, which the unique_ptr deletes. A QObject parent
    // would mean a second owner, so the parent must be null.
    std::unique_ptr<core::emote::Sticker> cached(manager->stickerByName("one.png"));
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->parent(), nullptr) << "the caller's";
}

// Both cases end with a value that is a null pack, which callers can tell from a failed reply,
// where hasValue() is false.
TEST_F(StickerManagerTest, PacksOutsideTheCatalogueOrWithoutFilesAreNull)
{
    for (const char* name : { "zzz", "empty" }) {
        bool done = false;
        bool hasValue = false;
        // Starts as a non-null marker that is not dereferenced, so the null check below passes
        // only if the callback has written to it.
        core::emote::StickerPack* pack = reinterpret_cast<core::emote::StickerPack*>(1);
        QObject context;
        manager->requestStickerPack(QLatin1String(name))
            ->subscribe(&context, [&](core::emote::StickerManager::PackReply* reply) {
                done = true;
                hasValue = reply->hasValue();
                pack = hasValue ? reply->value() : nullptr;
            });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000)) << name;
        EXPECT_TRUE(hasValue) << name;
        EXPECT_EQ(pack, nullptr) << name;
    }
}

// A catalogue without any sticker file still counts as loaded: requests end instead of asking for
// the manifest again and again.
TEST_F(StickerManagerTest, ACatalogueWithoutFilesEndsRequests)
{
    // Version and address change together, so the request cannot be answered from the first
    // catalogue, which does list one.png.
    versions->version = "2";
    setCatalogue(server.url("/manifests/none.json").toString());
    EXPECT_EQ(stickerOf("one.png"), "");
    EXPECT_EQ(requestCount("/manifests/none.json"), 1);
}

TEST_F(StickerManagerTest, ReloadsOnlyForAnotherAddress)
{
    // The spy is attached before the sign-in signal that starts the load, so the first
    // packNamesReady cannot be missed.
    QSignalSpy ready(manager.get(), &core::emote::StickerManager::packNamesReady);
    emit session.loggedIn(false);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 10000);
    const QString url = server.url("/manifests/stickers.json").toString();
    // A different query, or a different letter case in host and path, does not count as another
    // address. The upper-cased path has no route on the server, so a reload from it could not
    // bring the catalogue back. isLoaded() is checked without waiting, which would expose a
    // catalogue that had been dropped.
    setCatalogue(url + "?x=1");
    setCatalogue(url.toUpper().replace("HTTP://", "http://"));
    EXPECT_TRUE(manager->isLoaded());
    versions->version = "2"; // another document: the cached one is not current
    setCatalogue(server.url("/manifests/none.json").toString());
    // The old catalogue is given up as soon as the address changes; the new one arrives later
    // through the event loop.
    EXPECT_FALSE(manager->isLoaded());
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 10000);
    // A pack without stickers is still listed by name, although requestStickerPack() gives null
    // for it.
    EXPECT_EQ(manager->stickerPacks(), QStringList { "empty" });
}

} // namespace
