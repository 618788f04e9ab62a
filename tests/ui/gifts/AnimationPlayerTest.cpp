// The gift animation player and its queue: five waiting at most, played only while shown, one at a
// time, and names that reach the card as they were written.

#include "ui/gifts/AnimationPlayer.h"

#include "core/Core.h"
#include "core/gifts/Listener.h"
#include "diduda/animation/Animation.h"
#include "diduda/animation/AnimationPlayer.h"
#include "duzi/base/Reply.h"

#include "support/FakeAchievementsManager.h"
#include "support/RecordingServerGateway.h"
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

// One still frame, as a gift animation of the catalogue would come.
class StillGiftAnimation : public diduda::animation::Animation
{
public:
    bool isValid() const override { return true; }
    int frameRate() const override { return 30; }
    int frameCount() const override { return 1; }
    QSize size() const override { return { 100, 100 }; }
    QPixmap firstFrame(const QSize& size) const override { return frame(0, size); }
    QPixmap frame(int, const QSize& size) const override
    {
        QPixmap p(size);
        p.fill(QColor(QStringLiteral("#54b7fe")));
        return p;
    }
    duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize& size) const override
    {
        auto* reply = new duzi::base::Reply<QVector<QPixmap>>;
        reply->setValue({ frame(0, size) });
        reply->finishLater();
        return reply;
    }
};

// Answers every gift but 9 with the still animation, later, as downloads do.
class StillGiftListener : public core::gifts::Listener
{
public:
    using core::gifts::Listener::Listener;
    AnimationReply* requestAnimation(int giftId, int) override
    {
        asked << giftId;
        auto* reply = new AnimationReply;
        if (giftId != 9)
            reply->setValue(std::make_shared<StillGiftAnimation>());
        reply->finishLater();
        return reply;
    }
    QVector<int> asked;
};

TEST(AnimationPlayerController, ShowsTheGiftsAnimationOnTheCardWhileItPlays)
{
    auto listener
        = std::make_shared<StillGiftListener>(std::make_shared<testsupport::RecordingServerGateway>());
    core::Core::Services services;
    services.giftsListener = listener;
    testsupport::PublishedCore published(services);
    AnimationPlayerController controller;
    QWidget host;
    host.resize(500, 420);
    auto* layout = new QHBoxLayout(&host);
    layout->addWidget(controller.player());
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    AnimationInfo rose = playerTestGift(1);
    rose.video = QUrl(QStringLiteral("resources://gift_animation?giftId=7"));
    controller.enqueue(rose);
    auto* animation = controller.player()->findChild<diduda::animation::AnimationPlayer*>();
    QTRY_VERIFY((animation = controller.player()->findChild<diduda::animation::AnimationPlayer*>()));
    QTRY_VERIFY(animation->isVisible());
    EXPECT_EQ(listener->asked, QVector<int> { 7 });
    EXPECT_TRUE(controller.player()->geometry().contains(
        animation->geometry().translated(controller.player()->pos())));
    testsupport::saveShot(&host, "card-with-animation");

    // The next gift has no animation; a late answer of the first never shows over it.
    AnimationInfo cake = playerTestGift(2);
    cake.video = QUrl(QStringLiteral("resources://gift_animation?giftId=9"));
    controller.enqueue(cake);
    controller.player()->reset();
    emit controller.player()->finished();
    EXPECT_EQ(controller.player()->currentAnimation().name, QStringLiteral("Gift 2"));
    EXPECT_FALSE(animation->isVisible()) << "the first gift's animation went with its card";
    EXPECT_TRUE(QTest::qWaitFor([&] { return listener->asked.size() == 2; }, 10000));
    QTest::qWait(50); // the late answer may not show it: only a wait shows that
    EXPECT_FALSE(animation->isVisible());
    EXPECT_EQ(listener->asked, (QVector<int> { 7, 9 }));
}

} // namespace
