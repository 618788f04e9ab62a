// The busy spinner: its size and colours, the angle steps of the shared tick, the hold after
// construction and ticking only while visible.

#include "ui/controls/SpinnerWithBg.h"

#include "diduda/animation/BaseAnimated.h"
#include "support/Shots.h"
#include "tests/diduda/AnimationClock.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QImage>
#include <QTest>

namespace {

using ui::controls::SpinnerWithBg;

// Moves the clock past the hold after construction and starts from a known angle.
void spinnerPastHold(testdiduda::ManualAnimationClock& clock, SpinnerWithBg& spinner)
{
    // The hold lasts 100 ms, so 120 is past it. Advancing the clock also delivers ticks, which may
    // have turned the spinner already; setting the angle afterwards undoes that, so the order
    // matters.
    clock.advance(120);
    spinner.setAngle(360.0);
}

TEST(SpinnerWithBgTest, IsTickedOnlyWhileVisible)
{
    // The registry may hold objects from elsewhere, so the checks compare with the count on entry
    // instead of zero.
    const int before = diduda::animation::registeredAnimatedCount();
    {
        SpinnerWithBg hidden;
        EXPECT_EQ(diduda::animation::registeredAnimatedCount(), before) << "created hidden";
        hidden.show();
        EXPECT_EQ(diduda::animation::registeredAnimatedCount(), before + 1);
        hidden.hide();
        EXPECT_EQ(diduda::animation::registeredAnimatedCount(), before);
        // Visible again when the scope ends, so the check after it sees the destructor unregister
        // and not an earlier hide.
        hidden.show();
    }
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), before) << "the destructor unregisters";

    QWidget parent;
    // The child is never shown or hidden itself: its registration has to follow the show and hide
    // events that Qt sends it through the parent.
    auto* child = new SpinnerWithBg(&parent);
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), before);
    parent.show();
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), before + 1);
    parent.hide();
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), before);
    EXPECT_EQ(child->size(), QSize(34, 34));
}

TEST(SpinnerWithBgTest, HoldsStillForTheFirstHundredMilliseconds)
{
    testdiduda::ManualAnimationClock clock;
    SpinnerWithBg spinner;
    spinner.show();
    // A tick at 0 ms must leave the angle alone. The hold ends at exactly 100 ms: still at 99,
    // moving once 1 more has passed.
    diduda::animation::runFrameTick();
    EXPECT_DOUBLE_EQ(spinner.angle(), 360.0);
    clock.advance(99);
    EXPECT_DOUBLE_EQ(spinner.angle(), 360.0);
    clock.advance(1);
    EXPECT_LT(spinner.angle(), 360.0);
}

TEST(SpinnerWithBgTest, StepsTwelveDegreesPerTickAndWrapsAboveZero)
{
    testdiduda::ManualAnimationClock clock;
    SpinnerWithBg spinner;
    spinner.show();
    spinnerPastHold(clock, spinner);
    // A step takes 12 off, and a result that is not above zero gains 360: 13 gives 1, 12 gives 0
    // and so 360, 6 gives -6 and so 354, 0.5 gives -11.5 and so 348.5.
    const struct
    {
        double from;
        double to;
    } steps[] = { { 360.0, 348.0 }, { 100.0, 88.0 }, { 13.0, 1.0 }, { 12.0, 360.0 }, { 6.0, 354.0 },
        { 0.5, 348.5 } };
    for (const auto& step : steps) {
        spinner.setAngle(step.from);
        diduda::animation::runFrameTick();
        EXPECT_DOUBLE_EQ(spinner.angle(), step.to) << step.from;
    }
}

TEST(SpinnerWithBgTest, KeepsItsAngleWhileHidden)
{
    testdiduda::ManualAnimationClock clock;
    SpinnerWithBg spinner;
    spinner.show();
    spinnerPastHold(clock, spinner);
    spinner.setAngle(200.0);
    spinner.hide();
    diduda::animation::runFrameTick();
    EXPECT_DOUBLE_EQ(spinner.angle(), 200.0);
    // The hold counts from construction, not from each show, so the first tick after showing again
    // already turns it: 200 - 12 = 188.
    spinner.show();
    diduda::animation::runFrameTick();
    EXPECT_DOUBLE_EQ(spinner.angle(), 188.0);
}

QImage spinnerImage(SpinnerWithBg& spinner)
{
    // Without the window background, so the ring's own alpha shows.
    QImage image(spinner.size(), QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels; without the fill the alpha checks would read
    // leftovers.
    image.fill(Qt::transparent);
    spinner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(SpinnerWithBgTest, DrawsRingAndArcInTheirColours)
{
    SpinnerWithBg spinner;
    // Qt measures arc angles counter-clockwise from 3 o'clock, so 90 is 12 o'clock.
    spinner.setAngle(90.0);
    const QImage image = spinnerImage(spinner);
    ASSERT_EQ(image.size(), QSize(34, 34));
    // The drawing rectangle is inset by the 5 px ring, so the pens run centred on its border.
    const QColor top = image.pixelColor(17, 5); // under the arc, which starts at 12 o'clock
    const QColor bottom = image.pixelColor(17, 29); // only the ring
    EXPECT_EQ(top.blue(), 210);
    EXPECT_GT(top.alpha(), 240);
    EXPECT_NEAR(bottom.alpha(), 76, 6);
    // From the centre (17, 17) this pixel is 8 right and 9 up, about 12 px away, the same radius
    // as (17, 5).
    EXPECT_GT(image.pixelColor(25, 8).alpha(), 240) << "45 degrees clockwise: still the arc";
    EXPECT_NEAR(image.pixelColor(5, 17).alpha(), 76, 6) << "9 o'clock: only the ring";
    EXPECT_EQ(image.pixelColor(17, 17).alpha(), 0) << "the middle stays clear";
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);

    spinner.setArcLength(0);
    EXPECT_NEAR(spinnerImage(spinner).pixelColor(25, 8).alpha(), 76, 6) << "only the ring";
}

TEST(SpinnerWithBgShots, Spinner)
{
    testsupport::registerBundledFonts();
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    sheet.setPalette(QPalette(Qt::white));
    auto* layout = new QHBoxLayout(&sheet);
    QVector<SpinnerWithBg*> spinners;
    // Neighbours in this list are compared below, so adjacent angles must differ.
    for (double angle : { 360.0, 270.0, 150.0, 42.0 }) {
        auto* spinner = new SpinnerWithBg(&sheet);
        spinner->setAngle(angle);
        layout->addWidget(spinner);
        spinners << spinner;
    }
    sheet.show();
    testsupport::saveShot(&sheet, QStringLiteral("spinners"));
    // Each angle draws an arc of its own.
    for (int i = 1; i < spinners.size(); ++i)
        EXPECT_NE(spinners[i]->grab().toImage(), spinners[i - 1]->grab().toImage()) << i;
}

} // namespace
