// Site icons: one fetch per address, from any web site, answers at the size asked, other schemes
// never asked and oversized pictures never decoded.

#include "data/image/FaviconRepositoryImpl.h"

#include "../../duzi/network/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QVector>

#include <atomic>
#include <map>

namespace {

// A picture of a single colour, so that one pixel is enough to tell which picture a decoder chose.
QByteArray faviconTestPng(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(FaviconRepositoryTest, LargestPictureWithinBounds)
{
    EXPECT_EQ(brevont::data::image::decodeLargestIcon(faviconTestPng(QSize(32, 32), Qt::red)).size(),
        QSize(32, 32));
    // A well-formed PNG that is refused for its size and gives the same null image as bytes that
    // are no picture at all.
    EXPECT_TRUE(brevont::data::image::decodeLargestIcon(faviconTestPng(QSize(2048, 16), Qt::red)).isNull());
    EXPECT_TRUE(brevont::data::image::decodeLargestIcon("no picture").isNull());
}

// Icon files of several pictures: an ICO header and directory over PNG pictures.
QByteArray faviconTestIco(const QVector<QPair<QSize, QColor>>& pictures)
{
    // Header, directory and pictures are built apart, because a directory entry states where its
    // picture starts and all entries come before the first picture.
    QByteArray header;
    QByteArray bodies;
    // ICO numbers are stored lowest byte first: 32 becomes the bytes 0x20 0x00.
    const auto le16 = [](QByteArray& out, int v) { out.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    const auto le32 = [](QByteArray& out, quint32 v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xff));
    };
    // The six header bytes: a reserved zero, type 1 for icons, and the number of pictures.
    le16(header, 0);
    le16(header, 1);
    le16(header, pictures.size());
    // The first picture follows the header and 16 bytes for each entry: with three pictures that
    // is 6 + 48 = 54.
    const int offset0 = 6 + 16 * pictures.size();
    QByteArray directory;
    for (const auto& picture : pictures) {
        const QByteArray png = faviconTestPng(picture.first, picture.second);
        // Width and height have one byte each, and the format writes 256 as 0, which the remainder
        // yields.
        directory.append(char(picture.first.width() % 256)).append(char(picture.first.height() % 256));
        directory.append(char(0)).append(char(0));
        le16(directory, 1);
        le16(directory, 32);
        le32(directory, quint32(png.size()));
        // Must be computed before the picture is appended: bodies then holds just the earlier
        // pictures, and its size is the distance from offset0 to this one.
        le32(directory, quint32(offset0 + bodies.size()));
        bodies.append(png);
    }
    return header + directory + bodies;
}

TEST(FaviconRepositoryTest, TheLargestPictureOfAnIconFileAndTheEarliestOfEquals)
{
    // The largest picture stands in the middle, so a decoder that simply took the first or the
    // last would fail.
    const QImage largest = brevont::data::image::decodeLargestIcon(
        faviconTestIco({ { QSize(16, 16), Qt::red }, { QSize(32, 32), Qt::green }, { QSize(24, 24), Qt::blue } }));
    EXPECT_EQ(largest.size(), QSize(32, 32));
    EXPECT_EQ(QColor(largest.pixel(5, 5)), QColor(Qt::green));
    const QImage earliest = brevont::data::image::decodeLargestIcon(
        faviconTestIco({ { QSize(32, 32), Qt::yellow }, { QSize(32, 32), Qt::blue } }));
    EXPECT_EQ(QColor(earliest.pixel(5, 5)), QColor(Qt::yellow));
}

// One local server plays many sites: the host is a segment of the path, and fetches are counted
// for each. The answers spy sees what the repository reports, the counters what it really
// downloaded.
class FaviconServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.server().Get(R"(/site/([a-z.]+)/favicon.ico)", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string host = req.matches[1];
            ++gets[host];
            // The request is counted before this check, so failed tries show up in gets too.
            if (host == "missing.test" && !healed) {
                res.status = 404;
                return;
            }
            res.set_content(faviconTestPng(QSize(32, 32), Qt::blue).toStdString(), "image/png");
        });
        ASSERT_TRUE(server.start());
    }
    QString url(const char* host) const
    {
        return server.url(QStringLiteral("/site/%1/favicon.ico").arg(QLatin1String(host))).toString();
    }

    LocalHttpServer server;
    // Only the numbers are atomic, not the map. Tests create the entry for a host before the first
    // request, so that the handler on the server's thread finds it and does not insert while the
    // test reads.
    std::map<std::string, std::atomic_int> gets;
    std::atomic_bool healed { false };
    double ratio = 1.0;
    // The ratio is read through the lambda when the repository asks for it, so a test can change
    // it midway. The repository has to be declared before the spy that watches it.
    brevont::data::FaviconRepositoryImpl repository { [this] { return ratio; } };
    QSignalSpy answers { &repository, &brevont::domain::image::FaviconRepository::pixmapReady };
};

TEST_F(FaviconServer, OneDownloadAtTheFirstRequestsSize)
{
    gets["example.test"] = 0;
    repository.requestFavicon(url("example.test"), QSize(32, 32));
    repository.requestFavicon(url("example.test"), QSize(24, 24));
    // Both requests go out before the event loop runs, so the second meets a fetch already under
    // way. It joins that one: a single answer comes, at 32, the size of the first request.
    ASSERT_TRUE(answers.wait(5000));
    QTest::qWait(50); // a second answer would come now
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(gets["example.test"], 1);
    EXPECT_EQ(answers.at(0).at(0).toString(), url("example.test"));
    EXPECT_EQ(answers.at(0).at(1).value<QPixmap>().size(), QSize(32, 32));

    // Cached 32 wide: 16 at once, inside the call; 64 downloads again and replaces it.
    repository.requestFavicon(url("example.test"), QSize(16, 16));
    // No wait in between: the answer has to arrive inside the call itself.
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers.at(1).at(1).value<QPixmap>().size(), QSize(16, 16));
    repository.requestFavicon(url("example.test"), QSize(64, 64));
    // The cached icon is 32 wide and too small for 64, so nothing is answered until the new
    // download is in.
    EXPECT_EQ(answers.size(), 2);
    ASSERT_TRUE(answers.wait(5000));
    EXPECT_EQ(gets["example.test"], 2);
    // The server's picture is only 32 by 32, so the answer is scaled up to the size asked for.
    EXPECT_EQ(answers.at(2).at(1).value<QPixmap>().size(), QSize(64, 64));
    repository.requestFavicon(url("example.test"), QSize(48, 48));
    EXPECT_EQ(answers.size(), 4) << "the 64-pixel icon serves 48 at once";

    // In device pixels at ratio 2.
    ratio = 2.0;
    // 24 at ratio 2 means 48 device pixels, which the cached 64 covers. The answer therefore comes
    // at once and the download count stays at 2.
    repository.requestFavicon(url("example.test"), QSize(24, 24));
    ASSERT_EQ(answers.size(), 5);
    const QPixmap sharp = answers.at(4).at(1).value<QPixmap>();
    EXPECT_EQ(sharp.size(), QSize(48, 48));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(gets["example.test"], 2);
}

TEST_F(FaviconServer, AFailedAddressIsTriedAgainAndTextsAreKeys)
{
    gets["missing.test"] = 0;
    repository.requestFavicon(url("missing.test"), QSize(16, 16));
    // Waits on the server's counter, since a failed fetch sends no pixmapReady to wait for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gets["missing.test"] == 1; }, 5000));
    QTest::qWait(50); // nothing may answer: only a wait shows that
    EXPECT_TRUE(answers.isEmpty());
    healed = true;
    repository.requestFavicon(url("missing.test"), QSize(16, 16));
    ASSERT_TRUE(answers.wait(5000));
    EXPECT_EQ(gets["missing.test"], 2);

    // Another text for the same address is another entry.
    const QString other = url("missing.test") + QStringLiteral("?");
    repository.requestFavicon(other, QSize(16, 16));
    ASSERT_TRUE(answers.wait(5000));
    // The answer carries the text exactly as it was asked, "?" included, so a caller can match it
    // to its request. The empty query leads to the same handler, hence the third fetch.
    EXPECT_EQ(answers.last().at(0).toString(), other);
    EXPECT_EQ(gets["missing.test"], 3);

    // Only web addresses are asked.
    repository.requestFavicon(QStringLiteral("file:///etc/hostname"), QSize(24, 24));
    repository.requestFavicon(QStringLiteral("ftp://127.0.0.1/favicon.ico"), QSize(24, 24));
    // The two are the answers for the healed address and for its "?" form; the file and ftp
    // requests added none.
    EXPECT_EQ(answers.size(), 2);
}

// A link preview names the linked site's own icon: any web host is asked, not only the service's.
TEST_F(FaviconServer, AnyWebSiteIsAsked)
{
    gets["other.test"] = 0;
    QUrl address(url("other.test"));
    // Reaches the same local server under a host name.
    address.setHost(QStringLiteral("localhost"));
    repository.requestFavicon(address.toString(), QSize(16, 16));
    ASSERT_TRUE(answers.wait(5000));
    EXPECT_EQ(answers.at(0).at(0).toString(), address.toString());
    EXPECT_EQ(gets["other.test"], 1);
}

// One try per request: a failed fetch is not repeated on its own, even when the icon would now
// come; the next request asks again.
TEST_F(FaviconServer, EachRequestMakesOneTry)
{
    gets["missing.test"] = 0;
    repository.requestFavicon(url("missing.test"), QSize(16, 16));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gets["missing.test"] == 1; }, 5000));
    healed = true;
    // The site is healed before this wait, so a repeated try would succeed and show up as an
    // answer.
    EXPECT_FALSE(answers.wait(2500)) << "a repeated try would have fetched the icon by now";
    EXPECT_EQ(gets["missing.test"], 1);
    repository.requestFavicon(url("missing.test"), QSize(16, 16));
    ASSERT_TRUE(answers.wait(5000));
    EXPECT_EQ(gets["missing.test"], 2);
}

} // namespace
