#include "duzi/svg/SvgPixmapCache.h"
#include "duzi/svg/CachedSvgPixmap.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Reads from the Qt resources compiled into the test program. A file that cannot be opened gives
// an empty array, so callers have to check for that before using the data.
QByteArray readFixture(const QString& name)
{
    QFile f(QStringLiteral(":/test/svg/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The coordinates are device pixels, because the image has the full pixel size whatever the device
// pixel ratio: for an 8 x 8 pixmap it is pixel (4, 4).
QColor centre(const QPixmap& p)
{
    const QImage image = p.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Renderers that only count calls and produce pixmaps of the size a real one would.
struct CountingCache
{
    // Both renderers capture this, so an instance has to stay where it was built; a copy would go
    // on counting in the original. The default budget of 64 MiB is far above what the tests using
    // it need, so nothing is evicted there by size.
    explicit CountingCache(qreal ratio, qint64 maxBytes = 64 * 1024 * 1024)
        : cache(
            ratio,
            [this, ratio](const QString&, const QSize& size, const QColor& fill) {
                ++pathRenders;
                // The requested size is logical, the pixmap is made in device pixels: 16 at a
                // ratio of 1.25 gives 20.
                QPixmap p(qRound(size.width() * ratio), qRound(size.height() * ratio));
                p.setDevicePixelRatio(ratio);
                p.fill(fill);
                return p;
            },
            [this, ratio](const QByteArray& data, int height, const QColor& fill) {
                ++dataRenders;
                // "Natural size" carried in the data: two to one.
                Q_UNUSED(data);
                QPixmap p(qRound(2 * height * ratio), qRound(height * ratio));
                p.setDevicePixelRatio(ratio);
                p.fill(fill);
                return p;
            },
            maxBytes)
    {
    }
    // The counters are declared ahead of the cache, so they are initialised before it is built
    // with callbacks that write to them.
    int pathRenders = 0;
    int dataRenders = 0;
    SvgPixmapCache cache;
};

TEST(SvgPixmapCache, SamePathAndSizeRendersOnce)
{
    CountingCache c(1.0);
    const QPixmap first = c.cache.pathPixmap(QStringLiteral(":/a.svg"), QSize(16, 16), Qt::transparent);
    const QPixmap second = c.cache.pathPixmap(QStringLiteral(":/a.svg"), QSize(16, 16), Qt::transparent);
    EXPECT_EQ(c.pathRenders, 1);
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
}

TEST(SvgPixmapCache, EachSizeIsOneEntryOfItsPicture)
{
    CountingCache c(1.0);
    c.cache.pathPixmap(QStringLiteral(":/a.svg"), QSize(16, 16), Qt::transparent);
    c.cache.pathPixmap(QStringLiteral(":/a.svg"), QSize(24, 24), Qt::transparent);
    EXPECT_EQ(c.pathRenders, 2);
    // A key stands for a picture, not for a size: 16 and 24 of the same file are two pixmaps under
    // one key.
    EXPECT_EQ(c.cache.keyCount(), 1);
    EXPECT_EQ(c.cache.pixmapCount(), 2);

    // Asking for both sizes again shows that the right one is picked, not merely the latest, and
    // the counter staying at 2 shows that neither was rendered anew.
    EXPECT_EQ(
        c.cache.pathPixmap(QStringLiteral(":/a.svg"), QSize(16, 16), Qt::transparent).size(), QSize(16, 16));
    EXPECT_EQ(
        c.cache.pathPixmap(QStringLiteral(":/a.svg"), QSize(24, 24), Qt::transparent).size(), QSize(24, 24));
    EXPECT_EQ(c.pathRenders, 2);

    c.cache.pathPixmap(QStringLiteral(":/b.svg"), QSize(16, 16), Qt::transparent);
    EXPECT_EQ(c.pathRenders, 3);
    EXPECT_EQ(c.cache.keyCount(), 2);
}

TEST(SvgPixmapCache, FillColourIsPartOfTheKey)
{
    CountingCache c(1.0);
    const QPixmap red = c.cache.pathPixmap(QStringLiteral(":/a.svg"), QSize(8, 8), Qt::red);
    const QPixmap blue = c.cache.pathPixmap(QStringLiteral(":/a.svg"), QSize(8, 8), Qt::blue);
    EXPECT_EQ(c.pathRenders, 2);
    EXPECT_EQ(centre(red), QColor(Qt::red));
    EXPECT_EQ(centre(blue), QColor(Qt::blue));
    // Red is requested again after blue, so an implementation that kept just the last colour would
    // fail here.
    EXPECT_EQ(centre(c.cache.pathPixmap(QStringLiteral(":/a.svg"), QSize(8, 8), Qt::red)), QColor(Qt::red));
    EXPECT_EQ(c.pathRenders, 2);
}

TEST(SvgPixmapCache, MatchesInDevicePixelsAtTheRatio)
{
    CountingCache c(1.25);
    const QPixmap p = c.cache.pathPixmap(QStringLiteral(":/a.svg"), QSize(16, 16), Qt::transparent);
    // 16 x 1.25 = 20. The second request still says 16, so a cache comparing it with the stored 20
    // without applying the ratio would miss and render again.
    EXPECT_EQ(p.size(), QSize(20, 20));
    c.cache.pathPixmap(QStringLiteral(":/a.svg"), QSize(16, 16), Qt::transparent);
    EXPECT_EQ(c.pathRenders, 1);

    // For data only the height is requested; the width comes from the renderer, so the match has
    // to rest on the height, again 20 device pixels.
    const QPixmap d = c.cache.dataPixmap("<svg/>", 16, Qt::transparent);
    EXPECT_EQ(d.height(), 20);
    c.cache.dataPixmap("<svg/>", 16, Qt::transparent);
    EXPECT_EQ(c.dataRenders, 1);
}

TEST(SvgPixmapCache, DataIsKeyedByContentAndHeight)
{
    CountingCache c(1.0);
    // Long, equal in length and different in the last byte alone, so a key made from the size or
    // from the beginning of the data would confuse the two.
    const QByteArray a(20000, 'a');
    QByteArray b = a;
    b[19999] = 'b'; // documents that differ only at the end
    c.cache.dataPixmap(a, 20, Qt::transparent);
    c.cache.dataPixmap(
        QByteArray(a.constData(), a.size()), 20, Qt::transparent); // equal bytes, another buffer
    EXPECT_EQ(c.dataRenders, 1);
    c.cache.dataPixmap(b, 20, Qt::transparent);
    EXPECT_EQ(c.dataRenders, 2);
    c.cache.dataPixmap(a, 32, Qt::transparent);
    EXPECT_EQ(c.dataRenders, 3);
    // Three renders but two keys: the first document at heights 20 and 32 shares one.
    EXPECT_EQ(c.cache.keyCount(), 2);
}

// After a screen closes, what it alone showed goes; what another screen still shows stays cached.
TEST(SvgPixmapCache, DropUnusedKeepsOnlyThePicturesStillShown)
{
    CountingCache c(1.0);
    // This variable is what marks the picture as in use. The results of the next three calls are
    // discarded, so nothing outside the cache holds them when dropUnused runs.
    QPixmap shown = c.cache.pathPixmap(QStringLiteral(":/a.svg"), QSize(16, 16), Qt::transparent);
    c.cache.pathPixmap(QStringLiteral(":/a.svg"), QSize(24, 24), Qt::transparent);
    c.cache.pathPixmap(QStringLiteral(":/b.svg"), QSize(16, 16), Qt::transparent);
    c.cache.dataPixmap("<svg/>", 16, Qt::transparent);
    const qint64 before = c.cache.byteCount();

    c.cache.dropUnused();

    // The 24 pixel version of the same file goes as well: use is judged for each pixmap, not for
    // the whole key.
    EXPECT_EQ(c.cache.keyCount(), 1);
    EXPECT_EQ(c.cache.pixmapCount(), 1);
    EXPECT_LT(c.cache.byteCount(), before);
    EXPECT_EQ(c.cache.pathPixmap(QStringLiteral(":/a.svg"), QSize(16, 16), Qt::transparent).cacheKey(),
        shown.cacheKey());
    // Still the three renders from the setup, so the kept picture was served from the cache. The
    // two requests that follow each have to render again.
    EXPECT_EQ(c.pathRenders, 3);
    c.cache.pathPixmap(QStringLiteral(":/b.svg"), QSize(16, 16), Qt::transparent);
    c.cache.dataPixmap("<svg/>", 16, Qt::transparent);
    EXPECT_EQ(c.pathRenders, 4);
    EXPECT_EQ(c.dataRenders, 2);
}

TEST(SvgPixmapCache, StaysWithinItsByteBudget)
{
    // 16 x 16 x 4 bytes = 1 KiB a pixmap, room for eight.
    CountingCache c(1.0, 8 * 1024);
    // A hundred pixmaps of 1 KiB against a budget of 8 KiB, so eviction has to happen many times
    // over.
    for (int i = 0; i < 100; ++i)
        c.cache.pathPixmap(QStringLiteral(":/icon%1.svg").arg(i), QSize(16, 16), Qt::transparent);
    EXPECT_LE(c.cache.byteCount(), 8 * 1024);
    EXPECT_LE(c.cache.keyCount(), 8);
    EXPECT_GT(c.cache.keyCount(), 0);

    // The most recent one is still there; the first was dropped and renders again.
    const int renders = c.pathRenders;
    // The newest is checked before the oldest, because rendering icon0 again adds an entry and may
    // push others out.
    c.cache.pathPixmap(QStringLiteral(":/icon99.svg"), QSize(16, 16), Qt::transparent);
    EXPECT_EQ(c.pathRenders, renders);
    c.cache.pathPixmap(QStringLiteral(":/icon0.svg"), QSize(16, 16), Qt::transparent);
    EXPECT_EQ(c.pathRenders, renders + 1);

    // A picture larger than the whole budget is still returned, just not kept.
    const QPixmap big = c.cache.pathPixmap(QStringLiteral(":/big.svg"), QSize(100, 100), Qt::transparent);
    // 100 x 100 x 4 bytes are 40000, well over the 8192 allowed.
    EXPECT_EQ(big.size(), QSize(100, 100));
    EXPECT_LE(c.cache.byteCount(), 8 * 1024);
}

TEST(CachedSvgPixmap, RendersTheFileOnceAtTheRequestedSize)
{
    const QString path = QStringLiteral(":/test/svg/square.svg");
    const QPixmap first = cachedSvgPixmap(path, QSize(16, 16), Qt::transparent);
    EXPECT_EQ(first.size(), QSize(16, 16));
    // The fill is transparent, so the blue can only come from the drawing itself.
    EXPECT_EQ(centre(first), QColor(Qt::blue));
    const QPixmap again = cachedSvgPixmap(path, QSize(16, 16), Qt::transparent);
    EXPECT_EQ(again.cacheKey(), first.cacheKey());
    const QPixmap larger = cachedSvgPixmap(path, QSize(24, 24), Qt::transparent);
    EXPECT_EQ(larger.size(), QSize(24, 24));
    EXPECT_NE(larger.cacheKey(), first.cacheKey());
}

TEST(CachedSvgPixmap, MissingFileGivesTheFillOnlyAndIsCached)
{
    const QString path = QStringLiteral(":/test/svg/does-not-exist.svg");
    const QPixmap p = cachedSvgPixmap(path, QSize(12, 10), QColor(10, 20, 30));
    EXPECT_EQ(p.size(), QSize(12, 10));
    EXPECT_EQ(centre(p), QColor(10, 20, 30));
    // The failed load is kept like any other result, so a missing file is not tried again on each
    // request.
    EXPECT_EQ(cachedSvgPixmap(path, QSize(12, 10), QColor(10, 20, 30)).cacheKey(), p.cacheKey());
}

TEST(CachedSvgPixmap, DataTakesItsWidthFromTheAspectRatio)
{
    const QByteArray wide = readFixture(QStringLiteral("wide.svg"));
    // Empty data would test the fallback for unreadable input instead of the aspect ratio, so the
    // test stops here if the fixture is absent.
    ASSERT_FALSE(wide.isEmpty());
    const QPixmap p = cachedSvgDataPixmap(wide, 20, Qt::transparent);
    EXPECT_EQ(p.size(), QSize(40, 20));
    // The pixel sizes expected in these tests hold at a ratio of 1 only; at 1.25 the height of 20
    // would become 25.
    EXPECT_DOUBLE_EQ(p.devicePixelRatio(), 1.0);
    EXPECT_EQ(centre(p), QColor(Qt::green));
    EXPECT_EQ(cachedSvgDataPixmap(wide, 20, Qt::transparent).cacheKey(), p.cacheKey());

    // Unreadable data: nothing painted, a square of the height.
    const QPixmap broken = cachedSvgDataPixmap("not an svg", 14, Qt::white);
    EXPECT_EQ(broken.size(), QSize(14, 14));
    EXPECT_EQ(centre(broken), QColor(Qt::white));
}

TEST(CachedSvgPixmap, FreakAspectRatioIsBounded)
{
    // Scaled to a height of 20 this strip would be 2,000,000 pixels wide, about 160 MB at four
    // bytes a pixel. The width is limited while the height stays as requested.
    const QByteArray strip = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="1"/>)";
    const QPixmap p = cachedSvgDataPixmap(strip, 20, Qt::transparent);
    EXPECT_EQ(p.height(), 20);
    EXPECT_LE(p.width(), 4096);
}

} // namespace
