/*
 * Renders pixmaps through the display helpers and compares their pixels, sizes and ratios with
 * worked-out values. Where the screen ratio matters, a test sets it with useMetrics before making
 * a pixmap, because filledPixmap and the by-height SVG functions get no ratio as an argument.
 * pixel and paintedArea count in device pixels, while logicalSize divides the ratio out again. A
 * null paintedArea means that nothing but the fill is there; otherwise it tells where something
 * was drawn.
 */
#include "DisplayFixture.h"

#include "duzi/display/Pixmaps.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>

using testdisplay::DisplayFixture;

namespace {

// Blue, while the tests expect red from the resource file below, so a pixel shows which of the two
// sources was rendered. Both pictures are twice as wide as high.
const QByteArray kWideSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="12">
<rect width="24" height="12" fill="#0000ff"/></svg>)";
const QString kWideSvgPath = ":/test/display/wide.svg";

// x and y are device pixels: a pixmap of 40 logical pixels at ratio 1.5 has columns 0 to 59.
QColor pixel(const QPixmap& pixmap, int x, int y)
{
    return pixmap.toImage().pixelColor(x, y);
}

// toSize rounds after the division, so 72 x 36 device pixels at ratio 1.5 give 48 x 24.
QSize logicalSize(const QPixmap& pixmap)
{
    return (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
}

// Bounding box of the pixels that are not `background`.
QRect paintedArea(const QPixmap& pixmap, const QColor& background)
{
    const QImage image = pixmap.toImage();
    // Starts null, and uniting a null rectangle with another gives the other one. With no
    // differing pixel it stays null, which the callers test for.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                area |= QRect(x, y, 1, 1);
    return area;
}

using Pixmaps = DisplayFixture;

TEST_F(Pixmaps, FilledPixmapsHaveTheDeviceSizeAndRatio)
{
    useMetrics(96, 96, 1.5);
    const QPixmap pixmap = filledPixmap(QSize(3, 5), Qt::green);
    // 3 x 1.5 = 4.5 and 5 x 1.5 = 7.5: both halves must go up, to 5 and 8.
    EXPECT_EQ(pixmap.size(), QSize(5, 8));
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), 1.5);
    EXPECT_TRUE(paintedArea(pixmap, Qt::green).isNull());
}

TEST_F(Pixmaps, SvgIsRenderedOverTheFill)
{
    const QPixmap pixmap = renderSvgPixmap(kWideSvgPath, QSize(20, 10), Qt::green);
    EXPECT_EQ(pixmap.size(), QSize(20, 10));
    EXPECT_EQ(pixel(pixmap, 10, 5), QColor(Qt::red));
    // The target has the picture's 2:1 shape, so the red reaches the corner and covers the green
    // there.
    EXPECT_EQ(pixel(pixmap, 0, 0), QColor(Qt::red));
}

// WithParamInterface instead of TestWithParam, because DisplayFixture already brings the test base
// class and a second one would make it ambiguous.
class PixmapsByHeight : public DisplayFixture, public ::testing::WithParamInterface<double>
{
};

TEST_P(PixmapsByHeight, KeepTheSvgProportions)
{
    const double ratio = GetParam();
    useMetrics(96, 96, ratio);
    // The width follows from the height: 24 x 24 / 12 = 48 logical pixels, which is 72 x 36 device
    // pixels at ratio 1.5.
    const QPixmap fromFile = renderSvgPixmapByHeight(kWideSvgPath, 24, Qt::transparent);
    EXPECT_EQ(logicalSize(fromFile), QSize(48, 24));
    EXPECT_DOUBLE_EQ(fromFile.devicePixelRatio(), ratio);
    const QPixmap fromData = renderSvgDataPixmapByHeight(kWideSvg, 24, Qt::transparent);
    EXPECT_EQ(logicalSize(fromData), QSize(48, 24));
    EXPECT_EQ(pixel(fromData, 20, 10), QColor(Qt::blue));
}

// Test names may not contain a dot, hence Ratio1_5. A further ratio needs a name of its own here,
// since everything but 1.0 gets this one and duplicate names are refused.
INSTANTIATE_TEST_SUITE_P(PixelRatios, PixmapsByHeight, ::testing::Values(1.0, 1.5),
    [](const ::testing::TestParamInfo<double>& info) { return info.param == 1.0 ? "Ratio1" : "Ratio1_5"; });

TEST_F(Pixmaps, AnSvgThatCannotBeLoadedLeavesASquareOfTheFill)
{
    // Without a picture there are no proportions to derive a width from, so the height of 16
    // serves for both sides.
    const QPixmap missing = renderSvgPixmapByHeight(":/test/display/missing.svg", 16, Qt::green);
    EXPECT_EQ(missing.size(), QSize(16, 16));
    EXPECT_TRUE(paintedArea(missing, Qt::green).isNull());

    const QPixmap broken = renderSvgDataPixmapByHeight("<svg", 10, Qt::green);
    EXPECT_EQ(broken.size(), QSize(10, 10));

    // No height at all: the same square instead of a division by zero.
    const QPixmap flat = renderSvgDataPixmapByHeight(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="5" height="0"/>)", 10, Qt::green);
    EXPECT_EQ(flat.size(), QSize(10, 10));

    // With both sides given, the failed load keeps the requested 7 x 3 and does not turn square.
    const QPixmap sized = renderSvgPixmap(":/test/display/missing.svg", QSize(7, 3), Qt::green);
    EXPECT_EQ(sized.size(), QSize(7, 3));
    EXPECT_TRUE(paintedArea(sized, Qt::green).isNull());
}

TEST_F(Pixmaps, SquareMaskIsOpaqueInsideAndClearAtTheCorners)
{
    const QPixmap mask = squareMaskPixmap(QSize(42, 42));
    EXPECT_EQ(mask.size(), QSize(42, 42));
    EXPECT_DOUBLE_EQ(mask.devicePixelRatio(), 1.0);
    EXPECT_EQ(pixel(mask, 0, 0).alpha(), 0);
    EXPECT_EQ(pixel(mask, 41, 41).alpha(), 0);
    EXPECT_EQ(pixel(mask, 21, 21), QColor(Qt::white));
    EXPECT_EQ(pixel(mask, 21, 1).alpha(), 255); // the sides reach the edges
    EXPECT_EQ(pixel(mask, 1, 21).alpha(), 255);
}

TEST_F(Pixmaps, MaskedAndCircularPixmapsCutTheCorners)
{
    useMetrics(96, 96, 1.5);
    // 40 logical pixels become 60 device pixels, so 59 is the last row and column and 30 the
    // middle.
    const QPixmap source = filledPixmap(QSize(40, 40), Qt::red);
    for (const QPixmap& cut : { squareMaskedPixmap(source), circularPixmap(source) }) {
        EXPECT_EQ(cut.size(), source.size());
        EXPECT_DOUBLE_EQ(cut.devicePixelRatio(), 1.5);
        EXPECT_EQ(pixel(cut, 0, 0).alpha(), 0);
        EXPECT_EQ(pixel(cut, 59, 59).alpha(), 0);
        EXPECT_EQ(pixel(cut, 30, 30), QColor(Qt::red));
        EXPECT_EQ(pixel(cut, 30, 1).red(), 255);
    }
    // The rounded square keeps more of the corners than the circle.
    EXPECT_EQ(pixel(squareMaskedPixmap(source), 9, 9).alpha(), 255);
    // Pixel (6, 6) has its centre 23.5 from the middle both ways, a distance of about 33.2, which
    // is outside the radius of 30.
    EXPECT_EQ(pixel(circularPixmap(source), 6, 6).alpha(), 0);

    EXPECT_TRUE(squareMaskedPixmap(QPixmap()).isNull());
    EXPECT_TRUE(circularPixmap(QPixmap()).isNull());
}

TEST_F(Pixmaps, InitialsAreDrawnWhiteInTheMiddle)
{
    const QColor background(40, 90, 160);
    const QPixmap base = filledPixmap(QSize(64, 64), background);
    const QPixmap avatar = initialsPixmap(base, "  J\tD ");
    const QRect text = paintedArea(avatar, background);
    ASSERT_FALSE(text.isNull());
    // Inside the rectangle inset by a quarter of the width left and right and a fifth top and bottom.
    EXPECT_GE(text.left(), 16);
    EXPECT_LE(text.right(), 47);
    // A fifth of 64 is 12.8; the limits 12 and 52 leave room for rounding either way.
    EXPECT_GE(text.top(), 12);
    EXPECT_LE(text.bottom(), 52);
    // The last column is 63, so 63 - right is the margin on the right, comparable with left.
    EXPECT_LE(std::abs(text.left() - (63 - text.right())), 3); // centred
    EXPECT_GT(text.width(), 16); // grown from 5 pt to fill the space
    EXPECT_EQ(paintedArea(base, background), QRect()); // the base is untouched

    const QImage image = avatar.toImage();
    // One pure white pixel is enough, as smoothed glyph edges mix with the background. Both loops
    // stop once it is found.
    bool white = false;
    for (int x = text.left(); x <= text.right() && !white; ++x)
        for (int y = text.top(); y <= text.bottom() && !white; ++y)
            white = image.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(white);
}

TEST_F(Pixmaps, InitialsWithoutTextOrBase)
{
    const QPixmap base = filledPixmap(QSize(32, 32), Qt::darkGray);
    EXPECT_TRUE(initialsPixmap(QPixmap(), "AB").isNull());
    EXPECT_TRUE(initialsPixmap(base, QString()).isNull());
    // Blanks alone give the unchanged base, unlike the empty string above, which gives a null
    // pixmap.
    const QPixmap blank = initialsPixmap(base, "   ");
    ASSERT_FALSE(blank.isNull());
    EXPECT_EQ(blank.toImage(), base.toImage());
    // No height left for text: nothing is drawn.
    const QPixmap flat = filledPixmap(QSize(10, 3), Qt::darkGray);
    EXPECT_EQ(initialsPixmap(flat, "AB").toImage(), flat.toImage());
}

TEST_F(Pixmaps, Base64PngRoundTrips)
{
    EXPECT_TRUE(pixmapToBase64Png(QPixmap()).isEmpty());
    const QPixmap pixmap = renderSvgPixmap(kWideSvgPath, QSize(6, 3), Qt::transparent);
    const QString text = pixmapToBase64Png(pixmap);
    ASSERT_FALSE(text.isEmpty());
    // With this option a wrong character yields an empty array and the next check fails; by
    // default it would be skipped unnoticed.
    const QByteArray png = QByteArray::fromBase64(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
    // Images of different formats compare unequal even with the same pixels, so both sides are
    // converted first.
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32),
        pixmap.toImage().convertToFormat(QImage::Format_ARGB32));
}

} // namespace

// The kept copy is the painted picture itself: pixels, size, ratio and transparency.
TEST_F(Pixmaps, KeptPixmapIsThePaintedPictureApart)
{
    QPixmap painted(QSize(6, 4));
    painted.setDevicePixelRatio(2);
    painted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        // One logical pixel at ratio 2 covers device pixels 0 and 1 both ways, so (1, 1) is red
        // and (2, 2) stays clear.
        painter.fillRect(QRect(0, 0, 1, 1), Qt::red);
    }
    const QPixmap kept = keptPixmap(painted);
    // Pixmaps that share their data have the same cache key; a different key shows that the copy
    // has its own.
    EXPECT_NE(kept.cacheKey(), painted.cacheKey());
    EXPECT_EQ(kept.size(), painted.size());
    EXPECT_DOUBLE_EQ(kept.devicePixelRatio(), 2.0);
    EXPECT_TRUE(kept.hasAlphaChannel());
    EXPECT_EQ(kept.toImage(), painted.toImage());
    EXPECT_EQ(pixel(kept, 1, 1), QColor(Qt::red));
    EXPECT_EQ(pixel(kept, 2, 2).alpha(), 0);
    EXPECT_TRUE(keptPixmap(QPixmap()).isNull());
}
