// Flair pictures: the manifest, loaded after the first sign-in, names each flair's file per size
// under the assets domain; pictures are fetched once per address and kept on disk, and requests
// made before the manifest wait for it.

#include "core/gifts/FlairManager.h"

#include "core/download/DownloadManager.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "duzi/base/Reply.h"
#include "duzi/display/DisplayScale.h"
#include "support/AddressBookDownloads.h"
#include "support/ManifestSources.h"
#include "support/TimerEvents.h"
#include "tests/core/image/TestPictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using FlairDownloads = testsupport::AddressBookDownloads;

// A one-coloured picture; the tests tell the files apart by their dimensions.
QByteArray flairTestPng(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const char* const flairManifestUrl = "https://svc.test/manifests/flairs.json";

class FlairManagerTest : public ::testing::Test
{
protected:
    // The address and the answers have to be in place before makeManager(), which hands the
    // download fake its own copy of the answers. An answer inserted later reaches the next
    // manager, not the running one.
    FlairManagerTest()
    {
        setManifestUrl(flairManifestUrl);
        // "gold" has a file for three sizes, "broken" and "screen" for 32 alone, and "shared"
        // names gold's 20-pixel file under two sizes. The paths are relative and are joined to the
        // assets domain.
        answers.insert(flairManifestUrl,
            R"({"icons":{"gold":{"kv_icon_20":"flairs/gold_20.png","kv_icon_32":"flairs/gold_32.png",)"
            R"("kv_icon_64":"flairs/gold_64.png"},"broken":{"kv_icon_32":"flairs/broken_32.png"},)"
            R"("shared":{"kv_icon_20":"flairs/gold_20.png","kv_icon_32":"flairs/gold_20.png"},)"
            R"("screen":{"kv_icon_32":"flairs/screen_32.gif"}}})");
        answers.insert("https://svc.test/manifests/other.json", R"({"icons":{"tin":{"kv_icon_20":"flairs/tin.png"}}})");
        answers.insert("https://svc.test/assets/flairs/gold_20.png", flairTestPng(20, 20));
        answers.insert("https://svc.test/assets/flairs/gold_32.png", flairTestPng(32, 32));
        answers.insert("https://svc.test/assets/flairs/gold_64.png", flairTestPng(64, 64));
        answers.insert("https://svc.test/assets/flairs/tin.png", flairTestPng(20, 10));
        answers.insert("https://svc.test/assets/flairs/broken_32.png", "not a picture");
        // A 1x1 frame on a 9000 x 9000 screen, which the GIF reader decodes onto: 81 Mpx.
        answers.insert("https://svc.test/assets/flairs/screen_32.gif", imagetest::gifOnScreen(9000, 9000));
        manager = makeManager();
    }

    // Builds a manager on the fixture's folder, so a second one finds the pictures the first one
    // kept. The manager owns the download fake; the fixture keeps a plain pointer to read its
    // records, which is valid as long as that manager lives.
    std::unique_ptr<core::gifts::FlairManager> makeManager()
    {
        auto downloads = std::make_unique<FlairDownloads>();
        downloads->answers = answers;
        this->downloads = downloads.get();
        auto made = std::make_unique<core::gifts::FlairManager>(&router, &session, std::move(downloads), dir.path());
        made->setManifestSource(testsupport::flairManifestFrom(this->downloads));
        // Ten milliseconds, so requests that wait for the manifest are tried again quickly.
        made->setRetryInterval(10);
        return made;
    }

    // The new address is put in place before the bootstrap is marked as done, so code that reacts
    // to the mark reads the new one.
    void setManifestUrl(const QString& url)
    {
        router.setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "flair_icon_url", url }, { "assets_domain", "https://svc.test/assets/" } } } });
        router.bootstrapObserver()->setBootstrapped();
    }

    struct Answer
    {
        bool done = false;
        bool hasValue = false;
        QPixmap picture;
        // A null QPixmap reports 0 x 0, while a default QSize is -1 x -1. Mapping null to the
        // default lets the tables write {} for "no picture".
        QSize size() const { return picture.isNull() ? QSize() : picture.size(); }
    };

    // Returns without waiting. The answer is shared with the callback, so a reply that comes after
    // the caller has dropped it still has somewhere to write.
    std::shared_ptr<Answer> ask(const QString& name, int size)
    {
        auto answer = std::make_shared<Answer>();
        manager->requestIcon(name, size)->subscribe(&context, [answer](duzi::base::Reply<QPixmap>* reply) {
            answer->done = true;
            answer->hasValue = reply->hasValue();
            answer->picture = reply->value();
        });
        return answer;
    }

    std::shared_ptr<Answer> request(const QString& name, int size)
    {
        auto answer = ask(name, size);
        // On a timeout QTRY_VERIFY leaves the enclosing function with a bare return, which a
        // function with a result does not allow; the lambda takes that return. The caller then
        // gets an answer whose done is still false.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(answer->done, 5000); }();
        return answer;
    }

    // Compares whole addresses including case, and counts repeats.
    int downloadsOf(const QString& url) const { return downloads->requested.count(url); }

    void signIn() { emit session.loggedIn(false); }

    QTemporaryDir dir;
    QHash<QString, QByteArray> answers;
    core::Router router { nullptr, nullptr, nullptr, nullptr };
    core::SessionState session { nullptr };
    QObject context;
    FlairDownloads* downloads = nullptr;
    // Declared last and so destroyed first, while the router, the session and the folder it was
    // given still exist.
    std::unique_ptr<core::gifts::FlairManager> manager;
};

TEST_F(FlairManagerTest, PicturesByNameAndSize)
{
    signIn();
    const struct
    {
        const char* name;
        int size;
        // Tells a failed request (false) from one that was answered with a null picture (true with
        // an empty size).
        bool hasValue;
        QSize picture;
    } rows[] = {
        { "gold", 32, true, { 32, 32 } },
        { "gold", 20, true, { 20, 20 } },
        { "gold", 64, true, { 64, 64 } },
        { "gold", 48, true, { 20, 20 } }, // any other size is looked up as 20
        { "", 32, false, {} },
        { "broken", 32, true, {} }, // no picture in the bytes: answered, with a null picture
        { "broken", 20, false, {} },
        { "screen", 32, true, {} }, // refused before decoding: answered, with a null picture
        { "unknown", 32, false, {} },
        { "gold", 32, true, { 32, 32 } },
    };
    // The requests run one after the other, so a repeated row can be served from what an earlier
    // row left on disk. That is why the second "gold" at 32 adds no download.
    for (const auto& row : rows) {
        const auto answer = request(QLatin1String(row.name), row.size);
        EXPECT_EQ(answer->hasValue, row.hasValue) << row.name << row.size;
        EXPECT_EQ(answer->size(), row.picture) << row.name << row.size;
    }
    EXPECT_EQ(downloadsOf(flairManifestUrl), 1);
    EXPECT_EQ(downloadsOf("https://svc.test/assets/flairs/gold_32.png"), 1) << "kept";
    // Sizes 20 and 48 both lead to gold_20.png but are kept under different keys, hence one
    // download for each.
    EXPECT_EQ(downloadsOf("https://svc.test/assets/flairs/gold_20.png"), 2) << "size 48 is its own cache entry";
    EXPECT_EQ(downloads->lastAttempts, 1) << "first attempt 1: up to three tries";
    request("broken", 32);
    EXPECT_EQ(downloadsOf("https://svc.test/assets/flairs/broken_32.png"), 2) << "nothing usable was kept";
}

TEST_F(FlairManagerTest, RequestsOfOneFileShareOneDownload)
{
    signIn();
    // Brings in the manifest first, so the four requests below go on to their downloads instead of
    // waiting for it.
    request("gold", 64);
    const auto first = ask("gold", 32);
    const auto second = ask("gold", 32);
    // "shared" names gold's 20-pixel file for two sizes: every request of that file is answered.
    const auto third = ask("shared", 20);
    const auto fourth = ask("shared", 32);
    QTRY_VERIFY_WITH_TIMEOUT(first->done && second->done && third->done && fourth->done, 5000);
    EXPECT_EQ(first->size(), QSize(32, 32));
    EXPECT_EQ(second->size(), QSize(32, 32));
    EXPECT_EQ(third->size(), QSize(20, 20));
    EXPECT_EQ(fourth->size(), QSize(20, 20));
    EXPECT_EQ(downloadsOf("https://svc.test/assets/flairs/gold_32.png"), 1);
    // Two sizes of one file cost one download here because both requests are under way together;
    // made in turn, as 20 and 48 are in the test above, they cost two.
    EXPECT_EQ(downloadsOf("https://svc.test/assets/flairs/gold_20.png"), 1);
}

TEST_F(FlairManagerTest, RequestsWaitForTheManifestOfTheFirstSignIn)
{
    const auto empty = request("", 20);
    EXPECT_FALSE(empty->hasValue) << "an empty name fails at once";
    const auto waiting = ask("gold", 20);
    const auto unknown = ask("unknown", 20);
    // Ten retry intervals of 10 ms, so the waiting requests have been tried again several times
    // and still must not be answered or failed.
    QTest::qWait(100);
    EXPECT_FALSE(waiting->done);
    EXPECT_FALSE(unknown->done);
    EXPECT_EQ(downloadsOf(flairManifestUrl), 0) << "nothing before the sign-in";
    // Even a name that the manifest will know has no address yet.
    EXPECT_EQ(manager->iconUrl("gold"), std::nullopt);

    signIn();
    QTRY_VERIFY_WITH_TIMEOUT(waiting->done && unknown->done, 5000);
    EXPECT_EQ(waiting->size(), QSize(20, 20));
    // A name can be judged unknown only with the manifest at hand, so this one waits just as
    // "gold" does and then fails.
    EXPECT_FALSE(unknown->hasValue);
    signIn();
    EXPECT_EQ(downloadsOf(flairManifestUrl), 1) << "a later sign-in loads nothing";
}

// However many requests wait for the manifest, one timer tries them again: about one timer event
// per retry interval, not one per request; once it is loaded each is answered once.
TEST_F(FlairManagerTest, WaitingRequestsShareOneRetryTimer)
{
    constexpr int interval = 50;
    constexpr int waitingCount = 100;
    manager->setRetryInterval(interval);
    // Created before the requests, so it sees the timer events from the first one on.
    testsupport::TimerEvents timers;
    std::vector<std::shared_ptr<Answer>> waiting;
    for (int i = 0; i < waitingCount; ++i)
        waiting.push_back(ask(i % 2 ? "gold" : "unknown", 20));
    EXPECT_TRUE(timers.aboutOneAnInterval(interval)) << "while " << waitingCount << " wait";

    signIn();
    const auto allDone
        = [&] { return std::all_of(waiting.begin(), waiting.end(), [](const auto& a) { return a->done; }); };
    QTRY_VERIFY_WITH_TIMEOUT(allDone(), 5000);
    // Odd numbers asked for "gold" and even ones for "unknown", so fifty requests get the picture
    // and fifty an empty size.
    for (int i = 0; i < waitingCount; ++i)
        EXPECT_EQ(waiting[i]->size(), i % 2 ? QSize(20, 20) : QSize()) << i;
    EXPECT_EQ(downloadsOf("https://svc.test/assets/flairs/gold_20.png"), 1);
}

TEST_F(FlairManagerTest, CachedPicturesServeBeforeTheManifest)
{
    signIn();
    request("gold", 32);
    // Needed as a step of its own: a plain assignment would build the new manager first, and it
    // would open the folder before the old one had written its index.
    manager.reset(); // writes its cache index
    manager = makeManager();
    const auto cached = request("gold", 32);
    EXPECT_EQ(cached->size(), QSize(32, 32));
    // This is the new manager's own record, and there was no second sign-in, so the picture can
    // only have come from the disk.
    EXPECT_TRUE(downloads->requested.isEmpty());
}

TEST_F(FlairManagerTest, IconUrlNamesTheSixtyFourPixelFile)
{
    signIn();
    // Waits for one picture so that the manifest is loaded; iconUrl() answers at once and does not
    // wait.
    request("gold", 20);
    EXPECT_EQ(manager->iconUrl("gold"), QString("https://svc.test/assets/flairs/gold_64.png"));
    // "broken" has a 32-pixel file but none for 64, and no other size stands in for it.
    EXPECT_EQ(manager->iconUrl("broken"), std::nullopt);
    EXPECT_EQ(manager->iconUrl("unknown"), std::nullopt);
    EXPECT_EQ(manager->iconUrl(""), std::nullopt);
}

TEST_F(FlairManagerTest, OnlyAnotherAddressReloadsTheManifest)
{
    signIn();
    request("gold", 20);
    setManifestUrl("https://SVC.test/manifests/FLAIRS.json?v=2");
    // Lets queued work run, so a reload that was wrongly started would be on record before the
    // count.
    QCoreApplication::processEvents();
    // Filters by a part of the address, since a reload under the new spelling would escape a
    // comparison with the old one.
    EXPECT_EQ(downloads->requested.filter("manifests").size(), 1) << "same address but for query and case";

    setManifestUrl("https://svc.test/manifests/other.json");
    // May be asked while the new manifest is still on its way; the request waits for it.
    const auto tin = request("tin", 20);
    EXPECT_EQ(tin->size(), QSize(20, 10));
    // Size 32 was not fetched before in this test. Size 20 was, and could still be answered from
    // the disk.
    EXPECT_FALSE(request("gold", 32)->hasValue) << "the old manifest's flairs are gone";
    EXPECT_EQ(downloadsOf("https://svc.test/manifests/other.json"), 1);
}

// The longer side times the ratio picks the smallest of 20, 32 and 64 that covers it: 21 x 10 at 1
// needs 21 and gives 32, 20 x 20 at 2 needs 40 and gives 64, and 16 x 16 at 1.25 needs exactly 20
// and gives 20.
TEST(FlairIconSize, LogicalSizeTimesRatio)
{
    const struct
    {
        QSize logical;
        double ratio;
        int size;
    } rows[] = {
        { { 16, 16 }, 1, 20 }, { { 20, 20 }, 1, 20 }, { { 21, 10 }, 1, 32 }, { { 33, 10 }, 1, 64 },
        { { 10, 33 }, 1, 64 }, { { 30, 30 }, 1, 32 }, { { 16, 16 }, 2, 32 }, { { 20, 20 }, 2, 64 },
        { { 16, 16 }, 1.25, 20 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(core::gifts::FlairManager::iconSizeFor(row.logical, row.ratio), row.size)
            << row.logical.width() << "x" << row.logical.height() << " at " << row.ratio;
}

// The program's own display ratio, the one its pictures are drawn at, not the platform's.
TEST(FlairIconSize, FollowsTheProgramsDisplayRatio)
{
    overrideDisplayMetrics(96, 96, 2.0);
    const int atTwo = core::gifts::FlairManager::iconSizeFor(QSize(16, 16));
    overrideDisplayMetrics(96, 96, 1.0);
    const int atOne = core::gifts::FlairManager::iconSizeFor(QSize(16, 16));
    // The override holds for the whole process, so it is taken back before the checks and does not
    // reach later tests.
    resetDisplayMetrics();
    EXPECT_EQ(atTwo, 32);
    EXPECT_EQ(atOne, 20);
}

} // namespace
