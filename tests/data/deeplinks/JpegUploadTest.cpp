/*
 * Checks how prepareJpegUpload turns a picture file into JPEG bytes with a MIME type, format and
 * file name. The fixture writes PNG files of chosen sizes into a temporary directory, and the
 * tests decode the returned bytes to compare dimensions. Files that cannot be used must come back
 * with empty data.
 */
#include "data/deeplinks/JpegUpload.h"
#include "tests/core/image/TestPictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

class JpegUploadTest : public ::testing::Test
{
protected:
    // Naming the file after its size keeps the pictures of one test apart. The save is checked
    // with EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    QString picture(int width, int height)
    {
        const QString path = dir_.filePath(QStringLiteral("%1x%2.png").arg(width).arg(height));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(JpegUploadTest, ScalesByPowersOfTwoAboveAMillionPixels)
{
    struct Row
    {
        int width, height, expectedWidth, expectedHeight;
    };
    // The rows fit one rule on the longer side: divide it by 1000, dropping the remainder, and go
    // down to a power of two. 4000 gives 4, so 4000x3000 becomes 1000x750; 1500 gives 1, so that
    // picture keeps its size although it has 1,050,000 pixels. Odd sides are cut, not rounded:
    // 2001 / 2 is 1000.
    const Row rows[] = {
        { 999, 1001, 999, 1001 },
        { 1000, 1000, 1000, 1000 },
        { 500, 2001, 250, 1000 },
        { 2000, 1000, 1000, 500 },
        { 4000, 3000, 1000, 750 },
        { 1500, 700, 1500, 700 },
        // k = 100, f = 1/64: the height would be 0; it keeps one pixel.
        { 100000, 10, 1562, 1 },
    };
    for (const Row& row : rows) {
        const brevont::data::JpegUpload upload = brevont::data::prepareJpegUpload(picture(row.width, row.height));
        ASSERT_FALSE(upload.data.isEmpty()) << row.width << "x" << row.height;
        const QImage result = QImage::fromData(upload.data, "JPEG");
        EXPECT_EQ(result.size(), QSize(row.expectedWidth, row.expectedHeight)) << row.width << "x" << row.height;
        EXPECT_EQ(upload.mimeType, QStringLiteral("image/jpeg"));
        EXPECT_EQ(upload.format, QStringLiteral("JPEG"));
        EXPECT_TRUE(upload.fileName.endsWith(QStringLiteral(".jpg")));
    }
}

TEST_F(JpegUploadTest, UnreadableOrHugePicturesGiveNoData)
{
    const QString huge = dir_.filePath(QStringLiteral("huge.png"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 20000 by 20000 is 400 million pixels, about 1.6 GB at four bytes each.
    file.write(imagetest::pngHeaderOnly(20000, 20000));
    // Closing flushes QFile's buffer; otherwise the function could find an incomplete file on
    // disk.
    file.close();
    const QString text = dir_.filePath(QStringLiteral("note.png"));
    QFile note(text);
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("not a picture");
    note.close();

    for (const QString& path : { huge, text, dir_.filePath(QStringLiteral("missing.png")) }) {
        const brevont::data::JpegUpload upload = brevont::data::prepareJpegUpload(path);
        EXPECT_TRUE(upload.data.isEmpty()) << qPrintable(path);
        // The MIME type is set even on failure, so callers have to test data to learn whether
        // there is a picture.
        EXPECT_EQ(upload.mimeType, QStringLiteral("image/jpeg"));
    }
}

} // namespace
