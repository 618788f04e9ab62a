// The download half of the chat picture gateway: the memory cache, bounded by decoded bytes,
// stored files and the daily clean-up of the picture folder.

#include "data/image/ChatlogImageGatewayImpl.h"

#include "core/download/DownloadManager.h"
#include "duzi/base/Reply.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace chatlogimagecachetest {

using brevont::data::image::ChatlogImageGatewayImpl;

// 512 x 512 pixels of 4 bytes: 1 MiB once decoded, so 64 of them fill the cache's budget.
QByteArray cachedPicturePng()
{
    // A single colour keeps the PNG small, while the decoded size, which the cache counts, stays
    // at 512 * 512 * 4 = 1048576 bytes.
    QImage image(512, 512, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Answers every address from a table (a missing one fails) and counts what was asked.
class CountingDownloads : public core::DownloadManager
{
public:
    duzi::base::Reply<QByteArray>* download(const QUrl& url, int) override
    {
        // Recorded before the answer is chosen, so failed downloads count as asked too.
        asked << url.toString();
        auto* reply = new duzi::base::Reply<QByteArray>();
        if (answers.contains(url.toString()))
            reply->setValue(answers.value(url.toString()));
        else if (answerAll)
            reply->setValue(cachedPicturePng());
        // The reply is finished later, never inside this call. If neither branch above set a
        // value, it finishes without one, which is how a failed download looks.
        reply->finishLater();
        return reply;
    }
    QStringList asked;
    // Looked up first, so an entry here wins over `answerAll` for its address.
    QHash<QString, QByteArray> answers;
    bool answerAll = true;
};

// Runs the event loop until the reply is done, for at most 10 seconds, and returns its value, or
// nothing if it failed or did not finish.
template <typename T> std::optional<T> cacheTestWait(duzi::base::Reply<T>* reply)
{
    std::optional<T> value;
    bool done = false;
    QObject context;
    reply->subscribe(&context, [&](duzi::base::Reply<T>* r) {
        done = true;
        if (r->hasValue())
            value = r->value();
    });
    // Holds for answers from memory or disk as well: callers may rely on never being called back
    // before the request returns.
    EXPECT_FALSE(done) << "completed inside the call";
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    return value;
}

class ChatlogImageCache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        auto owned = std::make_unique<CountingDownloads>();
        // The plain pointer is taken before ownership moves into the gateway, and is valid only as
        // long as the gateway lives.
        downloads = owned.get();
        gateway = std::make_unique<ChatlogImageGatewayImpl>(nullptr, nullptr, dir.filePath(QStringLiteral("messages")),
            [](const QUrl& url) { return url.host() == QLatin1String("svc.test"); }, std::move(owned));
    }

    // Each number gives another address and so another cache entry. The host is the one the
    // gateway's address check accepts.
    static QUrl picture(int i) { return QUrl(QStringLiteral("https://svc.test/cdn/P%1/-/preview/").arg(i)); }

    QTemporaryDir dir;
    CountingDownloads* downloads = nullptr;
    std::unique_ptr<ChatlogImageGatewayImpl> gateway;
};

// Pictures 1 to 64 fill the budget exactly. Asking for 1 again makes 2 the oldest, so 65 pushes
// out 2 while 1 still comes from memory: 65 downloads so far, and the 66th is picture 2 once more.
TEST_F(ChatlogImageCache, TheLeastRecentlyUsedOfSixtyFiveGoes)
{
    ASSERT_EQ(brevont::data::image::chatPixmapCacheBytes, 64 * 512 * 512 * 4);
    for (int i = 1; i <= 64; ++i)
        ASSERT_TRUE(cacheTestWait(gateway->requestPixmap(picture(i))));
    EXPECT_EQ(downloads->asked.size(), 64);
    // Asked again: from memory, still later; and now the most recently used.
    const auto again = cacheTestWait(gateway->requestPixmap(picture(1)));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size(), QSize(512, 512));
    EXPECT_EQ(downloads->asked.size(), 64);

    ASSERT_TRUE(cacheTestWait(gateway->requestPixmap(picture(65))));
    ASSERT_TRUE(cacheTestWait(gateway->requestPixmap(picture(1))));
    EXPECT_EQ(downloads->asked.size(), 65);
    ASSERT_TRUE(cacheTestWait(gateway->requestPixmap(picture(2))));
    EXPECT_EQ(downloads->asked.size(), 66);
    EXPECT_EQ(downloads->asked.last(), picture(2).toString());
}

TEST_F(ChatlogImageCache, UndecodableBytesFailAndAreAskedAgain)
{
    // The download succeeds but its bytes do not decode. The count going from 1 to 2 shows that a
    // failure is not remembered.
    downloads->answers.insert(picture(7).toString(), "not a picture");
    EXPECT_FALSE(cacheTestWait(gateway->requestPixmap(picture(7))));
    EXPECT_EQ(downloads->asked.count(picture(7).toString()), 1);
    EXPECT_FALSE(cacheTestWait(gateway->requestPixmap(picture(7))));
    EXPECT_EQ(downloads->asked.count(picture(7).toString()), 2) << "nothing was kept";
    // Picture 8 has no entry in the table, so now the download itself fails, unlike the bad bytes
    // of picture 7.
    downloads->answerAll = false;
    EXPECT_FALSE(cacheTestWait(gateway->requestPixmap(picture(8))));
}

TEST_F(ChatlogImageCache, StoredFilesAreKeptAndFound)
{
    EXPECT_EQ(gateway->cachedImagePath(QStringLiteral("U9")), std::nullopt);
    const auto stored = cacheTestWait(gateway->downloadImage(picture(9), QStringLiteral("U9")));
    ASSERT_TRUE(stored);
    EXPECT_EQ(gateway->cachedImagePath(QStringLiteral("U9")), stored);
    // On disk already: the unreachable address is not even asked.
    downloads->answerAll = false;
    // The id alone decides whether a file is found. The address differs from the first one and
    // would fail if asked, so both the equal path and the unchanged count show that the disk
    // answered.
    const int asked = downloads->asked.size();
    EXPECT_EQ(cacheTestWait(gateway->downloadImage(QUrl(QStringLiteral("https://svc.test/gone/")), QStringLiteral("U9"))),
        stored);
    EXPECT_EQ(downloads->asked.size(), asked);
}

// A picture that cannot be written whole is a failure, and nothing short is left to be found.
TEST_F(ChatlogImageCache, APictureThatCannotBeWrittenWholeFails)
{
    std::optional<QString> stored;
    {
        // The limit lasts only for this block. It must be gone before the last request, which has
        // to succeed and so shows that the failed attempt does not block a later one.
        testsupport::FileSizeLimit limit(100);
        stored = cacheTestWait(gateway->downloadImage(picture(9), QStringLiteral("U9")));
    }
    EXPECT_EQ(stored, std::nullopt);
    EXPECT_EQ(gateway->cachedImagePath(QStringLiteral("U9")), std::nullopt);
    EXPECT_TRUE(cacheTestWait(gateway->downloadImage(picture(9), QStringLiteral("U9")))) << "asked again";
}

TEST_F(ChatlogImageCache, TheCleanUpTakesFilesOlderThanADay)
{
    const QString folder = dir.filePath(QStringLiteral("messages"));
    ASSERT_TRUE(QDir(folder).exists());
    const QString file = QDir(folder).filePath(QStringLiteral("old"));
    QFile(file).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("sub")));
    // The clock is set relative to the file's own birth time, so a day passes without waiting. A
    // time of 0 or less would make the ages below meaningless.
    const qint64 born = brevont::data::image::storedImageBornAt(file).toSecsSinceEpoch();
    ASSERT_GT(born, 0);
    const struct
    {
        // The limit itself is still kept: 86400 seconds is exactly one day, and one second more
        // removes the file. That row has to be last, since the file is gone after it.
        qint64 ageSeconds;
        bool kept;
    } rows[] = { { 0, true }, { 86400, true }, { 86401, false } };
    for (const auto& row : rows) {
        // The clock is in milliseconds, while the birth time and the ages are in seconds.
        gateway->setClock([born, &row] { return (born + row.ageSeconds) * 1000; });
        gateway->removeOldImages();
        EXPECT_EQ(QFile::exists(file), row.kept) << row.ageSeconds;
    }
    // Only files are taken: the subfolder is still there after all three runs.
    EXPECT_TRUE(QDir(folder).exists(QStringLiteral("sub")));
}

} // namespace chatlogimagecachetest
