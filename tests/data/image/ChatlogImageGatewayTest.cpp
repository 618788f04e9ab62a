// Chat pictures: fetched from service addresses only, files named by a hash inside the folder,
// oversized pictures refused before decoding, stored orientation applied.

#include "data/image/ChatlogImageGatewayImpl.h"
#include "data/image/FaviconRepositoryImpl.h"

#include "core/image/BoundedImage.h"

#include "duzi/base/Reply.h"
#include "support/LogCapture.h"

#include "../../duzi/network/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

QByteArray chatImagePng(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void chatImagePutBigEndian(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (24 - 8 * i)) & 0xff);
}

// A PNG whose header declares the given size over a tiny body, with a valid header checksum.
QByteArray chatImageLyingPng(quint32 width, quint32 height)
{
    QByteArray bytes = chatImagePng(QSize(1, 1));
    chatImagePutBigEndian(bytes, 16, width);
    chatImagePutBigEndian(bytes, 20, height);
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes.mid(12, 17)) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    chatImagePutBigEndian(bytes, 29, ~crc);
    return bytes;
}

template <typename T> std::optional<T> chatImageWait(duzi::base::Reply<T>* reply)
{
    std::optional<T> value;
    bool done = false;
    QObject context;
    reply->subscribe(&context, [&](duzi::base::Reply<T>* r) {
        done = true;
        if (r->hasValue())
            value = r->value();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    return value;
}

TEST(ChatlogImageGatewayTest, DecodingIsBoundedByTheDeclaredSize)
{
    {
        // The lying header is read as such: the refusal below is the size check, not a broken file.
        QByteArray lying = chatImageLyingPng(60000, 60000);
        QBuffer buffer(&lying);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(QImageReader(&buffer).size(), QSize(60000, 60000));
    }
    EXPECT_EQ(core::image::decodeBoundedImage(chatImagePng(QSize(30, 20)), true).size(), QSize(30, 20));
    EXPECT_TRUE(core::image::decodeBoundedImage(chatImageLyingPng(60000, 60000), true).isNull());
    EXPECT_TRUE(core::image::decodeBoundedImage(chatImageLyingPng(8193, 10), true).isNull());
    EXPECT_TRUE(core::image::decodeBoundedImage("not a picture", true).isNull());
}

// A GIF whose one 1x1 frame sits on a logical screen of the given size (Qt decodes onto the screen).
QByteArray gifOnScreen(quint16 width, quint16 height)
{
    QByteArray gif = QByteArray::fromHex("474946383961010001008000000000" "00ffffff21f90401000000002c00000000010001000002024401003b");
    gif[6] = char(width & 0xFF);
    gif[7] = char(width >> 8);
    gif[8] = char(height & 0xFF);
    gif[9] = char(height >> 8);
    return gif;
}

// A GIF announces its frame's size to the reader but decodes at its screen's (the replayed input
// declared a screen 15617 pixels wide): the bounds apply to the screen too, for chat images and
// site icons.
TEST(ChatlogImageGatewayTest, GifScreenCountsForTheBounds)
{
    const QByteArray replayed = QByteArray::fromHex(
        "474946383961013d0100800000000000ffffff21f90401000000002c00000000010001000002024401003b");
    EXPECT_EQ(replayed, gifOnScreen(15617, 1));
    struct Case
    {
        QByteArray gif;
        bool chatImage;
        bool siteIcon;
    };
    const Case cases[] = {
        { gifOnScreen(1, 1), true, true },
        { gifOnScreen(1024, 16), true, true },
        { gifOnScreen(15617, 1), false, false },
        { gifOnScreen(1025, 1), true, false },
        { gifOnScreen(8192, 8192), false, false }, // sides within, pixels beyond
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gif.mid(6, 4).toHex().toStdString());
        EXPECT_EQ(!core::image::decodeBoundedImage(c.gif, true).isNull(), c.chatImage);
        EXPECT_EQ(!brevont::data::image::decodeLargestIcon(c.gif).isNull(), c.siteIcon);
    }
}

TEST(ChatlogImageGatewayTest, FetchesKeepsAndRefuses)
{
    LocalHttpServer server;
    int thumbnailGets = 0;
    server.server().Get("/cdn/U1/-/preview/", [&](const httplib::Request&, httplib::Response& res) {
        ++thumbnailGets;
        const QByteArray png = chatImagePng(QSize(320, 120));
        res.set_content(png.toStdString(), "image/png");
    });
    server.server().Get("/cdn/U1/", [](const httplib::Request&, httplib::Response& res) {
        const QByteArray png = chatImagePng(QSize(40, 30));
        res.set_content(png.toStdString(), "image/png");
    });
    server.server().Get("/cdn/UBIG/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(chatImageLyingPng(60000, 60000).toStdString(), "image/png");
    });
    ASSERT_TRUE(server.start());
    QTemporaryDir folder;
    const QString imageFolder = folder.filePath("images");
    testsupport::LogCapture log;
    brevont::data::image::ChatlogImageGatewayImpl gateway(
        nullptr, nullptr, imageFolder, [](const QUrl& url) { return url.host() == "127.0.0.1"; });

    // The picture takes the size of the one served, and the second ask is answered from memory.
    const auto thumbnail = chatImageWait(gateway.requestPixmap(server.url("/cdn/U1/-/preview/")));
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->size(), QSize(320, 120));
    EXPECT_TRUE(chatImageWait(gateway.requestPixmap(server.url("/cdn/U1/-/preview/"))));
    EXPECT_EQ(thumbnailGets, 1);

    const QString evilId = QStringLiteral("../../outside");
    EXPECT_FALSE(gateway.cachedImagePath(evilId));
    const auto path = chatImageWait(gateway.downloadImage(server.url("/cdn/U1/"), evilId));
    ASSERT_TRUE(path);
    EXPECT_EQ(QFileInfo(*path).absolutePath(), QDir(imageFolder).absolutePath());
    EXPECT_EQ(gateway.cachedImagePath(evilId), *path);
    EXPECT_EQ(QImage(*path).size(), QSize(40, 30));

    EXPECT_FALSE(chatImageWait(gateway.downloadImage(server.url("/cdn/UBIG/"), "UBIG")));
    EXPECT_FALSE(gateway.cachedImagePath("UBIG"));
    EXPECT_FALSE(chatImageWait(gateway.requestPixmap(QUrl("file:///etc/hostname"))));
    EXPECT_FALSE(chatImageWait(gateway.downloadImage(QUrl("http://elsewhere.test/x.png"), "X")));
    EXPECT_FALSE(chatImageWait(gateway.requestPixmap(QUrl("not a url"))));
}

// Only the header is read before a picture is stored: what it declares decides, and the picture
// is decoded once, by whoever shows it.
TEST(ChatlogImageGatewayTest, TheHeaderAloneDecidesWhatIsStored)
{
    // The header chunks and the start of the pixel data, cut off there.
    const QByteArray whole = chatImagePng(QSize(40, 30));
    const QByteArray torn = whole.left(whole.indexOf("IDAT") + 10);
    ASSERT_TRUE(core::image::decodeBoundedImage(torn).isNull()) << "the body does not decode";
    const struct
    {
        const char* name;
        QByteArray body;
        bool stored;
    } rows[] = {
        { "picture", chatImagePng(QSize(40, 30)), true },
        { "torn body under a good header", torn, true },
        { "lying header", chatImageLyingPng(60000, 60000), false },
        { "wide gif screen", gifOnScreen(15617, 1), false },
        { "text", "no picture at all", false },
    };
    LocalHttpServer server;
    for (const auto& row : rows) {
        const QByteArray body = row.body;
        server.server().Get(QStringLiteral("/cdn/%1/").arg(&row - rows).toStdString(),
            [body](const httplib::Request&, httplib::Response& res) { res.set_content(body.toStdString(), "image/png"); });
    }
    ASSERT_TRUE(server.start());
    QTemporaryDir folder;
    brevont::data::image::ChatlogImageGatewayImpl gateway(
        nullptr, nullptr, folder.filePath("images"), [](const QUrl& url) { return url.host() == "127.0.0.1"; });
    for (const auto& row : rows) {
        const QString id = QStringLiteral("I%1").arg(&row - rows);
        const auto path = chatImageWait(gateway.downloadImage(server.url(QStringLiteral("/cdn/%1/").arg(&row - rows)), id));
        EXPECT_EQ(path.has_value(), row.stored) << row.name;
        EXPECT_EQ(gateway.cachedImagePath(id).has_value(), row.stored) << row.name;
    }
}

// Fetched pictures are kept by their decoded size: large ones push older ones out before the
// budget is passed, and the latest one still answers from memory.
TEST(ChatlogImageGatewayTest, TheFetchedPictureCacheStaysWithinItsByteBudget)
{
    // 2048 x 2048 pixels: 16 MB each once decoded.
    const QByteArray large = chatImagePng(QSize(2048, 2048));
    const qint64 largeBytes = 2048LL * 2048 * 4;
    LocalHttpServer server;
    int gets = 0;
    server.server().Get(R"(/cdn/large/(\d+))", [&](const httplib::Request&, httplib::Response& res) {
        ++gets;
        res.set_content(large.toStdString(), "image/png");
    });
    ASSERT_TRUE(server.start());
    QTemporaryDir folder;
    brevont::data::image::ChatlogImageGatewayImpl gateway(
        nullptr, nullptr, folder.filePath("images"), [](const QUrl& url) { return url.host() == "127.0.0.1"; });
    const int count = int(2 * brevont::data::image::chatPixmapCacheBytes / largeBytes);
    for (int i = 0; i < count; ++i) {
        const auto pixmap = chatImageWait(gateway.requestPixmap(server.url(QStringLiteral("/cdn/large/%1").arg(i))));
        ASSERT_TRUE(pixmap) << i;
        EXPECT_LE(gateway.cachedPixmapBytes(), brevont::data::image::chatPixmapCacheBytes) << i;
    }
    EXPECT_GE(gateway.cachedPixmapBytes(), largeBytes);
    EXPECT_EQ(gets, count);
    EXPECT_TRUE(chatImageWait(gateway.requestPixmap(server.url(QStringLiteral("/cdn/large/%1").arg(count - 1)))));
    EXPECT_EQ(gets, count) << "the latest picture is answered from memory";
}

} // namespace
