/*
 * Checks the shadow blur from its arithmetic up to painted pixels, then the nine-slice pixmap
 * drawing. The fast in-place blur is compared with a slow, plain box blur written here, first on
 * single lines and then on a whole buffer, with fixed random seeds so that a failure repeats. The
 * sizes found there carry through the later tests: the extent of a blur sets how far an image
 * grows and how far a shadow's outer rectangle lies from its inner one. The pixmap tests cover how
 * borders divide a rectangle, including one too small to hold them.
 */
#include "diduda/base/DropShadow.h"
#include "diduda/base/BorderedPixmap.h"
#include "diduda/base/ShadowBlur.h"

#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <vector>

using namespace diduda::base;

namespace {

TEST(ShadowBlur, BoxRadiiAndExtentForSizesZeroToTen)
{
    // Worked out by hand from the two-box approximation of a Gaussian.
    const struct
    {
        int size;
        std::array<int, 2> radii;
        // Growth of the full width, both sides together. In each row it is 2 * (first radius +
        // second radius + 1), so size 3 gives 2 * (3 + 3 + 1) = 14, or 7 on each side, and size 0
        // still gives 2.
        int extent;
    } rows[] = { { 0, { 0, 0 }, 2 }, { 1, { 0, 1 }, 4 }, { 2, { 2, 2 }, 10 }, { 3, { 3, 3 }, 14 },
        { 4, { 4, 5 }, 20 }, { 5, { 5, 6 }, 24 }, { 6, { 7, 7 }, 30 }, { 7, { 8, 8 }, 34 },
        { 8, { 9, 10 }, 40 }, { 9, { 10, 11 }, 44 }, { 10, { 11, 12 }, 48 } };
    for (const auto& row : rows) {
        EXPECT_EQ(gaussianBoxRadii(row.size), row.radii) << "size " << row.size;
        EXPECT_EQ(blurExtent(row.size), row.extent) << "size " << row.size;
    }
}

// The plain definition: each output is the integer mean of the input samples within `radius`.
std::vector<uint8_t> referenceBoxBlur(const std::vector<uint8_t>& line, int radius)
{
    const int length = static_cast<int>(line.size());
    // A window wider than the line is narrowed to the largest odd one that fits: length 10 with
    // radius 15 uses (10 - 1) / 2 = 4. Lengths 1 and 2 end up with radius 0 and come back
    // unchanged.
    if (length < 2 * radius + 1)
        radius = (length - 1) / 2;
    if (radius < 1)
        return line;
    std::vector<uint8_t> out(line.size());
    for (int i = 0; i < length; ++i) {
        int sum = 0;
        int count = 0;
        for (int j = i - radius; j <= i + radius; ++j) {
            if (j >= 0 && j < length) {
                sum += line[static_cast<size_t>(j)];
                ++count;
            }
        }
        // Near the ends only the samples inside the line are counted, so edges are not darkened.
        // For 9, 0, 0 with radius 1 the results are 9 / 2 = 4, 9 / 3 = 3 and 0.
        out[static_cast<size_t>(i)] = static_cast<uint8_t>(sum / count);
    }
    return out;
}

TEST(ShadowBlur, RunningSumMatchesTheReferenceBoxBlurOnRandomLines)
{
    QRandomGenerator random(20240611);
    for (int round = 0; round < 2000; ++round) {
        // The upper bound is exclusive: lengths run from 1 to 59, radii from 0 to 14 and steps
        // from 1 to 3, so many rounds have a radius too large for their line.
        const int length = random.bounded(1, 60);
        const int radius = random.bounded(0, 15);
        const int step = random.bounded(1, 4);
        std::vector<uint8_t> line(static_cast<size_t>(length));
        for (auto& v : line)
            v = static_cast<uint8_t>(random.bounded(256));
        // Samples sit step bytes apart, as a column does in an image. The bytes between them hold
        // a filler value that must survive the blur.
        std::vector<uint8_t> strided(static_cast<size_t>(length * step), 0xAB);
        for (int i = 0; i < length; ++i)
            strided[static_cast<size_t>(i * step)] = line[static_cast<size_t>(i)];

        boxBlurLine(strided.data(), length, step, radius);

        const std::vector<uint8_t> expected = referenceBoxBlur(line, radius);
        for (int i = 0; i < length; ++i)
            ASSERT_EQ(strided[static_cast<size_t>(i * step)], expected[static_cast<size_t>(i)])
                << "length " << length << " radius " << radius << " index " << i;
        for (int i = 0; i < length * step; ++i) {
            if (i % step != 0) {
                ASSERT_EQ(strided[static_cast<size_t>(i)], 0xAB) << "a pass wrote between its samples";
            }
        }
    }
}

TEST(ShadowBlur, BufferBlurIsRowsThenColumnsPerRadius)
{
    QRandomGenerator random(7);
    const int width = 23;
    const int height = 17;
    // One byte more than the width, so each row ends in a padding byte. The final comparison
    // covers the whole buffer and therefore also requires the padding to stay as it was.
    const int stride = 24;
    const int size = 4;
    std::vector<uint8_t> buffer(static_cast<size_t>(stride * height));
    for (auto& v : buffer)
        v = static_cast<uint8_t>(random.bounded(256));
    std::vector<uint8_t> expected = buffer;
    // Each radius does all rows and then all columns before the next radius starts. The means are
    // cut to integers at every pass, so another order could give slightly different bytes. Size 4
    // has the unequal radii 4 and 5, which makes their order count too.
    for (const int radius : gaussianBoxRadii(size)) {
        for (int y = 0; y < height; ++y) {
            std::vector<uint8_t> row(expected.begin() + y * stride, expected.begin() + y * stride + width);
            row = referenceBoxBlur(row, radius);
            std::copy(row.begin(), row.end(), expected.begin() + y * stride);
        }
        for (int x = 0; x < width; ++x) {
            std::vector<uint8_t> column(static_cast<size_t>(height));
            for (int y = 0; y < height; ++y)
                column[static_cast<size_t>(y)] = expected[static_cast<size_t>(y * stride + x)];
            column = referenceBoxBlur(column, radius);
            for (int y = 0; y < height; ++y)
                expected[static_cast<size_t>(y * stride + x)] = column[static_cast<size_t>(y)];
        }
    }
    blurAlphaBuffer(buffer.data(), width, height, stride, size);
    EXPECT_EQ(buffer, expected);
}

TEST(ShadowBlur, ColouredImageIsGrownByTheExtentWithTheColourUnderTheBlurredAlpha)
{
    QImage square(30, 30, QImage::Format_ARGB32);
    square.fill(Qt::black);
    const QImage out = blurredColoredImage(square, 3, QColor(200, 10, 20, 255));
    // 30 plus the extent 14 of size 3. The centre is 15 pixels from the square's edges and the two
    // radii reach only 3 + 3 = 6, so its alpha stays at 255.
    ASSERT_EQ(out.size(), QSize(44, 44));
    EXPECT_EQ(out.format(), QImage::Format_ARGB32);
    const QRgb centre = out.pixel(22, 22);
    EXPECT_EQ(qRed(centre), 200);
    EXPECT_EQ(qAlpha(centre), 255);
    EXPECT_LT(qAlpha(out.pixel(0, 0)), 30);
    EXPECT_GT(qAlpha(out.pixel(6, 22)), qAlpha(out.pixel(2, 22)));
    // A translucent colour scales the whole shadow.
    EXPECT_NEAR(qAlpha(blurredColoredImage(square, 3, QColor(0, 0, 0, 100)).pixel(22, 22)), 100, 1);
}

TEST(DropShadow, OuterAndInnerRectsFollowTheExtent)
{
    DropShadow shadow;
    EXPECT_EQ(shadow.size(), 3);
    // Size 3 adds 7 on each side: 10 - 7 = 3 and 20 + 14 = 34. innerRect takes the same amount off
    // again.
    EXPECT_EQ(shadow.outerRect(QRect(10, 10, 20, 20)), QRect(3, 3, 34, 34));
    EXPECT_EQ(shadow.innerRect(QRect(0, 0, 34, 34)), QRect(7, 7, 20, 20));
    // A negative size is held at 0, whose extent of 2 still moves each edge out by 1.
    shadow.setSize(-4);
    EXPECT_EQ(shadow.size(), 0);
    EXPECT_EQ(shadow.outerRect(QRect(0, 0, 2, 2)), QRect(-1, -1, 4, 4));
}

TEST(DropShadow, PaintFillsTheRectangleDarkestInTheMiddle)
{
    DropShadow shadow;
    shadow.setColor(QColor(0, 0, 0, 200));
    shadow.setCornerRadius(4);
    QImage canvas(80, 60, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the canvas is read.
        QPainter painter(&canvas);
        shadow.paint(&painter, QRect(10, 10, 60, 40));
    }
    EXPECT_EQ(qAlpha(canvas.pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(canvas.pixel(75, 55)), 0);
    const int middle = qAlpha(canvas.pixel(40, 30));
    EXPECT_NEAR(middle, 200, 2);
    EXPECT_LT(qAlpha(canvas.pixel(11, 30)), middle);
    EXPECT_GT(qAlpha(canvas.pixel(11, 30)), 0);
}

// A Qt message handler is a plain function pointer and cannot capture, so what it records has to
// live outside the test.
QtMsgType lastMessageType;
QString lastMessage;
int messageCount = 0;

void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    lastMessageType = type;
    lastMessage = message;
    ++messageCount;
}

TEST(BorderedPixmap, BordersBiggerThanThePixmapWarnOnceAndShareTheWidth)
{
    BorderedPixmap pixmap(QPixmap(15, 40));
    messageCount = 0;
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    pixmap.setBorders(10, 10, 10, 10);
    // The earlier handler goes back before any check, so that later messages are not swallowed by
    // the recorder.
    qInstallMessageHandler(previous);
    EXPECT_EQ(messageCount, 1);
    EXPECT_EQ(lastMessageType, QtWarningMsg);
    EXPECT_EQ(
        lastMessage, "diduda::base::BorderedPixmap::setBorders - border size is bigger then size of pixmap.");
    const QVector<QRect> slices = pixmap.sourceSlices();
    ASSERT_EQ(slices.size(), 9);
    // Borders of 10 + 10 do not fit a width of 15: the left gets 15 * 10 / 20 = 7, the right the
    // remaining 8, and the middle column is empty. The height of 40 has room, so the rows keep 10,
    // 20 and 10.
    EXPECT_EQ(slices.at(0), QRect(0, 0, 7, 10));
    EXPECT_EQ(slices.at(1).width(), 0);
    EXPECT_EQ(slices.at(2), QRect(7, 0, 8, 10));
    EXPECT_EQ(slices.at(4), QRect(7, 10, 0, 20));
    int left = -1, top = -1, right = -1, bottom = -1;
    pixmap.getBorders(&left, &top, &right, &bottom);
    // The borders are reported as they were set, not as shared out. QRect serves only to compare
    // four numbers at once.
    EXPECT_EQ(QRect(left, top, right, bottom), QRect(10, 10, 10, 10));
}

// Slices come left to right, then top to bottom. In the second row a width of 9 is split 10 to 20
// into 3 and 6, and a height of 4 is split 2 to 6 into 1 and 3. A negative width counts as zero,
// yet still yields nine slices.
TEST(BorderedPixmap, SlicesARectangleRowByRow)
{
    const struct
    {
        QRect rect;
        int l, t, r, b;
        QVector<QRect> expected;
    } rows[] = {
        { QRect(5, 6, 30, 20), 4, 3, 6, 2,
            { QRect(5, 6, 4, 3), QRect(9, 6, 20, 3), QRect(29, 6, 6, 3), QRect(5, 9, 4, 15),
                QRect(9, 9, 20, 15), QRect(29, 9, 6, 15), QRect(5, 24, 4, 2), QRect(9, 24, 20, 2),
                QRect(29, 24, 6, 2) } },
        // A target smaller than the borders is split in proportion to them.
        { QRect(0, 0, 9, 4), 10, 2, 20, 6,
            { QRect(0, 0, 3, 1), QRect(3, 0, 0, 1), QRect(3, 0, 6, 1), QRect(0, 1, 3, 0), QRect(3, 1, 0, 0),
                QRect(3, 1, 6, 0), QRect(0, 1, 3, 3), QRect(3, 1, 0, 3), QRect(3, 1, 6, 3) } },
        { QRect(0, 0, -5, 10), 1, 1, 1, 1,
            { QRect(0, 0, 0, 1), QRect(0, 0, 0, 1), QRect(0, 0, 0, 1), QRect(0, 1, 0, 8), QRect(0, 1, 0, 8),
                QRect(0, 1, 0, 8), QRect(0, 9, 0, 1), QRect(0, 9, 0, 1), QRect(0, 9, 0, 1) } },
    };
    for (const auto& row : rows)
        EXPECT_EQ(ninePatchSlices(row.rect, row.l, row.t, row.r, row.b), row.expected);
}

TEST(BorderedPixmap, DrawKeepsCornersAndStretchesTheMiddle)
{
    QImage source(12, 12, QImage::Format_ARGB32);
    source.fill(Qt::blue);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            source.setPixel(x, y, qRgb(255, 0, 0));
    BorderedPixmap pixmap(QPixmap::fromImage(source));
    pixmap.setBorders(4, 4, 4, 4);
    QImage canvas(40, 30, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        pixmap.draw(&painter, QRect(0, 0, 40, 30));
    }
    // The last pixel of the red corner, with blue right after it at (4, 4). Scaling the whole
    // picture from 12 to 40 would have spread the red well past that point.
    EXPECT_EQ(canvas.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(4, 4), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(39, 29), QColor(Qt::blue));
}

} // namespace
