/*
 * Paints TextRenderer into transparent images and judges the result by pixel alpha, since the
 * shape and strength of a text both show there. renderedText makes the picture and columnAlphas
 * reduces it to one number per column, so two pictures can be compared column by column. The
 * parameterised test sets a cut text against the same text painted whole, with a mask function
 * that gives the expected opacity. The remaining tests cover text that fits, default alignment,
 * the count of rasterisations, and colour with placement.
 */
#include "diduda/base/TextRenderer.h"

#include "duzi/display/Fonts.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

using diduda::base::TextRenderer;

namespace {

// The renderer's picture of `text` painted into a transparent image of `size`.
QImage renderedText(TextRenderer& renderer, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this the alphas read later would include
    // leftover memory.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.paint(&painter, image.rect());
    return image;
}

// The strongest alpha of each column.
QVector<int> columnAlphas(const QImage& image)
{
    // Starting from 0 makes a column without ink read as fully transparent.
    QVector<int> alphas(image.width(), 0);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            alphas[x] = qMax(alphas[x], qAlpha(image.pixel(x, y)));
    return alphas;
}

struct TextRendererFadeCase
{
    const char* name;
    Qt::Alignment alignment;
    int width;
    // Mask alpha (0..1) the renderer must apply at the centre of column x of `width` columns.
    double (*mask)(double x, int width);
};

// From a width of 20 up, opacity falls linearly over the last 20 pixels: at width 80 it is 1 up to
// x = 60, 0.5 at x = 70 and 0 at x = 80. A narrower picture has no room for the full ramp, so it
// starts from a lower peak.
double endFadeMask(double x, int width)
{
    const double fade = 20;
    if (width >= fade)
        return qBound(0.0, (width - x) / fade, 1.0);
    // The peak is worked out in whole alpha steps: width 12 gives 12 * 255 / 20 = 153, or 0.6 of
    // full opacity, and the centre of the first column gets 0.6 * 11.5 / 12 = 0.575.
    return (width * 255 / 20) / 255.0 * (width - x) / width;
}

// The end fade mirrored: at width 80, x = 10 is looked up as 70 and gives 0.5.
double startFadeMask(double x, int width)
{
    return endFadeMask(width - x, width);
}

// The weaker mask wins on each side, so a width of 80 keeps full opacity from x = 20 to x = 60.
double bothEndsFadeMask(double x, int width)
{
    return qMin(endFadeMask(x, width), startFadeMask(x, width));
}

class TextRendererFades : public ::testing::TestWithParam<TextRendererFadeCase>
{
};

// Each column of a cut text is the uncut text's column times the fade mask, so the text keeps its
// shape and only loses opacity toward the cut edge(s).
TEST_P(TextRendererFades, CutTextFadesOverTwentyPixels)
{
    const TextRendererFadeCase& fade = GetParam();
    const QString text = QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    TextRenderer whole;
    whole.setText(text);
    whole.setFont(robotoNormalFontPt(9));
    whole.setAlignment(fade.alignment | Qt::AlignVCenter);
    const QSize full = whole.sizeHint();
    // The text has to be clearly wider than the picture, or nothing would be cut and the
    // comparison would say nothing about fading.
    ASSERT_GT(full.width(), fade.width + 40);
    const QVector<int> uncut = columnAlphas(renderedText(whole, full));

    TextRenderer cut;
    cut.setText(text);
    cut.setFont(robotoNormalFontPt(9));
    cut.setAlignment(fade.alignment | Qt::AlignVCenter);
    // Same height as the uncut picture, so vertical centring puts the letters on the same rows and
    // only the width differs.
    const QImage picture = renderedText(cut, QSize(fade.width, full.height()));
    const QVector<int> faded = columnAlphas(picture);

    // A right-aligned text shows its end, a centred one its middle.
    const int shift = (fade.alignment & Qt::AlignRight) ? full.width() - fade.width
        : (fade.alignment & Qt::AlignHCenter)           ? (full.width() - fade.width) / 2
                                                        : 0;
    // Counts the columns really compared, so that a blank reference picture cannot pass by
    // skipping every one.
    int checked = 0;
    for (int x = 0; x < fade.width; ++x) {
        const int original = uncut.at(x + shift);
        if (original < 128)
            continue;
        // The tolerance grows with the ink: a solid column of 255 may differ by 10 + 12.75 =
        // 22.75.
        const double expected = original * fade.mask(x + 0.5, fade.width);
        EXPECT_NEAR(faded.at(x), expected, 10 + 0.05 * original) << "column " << x;
        ++checked;
    }
    // Integer division: at least 27 columns of 80, or 5 of 12, must have had enough ink.
    EXPECT_GT(checked, fade.width / 3);
}

// The last argument turns each row's name into the test's name, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, TextRendererFades,
    ::testing::Values(TextRendererFadeCase { "LeftFadesAtTheEnd", Qt::AlignLeft, 80, endFadeMask },
        TextRendererFadeCase { "RightFadesAtTheStart", Qt::AlignRight, 80, startFadeMask },
        TextRendererFadeCase { "CentredFadesAtBothEnds", Qt::AlignHCenter, 80, bothEndsFadeMask },
        TextRendererFadeCase { "NarrowerThanTheFadeKeepsALowerOpacity", Qt::AlignLeft, 12, endFadeMask }),
    [](const auto& info) { return std::string(info.param.name); });

// The default alignment is left, so 30 spare pixels on the right must leave the first columns
// exactly as they were.
TEST(TextRendererTest, TextThatFitsIsNotFaded)
{
    TextRenderer renderer;
    renderer.setText(QStringLiteral("MMMM"));
    renderer.setFont(robotoNormalFontPt(9));
    const QSize size = renderer.sizeHint();
    const QVector<int> exact = columnAlphas(renderedText(renderer, size));
    const QVector<int> roomy = columnAlphas(renderedText(renderer, size + QSize(30, 0)));
    EXPECT_EQ(exact, roomy.mid(0, size.width()));
    // The last letter's stems are as strong as the first's.
    EXPECT_EQ(*std::max_element(exact.end() - 20, exact.end()), 255);
    EXPECT_EQ(*std::max_element(exact.begin(), exact.begin() + 20), 255);
}

// Each axis is filled in on its own: a missing horizontal flag becomes left, a missing vertical
// one top, and a flag that was given stays.
TEST(TextRendererTest, NoAlignmentFlagMeansLeftAndTop)
{
    TextRenderer renderer;
    EXPECT_EQ(renderer.alignment(), Qt::AlignLeft | Qt::AlignTop);
    renderer.setAlignment(Qt::AlignVCenter);
    EXPECT_EQ(renderer.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    renderer.setAlignment(Qt::Alignment());
    EXPECT_EQ(renderer.alignment(), Qt::AlignLeft | Qt::AlignTop);
    renderer.setAlignment(Qt::AlignRight);
    EXPECT_EQ(renderer.alignment(), Qt::AlignRight | Qt::AlignTop);
}

// Setting the same text again, setting black on a renderer that already draws in black, or moving
// the rectangle without resizing it must all reuse the first raster. The image is left unfilled
// because only the count is read.
TEST(TextRendererTest, RasterisesOncePerChangeOfTextColourOrSize)
{
    TextRenderer renderer;
    renderer.setText(QStringLiteral("Once"));
    renderer.setFont(robotoNormalFontPt(9));
    QImage image(100, 30, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    renderer.paint(&painter, QRect(0, 0, 100, 30));
    renderer.paint(&painter, QRect(0, 0, 100, 30));
    renderer.setText(QStringLiteral("Once"));
    renderer.setColor(Qt::black);
    renderer.paint(&painter, QRect(5, 5, 100, 30));
    EXPECT_EQ(renderer.renderCount(), 1);
    renderer.setColor(Qt::red);
    renderer.paint(&painter, QRect(0, 0, 100, 30));
    EXPECT_EQ(renderer.renderCount(), 2);
    renderer.paint(&painter, QRect(0, 0, 20, 30));
    EXPECT_EQ(renderer.renderCount(), 3);
    // An empty rectangle has nothing to draw and must not cost a rasterisation.
    renderer.paint(&painter, QRect(0, 0, 0, 30));
    EXPECT_EQ(renderer.renderCount(), 3);
}

TEST(TextRendererTest, TakesTheColourAndPlacesTheTextByAlignment)
{
    TextRenderer renderer;
    renderer.setText(QStringLiteral("MM"));
    renderer.setFont(robotoNormalFontPt(9));
    renderer.setColor(QColor(255, 0, 0));
    renderer.setAlignment(Qt::AlignRight | Qt::AlignBottom);
    const QSize size = renderer.sizeHint();
    const QImage image = renderedText(renderer, size + QSize(40, 20));
    const QVector<int> alphas = columnAlphas(image);
    // Nothing on the left 40 columns; the strongest pixel is pure red.
    EXPECT_EQ(*std::max_element(alphas.begin(), alphas.begin() + 38), 0);
    // Starts as an invalid colour, so the final comparison also fails when no pixel is fully
    // opaque. Fully opaque pixels are used because premultiplied storage keeps their colour
    // exactly.
    QColor strongest;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                strongest = image.pixelColor(x, y);
    EXPECT_EQ(strongest, QColor(255, 0, 0));
}

} // namespace
