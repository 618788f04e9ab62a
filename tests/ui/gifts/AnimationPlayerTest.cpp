// The gift animation player and its queue: five waiting at most, played only while shown, one at a
// time, and names that reach the card as they were written.

#include "ui/gifts/AnimationPlayer.h"

#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

namespace {

using ui::gifts::AnimationInfo;
using ui::gifts::AnimationPlayerController;

AnimationInfo playerTestGift(int n)
{
    AnimationInfo info;
    info.name = QStringLiteral("Gift %1").arg(n);
    info.points = n;
    info.from.nickname = QStringLiteral("sender%1").arg(n);
    info.text = QStringLiteral("%%user_from%% sent the room <br>a %%gift%%!");
    return info;
}

TEST(AnimationPlayerController, KeepsFiveWaitingAndPlaysOneAtATimeWhileShown)
{
    AnimationPlayerController controller;
    QWidget host;
    host.resize(500, 420);
    auto* layout = new QHBoxLayout(&host);
    layout->addWidget(controller.player());
    for (int n = 1; n <= 6; ++n)
        controller.enqueue(playerTestGift(n));
    EXPECT_EQ(controller.pendingCount(), 5) << "the oldest of six dropped";
    EXPECT_FALSE(controller.player()->isPlaying()) << "nothing plays while hidden";

    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_TRUE(controller.player()->isPlaying());
    EXPECT_EQ(controller.player()->currentAnimation().name, QStringLiteral("Gift 2"));
    EXPECT_EQ(controller.pendingCount(), 4);
    EXPECT_FALSE(controller.player()->play(playerTestGift(9))) << "busy";
    testsupport::saveShot(&host, "card");

    controller.enqueue(playerTestGift(7));
    EXPECT_EQ(controller.pendingCount(), 5) << "waits while another plays";
    // The end of an animation: idle first, then the report.
    controller.player()->reset();
    emit controller.player()->finished();
    EXPECT_EQ(controller.player()->currentAnimation().name, QStringLiteral("Gift 3"));

    controller.clear();
    EXPECT_EQ(controller.pendingCount(), 0);
    EXPECT_FALSE(controller.player()->isPlaying());
}

TEST(AnimationPlayerController, FinishesByItselfAndShowsNamesAsWritten)
{
    AnimationPlayerController controller;
    QWidget host;
    auto* layout = new QHBoxLayout(&host);
    layout->addWidget(controller.player());
    host.show();
    AnimationInfo info = playerTestGift(0);
    info.from.nickname = QStringLiteral("O'Brien\\");
    info.to.nickname = QStringLiteral("<b>bob</b>");
    info.name = QStringLiteral("Rose & Tulip");
    info.text = QStringLiteral("%%user_from%% sent %%user_to%% <br>a %%gift%%!");
    QSignalSpy finished(controller.player(), &ui::gifts::AnimationPlayer::finished);
    controller.enqueue(info);
    EXPECT_EQ(controller.player()->shownText(), QStringLiteral("O'Brien\\ sent <b>bob</b> a Rose & Tulip!"));
    EXPECT_TRUE(finished.wait(ui::gifts::AnimationPlayer::showDurationMs() + 2000))
        << "no animation blocks the queue";
    EXPECT_FALSE(controller.player()->isPlaying());
}

} // namespace
