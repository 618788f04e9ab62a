// Site icons: one fetch per address, answers at the size asked, refused addresses and oversized
// pictures never decoded.

#include "data/image/FaviconRepositoryImpl.h"

#include "../../duzi/network/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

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
    EXPECT_TRUE(brevont::data::image::decodeLargestIcon(faviconTestPng(QSize(2048, 16), Qt::red)).isNull());
    EXPECT_TRUE(brevont::data::image::decodeLargestIcon("no picture").isNull());
}

TEST(FaviconRepositoryTest, FetchesOnceAndAnswersEverySize)
{
    LocalHttpServer server;
    int gets = 0;
    server.server().Get(
        "/site/example.test/favicon.ico", [&](const httplib::Request&, httplib::Response& res) {
            ++gets;
            res.set_content(faviconTestPng(QSize(32, 32), Qt::blue).toStdString(), "image/png");
        });
    server.server().Get("/site/missing.test/favicon.ico",
        [&](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    ASSERT_TRUE(server.start());
    double ratio = 1.0;
    brevont::data::image::FaviconRepositoryImpl repository(
        nullptr, [](const QUrl& url) { return url.host() == "127.0.0.1"; }, [&ratio] { return ratio; });
    QSignalSpy answers(&repository, &brevont::domain::image::FaviconRepository::pixmapReady);

    const QString url = server.url("/site/example.test/favicon.ico").toString();
    repository.requestPixmap(url, QSize(24, 24));
    repository.requestPixmap(url, QSize(26, 26));
    repository.requestPixmap(url, QSize(24, 24));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }, 5000));
    EXPECT_EQ(gets, 1);
    EXPECT_EQ(answers.at(0).at(0).toString(), url);
    EXPECT_EQ(answers.at(0).at(1).value<QPixmap>().size(), QSize(24, 24));
    EXPECT_EQ(answers.at(1).at(1).value<QPixmap>().size(), QSize(26, 26));

    // Known icons answer at once, in device pixels.
    ratio = 2.0;
    repository.requestPixmap(url, QSize(24, 24));
    ASSERT_EQ(answers.size(), 3);
    const QPixmap sharp = answers.at(2).at(1).value<QPixmap>();
    EXPECT_EQ(sharp.size(), QSize(48, 48));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(gets, 1);

    // Failures and refused addresses answer nothing.
    repository.requestPixmap(server.url("/site/missing.test/favicon.ico").toString(), QSize(24, 24));
    repository.requestPixmap("http://elsewhere.test/favicon.ico", QSize(24, 24));
    repository.requestPixmap("file:///etc/hostname", QSize(24, 24));
    QTest::qWait(200); // nothing may answer: only a wait shows that
    EXPECT_EQ(answers.size(), 3);
}

} // namespace
