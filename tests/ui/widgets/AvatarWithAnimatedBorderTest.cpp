// The pulsing member avatar: no ring before its first handled tick, ring radii within the pulse,
// the stop at the end of a shrinking phase, and clicks only of the left button.
#include "ui/widgets/AvatarWithAnimatedBorder.h"

#include "diduda/animation/BaseAnimated.h"
#include "diduda/animation/Clock.h"
#include "ui/widgets/PixmapWidget.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ui::rooms::AvatarWithAnimatedBorder;

QPixmap avatarPicture()
{
    QPixmap pixmap(46, 46);
    pixmap.fill(Qt::darkCyan);
    return pixmap;
}

TEST(AvatarWithAnimatedBorder, PulsesWithinItsAmplitudeAndStopsAfterShrinking)
{
    AvatarWithAnimatedBorder avatar(nullptr, avatarPicture(), 7);
    EXPECT_FALSE(avatar.isAnimating());
    avatar.startAnimation();
    EXPECT_TRUE(avatar.isAnimating());
    EXPECT_EQ(avatar.ringRadius(), 0);
    const int registered = diduda::animation::registeredAnimatedCount();
    avatar.startAnimation();
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), registered) << "registered once";

    QVector<int> radii;
    for (int i = 0; i < 400 && radii.size() < 6; ++i) {
        QTest::qWait(10);
        diduda::animation::runFrameTick();
        if (radii.isEmpty() || radii.last() != avatar.ringRadius())
            radii << avatar.ringRadius();
    }
    ASSERT_GE(radii.size(), 3);
    for (int radius : radii.mid(1)) {
        EXPECT_GE(radius, 25);
        EXPECT_LE(radius, 30);
    }

    avatar.stopAnimation();
    EXPECT_TRUE(avatar.isAnimating()) << "until a shrinking phase ends";
    for (int i = 0; i < 500 && avatar.isAnimating(); ++i) {
        QTest::qWait(10);
        diduda::animation::runFrameTick();
    }
    EXPECT_FALSE(avatar.isAnimating());
    EXPECT_EQ(diduda::animation::registeredAnimatedCount(), registered - 1);
}

// The pulse is timed on the animation clock, which a wall-clock change never moves: stepped here
// by hand, tick by tick (base 25, amplitude 5, 250 ms phases, ticks at most every 100 ms).
TEST(AvatarWithAnimatedBorder, PulseFollowsTheAnimationClock)
{
    qint64 now = 1000000;
    diduda::animation::setClockSource([&now] { return now; });
    AvatarWithAnimatedBorder avatar(nullptr, avatarPicture(), 7);
    avatar.startAnimation();
    const struct
    {
        qint64 at; // ms after the start
        int radius;
    } rows[] = {
        { 50, 0 }, // too soon after the start: ignored
        { 100, 27 }, // growing, 0.4 of the phase
        { 150, 27 }, // too soon after the last handled tick
        { 350, 30 }, // the growing phase is over: shrinking from here
        { 475, 27 }, // shrinking, 0.5 of the phase
        { 600, 25 }, // the shrinking phase is over
        { 700, 27 }, // growing again, 0.4 of the phase
    };
    const qint64 start = now;
    for (const auto& row : rows) {
        now = start + row.at;
        diduda::animation::runFrameTick();
        EXPECT_EQ(avatar.ringRadius(), row.radius) << "at " << row.at << " ms";
    }
    avatar.stopAnimation();
    now = start + 850;
    diduda::animation::runFrameTick(); // ends the growing phase
    now = start + 1100;
    diduda::animation::runFrameTick(); // ends the shrinking phase: the pulse stops
    EXPECT_FALSE(avatar.isAnimating());
    diduda::animation::setClockSource({});
}

TEST(AvatarWithAnimatedBorder, OnlyALeftReleaseReportsTheMember)
{
    AvatarWithAnimatedBorder avatar(nullptr, avatarPicture(), -1);
    QSignalSpy clicks(&avatar, &AvatarWithAnimatedBorder::clicked);
    QTest::mouseClick(avatar.pictureWidget(), Qt::RightButton);
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(avatar.pictureWidget(), Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), -1);
}

} // namespace
