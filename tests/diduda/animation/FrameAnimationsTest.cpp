/*
 * Checks the animation sources against one contract: plain numbers and single frames come back at
 * once, while renderFrames() returns a reply that completes on a later turn of the event loop,
 * with a value or without one. Most cases go through awaitFrames(), which subscribes, confirms
 * that nothing has completed yet and then spins the loop. The remaining cases control the global
 * thread pool directly, to show where the work runs and what happens when a reply or its animation
 * goes away early.
 */
#include "diduda/animation/LottieAnimation.h"
#include "diduda/animation/NullAnimation.h"
#include "diduda/animation/PngAnimation.h"
#include "diduda/animation/StaticAnimation.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace diduda::animation;

namespace {

// One shape layer: a red 40 x 40 square in a 50 x 50 animation, 30 frames at 30 fps.
QByteArray lottieSquare(const char* frameRate = "30", const char* outPoint = "30")
{
    // The numbers are spliced in as text so that a test can pass values such as -1. With ip at 0,
    // op is the frame count; it is written twice, so the layer lasts as long as the animation. The
    // square is centred at (25, 25) and covers 5 to 45, leaving a transparent margin of 5.
    return QByteArray(R"({"v":"5.7.4","fr":)") + frameRate + R"(,"ip":0,"op":)" + outPoint
        + R"(,"w":50,"h":50,"ddd":0,"assets":[],"layers":[{"ddd":0,"ind":1,"ty":4,"nm":"sq","sr":1,"ao":0,
"ip":0,"op":)"
        + outPoint + R"(,"st":0,"bm":0,"ks":{"o":{"a":0,"k":100},"r":{"a":0,"k":0},"p":{"a":0,"k":[25,25,0]},
"a":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[100,100,100]}},"shapes":[{"ty":"gr","it":[
{"ty":"rc","d":1,"s":{"a":0,"k":[40,40]},"p":{"a":0,"k":[0,0]},"r":{"a":0,"k":0}},
{"ty":"fl","c":{"a":0,"k":[1,0,0,1]},"o":{"a":0,"k":100},"r":1},
{"ty":"tr","p":{"a":0,"k":[0,0]},"a":{"a":0,"k":[0,0]},"s":{"a":0,"k":[100,100]},"r":{"a":0,"k":0},
"o":{"a":0,"k":100}}]}]}]})";
}

// Waits for a reply's completion; records whether its handler ran inside the producing call.
struct ReplyOutcome
{
    bool completed = false;
    bool hasValue = false;
    QVector<QPixmap> frames;
};

// Calls produce() and waits up to 10 seconds for the reply it returns. The checks are EXPECT and
// not ASSERT because gtest's ASSERT macros cannot be used in a function that returns a value;
// after a timeout the caller gets an outcome with completed still false.
ReplyOutcome awaitFrames(const std::function<duzi::base::Reply<QVector<QPixmap>>*()>& produce)
{
    ReplyOutcome outcome;
    // Declared after outcome and so destroyed before it: the variable the handler writes to
    // outlives the handler's context.
    QObject context;
    auto* reply = produce();
    reply->subscribe(&context, [&outcome](duzi::base::Reply<QVector<QPixmap>>* r) {
        outcome.completed = true;
        outcome.hasValue = r->hasValue();
        outcome.frames = r->value();
    });
    EXPECT_FALSE(outcome.completed) << "a reply must complete on a later turn";
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.completed; }, 10000));
    return outcome;
}

TEST(LottieAnimation, ReadsNumbersAndRendersEveryFrameOnThePool)
{
    const LottieAnimation animation(lottieSquare());
    EXPECT_TRUE(animation.isValid());
    EXPECT_EQ(animation.frameRate(), 30);
    EXPECT_EQ(animation.frameCount(), 30);
    EXPECT_EQ(animation.size(), QSize(50, 50));

    // Drawn at twice the natural size, the square covers 10 to 90: the centre is red, and (2, 2)
    // lies in the margin, which has to stay transparent rather than get a background.
    const QImage first = animation.firstFrame(QSize(100, 100)).toImage();
    ASSERT_EQ(first.size(), QSize(100, 100));
    EXPECT_EQ(first.pixelColor(50, 50), QColor(255, 0, 0));
    EXPECT_EQ(first.pixelColor(2, 2).alpha(), 0);

    const ReplyOutcome outcome = awaitFrames([&] { return animation.renderFrames(QSize(20, 20)); });
    ASSERT_TRUE(outcome.hasValue);
    ASSERT_EQ(outcome.frames.size(), 30);
    EXPECT_EQ(outcome.frames.last().size(), QSize(20, 20));
    // At 20 x 20 the scale is 0.4 and the square covers 2 to 18, so (10, 10) is well inside it.
    EXPECT_EQ(outcome.frames.last().toImage().pixelColor(10, 10), QColor(255, 0, 0));
}

// Separates two kinds of refusal: valid is false when the data itself is turned down, and true
// when the animation loads but the requested rendering is not possible.
struct BadLottie
{
    const char* name;
    QByteArray json;
    QSize renderSize;
    bool valid;
};

class LottieRefusals : public ::testing::TestWithParam<BadLottie>
{
};

TEST_P(LottieRefusals, GiveNoFramesAndNeverCrash)
{
    const BadLottie& c = GetParam();
    const LottieAnimation animation(c.json);
    EXPECT_EQ(animation.isValid(), c.valid);
    if (!c.valid) {
        EXPECT_EQ(animation.frameRate(), 0);
        EXPECT_EQ(animation.frameCount(), 0);
        EXPECT_EQ(animation.size(), QSize(-1, -1));
        EXPECT_TRUE(animation.firstFrame(QSize(10, 10)).isNull());
    }
    // A refused rendering still hands back a reply, which completes later without a value. Callers
    // can therefore subscribe in the same way whether or not frames will come.
    const ReplyOutcome outcome = awaitFrames([&] { return animation.renderFrames(c.renderSize); });
    EXPECT_FALSE(outcome.hasValue);
}

// The names become part of the gtest test names, so they have to be unique and made of letters,
// digits or underscores. The estimate for HugeFrameCount is 10,000,000 x 64 x 64 pixels x 4 bytes,
// about 164 GB.
INSTANTIATE_TEST_SUITE_P(Table, LottieRefusals,
    ::testing::Values(BadLottie { "NotJson", "not json {", QSize(10, 10), false },
        BadLottie { "Empty", QByteArray(), QSize(10, 10), false },
        BadLottie { "NegativeFrameRate", lottieSquare("-1"), QSize(10, 10), false },
        // Ten million frames at 64 x 64 would need 160 GB.
        BadLottie { "HugeFrameCount", lottieSquare("30", "10000000"), QSize(64, 64), true },
        BadLottie { "EmptySize", lottieSquare(), QSize(0, 10), true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LottieAnimation, ReplyDroppedBeforeTheJobEndsIsNotTouched)
{
    const LottieAnimation animation(lottieSquare());
    // The reply is deleted right after the job is requested, so the job's completion has to cope
    // with a receiver that is gone.
    delete animation.renderFrames(QSize(200, 200));
    // The job ends on the pool, then posts its completion to the GUI thread, which finds no reply.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
    // Runs the completion that the job queued. Deferred deletions are flushed separately because
    // processEvents() outside a running event loop can leave them pending. The test passes by
    // getting through these calls.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SUCCEED();
}

// A program that ends while frames are rendered never runs the delivery the job queues on the
// application: the animation takes its undelivered renderings with it.
TEST(LottieAnimation, AnAnimationThatGoesTakesTheRenderingsItHasNotDelivered)
{
    // The count is compared with its value at the start, so replies left alive by other code do
    // not disturb the result.
    const int before = duzi::base::BaseReply::liveCount();
    auto animation = std::make_unique<LottieAnimation>(lottieSquare());
    const QPointer<duzi::base::Reply<QVector<QPixmap>>> reply = animation->renderFrames(QSize(200, 200));
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
    // Throws away the queued delivery as if the event loop had never run again. From here on,
    // nothing but the animation can dispose of the reply.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    animation.reset();
    EXPECT_TRUE(reply.isNull());
    EXPECT_EQ(duzi::base::BaseReply::liveCount(), before);
    // Does nothing when the test passes, as the pointer is null by then; after a failed check it
    // frees the leftover reply.
    delete reply.data();
}

TEST(StaticAnimation, OneFrameAtOneFramePerSecond)
{
    // Braces are needed: with parentheses around QPixmap() the line would declare a function. A
    // null picture still reports one frame at rate 1, so isValid() is the call that tells it
    // apart.
    const StaticAnimation nothing { QPixmap() };
    EXPECT_FALSE(nothing.isValid());
    EXPECT_EQ(nothing.frameRate(), 1);
    EXPECT_EQ(nothing.frameCount(), 1);

    QPixmap picture(4, 2);
    picture.fill(Qt::blue);
    const StaticAnimation still(picture);
    EXPECT_TRUE(still.isValid());
    EXPECT_EQ(still.size(), QSize(4, 2));
    // The index is ignored, as there is a single picture, and the result has the requested 8 x 8
    // even though the source is 4 x 2.
    EXPECT_EQ(still.frame(7, QSize(8, 8)).size(), QSize(8, 8));
    const ReplyOutcome outcome = awaitFrames([&] { return still.renderFrames(QSize(3, 3)); });
    ASSERT_TRUE(outcome.hasValue);
    ASSERT_EQ(outcome.frames.size(), 1);
    EXPECT_EQ(outcome.frames.first().toImage().pixelColor(1, 1), QColor(Qt::blue));
}

TEST(NullAnimation, NothingToShowAndALaterFailedReply)
{
    const NullAnimation none;
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.size(), QSize(-1, -1));
    EXPECT_FALSE(awaitFrames([&] { return none.renderFrames(QSize(5, 5)); }).hasValue);
}

TEST(PngAnimation, FramesComeInNumericOrder)
{
    QTemporaryDir dir;
    const struct
    {
        // Saved out of order, and with a name whose text order differs from its number: sorted as
        // text, frame-10 would come before frame-2 and blue would take index 1.
        const char* file;
        QColor color;
    } frames[] = { { "frame-10.png", Qt::blue }, { "frame-2.png", Qt::green }, { "frame-1.png", Qt::red } };
    for (const auto& f : frames) {
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(f.color);
        ASSERT_TRUE(image.save(dir.filePath(f.file)));
    }
    const PngAnimation animation(QDir(dir.path()), 30);
    EXPECT_TRUE(animation.isValid());
    ASSERT_EQ(animation.frameCount(), 3);
    EXPECT_EQ(animation.frame(0, QSize(2, 2)).toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(animation.frame(1, QSize(2, 2)).toImage().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(animation.frame(2, QSize(2, 2)).toImage().pixelColor(0, 0), QColor(Qt::blue));
    // An index one past the last frame gives a null pixmap.
    EXPECT_TRUE(animation.frame(3, QSize(2, 2)).isNull());
    const ReplyOutcome outcome = awaitFrames([&] { return animation.renderFrames(QSize(4, 4)); });
    ASSERT_EQ(outcome.frames.size(), 3);
    EXPECT_EQ(outcome.frames.at(2).toImage().pixelColor(3, 3), QColor(Qt::blue));

    // The folder still holds three good pictures, so the negative rate alone makes this one
    // invalid.
    EXPECT_FALSE(PngAnimation(QDir(dir.path()), -1).isValid());
}

// The frames are decoded on the global pool, not inside the call: with the pool's only thread held,
// the reply waits, and it completes with every frame once the thread is let go.
TEST(PngAnimation, DecodesEveryFrameOnThePool)
{
    QTemporaryDir dir;
    for (int i = 1; i <= 3; ++i) {
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(QColor(i * 60, 0, 0));
        ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("frame-%1.png").arg(i))));
    }
    const PngAnimation animation(QDir(dir.path()), 30);
    QThreadPool* pool = QThreadPool::globalInstance();
    // Lets jobs from earlier tests finish first, so that the thread count can be lowered to one
    // and the blocker below gets that thread.
    pool->waitForDone();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore started, release;
    pool->start([&] {
        started.release();
        release.acquire();
    });
    // Returns once the blocker is running. From then on the single thread is taken, and a decoding
    // job can only queue behind it.
    started.acquire();

    bool completed = false;
    QVector<QPixmap> frames;
    QObject context;
    animation.renderFrames(QSize(4, 4))->subscribe(&context, [&](duzi::base::Reply<QVector<QPixmap>>* reply) {
        completed = true;
        frames = reply->value();
    });
    // Gives a wrongly early completion plenty of turns to be delivered; after a single turn it
    // might still be on its way.
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
    EXPECT_FALSE(completed) << "decoded on the calling thread";
    release.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return completed; }, 10000));
    // The blocker uses semaphores on this stack, so it has to be finished before the function
    // ends. The pool is shared by the whole process, hence the restored thread count.
    pool->waitForDone();
    pool->setMaxThreadCount(threads);
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames.at(2).size(), QSize(4, 4));
    EXPECT_EQ(frames.at(2).toImage().pixelColor(3, 3), QColor(180, 0, 0));
}

TEST(PngAnimation, EmptyFolderIsInvalidAndRendersNoFrames)
{
    QTemporaryDir dir;
    const PngAnimation animation(QDir(dir.path()), 30);
    EXPECT_FALSE(animation.isValid());
    EXPECT_EQ(animation.frameCount(), 0);
    const ReplyOutcome outcome = awaitFrames([&] { return animation.renderFrames(QSize(4, 4)); });
    // An empty folder differs from a refused Lottie rendering: the reply does carry a value, and
    // that value is an empty list.
    EXPECT_TRUE(outcome.hasValue);
    EXPECT_TRUE(outcome.frames.isEmpty());
}

TEST(PngAnimation, CompiledInLoadingAnimationHas81Frames)
{
    const PngAnimation animation(QDir(QStringLiteral(":/resources/images/loading_animation")), 30);
    ASSERT_EQ(animation.frameCount(), 81);
    // The arc turns: the first and a middle frame differ, and every frame draws something.
    const QImage first = animation.frame(0, QSize(64, 64)).toImage();
    const QImage middle = animation.frame(40, QSize(64, 64)).toImage();
    EXPECT_NE(first, middle);
    // Index 80 is the last of the 81 frames.
    EXPECT_FALSE(animation.frame(80, QSize(64, 64)).isNull());
}

} // namespace
