#include "diduda/AnimatedStackedWidget.h"
#include "support/Shots.h"

#include <QAbstractAnimation>
#include <QAnimationGroup>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using diduda::AnimatedStackedWidget;

namespace {

const QColor kPageColors[] = { QColor("#ff0000"), QColor("#00ff00"), QColor("#0000ff") };

class AnimatedStackFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stack = std::make_unique<AnimatedStackedWidget>();
        for (const QColor& color : kPageColors) {
            auto* page = new QWidget;
            page->setAutoFillBackground(true);
            QPalette palette = page->palette();
            palette.setColor(QPalette::Window, color);
            page->setPalette(palette);
            stack->addWidget(page);
        }
        stack->resize(200, 100);
        stack->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stack.get()));
    }

    // The label showing the photograph of the given page, or null.
    QLabel* photographOf(int page) const
    {
        for (QLabel* label : stack->findChildren<QLabel*>()) {
            const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
            if (label->isVisible() && !pixmap.isNull()
                && pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2) == kPageColors[page])
                return label;
        }
        return nullptr;
    }

    static double opacityOf(QLabel* label)
    {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(label->graphicsEffect());
        return effect ? effect->opacity() : -1.0;
    }

    // The running transition, stopped at the given time so positions and opacities can be read.
    QAbstractAnimation* pausedTransitionAt(int milliseconds) const
    {
        for (QAbstractAnimation* animation : stack->findChildren<QAbstractAnimation*>()) {
            const bool topLevel
                = !animation->group() || animation->group()->state() != QAbstractAnimation::Running;
            if (animation->state() == QAbstractAnimation::Running && topLevel) {
                animation->pause();
                animation->setCurrentTime(milliseconds);
                return animation;
            }
        }
        return nullptr;
    }

    // Runs the paused transition to its end at once.
    static void finish(QAbstractAnimation* transition)
    {
        transition->resume();
        transition->setCurrentTime(transition->totalDuration());
    }

    bool transitionRunning() const
    {
        const auto animations = stack->findChildren<QAbstractAnimation*>();
        return std::any_of(animations.begin(), animations.end(),
            [](QAbstractAnimation* a) { return a->state() == QAbstractAnimation::Running; });
    }

    void expectSettledOn(int index) const
    {
        EXPECT_EQ(stack->currentIndex(), index);
        for (int i = 0; i < stack->count(); ++i)
            EXPECT_EQ(stack->widget(i)->isVisible(), i == index) << "page " << i;
        for (QLabel* label : stack->findChildren<QLabel*>()) {
            EXPECT_FALSE(label->isVisible());
            EXPECT_DOUBLE_EQ(opacityOf(label), 1.0);
        }
    }

    std::unique_ptr<AnimatedStackedWidget> stack;
};

TEST_F(AnimatedStackFixture, DurationZeroChangesAtOnceWhateverTheType)
{
    stack->setDuration(0);
    stack->setSlideMode(200);
    for (int type : { 0, 1, 2, 3 }) {
        const int target = (stack->currentIndex() + 1) % stack->count();
        stack->setTransitionType(type);
        stack->setCurrentIndex(target);
        SCOPED_TRACE(type);
        expectSettledOn(target);
    }
}

TEST_F(AnimatedStackFixture, PhotographsMoveByTheClampedDistanceInTheDirectionOfTravel)
{
    struct Case
    {
        int type;
        int distance;
        int from;
        int to;
        QPoint oldAtHalf;
        QPoint newAtHalf;
        Qt::LayoutDirection reads = Qt::LeftToRight;
    };
    // At half time with a linear curve each photograph is half-way.
    const Case cases[] = {
        { 1, 1000, 0, 2, { -100, 0 }, { 100, 0 } }, // clamped to the width, forward travels left
        { 1, 1000, 2, 0, { 100, 0 }, { -100, 0 } }, // back travels right
        { 1, 60, 0, 1, { -30, 0 }, { 30, 0 } },
        { 2, 1000, 0, 2, { 0, -50 }, { 0, 50 } }, // clamped to the height, forward travels up
        { 2, 40, 1, 0, { 0, 20 }, { 0, -20 } },
        // Right to left the sideways slides are mirrored; the upward ones are not.
        { 1, 1000, 0, 2, { 100, 0 }, { -100, 0 }, Qt::RightToLeft },
        { 1, 60, 1, 0, { -30, 0 }, { 30, 0 }, Qt::RightToLeft },
        { 2, 1000, 0, 2, { 0, -50 }, { 0, 50 }, Qt::RightToLeft },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("type %1 distance %2 from %3 to %4")
                         .arg(c.type)
                         .arg(c.distance)
                         .arg(c.from)
                         .arg(c.to)
                         .toStdString());
        stack->setLayoutDirection(c.reads);
        stack->setDuration(0);
        stack->setCurrentIndex(c.from);
        stack->setTransitionType(c.type);
        stack->setSlideMode(c.distance);
        stack->setDuration(1000);
        stack->setCurrentIndex(c.to);

        EXPECT_EQ(stack->currentIndex(), c.from) << "the stack reports the old page while running";
        QAbstractAnimation* transition = pausedTransitionAt(500);
        ASSERT_NE(transition, nullptr);
        QLabel* oldPhoto = photographOf(c.from);
        QLabel* newPhoto = photographOf(c.to);
        ASSERT_TRUE(oldPhoto && newPhoto);
        EXPECT_EQ(oldPhoto->pos(), c.oldAtHalf);
        EXPECT_EQ(newPhoto->pos(), c.newAtHalf);
        EXPECT_FALSE(stack->widget(c.from)->isVisible());
        EXPECT_FALSE(stack->widget(c.to)->isVisible());

        finish(transition);
        expectSettledOn(c.to);
    }
}

TEST_F(AnimatedStackFixture, CrossFadeUncoversTheNewPhotograph)
{
    // Type 3, and a slide with distance 0, both cross-fade: nothing moves, the old photograph lies on top.
    struct Case
    {
        int type;
        int distance;
        bool fadeWhileSliding;
    };
    const Case cases[] = { { 3, 100, false }, { 1, 0, false }, { 2, 0, false }, { 3, 100, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 1000 + c.distance + c.fadeWhileSliding);
        const int from = stack->currentIndex();
        const int to = (from + 1) % stack->count();
        stack->setTransitionType(c.type);
        stack->setSlideMode(c.distance);
        stack->setSlideFadeEnabled(c.fadeWhileSliding);
        stack->setDuration(1000);
        stack->setCurrentIndex(to);

        QAbstractAnimation* transition = pausedTransitionAt(500);
        ASSERT_NE(transition, nullptr);
        QLabel* oldPhoto = photographOf(from);
        QLabel* newPhoto = photographOf(to);
        ASSERT_TRUE(oldPhoto && newPhoto);
        EXPECT_EQ(oldPhoto->pos(), QPoint(0, 0));
        EXPECT_EQ(newPhoto->pos(), QPoint(0, 0));
        EXPECT_NEAR(opacityOf(oldPhoto), 0.5, 0.01);
        EXPECT_DOUBLE_EQ(opacityOf(newPhoto), 1.0);
        const QObjectList children = stack->children();
        EXPECT_GT(children.indexOf(oldPhoto), children.indexOf(newPhoto)) << "old photograph on top";

        finish(transition);
        expectSettledOn(to);
    }
}

TEST_F(AnimatedStackFixture, SlideWithFadingEndsOpaqueForTheNextCrossFade)
{
    stack->setTransitionType(1);
    stack->setSlideMode(200);
    stack->setSlideFadeEnabled(true);
    stack->setDuration(1000);
    stack->setCurrentIndex(1);
    QAbstractAnimation* transition = pausedTransitionAt(500);
    ASSERT_NE(transition, nullptr);
    EXPECT_NEAR(opacityOf(photographOf(0)), 0.5, 0.01);
    EXPECT_NEAR(opacityOf(photographOf(1)), 0.5, 0.01);
    finish(transition);
    expectSettledOn(1);

    stack->setTransitionType(3);
    stack->setDuration(1000);
    stack->setDuration(60);
    stack->setCurrentIndex(2);
    transition = pausedTransitionAt(0);
    ASSERT_NE(transition, nullptr);
    EXPECT_DOUBLE_EQ(opacityOf(photographOf(1)), 1.0);
    EXPECT_DOUBLE_EQ(opacityOf(photographOf(2)), 1.0);
    // The cross-fade runs on the frame timer by itself.
    transition->resume();
    QTRY_COMPARE(stack->currentIndex(), 2);
    expectSettledOn(2);
}

TEST_F(AnimatedStackFixture, RequestsThatChangeNothingAreIgnored)
{
    stack->setTransitionType(1);
    stack->setSlideMode(200);
    stack->setDuration(80);

    QWidget stranger;
    stack->setCurrentWidget(&stranger);
    stack->setCurrentWidget(nullptr);
    stack->setCurrentIndex(-1);
    stack->setCurrentIndex(3);
    stack->setCurrentIndex(0);
    EXPECT_TRUE(pausedTransitionAt(0) == nullptr);
    expectSettledOn(0);

    // A second request during a transition is lost: the stack ends on the first target.
    stack->setCurrentWidget(stack->widget(1));
    stack->setCurrentIndex(2);
    QTRY_COMPARE(stack->currentIndex(), 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !transitionRunning(); }, 10000));
    expectSettledOn(1);
}

TEST_F(AnimatedStackFixture, UnknownTransitionTypeChangesThePageWithoutAnimation)
{
    stack->setTransitionType(7);
    stack->setSlideMode(200);
    stack->setDuration(1000);
    stack->setCurrentIndex(2);
    expectSettledOn(2);
}

TEST_F(AnimatedStackFixture, TargetRemovedDuringTheTransitionLeavesTheCurrentPageShown)
{
    stack->setTransitionType(1);
    stack->setSlideMode(200);
    stack->setDuration(1000);
    stack->setCurrentIndex(2);
    QAbstractAnimation* transition = pausedTransitionAt(100);
    ASSERT_NE(transition, nullptr);
    delete stack->widget(2);
    ASSERT_EQ(stack->count(), 2);
    finish(transition);
    expectSettledOn(0);

    // With an earlier page removed, the stack still ends on the page that was asked for.
    stack->setCurrentIndex(1);
    transition = pausedTransitionAt(100);
    ASSERT_NE(transition, nullptr);
    QWidget* target = stack->widget(1);
    stack->insertWidget(0, new QWidget);
    finish(transition);
    EXPECT_EQ(stack->currentWidget(), target);
    expectSettledOn(2);
}

} // namespace

namespace {

using AnimatedStackShots = AnimatedStackFixture;

TEST_F(AnimatedStackShots, MidSlideWithFade)
{
    stack->setTransitionType(1);
    stack->setSlideMode(120);
    stack->setSlideFadeEnabled(true);
    stack->setDuration(1000);
    stack->setCurrentIndex(1);
    QAbstractAnimation* transition = pausedTransitionAt(400);
    ASSERT_NE(transition, nullptr);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(stack.get(), "slide_fade_at_40_percent"));
    ASSERT_FALSE(shot.isNull());

    // At 40 % of a 120 px slide the red page has moved 48 px left and faded to 0.6, the green one
    // comes in 48 px short of its 120 px start at 0.4: red alone on the left, the two overlapping in
    // the middle, green alone on the right, each over the stack's own background.
    QLabel* oldPhoto = photographOf(0);
    QLabel* newPhoto = photographOf(1);
    ASSERT_TRUE(oldPhoto && newPhoto);
    EXPECT_EQ(oldPhoto->pos(), QPoint(-48, 0));
    EXPECT_EQ(newPhoto->pos(), QPoint(72, 0));
    const QColor background = stack->palette().color(QPalette::Window);
    const auto over = [](const QColor& top, double opacity, const QColor& under) {
        const auto mix = [opacity](int t, int u) { return qRound(t * opacity + u * (1 - opacity)); };
        return QColor(mix(top.red(), under.red()), mix(top.green(), under.green()),
            mix(top.blue(), under.blue()));
    };
    const QColor redAlone = over(kPageColors[0], 0.6, background);
    const QColor greenAlone = over(kPageColors[1], 0.4, background);
    const QColor oldOnTop = stack->children().indexOf(oldPhoto) > stack->children().indexOf(newPhoto)
        ? over(kPageColors[0], 0.6, greenAlone)
        : over(kPageColors[1], 0.4, redAlone);
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(30, 50), redAlone)) << "left";
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(110, 50), oldOnTop)) << "middle";
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(180, 50), greenAlone)) << "right";
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(180, 50), shot.pixelColor(160, 10))) << "right";
    finish(transition);
}

} // namespace
