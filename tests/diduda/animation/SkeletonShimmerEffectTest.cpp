/*
 * Checks the moving grey band that SkeletonShimmerEffect paints: its timing, its wrap-around, its
 * rebuilding on a new size and its rounded outline. The first paint builds a band 20 times as wide
 * as the rectangle, ticks then move an offset through it, and the next paint shows the window that
 * begins at that offset. For that reason the tests paint once before they advance the clock.
 * Offset and band are read from the effect's private part, the greys from an image.
 */
#include "diduda/animation/SkeletonShimmerEffect.h"
#include "diduda/AnimationClock.h"
#include "diduda/animation/BaseAnimated.h"
#include "diduda/animation/SkeletonShimmerEffect_p.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using diduda::animation::SkeletonShimmerEffect;
using diduda::animation::SkeletonShimmerEffectPrivate;

namespace {

class ShimmerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        widget.resize(100, 40);
        widget.show();
    }

    QImage paintedAt(SkeletonShimmerEffect& effect, const QRect& rect)
    {
        // QRect::right() is x + width - 1, so the image reaches just to the rectangle's far edges,
        // whatever its origin. It starts out transparent, which lets alpha show what paint()
        // covered.
        QImage image(rect.right() + 1, rect.bottom() + 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        effect.paint(painter, rect, 0, 0);
        return image;
    }

    double offsetOf(SkeletonShimmerEffect& effect)
    {
        return SkeletonShimmerEffectPrivate::get(&effect)->offset;
    }

    testdiduda::ManualAnimationClock clock;
    QWidget widget;
};

TEST_F(ShimmerFixture, StepsStartTwentyMillisecondsAfterStartOrShow)
{
    SkeletonShimmerEffect effect(&widget);
    QSignalSpy animated(&effect, &SkeletonShimmerEffect::animated);
    paintedAt(effect, QRect(0, 0, 100, 40)); // builds the 2000-pixel band, offset 0
    ASSERT_EQ(offsetOf(effect), 0);

    clock.advance(19);
    EXPECT_EQ(animated.count(), 0);
    clock.advance(1);
    EXPECT_EQ(animated.count(), 1);
    // 0 - 35 is negative, so the band's 2000 px are added: 1965.
    EXPECT_EQ(offsetOf(effect), 2000 - 35) << "one step of 35 toward the band's start, wrapped";
    clock.advance(20);
    EXPECT_EQ(offsetOf(effect), 2000 - 70);
    // Every later tick moves one step, however long it took.
    clock.advance(500);
    EXPECT_EQ(offsetOf(effect), 2000 - 105);
    EXPECT_EQ(animated.count(), 3);

    // Hidden: no steps, not ticked, offset back at the band's width.
    widget.hide();
    // Hiding the widget is enough to unregister the effect; nothing calls the effect directly.
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 0);
    // An offset equal to the band's width stands for the band's start, so the first step after the
    // next show gives 1965, as it did from 0.
    EXPECT_EQ(offsetOf(effect), 2000);
    clock.advance(100);
    EXPECT_EQ(animated.count(), 3);

    // Shown again: the first step waits 20 ms from the show.
    widget.show();
    // The 100 ms spent hidden do not count towards the wait: a step is due at 20 ms after the
    // show, not at the first tick.
    clock.advance(10);
    EXPECT_EQ(animated.count(), 3);
    clock.advance(10);
    EXPECT_EQ(animated.count(), 4);
    EXPECT_EQ(offsetOf(effect), 2000 - 35);
}

TEST_F(ShimmerFixture, EffectOfAHiddenWidgetIsNotTicked)
{
    widget.hide();
    // Created while the widget is hidden, the effect stays out of the tick and joins it when the
    // widget is shown.
    SkeletonShimmerEffect effect(&widget);
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 0);
    widget.show();
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 1);
    {
        SkeletonShimmerEffect second(&widget);
        // Two effects on the same widget are registered separately, and the inner one leaves by
        // being destroyed.
        EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 2);
    }
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), 1) << "a destroyed effect leaves the tick";
}

TEST_F(ShimmerFixture, WindowOntoTheBandWrapsAround)
{
    // Band greys: #f0f0f0 (240) at 0, #d8d8d8 (216) at 400, 240 again from 800 to 2000.
    auto bandGrey = [](int x) {
        if (x <= 400)
            return 240.0 - 24.0 * x / 400;
        if (x <= 800)
            return 216.0 + 24.0 * (x - 400) / 400;
        return 240.0;
    };
    struct Case
    {
        double step; // from offset 0 one step lands at 2000 − step
        int offset;
    };
    // The offsets cover the seam and the gradient. At 1990, columns 0 to 9 show the band's end and
    // column 10 its start; at 350, column 50 falls on 400, the darkest point; at 700, column 0 is
    // 216 + 24 x 300 / 400 = 234.
    const Case cases[] = { { 10, 1990 }, { 1650, 350 }, { 1, 1999 }, { 1300, 700 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        // A fresh effect for each case, so the single step starts from offset 0 again.
        SkeletonShimmerEffect effect(&widget);
        effect.setStep(c.step);
        paintedAt(effect, QRect(0, 0, 100, 40));
        clock.advance(20);
        ASSERT_EQ(offsetOf(effect), c.offset);

        const QImage image = paintedAt(effect, QRect(0, 0, 100, 40));
        for (int x : { 0, 5, 9, 10, 11, 50, 99 }) {
            // The window starts at the offset and continues from the band's start past its end.
            const int bandX = c.offset + x < 2000 ? c.offset + x : c.offset + x - 2000;
            EXPECT_NEAR(qGray(image.pixel(x, 20)), bandGrey(bandX), 1.5) << "x " << x;
            // Full alpha on both sides of the seam shows that the two pieces meet without a gap.
            EXPECT_EQ(qAlpha(image.pixel(x, 20)), 255) << "x " << x;
        }
    }
}

TEST_F(ShimmerFixture, NewWidthRebuildsTheBand)
{
    SkeletonShimmerEffect effect(&widget);
    paintedAt(effect, QRect(0, 0, 100, 40));
    EXPECT_EQ(SkeletonShimmerEffectPrivate::get(&effect)->band.width(), 2000);
    paintedAt(effect, QRect(0, 0, 150, 40));
    EXPECT_EQ(SkeletonShimmerEffectPrivate::get(&effect)->band.width(), 3000);
    // The old width, 2000, lies inside the new band of 3000, so the window does not start at the
    // new band's beginning.
    EXPECT_EQ(offsetOf(effect), 2000) << "the offset becomes the old band's width";

    // A new height alone rebuilds the band without moving it.
    SkeletonShimmerEffectPrivate::get(&effect)->offset = 500;
    // Offset 500 is neither 0 nor a band width, so a reset during the rebuild would be noticed.
    const QImage image = paintedAt(effect, QRect(0, 0, 150, 60));
    EXPECT_EQ(SkeletonShimmerEffectPrivate::get(&effect)->band.height(), 60);
    EXPECT_EQ(offsetOf(effect), 500);
    // Row 59 is the last of 60; a band still 40 high would leave the rows from 40 on transparent.
    EXPECT_EQ(qAlpha(image.pixel(75, 59)), 255) << "the taller rectangle is filled to its bottom";
}

TEST_F(ShimmerFixture, PaintStaysInsideTheRoundedRectangle)
{
    SkeletonShimmerEffect effect(&widget);
    QImage image(120, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // The rectangle covers columns 10 to 109 and rows 10 to 49, leaving a 10 px margin in
        // which paint() must not draw.
        effect.paint(painter, QRect(10, 10, 100, 40), 6, 6);
    }
    EXPECT_EQ(qAlpha(image.pixel(60, 30)), 255);
    EXPECT_EQ(qAlpha(image.pixel(5, 30)), 0);
    EXPECT_EQ(qAlpha(image.pixel(60, 55)), 0);
    // The centre of this pixel is about 7.8 px from the centre of the corner's arc, outside the
    // radius of 6. The limit of 128 leaves room for a softened edge.
    EXPECT_LT(qAlpha(image.pixel(10, 10)), 128) << "rounded corner";
}

} // namespace
