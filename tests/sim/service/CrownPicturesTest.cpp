// The service's crown pictures: one per level, with a level number that stays readable at the
// 15 pixels the client shows them at.

#include "sim/core/CrownService.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Rows of the picture drawn at `height` pixels that hold a white digit pixel.
int crownDigitRows(const QByteArray& svg, int height)
{
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    const QSize size = renderer.defaultSize().scaled(QSize(1000, height), Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool digit = false;
        for (int x = 0; x < image.width() && !digit; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            digit = pixel.alpha() == 255 && pixel.red() > 235 && pixel.green() > 235 && pixel.blue() > 235;
        }
        rows += digit ? 1 : 0;
    }
    return rows;
}

TEST(CrownPictures, EveryLevelHasACrownAndNoOtherDoes)
{
    for (int level = 1; level <= 10; ++level)
        EXPECT_FALSE(sim::CrownService::crownSvg(level).isEmpty()) << level;
    EXPECT_TRUE(sim::CrownService::crownSvg(0).isEmpty());
    EXPECT_TRUE(sim::CrownService::crownSvg(11).isEmpty());
}

TEST(CrownPictures, TheLevelIsReadableAtFifteenPixels)
{
    testsupport::registerBundledFonts();
    // Digits of at least six of the fifteen pixels: five or fewer read as smudges. Measured on the
    // picture drawn ten times larger, where the digits' white is not blurred away.
    for (int level = 1; level <= 10; ++level)
        EXPECT_GE(crownDigitRows(sim::CrownService::crownSvg(level), 150), 60) << level;
}

} // namespace
