/*
 * Drives AnimationPlayer without a rendering job or real time. A scripted animation hands out
 * replies that the test completes when it chooses, and a manual clock decides how far playback
 * moves. The usual path is to show the player, set an animation, complete the request the player
 * made, advance the clock, then read the frame index, the private frame list or a grabbed pixel. A
 * frame's red value equals its index, so one pixel tells which frame was painted. Requests are
 * answered by their position, so the order in which the player asks matters.
 */
#include "diduda/animation/AnimationPlayer.h"
#include "diduda/AnimationClock.h"
#include "diduda/animation/Animation.h"
#include "diduda/animation/AnimationPlayer_p.h"
#include "diduda/animation/BaseAnimated.h"
#include "support/Shots.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using diduda::animation::Animation;
using diduda::animation::AnimationPlayer;
using diduda::animation::AnimationPlayerPrivate;
using testdiduda::ManualAnimationClock;

namespace {

using FramesReply = duzi::base::Reply<QVector<QPixmap>>;

// An animation whose frame renderings the test completes by hand. Frame k is filled with red = k;
// with `tall` set every frame is twice as high as asked, red on top and blue below.
class ScriptedAnimation : public Animation
{
public:
    ScriptedAnimation(int rate, int count, bool tall = false)
        : rate_(rate)
        , count_(count)
        , tall_(tall)
    {
    }
    // Deletes just the replies that were never completed; complete() has already passed the others
    // to finishLater(), and the finished flag keeps them from being deleted here.
    ~ScriptedAnimation() override
    {
        for (const Request& request : requests)
            if (!request.finished)
                delete request.reply;
    }

    bool isValid() const override { return count_ > 0; }
    int frameRate() const override { return rate_; }
    int frameCount() const override { return count_; }
    QSize size() const override { return {}; }
    QPixmap firstFrame(const QSize& size) const override { return frame(0, size); }
    QPixmap frame(int index, const QSize& size) const override
    {
        // With tall set, a request for 100 x 50 yields a 100 x 100 pixmap: rows 0 to 49 carry the
        // index colour and rows 50 to 99 are blue.
        QPixmap pixmap(size.width(), tall_ ? size.height() * 2 : size.height());
        pixmap.fill(QColor(index, 0, 0));
        if (tall_) {
            QPainter painter(&pixmap);
            painter.fillRect(0, size.height(), size.width(), size.height(), Qt::blue);
        }
        return pixmap;
    }
    FramesReply* renderFrames(const QSize& size) const override
    {
        // The list is mutable because renderFrames() is const. Nothing is rendered here: the reply
        // stays open until the test calls complete() with its position in the list.
        requests.push_back({ new FramesReply, size, false });
        return requests.back().reply;
    }

    // Completes request i (with every frame, or failed) and lets the completion run.
    void complete(size_t i, bool withFrames = true)
    {
        // The reference points into the vector, and a renderFrames() call made while events run
        // could reallocate it. That is why it is not used after processEvents() below. A position
        // that was never requested makes at() throw, which fails the test.
        Request& request = requests.at(i);
        if (withFrames) {
            QVector<QPixmap> frames;
            for (int k = 0; k < count_; ++k)
                frames << frame(k, request.size);
            // Leaving the value out is what makes a rendering count as failed: the reply still
            // finishes, but empty-handed.
            request.reply->setValue(frames);
        }
        request.finished = true;
        request.reply->finishLater();
        QCoreApplication::processEvents();
    }

    struct Request
    {
        FramesReply* reply;
        QSize size;
        bool finished;
    };
    mutable std::vector<Request> requests;

private:
    int rate_;
    int count_;
    bool tall_;
};

class PlayerFixture : public ::testing::Test
{
protected:
    void SetUp() override { player = std::make_unique<AnimationPlayer>(QSize(40, 30)); }

    // The ASSERT returns from this helper alone, so a window that fails to become active marks the
    // test as failed while its body goes on.
    void showActive()
    {
        player->show();
        player->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(player.get()));
    }

    std::shared_ptr<ScriptedAnimation> animationOf(int rate, int count, bool tall = false)
    {
        return std::make_shared<ScriptedAnimation>(rate, count, tall);
    }

    AnimationPlayerPrivate* d() { return AnimationPlayerPrivate::get(player.get()); }
    // The count covers the whole process, not this player. It answers for the player as long as
    // nothing else, such as a running shimmer, is registered at the same time.
    bool registered() { return diduda::animation::registeredAnimatedCount() > 0; }

    // Reads what is really painted rather than the player's state. At the default 40 x 30 this is
    // pixel (20, 15).
    QColor centrePixel()
    {
        return player->grab().toImage().pixelColor(player->width() / 2, player->height() / 2);
    }

    // Declared before the player and therefore destroyed after it, so the manual clock is in place
    // for the player's whole life.
    ManualAnimationClock clock;
    std::unique_ptr<AnimationPlayer> player;
};

TEST_F(PlayerFixture, RendersOnlyWhileShown)
{
    auto animation = animationOf(30, 10);
    player->setAnimation(animation);
    EXPECT_TRUE(animation->requests.empty()) << "a hidden player requests nothing";
    EXPECT_FALSE(registered());

    showActive();
    ASSERT_EQ(animation->requests.size(), 1u) << "one rendering per show and size";
    EXPECT_EQ(animation->requests[0].size, QSize(40, 30));
    EXPECT_TRUE(registered());
    animation->complete(0);
    EXPECT_EQ(d()->frames.size(), 10);

    player->hide();
    EXPECT_TRUE(d()->frames.isEmpty()) << "a hidden player frees its frames";
    EXPECT_FALSE(registered());

    // Hiding before the reply completes puts its arrival in the hidden state, where the frame list
    // has to stay empty.
    player->show();
    ASSERT_EQ(animation->requests.size(), 2u);
    player->hide();
    animation->complete(1);
    EXPECT_TRUE(d()->frames.isEmpty()) << "frames arriving while hidden are not kept";

    // Resizing a visible player renders a new sequence at the new size; the old one is dropped.
    showActive();
    ASSERT_EQ(animation->requests.size(), 3u);
    player->setFixedSize(60, 50);
    ASSERT_EQ(animation->requests.size(), 4u);
    EXPECT_EQ(animation->requests[3].size, QSize(60, 50));
    // The newer request is answered first, so the outdated one arrives last. If it were accepted,
    // it would replace the 60 x 50 frames with 40 x 30 ones and the size check below would show
    // it.
    animation->complete(3);
    animation->complete(2);
    ASSERT_EQ(d()->frames.size(), 10);
    EXPECT_EQ(d()->frames[0].size(), QSize(60, 50)) << "a reply for the earlier size is dropped";
}

TEST_F(PlayerFixture, PlaybackFollowsTheMonotonicClock)
{
    // Steps add up within a case, and the index wraps at frameCount. In the 30 fps case, 20 + 13
    // ms completes the first 33 ms interval, 100 ms adds three frames to reach 5, and 165 ms adds
    // five more: 10 modulo 10 is 0.
    struct Case
    {
        int frameRate;
        int frameCount;
        std::vector<std::pair<qint64, int>> steps; // advance by, expected frame
    };
    // Cases run in order on one player: a rate of 0 keeps the interval it had.
    const Case cases[] = {
        // A fresh player's interval is 300 ms.
        { 0, 4, { { 299, 0 }, { 1, 1 }, { 900, 0 } } },
        // 30 fps: 33 ms a frame; a 100 ms stall jumps three frames.
        { 30, 10, { { 20, 0 }, { 13, 1 }, { 33, 2 }, { 100, 5 }, { 165, 0 } } },
        { 0, 4, { { 33, 1 }, { 66, 3 } } },
        // Above 1000 fps the interval is 1 ms, not 0.
        { 5000, 7, { { 1, 1 }, { 3, 4 }, { 10, 0 } } },
    };
    showActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameRate);
        auto animation = animationOf(c.frameRate, c.frameCount);
        player->setAnimation(animation);
        // Completed before the clock moves, so the first step of the case counts from the start of
        // playback.
        animation->complete(0);
        for (const auto& [advance, frame] : c.steps) {
            clock.advance(advance);
            EXPECT_EQ(player->currentFrame(), frame) << "after " << advance;
        }
        // Removing the animation has to take the player out of the tick. The next case then starts
        // from frame 0, while the interval survives for a rate of 0.
        player->setAnimation(nullptr);
        EXPECT_FALSE(registered());
    }
}

TEST_F(PlayerFixture, FramesArrivingLateAdvanceByTheWholeWait)
{
    showActive();
    auto animation = animationOf(30, 10);
    player->setAnimation(animation);
    clock.advance(60); // ticks while frames are missing do nothing
    EXPECT_EQ(player->currentFrame(), 0);
    // Playback time runs from setAnimation(), not from the arrival of the frames: 60 + 40 = 100 ms
    // is three intervals of 33 ms. Counting from the arrival would give 40 ms and frame 1.
    animation->complete(0);
    clock.advance(40);
    EXPECT_EQ(player->currentFrame(), 3) << "100 ms since playing started";
}

TEST_F(PlayerFixture, InactiveWindowPausesPlayback)
{
    QWidget other;
    showActive();
    auto animation = animationOf(30, 10);
    player->setAnimation(animation);
    animation->complete(0);
    clock.advance(66);
    EXPECT_EQ(player->currentFrame(), 2);

    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(registered());
    // Were the pause counted, 500 + 33 ms would be 16 intervals, and the last check would find
    // frame 18 modulo 10 = 8 instead of 3.
    clock.advance(500);
    EXPECT_EQ(player->currentFrame(), 2);

    player->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(player.get()));
    clock.advance(33);
    EXPECT_EQ(player->currentFrame(), 3) << "elapsed time counts from the reactivation";
}

// One frame gives playback nowhere to go, so the player stays out of the tick both before and
// after the frame arrives, yet still has to paint it.
TEST_F(PlayerFixture, StillPictureIsPaintedButNeverTicked)
{
    showActive();
    auto animation = animationOf(30, 1);
    player->setAnimation(animation);
    EXPECT_FALSE(registered());
    animation->complete(0);
    EXPECT_EQ(centrePixel(), QColor(0, 0, 0));
}

TEST_F(PlayerFixture, ReplyForAReplacedAnimationIsIgnored)
{
    showActive();
    // The frame counts differ on purpose: 5 or 3 entries in the list tell which animation
    // delivered them.
    auto first = animationOf(30, 5);
    auto second = animationOf(30, 3);
    player->setAnimation(first);
    player->setAnimation(second);
    first->complete(0);
    EXPECT_TRUE(d()->frames.isEmpty());
    second->complete(0);
    EXPECT_EQ(d()->frames.size(), 3);
}

TEST_F(PlayerFixture, BadFrameRatesAndIndexesAreRefused)
{
    showActive();
    // ScriptedAnimation::isValid() looks at the frame count alone and returns true here, so it is
    // the player itself that refuses the negative rate. It still asks for a rendering, which the
    // complete(0) below relies on.
    auto negative = animationOf(-1, 5);
    player->setAnimation(negative);
    EXPECT_FALSE(player->hasValidAnimation());
    negative->complete(0);
    EXPECT_FALSE(registered()) << "a negative frame rate is never played";
    clock.advance(1000);
    EXPECT_EQ(player->currentFrame(), 0);

    auto animation = animationOf(30, 5);
    player->setAnimation(animation);
    EXPECT_TRUE(player->hasValidAnimation());
    // One below the range, one past the last frame and far beyond it: each is ignored and the
    // index stays where it was, not clamped to 0 or 4.
    for (int index : { -1, 5, 1000 }) {
        player->setCurrentFrame(index);
        EXPECT_EQ(player->currentFrame(), 0) << index;
    }
    // The index may be set while the frames are still missing. No time passes before they arrive,
    // so frame 4 is the one painted.
    player->setCurrentFrame(4);
    EXPECT_EQ(player->currentFrame(), 4);
    animation->complete(0);
    EXPECT_EQ(centrePixel(), QColor(4, 0, 0));

    player->setAnimation(nullptr);
    EXPECT_FALSE(player->hasValidAnimation());
    player->setCurrentFrame(0);
    EXPECT_EQ(player->currentFrame(), 0);
}

TEST_F(PlayerFixture, TallPictureIsFittedToTheWidthAndCutAtTheBottom)
{
    // Sized before the show, so the one rendering is asked for at 100 x 50 and comes back as 100 x
    // 100.
    player->setFixedSize(100, 50);
    showActive();
    auto animation = animationOf(30, 2, true);
    player->setAnimation(animation);
    // Waiting: the first frame is rendered on the spot.
    QImage image = player->grab().toImage();
    EXPECT_EQ(image.pixelColor(50, 48), QColor(0, 0, 0)) << "top half of the picture only";
    animation->complete(0);
    image = player->grab().toImage();
    // Squeezing the whole picture into 50 rows would put blue at row 48. Keeping the proportions
    // while shrinking would leave the right edge uncovered, which the check at column 99 rules
    // out.
    EXPECT_EQ(image.pixelColor(50, 48), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(99, 0), QColor(0, 0, 0));
}

TEST_F(PlayerFixture, SkeletonShowsWhileFramesAreMissing)
{
    player->setSkeletonEnabled(true);
    showActive();
    auto animation = animationOf(30, 5);
    player->setAnimation(animation);
    ASSERT_NE(d()->skeleton, nullptr);
    const QColor waiting = centrePixel();
    // 240 and 216 are the greys of #f0f0f0 and #d8d8d8, the two ends of the shimmer's gradient, so
    // the check holds wherever the band stands.
    EXPECT_TRUE(qGray(waiting.rgb()) >= 216 && qGray(waiting.rgb()) <= 240) << "the shimmer's light grey";

    animation->complete(0, false);
    EXPECT_NE(d()->skeleton, nullptr) << "a failed rendering keeps the shimmer";

    // Hiding and showing again brings a second request, which gives the failed rendering another
    // chance. Its frames then replace the shimmer.
    player->hide();
    player->show();
    ASSERT_EQ(animation->requests.size(), 2u);
    animation->complete(1);
    EXPECT_EQ(d()->skeleton, nullptr);
    EXPECT_EQ(centrePixel(), QColor(0, 0, 0));
}

} // namespace

namespace {

TEST(PlayerShots, SkeletonWhileWaiting)
{
    ManualAnimationClock clock;
    AnimationPlayer player(QSize(120, 80));
    player.setSkeletonEnabled(true);
    player.show();
    auto animation = std::make_shared<ScriptedAnimation>(30, 5);
    player.setAnimation(animation);
    for (int i = 0; i < 3; ++i)
        clock.advance(20);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&player, "skeleton_120x80"));
    // Stops here if the picture could not be saved and read back, as the pixel reads below need a
    // real image.
    ASSERT_FALSE(shot.isNull());

    // The frames are still missing: the shimmer fills the player with the start of its band, 20
    // times the player's width, which darkens from #f0f0f0 towards #d8d8d8 at a fifth of it
    // (480 px): 240 at the left, 237 in the middle, 234 at the right; one grey down each column.
    EXPECT_EQ(shot.size(), QSize(120, 80));
    const auto grey = [&](int x, int y) { return qGray(shot.pixel(x, y)); };
    // The grey falls by 24 over 480 px, or 1 per 20 px: column 60 gives 240 - 3 = 237, and column
    // 117 gives 240 - 5.85, about 234.
    EXPECT_NEAR(grey(2, 40), 240, 1);
    EXPECT_NEAR(grey(60, 40), 237, 1);
    EXPECT_NEAR(grey(117, 40), 234, 1);
    // Columns start 6 px in from either side to keep clear of the rounded corners.
    for (int x = 6; x < 114; x += 12)
        EXPECT_EQ(shot.pixel(x, 8), shot.pixel(x, 72)) << "column " << x;
    EXPECT_NE(shot.pixelColor(0, 0), shot.pixelColor(60, 40)) << "the corner is rounded off";
}

} // namespace
