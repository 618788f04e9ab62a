// The one preparation of a picture the user picks for sending (chat pictures, room pictures):
// the halving rule, the bounds read from the header, and the work kept off the GUI thread.

#include "core/image/UploadImageFile.h"

#include "duzi/base/Reply.h"
#include "tests/core/image/TestPictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <optional>

namespace {

class UploadImageFile : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile out(dir_.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    }
    QString picture(const QSize& size, const char* format = "PNG")
    {
        const QString path = dir_.filePath(
            QStringLiteral("%1x%2.%3").arg(size.width()).arg(size.height()).arg(QString::fromLatin1(format).toLower()));
        EXPECT_TRUE(imagetest::writePicture(path, size, format));
        return path;
    }
    // The encoded size; nullopt when the data is empty.
    static std::optional<QSize> jpegSize(const brevont::domain::UploadImage& image)
    {
        if (image.data.isEmpty())
            return std::nullopt;
        QBuffer buffer;
        buffer.setData(image.data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        return reader.size();
    }
    QTemporaryDir dir_;
};

TEST_F(UploadImageFile, TheRuleHalvesByPowersOfTwoFromAMillionPixels)
{
    const struct
    {
        QSize in;
        QSize out;
    } rows[] = {
        { { 999, 999 }, { 999, 999 } },
        { { 999, 1001 }, { 999, 1001 } },
        { { 1000, 1000 }, { 1000, 1000 } },
        { { 1500, 1500 }, { 1500, 1500 } },
        { { 1500, 700 }, { 1500, 700 } },
        { { 500, 2001 }, { 250, 1000 } },
        { { 2000, 1000 }, { 1000, 500 } },
        { { 2400, 1000 }, { 1200, 500 } },
        { { 3000, 3000 }, { 1500, 1500 } },
        { { 4000, 3000 }, { 1000, 750 } },
        // Truncated, not rounded: 4100 / 4 and 300 / 4.
        { { 4100, 300 }, { 1025, 75 } },
        // A side that would scale to nothing keeps one pixel.
        { { 1, 1000000 }, { 1, 1953 } },
        { { 100000, 10 }, { 1562, 1 } },
    };
    for (const auto& row : rows)
        EXPECT_EQ(core::image::uploadImageSize(row.in), row.out) << row.in.width() << "x" << row.in.height();
}

TEST_F(UploadImageFile, PicturesBecomeJpegsAtTheRuleSize)
{
    const struct
    {
        QSize in;
        QSize out;
    } rows[] = {
        { { 300, 200 }, { 300, 200 } },
        { { 2400, 1000 }, { 1200, 500 } },
        { { 4100, 300 }, { 1025, 75 } },
    };
    for (const auto& row : rows) {
        const brevont::domain::UploadImage image = core::image::uploadImageFromFile(picture(row.in));
        EXPECT_EQ(jpegSize(image), std::optional<QSize>(row.out)) << row.in.width() << "x" << row.in.height();
        EXPECT_EQ(image.mimeType, QStringLiteral("image/jpeg"));
        EXPECT_EQ(image.format, QStringLiteral("JPEG"));
        EXPECT_TRUE(image.fileName.endsWith(QStringLiteral(".jpg")));
        EXPECT_TRUE(image.signature.isEmpty());
    }
}

TEST_F(UploadImageFile, WhatIsNoPictureOrTooLargeGivesNoData)
{
    const struct
    {
        const char* name;
        QString path;
    } rows[] = {
        { "text", file(QStringLiteral("note.jpg"), "this is no picture") },
        { "missing", dir_.filePath(QStringLiteral("missing.png")) },
        // 400 Mpx declared: refused from the header, nothing is allocated.
        { "huge png header", file(QStringLiteral("huge.png"), imagetest::pngHeaderOnly(20000, 20000)) },
        { "60000 square", file(QStringLiteral("square.png"), imagetest::pngHeaderOnly(60000, 60000)) },
        // A 1x1 frame on a 65535 x 65535 screen: 4.3 Gpx once decoded.
        { "gif screen", file(QStringLiteral("screen.gif"), imagetest::gifOnScreen(65535, 65535)) },
    };
    for (const auto& row : rows) {
        const brevont::domain::UploadImage image = core::image::uploadImageFromFile(row.path);
        EXPECT_TRUE(image.data.isEmpty()) << row.name;
        EXPECT_EQ(image.mimeType, QStringLiteral("image/jpeg")) << row.name;
    }
    // The same frame on a small screen is a picture.
    EXPECT_EQ(jpegSize(core::image::uploadImageFromFile(file(QStringLiteral("small.gif"), imagetest::gifOnScreen(40, 30)))),
        std::optional<QSize>(QSize(40, 30)));
}

// A 40 Mpx photo takes a while to read and encode; the thread that asked keeps turning its event
// loop meanwhile, and the answer arrives there.
TEST_F(UploadImageFile, PreparationRunsOffTheCallingThread)
{
    for (const char* format : { "PNG", "JPEG" }) {
        SCOPED_TRACE(format);
        const QString path = picture(QSize(8000, 5000), format);
        std::optional<brevont::domain::UploadImage> prepared;
        QObject context;
        auto* reply = core::image::prepareUploadImage(path);
        reply->subscribe(&context, [&](duzi::base::Reply<brevont::domain::UploadImage>* r) {
            EXPECT_EQ(QThread::currentThread(), context.thread());
            prepared = r->value();
        });
        EXPECT_FALSE(prepared) << "nothing is answered inside the call";
        const int turns = imagetest::eventLoopTurnsUntil([&] { return prepared.has_value(); });
        ASSERT_TRUE(prepared);
        EXPECT_GT(turns, 10);
        EXPECT_EQ(jpegSize(*prepared), std::optional<QSize>(QSize(1000, 625)));
    }
}

} // namespace
