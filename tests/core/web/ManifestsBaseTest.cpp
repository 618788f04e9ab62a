/*
 * Drives a manifest whose items are plain strings through the ways requestItems() can end: served
 * from the cache file, downloaded from the local server, tried again after a failure, or held back
 * until the versions repository is ready. The fixture's server counts its requests, so a test can
 * tell cached items from downloaded ones by that count as well as by their text. Replies complete
 * through the event loop, so a test subscribes first and then waits. Items handed to a subscriber
 * are the subscriber's to delete.
 */
#include <gtest/gtest.h>

// Downloadable manifests against a local HTTP server and cache files written by the test.

#include "core/Core.h"
#include "core/download/DownloadManager.h"
#include "core/web/manifests/Base.h"
#include "tests/duzi/network/LocalHttpServer.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <optional>

namespace manifestsbasetest {

using core::web::manifests::Base;

class TextItem : public Base::Item
{
public:
    void copyTo(Item* target) const override { static_cast<TextItem*>(target)->text = text; }
    // The leading 1 is the format number that read() looks for, so the two change together;
    // writeCache() follows by itself because it stores items through this method.
    void write(QDataStream& out) const override { out << qint32(1) << text; }
    void read(QDataStream& in) override
    {
        qint32 format = 0;
        in >> format;
        if (format == 1)
            in >> text;
    }
    QString text;
};

// A JSON array of strings, one item each.
class TextManifest : public Base
{
public:
    using Base::Base;

protected:
    // Data that is not a JSON array gives an empty list, just as "[]" does, since array() of such
    // a document is empty. An element that is not a string becomes an item with empty text.
    QList<Item*> parseItems(const QByteArray& data) override
    {
        QList<Item*> items;
        for (const QJsonValue& value : QJsonDocument::fromJson(data).array()) {
            auto* item = new TextItem;
            item->text = value.toString();
            items.append(item);
        }
        return items;
    }
    Item* createItem() override { return new TextItem; }
};

// Changing ready or version tells nobody: a test that flips ready must also emit changed() for a
// waiting manifest to go on. The type asked for is ignored, so the version is "7" for all of them.
class FakeVersions : public brevont::domain::manifests::VersionsRepository
{
public:
    bool isReady() const override { return ready; }
    std::optional<QByteArray> content(brevont::domain::manifests::Type) const override { return version; }

    bool ready = true;
    std::optional<QByteArray> version = QByteArray("7");
};

class ManifestsBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler runs on a thread of the HTTP server, hence the atomic counters and the lock
        // around body. n starts at 1, so failFirst = 2 answers requests 1 and 2 with 500 and
        // request 3 with 200.
        server.server().Get("/manifest.json", [this](const httplib::Request&, httplib::Response& res) {
            const int n = ++downloads;
            std::lock_guard<std::mutex> lock(mutex);
            res.status = n <= failFirst ? 500 : 200;
            res.set_content(body, "application/json");
        });
        ASSERT_TRUE(server.start());
        core::DownloadManager::setSharedNetworkAccessManager(accessManager);
        manifest = std::make_unique<TextManifest>(cachePath(), server.url("/manifest.json"), brevont::domain::manifests::VirtualGifts);
        manifest->setWaitForVersions(true);
        manifest->setVersionsRepository(versions);
        // Pins the range the manifest draws its retry delay from, 1000 to 30000, yet returns 20 so
        // that a retry would not hold the test up.
        manifest->setRandomInt([](int low, int high) {
            EXPECT_EQ(low, 1000);
            EXPECT_EQ(high, 30000);
            return 20;
        });
    }

    QString cachePath() const { return dir.filePath(QStringLiteral("vgifts.cache")); }

    // A cache file as the manifest writes it, with a digest of the items or the one given.
    void writeCache(const QByteArray& version, const QStringList& texts, std::optional<qint32> count = {},
        bool wrongDigest = false)
    {
        // The digest covers what addToHash() feeds it, in list order, while the serialized items
        // go to a buffer of their own: the digest is written ahead of them but is known only after
        // the last one.
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QByteArray items;
        QDataStream itemsOut(&items, QIODevice::WriteOnly);
        for (const QString& text : texts) {
            TextItem item;
            item.text = text;
            item.addToHash(hash);
            item.write(itemsOut);
        }
        QFile file(cachePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out << qint32(4) << version << count.value_or(qint32(texts.size()))
            << (wrongDigest ? QByteArray("not the digest") : hash.result());
        // Written raw: streaming the QByteArray through out would put its length in front, and the
        // items would no longer start right after the digest.
        file.write(items);
    }

    // Runs the event loop until the reply completes, for 15 seconds at most. nullopt means that it
    // completed without a value, or that time ran out, which is also recorded as a failure. The
    // items are deleted here; only their texts are returned.
    std::optional<QStringList> await(Base::ItemsReply* reply)
    {
        QObject context;
        bool done = false;
        std::optional<QStringList> texts;
        reply->subscribe(&context, [&](Base::ItemsReply* r) {
            done = true;
            if (!r->hasValue())
                return;
            QStringList list;
            for (Base::Item* item : r->value()) {
                list << static_cast<TextItem*>(item)->text;
                delete item;
            }
            texts = list;
        });
        if (!QTest::qWaitFor([&] { return done; }, 15000))
            ADD_FAILURE() << "the reply did not complete; downloads: " << downloads.load();
        return texts;
    }

    void setBody(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        body = text;
    }

    QTemporaryDir dir;
    LocalHttpServer server;
    std::mutex mutex;
    std::string body = R"(["rose","cake"])";
    std::atomic<int> failFirst { 0 };
    std::atomic<int> downloads { 0 };
    std::shared_ptr<QNetworkAccessManager> accessManager = std::make_shared<QNetworkAccessManager>();
    std::shared_ptr<FakeVersions> versions = std::make_shared<FakeVersions>();
    // Declared last and so destroyed first, while the access manager, the server and the directory
    // it was set up with still exist.
    std::unique_ptr<TextManifest> manifest;
};

TEST_F(ManifestsBaseTest, TwoEarlyRequestsShareOneDownloadAndGetTheirOwnLists)
{
    // Both watched before either completes: a completed reply is gone.
    std::vector<QStringList> lists;
    QObject context;
    for (int i = 0; i < 2; ++i) {
        manifest->requestItems()->subscribe(&context, [&lists](Base::ItemsReply* r) {
            QStringList list;
            // Each handler deletes the items of its own reply; if both replies held the same
            // pointers, the second would touch freed memory.
            for (Base::Item* item : r->value()) {
                list << static_cast<TextItem*>(item)->text;
                delete item;
            }
            lists.push_back(list);
        });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return lists.size() == 2; }, 15000));
    EXPECT_EQ(lists[0], QStringList({ "rose", "cake" }));
    EXPECT_EQ(lists[1], QStringList({ "rose", "cake" }));
    EXPECT_EQ(downloads.load(), 1);
    // The good download became the cache: the next request needs no download.
    EXPECT_EQ(await(manifest->requestItems()), QStringList({ "rose", "cake" }));
    EXPECT_EQ(downloads.load(), 1);
}

TEST_F(ManifestsBaseTest, CacheTable)
{
    const struct
    {
        const char* name;
        QByteArray version;
        QStringList cached;
        std::optional<qint32> count;
        bool wrongDigest;
        // nullopt expects a reply that completes without a value, as for a cache of the current
        // version with no items: that counts as an answer, so nothing is downloaded.
        std::optional<QStringList> expected;
        int downloads;
    } rows[] = {
        { "current version", "7", { "old" }, {}, false, QStringList { "old" }, 0 },
        { "other version", "6", { "old" }, {}, false, QStringList { "rose", "cake" }, 1 },
        { "wrong digest", "7", { "old" }, {}, true, QStringList { "rose", "cake" }, 1 },
        { "no items", "7", {}, {}, false, std::nullopt, 0 },
        // A damaged count is found out at once, not after two billion items.
        { "huge count", "7", { "a", "b", "c" }, 2147483647, false, QStringList { "rose", "cake" }, 1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        downloads = 0;
        QFile::remove(cachePath());
        writeCache(row.version, row.cached, row.count, row.wrongDigest);
        TextManifest fresh(cachePath(), server.url("/manifest.json"), brevont::domain::manifests::VirtualGifts);
        fresh.setWaitForVersions(true);
        fresh.setVersionsRepository(versions);
        EXPECT_EQ(await(fresh.requestItems()), row.expected);
        EXPECT_EQ(downloads.load(), row.downloads);
    }
}

TEST_F(ManifestsBaseTest, BadDownloadsFallBackToTheCacheOrTryAgain)
{
    // Any stored version serves when the download is unusable: an empty parse counts as failure.
    writeCache("6", { "old" });
    // Stored version "6" differs from the repository's "7", so a download is tried first; "[]"
    // parses to no items, and the old cache is served without a second try.
    setBody("[]");
    EXPECT_EQ(await(manifest->requestItems()), QStringList({ "old" }));
    EXPECT_EQ(downloads.load(), 1);

    // No cache at all: tried again after the random delay until a download is good.
    QFile::remove(cachePath());
    setBody(R"(["rose"])");
    failFirst = 2;
    // The handler compares this count with failFirst. Left at 1 from the request above, it would
    // reach 3 after one failure rather than two, and the final count would not show it.
    downloads = 0;
    TextManifest fresh(cachePath(), server.url("/manifest.json"), brevont::domain::manifests::VirtualGifts);
    fresh.setRandomInt([](int, int) { return 10; });
    EXPECT_EQ(await(fresh.requestItems()), QStringList({ "rose" }));
    EXPECT_EQ(downloads.load(), 3);
}

TEST_F(ManifestsBaseTest, OversizeDownloadsFailAndTheCacheServes)
{
    // A well-formed catalogue one string over 8 MiB: refused while it arrives, so the stored one
    // of another version serves.
    std::string big = "[";
    // An entry is 1003 bytes: 1000 letters, two quotes and a comma. With the opening bracket, 8364
    // of them make 8389093 bytes, the first size above the limit of 8388608.
    const std::string entry = "\"" + std::string(1000, 'x') + "\",";
    while (big.size() <= (8u << 20))
        big += entry;
    // A last string after the final comma keeps the array valid JSON, so that size alone can be
    // the reason for the refusal.
    big += "\"last\"]";
    setBody(big);
    writeCache("6", { "old" });
    EXPECT_EQ(await(manifest->requestItems()), QStringList({ "old" }));
    EXPECT_EQ(downloads.load(), 1);
}

TEST_F(ManifestsBaseTest, RequestsWaitForTheVersions)
{
    versions->ready = false;
    writeCache("7", { "old" });
    auto* reply = manifest->requestItems();
    bool done = false;
    QObject context;
    reply->subscribe(&context, [&](Base::ItemsReply* r) {
        // The receiver owns what it was given.
        qDeleteAll(r->value());
        done = true;
    });
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
    versions->ready = true;
    emit versions->changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    EXPECT_EQ(downloads.load(), 0);
}

// Without a repository of its own, a waiting manifest asks the locator's.
TEST_F(ManifestsBaseTest, TheLocatorsVersionsAreAskedByDefault)
{
    writeCache("7", { "cached" });
    // Built before the Core exists, so the repository has to be looked up later, once it has been
    // published.
    TextManifest fresh(cachePath(), server.url("/manifest.json"), brevont::domain::manifests::VirtualGifts);
    fresh.setWaitForVersions(true);
    auto published = std::make_shared<FakeVersions>();
    published->ready = false;
    core::Core::init();
    core::Core::Services services;
    services.manifestsRepository = published;
    core::Core::instance()->publish(services);
    auto* reply = fresh.requestItems();
    bool done = false;
    QObject context;
    reply->subscribe(&context, [&](Base::ItemsReply* r) {
        done = true;
        qDeleteAll(r->value());
    });
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
    published->ready = true;
    emit published->changed();
    const bool served = QTest::qWaitFor([&] { return done; }, 5000);
    // Torn down before the assertion, which returns on failure and would leave the Core behind for
    // the next test.
    core::Core::destroy();
    ASSERT_TRUE(served);
    EXPECT_EQ(downloads.load(), 0) << "the cache of the named version served";
}

TEST_F(ManifestsBaseTest, ItemsBelongToTheReplyUntilItsReceiversHaveThem)
{
    // A request nobody answered yet goes with the manifest.
    versions->ready = false;
    QPointer<Base::ItemsReply> waiting = manifest->requestItems();
    manifest.reset();
    EXPECT_TRUE(waiting.isNull());

    // Delivered from the cache at once, but the manifest goes before the reply completes: the
    // reply and its copies go with it.
    versions->ready = true;
    writeCache("7", { "old" });
    auto fresh = std::make_unique<TextManifest>(cachePath(), server.url("/manifest.json"), brevont::domain::manifests::VirtualGifts);
    fresh->setWaitForVersions(true);
    fresh->setVersionsRepository(versions);
    QPointer<Base::ItemsReply> delivered = fresh->requestItems();
    ASSERT_TRUE(delivered);
    // With the versions ready and a cache of version "7", the value is there when requestItems()
    // returns; only the completion waits for the event loop.
    ASSERT_TRUE(delivered->hasValue());
    QPointer<Base::Item> copy = delivered->value().value(0);
    ASSERT_TRUE(copy);
    fresh.reset();
    EXPECT_TRUE(delivered.isNull());
    EXPECT_TRUE(copy.isNull());

    // Completed: what the handler kept outlives the reply.
    fresh = std::make_unique<TextManifest>(cachePath(), server.url("/manifest.json"), brevont::domain::manifests::VirtualGifts);
    fresh->setWaitForVersions(true);
    fresh->setVersionsRepository(versions);
    QPointer<Base::ItemsReply> reply = fresh->requestItems();
    QObject context;
    QList<QPointer<Base::Item>> kept;
    reply->subscribe(&context, [&kept](Base::ItemsReply* r) {
        for (Base::Item* item : r->value())
            kept.append(item);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply.isNull(); }, 15000));
    fresh.reset();
    ASSERT_EQ(kept.size(), 1);
    ASSERT_TRUE(kept[0]);
    EXPECT_EQ(static_cast<TextItem*>(kept[0].data())->text, QStringLiteral("old"));
    delete kept[0].data();

    // A receiver that goes before the completion: its copies reached nobody and go with the reply.
    fresh = std::make_unique<TextManifest>(cachePath(), server.url("/manifest.json"), brevont::domain::manifests::VirtualGifts);
    fresh->setWaitForVersions(true);
    fresh->setVersionsRepository(versions);
    reply = fresh->requestItems();
    ASSERT_TRUE(reply && reply->hasValue());
    QPointer<Base::Item> unclaimed = reply->value().value(0);
    ASSERT_TRUE(unclaimed);
    {
        // Ends with this block, before the event loop runs again, so the completion finds no
        // receiver.
        QObject goneContext;
        reply->subscribe(&goneContext, [](Base::ItemsReply* r) { qDeleteAll(r->value()); });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply.isNull(); }, 15000));
    EXPECT_TRUE(unclaimed.isNull());

    // One listening on ready() alone keeps them.
    reply = fresh->requestItems();
    QPointer<Base::Item> listened = reply->value().value(0);
    QObject listener;
    // A plain connection to the signal counts as a receiver as much as subscribe() does, so the
    // reply leaves the item alone and the test has to delete it.
    QObject::connect(reply.data(), &duzi::base::BaseReply::ready, &listener, [] {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply.isNull(); }, 15000));
    ASSERT_TRUE(listened);
    delete listened.data();
}

} // namespace manifestsbasetest
