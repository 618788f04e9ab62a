// Crown icons: the manifest, loaded after the first sign-in, names each level's icon under the
// assets domain; icons are fetched once per address, kept on disk while they are SVG, and
// requests made before the manifest wait for it.

#include "core/achvs/Manager.h"

#include "core/achvs/Manifest.h"
#include "core/cache/AchievementImageCache.h"
#include "core/download/DownloadManager.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "duzi/base/Reply.h"
#include "support/AddressBookDownloads.h"
#include "support/ManifestSources.h"
#include "support/TimerEvents.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QHash>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using testsupport::AddressBookDownloads;

const char* const crownManifestUrl = "https://svc.test/manifests/achievements.json";
const char* const threeSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";

// Outcome of one request. It is held through a shared pointer that the reply callback also keeps,
// so a late answer still has somewhere to write.
struct IconResult
{
    // Tells a request still waiting from one answered without an icon, since hasValue is false in
    // both cases.
    bool done = false;
    bool hasValue = false;
    QByteArray bytes;
};

// Builds a manager on a router, a session and a table of prepared downloads. Nothing is loaded by
// the setup itself; a test starts the loading with signIn() and can change the manifest address at
// any point.
class AchievementsManagerTest : public ::testing::Test
{
protected:
    AchievementsManagerTest()
    {
        setManifestUrl(crownManifestUrl);
        // Levels 3 and 6 name the same file, level 5 has an empty path and level 9, which the
        // tests ask for, is missing.
        answers.insert(crownManifestUrl,
            R"({"crowns":{"3":{"kv":"crowns/3.svg"},"4":{"kv":"crowns/4.svg"},"5":{"kv":""},)"
            R"("6":{"kv":"crowns/3.svg"}}})");
        // Knows level 4 alone, under another path, so a test can tell which manifest an answer
        // came from.
        answers.insert("https://svc.test/manifests/other.json", R"({"crowns":{"4":{"kv":"crowns/4b.svg"}}})");
        answers.insert("https://svc.test/assets/crowns/3.svg", threeSvg);
        // A download that succeeds but is no SVG, for the rule that such a file is not served from
        // the cache.
        answers.insert("https://svc.test/assets/crowns/4.svg", "<html>not found</html>");
        answers.insert("https://svc.test/assets/crowns/4b.svg", threeSvg);
        // Comes last because makeManager() copies the answers; entries added later would not reach
        // this manager's downloads.
        manager = makeManager();
    }

    // Makes a manager over the same directory and session but with a new download object, so its
    // request counts start at zero. The manager takes ownership of that object, and the fixture
    // keeps a plain pointer for counting, which is valid as long as that manager lives.
    std::unique_ptr<core::achvs::Manager> makeManager()
    {
        auto downloads = std::make_unique<AddressBookDownloads>();
        downloads->answers = answers;
        this->downloads = downloads.get();
        auto made = std::make_unique<core::achvs::Manager>(&router, &session, std::move(downloads), dir.path());
        made->setManifestSource(testsupport::crownManifestFrom(this->downloads));
        // Short, so that requests waiting for the manifest are tried again soon after the sign-in.
        made->setRetryInterval(10);
        return made;
    }

    // Replaces the bootstrap values and then reports the bootstrap as done. Calling it again in a
    // test plays a change of address at run time.
    void setManifestUrl(const QString& url)
    {
        router.setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "achievements_json_url", url }, { "assets_domain", "https://svc.test/assets/" } } } });
        router.bootstrapObserver()->setBootstrapped();
    }

    // Sends a request and returns at once, so a test can look at it while it is still waiting.
    std::shared_ptr<IconResult> ask(int level)
    {
        auto result = std::make_shared<IconResult>();
        manager->requestIcon(level)->subscribe(&context, [result](duzi::base::Reply<QByteArray>* reply) {
            result->done = true;
            result->hasValue = reply->hasValue();
            result->bytes = reply->value();
        });
        return result;
    }

    std::shared_ptr<IconResult> request(int level)
    {
        auto result = ask(level);
        // On a timeout the macro leaves its function with a plain return, which a function
        // returning a value cannot contain. The lambda takes that return, and the caller then gets
        // a result whose done is still false.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(result->done, 5000); }();
        return result;
    }

    int downloadsOf(const QString& url) const { return downloads->requested.count(url); }
    void signIn() { emit session.loggedIn(false); }

    // Shared by all managers of one test, which is how a second one finds the icons of the first.
    QTemporaryDir dir;
    QHash<QString, QByteArray> answers;
    core::Router router { nullptr, nullptr, nullptr, nullptr };
    core::SessionState session { nullptr };
    QObject context;
    AddressBookDownloads* downloads = nullptr;
    // Declared last and so destroyed first, while the router, the session and the directory it was
    // given still exist.
    std::unique_ptr<core::achvs::Manager> manager;
};

TEST_F(AchievementsManagerTest, IconsByLevel)
{
    signIn();
    const struct
    {
        int level;
        bool hasValue;
        QByteArray bytes;
    } rows[] = {
        { 0, false, "" },
        { 3, true, threeSvg },
        { 4, true, "<html>not found</html>" }, // delivered as downloaded
        { 5, false, "" }, // an empty path names no icon
        { 9, false, "" },
        { 3, true, threeSvg },
        { 4, true, "<html>not found</html>" },
    };
    // Each request is finished before the next starts, so the counts below come from the cache and
    // not from shared downloads. Level 3 is asked for twice and downloaded once; level 4 is asked
    // for twice and downloaded twice.
    for (const auto& row : rows) {
        const auto result = request(row.level);
        EXPECT_EQ(result->hasValue, row.hasValue) << row.level;
        EXPECT_EQ(result->bytes, row.bytes) << row.level;
    }
    EXPECT_EQ(downloadsOf(crownManifestUrl), 1);
    EXPECT_EQ(downloadsOf("https://svc.test/assets/crowns/3.svg"), 1) << "kept after the first";
    EXPECT_EQ(downloadsOf("https://svc.test/assets/crowns/4.svg"), 2) << "a cached file that is no SVG is fetched again";
    EXPECT_EQ(downloads->lastAttempts, 1) << "first attempt 1: up to three tries";
    EXPECT_EQ(manager->iconUrl(3), QString("https://svc.test/assets/crowns/3.svg"));
    EXPECT_EQ(manager->iconUrl(5), std::nullopt);
    EXPECT_EQ(manager->iconUrl(9), std::nullopt) << "also after it was asked for";
}

// However many requests wait for the manifest, one timer tries them again: about one timer event
// per retry interval, not one per request; once it is loaded each is answered once.
TEST_F(AchievementsManagerTest, WaitingRequestsShareOneRetryTimer)
{
    constexpr int interval = 50;
    constexpr int waitingCount = 100;
    manager->setRetryInterval(interval);
    testsupport::TimerEvents timers;
    std::vector<std::shared_ptr<IconResult>> waiting;
    // Odd turns ask for level 3, which has an icon, and even turns for level 9, which has none: 50
    // of each.
    for (int i = 0; i < waitingCount; ++i)
        waiting.push_back(ask(i % 2 ? 3 : 9));
    // Without a sign-in the manifest cannot arrive, so all 100 keep waiting. A timer for each
    // would give about 100 events an interval instead of one.
    EXPECT_TRUE(timers.aboutOneAnInterval(interval)) << "while " << waitingCount << " wait";

    signIn();
    const auto allDone
        = [&] { return std::all_of(waiting.begin(), waiting.end(), [](const auto& r) { return r->done; }); };
    QTRY_VERIFY_WITH_TIMEOUT(allDone(), 5000);
    for (int i = 0; i < waitingCount; ++i)
        EXPECT_EQ(waiting[i]->hasValue, i % 2 == 1) << i;
    EXPECT_EQ(downloadsOf("https://svc.test/assets/crowns/3.svg"), 1);
}

TEST_F(AchievementsManagerTest, RequestsOfOneFileShareOneDownloadInRequestOrder)
{
    signIn();
    // Waits until the manifest is loaded, without fetching an icon, so the four requests below
    // start with their paths known.
    request(9);
    QStringList order;
    // Level 6 names the file of level 3. Sharing therefore goes by address and not by level, and
    // the answers still keep the order of the requests.
    for (int level : { 3, 3, 6, 3 }) {
        manager->requestIcon(level)->subscribe(&context, [&order, level](duzi::base::Reply<QByteArray>* reply) {
            order << QStringLiteral("%1:%2").arg(level).arg(reply->value() == threeSvg);
        });
    }
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 4, 5000);
    EXPECT_EQ(order, QStringList({ "3:1", "3:1", "6:1", "3:1" }));
    EXPECT_EQ(downloadsOf("https://svc.test/assets/crowns/3.svg"), 1);
}

TEST_F(AchievementsManagerTest, NothingBeforeTheFirstSignIn)
{
    // Level 0 is answered empty even before the manifest is there, while the levels below have to
    // wait.
    const auto zero = request(0);
    EXPECT_FALSE(zero->hasValue);
    const auto three = ask(3);
    const auto four = ask(4);
    setManifestUrl("https://svc.test/manifests/other.json");
    // A fixed wait, because that nothing happens can only be seen over time.
    QTest::qWait(60);
    EXPECT_FALSE(three->done);
    EXPECT_TRUE(downloads->requested.isEmpty()) << "an address change before the sign-in loads nothing";
    EXPECT_EQ(manager->iconUrl(4), std::nullopt);

    signIn();
    QTRY_VERIFY_WITH_TIMEOUT(three->done && four->done, 5000);
    EXPECT_FALSE(three->hasValue) << "the manifest of the sign-in's address lacks level 3";
    EXPECT_EQ(four->bytes, QByteArray(threeSvg));
    // Only the first sign-in starts the loading, so the list of manifest requests stays at one
    // entry.
    signIn();
    QTest::qWait(30);
    EXPECT_EQ(downloads->requested.filter("manifests"), QStringList { "https://svc.test/manifests/other.json" })
        << "a later sign-in loads nothing";
}

TEST_F(AchievementsManagerTest, OnlyAnotherAddressReloadsAndLevelsItLacksStay)
{
    signIn();
    request(3);
    // Differs from the first address in letter case and by a query, which does not count as
    // another address.
    setManifestUrl("HTTPS://svc.test/manifests/Achievements.json?v=9");
    QTest::qWait(30);
    EXPECT_EQ(downloads->requested.filter("manifests").size(), 1);

    setManifestUrl("https://svc.test/manifests/other.json");
    const auto four = request(4);
    EXPECT_EQ(four->bytes, QByteArray(threeSvg)) << "the new manifest's path for level 4";
    // The other manifest has no level 3, so this shows that loading adds to the known paths and
    // does not replace them all.
    EXPECT_EQ(request(3)->bytes, QByteArray(threeSvg)) << "level 3 keeps its old path";
    EXPECT_EQ(downloadsOf("https://svc.test/manifests/other.json"), 1);
}

TEST_F(AchievementsManagerTest, CachedIconsServeTheNextRun)
{
    signIn();
    request(3);
    // Needed before the next line: a plain assignment would build the new manager while the old
    // one still lives and has not written its index.
    manager.reset(); // writes its cache index
    manager = makeManager();
    signIn();
    EXPECT_EQ(request(3)->bytes, QByteArray(threeSvg));
    // Counts the requests of the second manager alone, as makeManager() has replaced the download
    // object.
    EXPECT_EQ(downloadsOf("https://svc.test/assets/crowns/3.svg"), 0) << "from the disk";
}

TEST(AchievementsManagerWithoutRouterTest, EveryRequestFinishesEmpty)
{
    // Built without a router, so no manifest address can come from one. The request must still be
    // answered, or a subscriber would wait for ever.
    core::achvs::Manager manager;
    QObject context;
    bool done = false;
    manager.requestIcon(3)->subscribe(&context, [&done](duzi::base::Reply<QByteArray>* reply) {
        done = true;
        EXPECT_FALSE(reply->hasValue());
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
}

TEST(AchievementsManifestReading, GivesOneRecordPerKey)
{
    const struct
    {
        const char* json;
        // The records as level=path, joined by spaces. A key that is no number gives level 0, a
        // path that is missing or no string gives an empty one, and "10" comes before "2" because
        // keys are sorted as text.
        const char* records;
    } rows[] = {
        { R"({"crowns":{"3":{"kv":"a.svg"},"x":{"kv":""}}})", "3=a.svg 0=" },
        { R"({"crowns":{"10":{"kv":7},"2":{}}})", "10= 2=" },
        { R"({"crowns":[1]})", "" },
        { "not json", "" },
    };
    for (const auto& row : rows) {
        const QList<core::achvs::AchievementInfo*> infos = core::achvs::parseAchievementInfos(row.json);
        QStringList parts;
        for (const auto* info : infos)
            parts << QStringLiteral("%1=%2").arg(info->level()).arg(info->iconPath());
        EXPECT_EQ(parts.join(' '), QString::fromLatin1(row.records)) << row.json;
        // The parser hands its records over to the caller, who has to delete them.
        qDeleteAll(infos);
    }
}

TEST(AchievementsManifestRecord, RoundTripAndOtherFormats)
{
    const core::achvs::AchievementInfo three(3, QStringLiteral("crowns/3.svg"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        three.write(out);
    }
    QDataStream in(bytes);
    core::achvs::AchievementInfo read;
    read.read(in);
    EXPECT_EQ(read.level(), 3);
    EXPECT_EQ(read.iconPath(), "crowns/3.svg");

    QByteArray newer;
    {
        QDataStream out(&newer, QIODevice::WriteOnly);
        // The first number is the format. With 2 there the rest is ignored, so the record keeps
        // the level 3 it read before and does not become 8.
        out << qint32(2) << qint32(8) << QStringLiteral("x.svg");
    }
    QDataStream newerIn(newer);
    read.read(newerIn);
    EXPECT_EQ(read.level(), 3) << "another format is not read";

    core::achvs::AchievementInfo copy;
    three.copyTo(&copy);
    EXPECT_EQ(copy.iconPath(), "crowns/3.svg");
    // A null target is allowed and does nothing.
    three.copyTo(nullptr);
}

// The key is level, underscore and path, followed by x%3_%4 with both markers left in. They are
// part of the expected key, so filling or removing them would change it. A marker inside the path,
// as in %1.svg, stays as it is too.
TEST(AchievementImageCacheTest, KeysKeepTheirLastMarkers)
{
    EXPECT_EQ(core::cache::AchievementImageCache::keyOf(10, "p"), "10_px%3_%4");
    EXPECT_EQ(core::cache::AchievementImageCache::keyOf(2, "crowns/2.svg"), "2_crowns/2.svgx%3_%4");
    EXPECT_EQ(core::cache::AchievementImageCache::keyOf(1, "%1.svg"), "1_%1.svgx%3_%4");
    QTemporaryDir dir;
    {
        // The inner scope destroys this cache before the directory is opened again, so the second
        // one can know the entry only from the disk.
        core::cache::AchievementImageCache cache(dir.path());
        cache.insert(2, "crowns/2.svg", "bytes");
    }
    core::cache::AchievementImageCache reopened(dir.path());
    EXPECT_TRUE(reopened.contains(2, "crowns/2.svg"));
    // The path counts as well as the level, so a level whose path has changed does not get its old
    // picture.
    EXPECT_FALSE(reopened.contains(2, "crowns/2b.svg"));
    EXPECT_EQ(reopened.value(2, "crowns/2.svg"), QByteArray("bytes"));
}

} // namespace
