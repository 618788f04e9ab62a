// Sticker packs from the manifest, their records in the cache stream, sticker pictures made from
// downloaded bytes, and whole packs fetched one sticker after the other.

#include "core/animation/AnimationDecoder.h"
#include "core/cache/StickerImageCache.h"
#include "core/download/DownloadManager.h"
#include "core/emote/Sticker.h"
#include "core/emote/StickerDownloaders.h"
#include "core/emote/StickerManifest.h"
#include "diduda/animation/Animation.h"
#include "duzi/base/Reply.h"
#include "tests/core/image/TestPictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QHash>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The lottie flag records which decoder method made the animation, so a test can tell the two
// paths apart.
class StickerTestAnimation : public diduda::animation::Animation
{
public:
    explicit StickerTestAnimation(bool lottie)
        : lottie(lottie)
    {
    }
    bool isValid() const override { return true; }
    int frameRate() const override { return 1; }
    int frameCount() const override { return 1; }
    QSize size() const override { return QSize(); }
    QPixmap firstFrame(const QSize&) const override { return QPixmap(); }
    QPixmap frame(int, const QSize&) const override { return QPixmap(); }
    duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize&) const override { return nullptr; }
    bool lottie;
};

// Two counters with different meanings: made counts animations handed out, lottieCalls counts
// attempts, including refused ones. They are mutable because the interface's methods are const.
class StickerTestDecoder : public core::animation::AnimationDecoder
{
public:
    std::shared_ptr<diduda::animation::Animation> still(const QPixmap&) const override
    {
        ++made;
        return std::make_shared<StickerTestAnimation>(false);
    }
    std::shared_ptr<diduda::animation::Animation> lottie(const QByteArray& json) const override
    {
        // Counted before the check, so a test can tell JSON that was tried and refused from bytes
        // that did not get this far.
        ++lottieCalls;
        if (!json.contains("\"layers\""))
            return nullptr;
        ++made;
        return std::make_shared<StickerTestAnimation>(true);
    }
    double devicePixelRatio() const override { return 1.0; }
    mutable int made = 0;
    mutable int lottieCalls = 0;
};

QByteArray stickerTestPng()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct StickerPackCase
{
    const char* title;
    const char* json;
    // "pack|display|vgift|name=path,name=path|tag,tag" per pack
    QStringList expected;
};

// Flattens a pack into one string so that a whole list can be compared at once. Empty parts keep
// their separators: "p|P||a.png=x/a.json|" is a pack with neither gift id nor tags.
QString describeStickerPack(const core::emote::StickerPackInfo& info)
{
    QStringList stickers;
    for (const QString& name : info.stickerNames())
        stickers << name + "=" + info.stickerPath(name);
    return QStringList { info.packName(), info.displayName(), info.vgiftId(), stickers.join(','), info.tags().join(',') }
        .join('|');
}

class StickerManifestReading : public ::testing::TestWithParam<StickerPackCase>
{
};

// The parser returns raw pointers that the caller must delete, which happens right after each pack
// is described. The comparison is ordered, so the order of the packs is checked too: "l" comes
// before "p".
TEST_P(StickerManifestReading, GivesThePacks)
{
    const StickerPackCase& c = GetParam();
    QStringList packs;
    for (core::emote::StickerPackInfo* info : core::emote::parseStickerPackInfos(c.json)) {
        packs << describeStickerPack(*info);
        delete info;
    }
    EXPECT_EQ(packs, c.expected) << c.title;
}

// In the second case "x/b.JSON" falls back to the mobile path, so the suffix check is
// case-sensitive. In the merge, "p" takes the name "Pals 2" from lottie_packs but keeps its
// sticker, because the second entry has no stickers member. An empty stickers object is enough to
// keep pack "t", whereas the pack with the empty id is dropped. Test names use the index because
// GoogleTest does not accept the spaces in the titles.
INSTANTIATE_TEST_SUITE_P(Documents, StickerManifestReading,
    ::testing::Values(
        StickerPackCase { "Lottie client path used",
            R"({"packs":{"p":{"name":"P","stickers":{"a":{"client_path":"x/a.json","mobile_path":"x/a.png"}}}}})",
            { "p|P||a.png=x/a.json|" } },
        StickerPackCase { "other client paths fall back to the mobile path",
            R"({"packs":{"p":{"name":"P","vgift_id":"701","stickers":{"a":{"client_path":"x/a.png","mobile_path":"x/m.png"},"b":{"client_path":"x/b.JSON","mobile_path":"x/b.png"},"c":{"client_path":"x/c.json"}}}}})",
            { "p|P|701|a.png=x/m.png,b.png=x/b.png,c.png=x/c.json|" } },
        StickerPackCase { "Lottie packs merged member by member",
            R"({"packs":{"p":{"name":"Pals","stickers":{"hi":{"mobile_path":"h.png"}}}},"lottie_packs":{"p":{"name":"Pals 2"},"l":{"name":"L","stickers":{"j":{"client_path":"j.json"}}}}})",
            { "l|L||j.png=j.json|", "p|Pals 2||hi.png=h.png|" } },
        StickerPackCase { "packs without stickers or name key dropped",
            R"({"packs":{"":{"name":"E","stickers":{}},"n":{"name":"No stickers"},"e":{}}})", {} },
        StickerPackCase { "only string tags",
            R"({"packs":{"t":{"name":"T","tags":{"0":"cat","1":5,"2":"wave"},"stickers":{}}}})", { "t|T|||cat,wave" } },
        StickerPackCase { "not JSON", "[", {} }),
    [](const ::testing::TestParamInfo<StickerPackCase>& info) { return std::to_string(info.index); });

// Reads two layouts with the same read(): what write() produces now, and a hand-built record with
// leading number 1.
TEST(StickerPackRecord, SurvivesTheStreamAndReadsTheOlderFormat)
{
    core::emote::StickerPackInfo original("p", "Pals", "701");
    original.addSticker("b.png", "x/b.png");
    original.addSticker("a.png", "x/a.json");
    original.addTag("cat");
    QByteArray bytes;
    {
        // The stream lives in its own block, so it is finished with the array before the reading
        // stream opens the same bytes.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        original.write(out);
    }
    core::emote::StickerPackInfo copy;
    QDataStream in(bytes);
    copy.read(in);
    EXPECT_EQ(describeStickerPack(copy), describeStickerPack(original));

    QByteArray older;
    {
        QDataStream out(&older, QIODevice::WriteOnly);
        // This layout goes straight from the display name to the sticker map, without the string
        // that the record marked 2 has between them. The gift id therefore reads as empty in
        // "q|Q||s.png=s|t".
        out << qint32(1) << QString("q") << QString("Q") << QMap<QString, QString> { { "s.png", "s" } }
            << QStringList { "t" };
    }
    core::emote::StickerPackInfo fromOlder;
    QDataStream olderIn(older);
    fromOlder.read(olderIn);
    EXPECT_EQ(describeStickerPack(fromOlder), "q|Q||s.png=s|t");
}

// A huge element count must end in a stream error, not in a long loop or a large allocation.
TEST(StickerPackRecord, DamagedCountsStopTheRead)
{
    // The first pass damages the count of the sticker map, the second writes an empty map and
    // damages the count of the tag list after it.
    for (const bool damageStickers : { true, false }) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QDataStream out(&buffer);
            // The fields before the damage are intact, so the reader gets as far as the count.
            // 0x7FFFFFF0 then announces 2147483632 entries, with just one short string behind it.
            out << qint32(2) << QString("p") << QString("P") << QString();
            if (damageStickers)
                out << quint32(0x7FFFFFF0);
            else
                out << QMap<QString, QString>() << quint32(0x7FFFFFF0);
            out << QString("tail");
        }
        // Closing and opening again puts the read position back to the start of the buffer.
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        core::emote::StickerPackInfo record;
        record.read(in);
        EXPECT_NE(in.status(), QDataStream::Ok) << damageStickers;
        // The name "p" was readable, yet the record stays empty: a failed read must not leave a
        // half-filled pack.
        EXPECT_TRUE(record.packName().isEmpty()) << damageStickers;
    }
}

// The cache is initialised from the decoder and the folder, so those two must stay declared before
// it.
class StickerImageTest : public ::testing::Test
{
protected:
    std::shared_ptr<StickerTestDecoder> decoder = std::make_shared<StickerTestDecoder>();
    QTemporaryDir dir;
    std::shared_ptr<core::cache::StickerImageCache> cache
        = std::make_shared<core::cache::StickerImageCache>(decoder, dir.filePath("stickers"));
};

// Only bytes that make an animation are cached; Lottie is tried only on JSON objects within the
// size bound.
TEST_F(StickerImageTest, CreatedOnlyFromValidBytes)
{
    // In the x/f.json row the text wraps kMaxBytes letters in 13 more bytes, so it is 13 over the
    // bound. It contains "layers", which the test decoder would accept, so a refusal with no
    // decoder call shows that the size is checked first. In x/g.json valid PNG bytes under a .json
    // key make nothing: the key decides how bytes are read, with no second try as a picture.
    const struct
    {
        const char* key;
        QByteArray bytes;
        bool made;
        // Serves two checks: whether the Lottie decoder was called, and which kind of animation
        // came out.
        bool lottie;
    } rows[] = {
        { "x/a.png", stickerTestPng(), true, false },
        { "x/b.json", R"({"v":"5","layers":[]})", true, true },
        { "x/c.json", "[1,2]", false, false },
        { "x/d.json", "not json", false, false },
        { "x/e.png", "not a picture", false, false },
        { "x/f.json", "{\"layers\":\"" + QByteArray(core::emote::ImageData::kMaxBytes, 'a') + "\"}", false, false },
        { "x/g.json", stickerTestPng(), false, false },
        { "x/h.gif", imagetest::gifOnScreen(64, 64), true, false },
        // A 1x1 frame on a screen 3000 pixels wide, which the GIF reader decodes onto.
        { "x/i.gif", imagetest::gifOnScreen(3000, 1), false, false },
    };
    for (const auto& row : rows) {
        // The decoder is shared by the rows, so its call count has to start at zero for each.
        decoder->lottieCalls = 0;
        const auto data = core::emote::ImageData::create(cache, row.key, row.bytes);
        EXPECT_EQ(bool(data), row.made) << row.key;
        // Refused bytes must leave no cache entry, or a later lookup would find a sticker that
        // cannot be shown.
        EXPECT_EQ(cache->contains(row.key), row.made) << row.key;
        EXPECT_EQ(decoder->lottieCalls, row.lottie ? 1 : 0) << row.key;
        if (data) {
            auto animation = data->animation();
            ASSERT_TRUE(animation) << row.key;
            // The cast is valid because the test decoder creates no other animation class.
            EXPECT_EQ(static_cast<StickerTestAnimation*>(animation.get())->lottie, row.lottie) << row.key;
        }
    }
}

// The animation lives while somebody holds it; afterwards it is made again from the cache.
TEST_F(StickerImageTest, AnimationRebuiltFromTheCacheWhenNobodyHoldsIt)
{
    // create() makes an animation to check the bytes, and made becomes 1. Nobody keeps it, so the
    // first animation() call builds number 2, which dies with the temporary at the end of its
    // statement. The held call builds number 3, and the next call returns that same object,
    // leaving the count at 3.
    auto data = core::emote::ImageData::create(cache, "x/a.png", stickerTestPng());
    ASSERT_TRUE(data);
    EXPECT_EQ(decoder->made, 1);
    EXPECT_FALSE(data->animation() == nullptr);
    EXPECT_EQ(decoder->made, 2) << "the first one was not held";
    auto held = data->animation();
    EXPECT_EQ(data->animation(), held);
    EXPECT_EQ(decoder->made, 3);

    // A key that was not stored gives null instead of an ImageData without a picture.
    EXPECT_FALSE(core::emote::ImageData::fromCache(cache, "x/none.png"));
    const auto cached = core::emote::ImageData::fromCache(cache, "x/a.png");
    ASSERT_TRUE(cached);
    EXPECT_TRUE(cached->animation());
}

// These pictures are built straight from an animation, without a cache or bytes. One picture may
// be shared by several stickers.
TEST(StickerPackObject, ValidOnlyWithNamesAndValidStickers)
{
    auto picture = std::make_shared<core::emote::ImageData>(std::make_shared<StickerTestAnimation>(false));
    core::emote::StickerPack good(
        "p", "Pals", { new core::emote::Sticker("p", "a.png", picture), new core::emote::Sticker("p", "b.png", picture) }, { "cat" });
    EXPECT_TRUE(good.isValid());
    // The pack becomes the QObject parent of the stickers passed to it and so deletes them; the
    // caller must not.
    EXPECT_EQ(good.stickers().first()->parent(), &good);
    core::emote::StickerPack noTitle("p", "", {}, {});
    EXPECT_FALSE(noTitle.isValid());
    // A single sticker without a picture makes the whole pack invalid, even with both names set.
    core::emote::StickerPack badSticker("p", "Pals", { new core::emote::Sticker("p", "a.png", nullptr) }, {});
    EXPECT_FALSE(badSticker.isValid());
}

// Answers from a table instead of the network and records each url and attempt value, so order and
// pacing can be checked.
class StickerTestDownloads : public core::DownloadManager
{
public:
    duzi::base::Reply<QByteArray>* download(const QUrl& url, int attempt) override
    {
        requested << url.toString();
        attempts << attempt;
        auto* reply = new duzi::base::Reply<QByteArray>();
        // A url missing from the table gets a reply that finishes without a value, which the
        // downloader treats as a failed download.
        const auto it = answers->constFind(url.toString());
        if (it != answers->constEnd())
            reply->setValue(*it);
        reply->finishLater();
        return reply;
    }
    // Behind a shared pointer so that a second instance can use the same table, as the complete
    // pack below does.
    std::shared_ptr<QHash<QString, QByteArray>> answers = std::make_shared<QHash<QString, QByteArray>>();
    QStringList requested;
    QList<int> attempts;
};

// Stickers come in name order, one request at a time; a failed one is skipped, a sticker without
// a path fetches nothing, and the pack then ends incomplete.
TEST(StickerPackDownload, SequentialAndIncompleteAfterAFailure)
{
    // Added as c, a, b, d but expected as a, b, c: the request order comes from the names, not
    // from the calls. "b.png" has no answer in the table and fails; "d.png" has an empty path and
    // is not requested.
    core::emote::StickerPackInfo info("p", "Pals", QString());
    info.addSticker("c.png", "s/c.png");
    info.addSticker("a.png", "s/a.png");
    info.addSticker("b.png", "s/b.png");
    info.addSticker("d.png", "");
    auto downloads = std::make_unique<StickerTestDownloads>();
    // The raw pointer is taken before ownership moves to the downloader, and is used only while
    // the downloader is alive.
    StickerTestDownloads* seen = downloads.get();
    seen->answers->insert("https://a.test/s/a.png", "A");
    seen->answers->insert("https://a.test/s/c.png", "C");
    core::emote::StickerPackDownloader downloader(&info, "https://a.test/", nullptr, std::move(downloads));
    // Both spies are attached before start(), so no early signal is lost.
    QSignalSpy stickers(&downloader, &core::emote::StickerPackDownloader::stickerDownloaded);
    QSignalSpy finished(&downloader, &core::emote::StickerPackDownloader::finished);
    downloader.start();
    // Checked before the event loop runs again, so a downloader that sent its requests together
    // would show more than one here.
    EXPECT_EQ(seen->requested.size(), 1) << "one at a time";
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    EXPECT_EQ(seen->requested,
        QStringList({ "https://a.test/s/a.png", "https://a.test/s/b.png", "https://a.test/s/c.png" }));
    // Each request, the failing one included, passes 3 as its attempt argument and is made once at
    // this level.
    EXPECT_EQ(seen->attempts, QList<int>({ 3, 3, 3 }));
    // Asserted, because the lines below index into both signals. Their arguments 1 to 3 are the
    // sticker's name, its path and its bytes.
    ASSERT_EQ(stickers.count(), 2);
    EXPECT_EQ(stickers.at(0).at(1).toString(), "a.png");
    EXPECT_EQ(stickers.at(0).at(2).toString(), "s/a.png");
    EXPECT_EQ(stickers.at(1).at(3).toByteArray(), "C");
    EXPECT_FALSE(downloader.isDownloaded());

    // The counterpart: with its single sticker answered, the pack ends as downloaded. This shows
    // that the false above comes from the missing stickers and not from the set-up.
    core::emote::StickerPackInfo whole("w", "Whole", QString());
    whole.addSticker("a.png", "s/a.png");
    auto more = std::make_unique<StickerTestDownloads>();
    more->answers = seen->answers;
    core::emote::StickerPackDownloader complete(&whole, "https://a.test/", nullptr, std::move(more));
    QSignalSpy completeFinished(&complete, &core::emote::StickerPackDownloader::finished);
    complete.start();
    QTRY_COMPARE_WITH_TIMEOUT(completeFinished.count(), 1, 10000);
    EXPECT_TRUE(complete.isDownloaded());
}

} // namespace
