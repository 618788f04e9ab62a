/*
 * Drives the shimmer effect with a hand-advanced clock and checks both its timing and its pixels.
 * A paint fixes the strip's width at 20 times the painted rect's, and each 20 ms tick then moves
 * the offset back by one step, wrapping at 0. The tests therefore paint first, advance next, and
 * read the offset from the effect's private data. Painted frames are compared with a reference
 * built independently from a full-width strip at that same offset.
 */
#include "ui/animation/SkeletonShimmerEffect.h"
#include "ui/animation/SkeletonShimmerEffect_p.h"

#include "diduda/AnimationClock.h"
#include "diduda/animation/BaseAnimated.h"

#include <QPainter>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

using ui::animation::SkeletonShimmerEffect;
using ui::animation::SkeletonShimmerEffectPrivate;

namespace {

QImage shimmerPainted(SkeletonShimmerEffect& effect, const QRect& rect)
{
    // QRect::right() is x + width - 1, hence the + 1. The image starts at 0,0 and not at the
    // rect's corner, so a rect at 3,2 of 100x10 gives a 103x12 image and the effect has to honour
    // the position.
    QImage image(rect.right() + 1, rect.bottom() + 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    effect.paint(painter, rect);
    return image;
}

// The picture a 20× strip pixmap copied from `offset` (wrapping at its end) gives.
QImage shimmerReference(const QRect& rect, int offset)
{
    const int width = 20 * rect.width();
    QImage strip(width, rect.height(), QImage::Format_ARGB32_Premultiplied);
    QLinearGradient gradient(0, 0, width, 0);
    gradient.setColorAt(0, QColor("#f0f0f0"));
    gradient.setColorAt(0.2, QColor("#d8d8d8"));
    gradient.setColorAt(0.4, QColor("#f0f0f0"));
    gradient.setColorAt(1, QColor("#f0f0f0"));
    QPainter(&strip).fillRect(strip.rect(), gradient);
    QImage image(rect.right() + 1, rect.bottom() + 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(rect.topLeft(), strip, QRect(offset, 0, rect.width(), rect.height()));
    // Columns left between the offset and the strip's end. For a 100-pixel rect at offset 1920,
    // rest is 80: the first draw fills 80 columns and the second takes the remaining 20 from the
    // strip's start.
    const int rest = width - offset;
    if (rest < rect.width())
        painter.drawImage(
            QPoint(rect.x() + rest, rect.y()), strip, QRect(0, 0, rect.width() - rest, rect.height()));
    return image;
}

// Compares red and alpha only, which is enough because the shimmer's colours are greys with equal
// channels. Image b must be at least as large as a, since a's size sets the loops.
int shimmerMaxDifference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor ca = a.pixelColor(x, y), cb = b.pixelColor(x, y);
            most = std::max({ most, std::abs(ca.red() - cb.red()), std::abs(ca.alpha() - cb.alpha()) });
        }
    return most;
}

double shimmerOffset(SkeletonShimmerEffect& effect)
{
    return SkeletonShimmerEffectPrivate::get(&effect)->offset;
}

class SkeletonShimmerEffectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        target.resize(100, 40);
        // The target has to be visible, as a hidden one gets no ticks.
        target.show();
    }

    // Declared before the target so that it is destroyed after it; an effect local to a test goes
    // before both.
    testdiduda::ManualAnimationClock clock;
    QWidget target;
};

TEST_F(SkeletonShimmerEffectTest, MovesOneStepPerTickFromTwentyMillisecondsAfterStart)
{
    SkeletonShimmerEffect effect(&target);
    effect.setStep(80);
    QSignalSpy animated(&effect, &SkeletonShimmerEffect::animated);
    // This paint gives the effect its 2000-pixel strip, 20 times 100, which the wrap on the first
    // tick depends on.
    shimmerPainted(effect, QRect(0, 0, 100, 40));
    ASSERT_EQ(shimmerOffset(effect), 0);

    clock.advance(19);
    EXPECT_EQ(animated.count(), 0);
    clock.advance(1);
    EXPECT_EQ(animated.count(), 1);
    EXPECT_EQ(shimmerOffset(effect), 2000 - 80) << "below 0 wraps to the strip's end";
    // A full cycle over the 2000-pixel strip is 25 ticks.
    for (int tick = 1; tick < 25; ++tick)
        clock.advance(20);
    // One tick came before the loop and 24 in it. 25 steps of 80 make 2000, so the offset is back
    // at 0.
    EXPECT_EQ(animated.count(), 25);
    EXPECT_EQ(shimmerOffset(effect), 0);
}

TEST_F(SkeletonShimmerEffectTest, HiddenTargetGetsNoTicksUntilShownAgain)
{
    SkeletonShimmerEffect effect(&target);
    QSignalSpy animated(&effect, &SkeletonShimmerEffect::animated);
    target.hide();
    clock.advance(100);
    EXPECT_EQ(animated.count(), 0);

    target.show();
    // The 100 ms spent hidden are not made up: the first tick comes a full 20 ms after the target
    // is shown again.
    clock.advance(10);
    EXPECT_EQ(animated.count(), 0);
    clock.advance(10);
    EXPECT_EQ(animated.count(), 1);
}

TEST_F(SkeletonShimmerEffectTest, DestroyedEffectLeavesTheTick)
{
    // Counted relative to a baseline, so animations registered elsewhere in the process do not
    // matter.
    const int before = diduda::animation::registeredAnimatedCount();
    {
        SkeletonShimmerEffect effect(&target);
        EXPECT_EQ(diduda::animation::registeredAnimatedCount(), before + 1);
    }
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), before);
}

TEST_F(SkeletonShimmerEffectTest, PaintsTheWrappedStripWindowAtEveryOffset)
{
    SkeletonShimmerEffect effect(&target);
    effect.setStep(80);
    const QRect rect(3, 2, 100, 10);
    // Runs through offsets 0, 1920, 1840 and so on down to 80, then 0 again. Only at 1920 does the
    // 100-pixel window run over the strip's end and need its start as well.
    for (int tick = 0; tick < 26; ++tick) {
        const QImage painted = shimmerPainted(effect, rect);
        // Two levels of difference are allowed for rounding in the gradient.
        EXPECT_LE(shimmerMaxDifference(painted, shimmerReference(rect, int(shimmerOffset(effect)))), 2)
            << "offset " << shimmerOffset(effect);
        // A gap at the seam between the two parts would show as a transparent column, so the alpha
        // is checked by itself.
        for (int x = rect.left(); x <= rect.right(); ++x)
            ASSERT_EQ(painted.pixelColor(x, rect.top()).alpha(), 255) << "hole at x " << x;
        clock.advance(20);
    }
}

TEST_F(SkeletonShimmerEffectTest, NewWidthKeepsTheOffsetInsideTheNewStrip)
{
    SkeletonShimmerEffect effect(&target);
    shimmerPainted(effect, QRect(0, 0, 100, 10));
    clock.advance(20);
    // No step was set here, so this also fixes the default step at 35.
    EXPECT_EQ(shimmerOffset(effect), 2000 - 35);

    // Narrower: the old strip's width (2000) lies outside the 1000-pixel strip.
    const QImage narrow = shimmerPainted(effect, QRect(0, 0, 50, 10));
    // The offset was 1965, beyond the new strip of 20 times 50 pixels, so it has to be brought
    // into range before anything is drawn.
    EXPECT_GE(shimmerOffset(effect), 0);
    EXPECT_LT(shimmerOffset(effect), 1000);
    for (int x = 0; x < 50; ++x)
        ASSERT_EQ(narrow.pixelColor(x, 0).alpha(), 255);

    // Wider: starts from the previous strip's width.
    shimmerPainted(effect, QRect(0, 0, 100, 10));
    // 1000 is the width of the 50-pixel rect's strip, and it lies inside the new 2000-pixel one.
    EXPECT_EQ(shimmerOffset(effect), 1000);
}

TEST_F(SkeletonShimmerEffectTest, RoundedPaintLeavesTheCornersEmpty)
{
    SkeletonShimmerEffect effect(&target);
    QImage image(100, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        effect.paintRounded(painter, image.rect(), 10, 10);
        EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing)) << "painter state restored";
    }
    // With a radius of 10 the corner pixel lies outside the arc, while the centre is fully
    // covered.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(50, 20).alpha(), 255);
}

} // namespace
