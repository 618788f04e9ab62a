// The pulsing member avatar: no ring before its first handled tick, ring radii within the pulse,
// the stop at the end of a shrinking phase, and clicks only of the left button.
#include "ui/widgets/AvatarWithAnimatedBorder.h"

#include "diduda/animation/BaseAnimated.h"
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
