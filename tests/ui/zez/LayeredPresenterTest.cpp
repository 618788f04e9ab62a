// The presenter's cross-fades and the layer's stack of widgets over one window.

#include "ui/zez/LayeredPresenter.h"
#include "diduda/AnimationClock.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredWidget.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The hinted size is well below both windows used here, 800x600 and 1000x700, so bare tint stays
// around the card.
class PresentedCard : public ui::zez::LayeredWidget
{
public:
    QSize sizeHint() const override { return QSize(200, 100); }
};

class LayeredPresenterTest : public ::testing::Test
{
protected:
    // The presenter has to be shown, since isVisible() on a child is true only while its ancestors
    // are visible too.
    void SetUp() override
    {
        presenter_ = std::make_unique<ui::zez::LayeredPresenter>();
        presenter_->resize(800, 600);
        presenter_->show();
    }

    // Declared before the presenter and so destroyed after it: the clock is still there while the
    // presenter goes.
    testdiduda::ManualAnimationClock clock_;
    std::unique_ptr<ui::zez::LayeredPresenter> presenter_;
};

TEST_F(LayeredPresenterTest, SameWidgetAgainChangesNothing)
{
    PresentedCard card;
    presenter_->setWidget(&card, 0);
    // Attached after the first switch, which ends inside its own call, so the spy counts what the
    // second call emits.
    QSignalSpy finished(presenter_.get(), &ui::zez::LayeredPresenter::animationFinished);
    presenter_->setWidget(&card, 100);
    EXPECT_EQ(finished.count(), 0);
    // Idle although the second call asked for 100 ms: presenting the current widget again starts
    // no transition.
    EXPECT_TRUE(presenter_->isIdle());
    // The card is a local and is destroyed before the presenter, so it is taken out first.
    presenter_->setWidget(nullptr, 0);
}

TEST_F(LayeredPresenterTest, ZeroDurationSwitchesBeforeReturning)
{
    PresentedCard card;
    QSignalSpy finished(presenter_.get(), &ui::zez::LayeredPresenter::animationFinished);
    presenter_->setWidget(&card, 0);
    // The clock has not moved, so the signal must have come from inside setWidget().
    EXPECT_EQ(finished.count(), 1);
    EXPECT_DOUBLE_EQ(presenter_->fade(), 1.0);
    // The tint is 1.0 with a widget fully shown and 0.0 with none, as the clearing below confirms.
    EXPECT_DOUBLE_EQ(presenter_->tint(), 1.0);
    EXPECT_TRUE(card.isVisible());
    EXPECT_EQ(card.parentWidget(), presenter_.get());
    // At its hinted size the card sits at 300, 250. QRect::center() rounds down, and both
    // rectangles give 399, 299.
    EXPECT_EQ(card.geometry().center(), presenter_->rect().center());
    presenter_->setWidget(nullptr, 0);
    EXPECT_FALSE(card.isVisible());
    EXPECT_DOUBLE_EQ(presenter_->tint(), 0.0);
}

// The first card is asked for at 0 ms and the second at 30 ms, while the first fade still runs. At
// 110 ms the follow-up to the second card is under way, and at 230 ms that has ended too. The
// signal marks the end of the whole chain, not of its first fade.
TEST_F(LayeredPresenterTest, SwitchDuringATransitionRunsOneFollowUpAndFinishesOnce)
{
    PresentedCard first;
    PresentedCard second;
    QSignalSpy finished(presenter_.get(), &ui::zez::LayeredPresenter::animationFinished);
    presenter_->setWidget(&first, 100);
    clock_.advance(30);
    EXPECT_FALSE(presenter_->isIdle());
    presenter_->setWidget(&second, 100);
    clock_.advance(80);
    EXPECT_FALSE(presenter_->isIdle()) << "the follow-up transition runs";
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(first.isVisible());
    clock_.advance(120);
    EXPECT_TRUE(presenter_->isIdle());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(second.isVisible());
    EXPECT_FALSE(first.isVisible());
    presenter_->setWidget(nullptr, 0);
}

TEST_F(LayeredPresenterTest, ClearingFadesTheTintOutOverTheDuration)
{
    PresentedCard card;
    presenter_->setWidget(&card, 0);
    presenter_->setWidget(nullptr, 100);
    // The widget is hidden as soon as the call returns, while the tint still has its 100 ms to
    // run.
    EXPECT_FALSE(card.isVisible());
    clock_.advance(50);
    // Half the time has passed. The wide band accepts an eased curve as well as a linear one,
    // which would give 0.5.
    EXPECT_GT(presenter_->tint(), 0.2);
    EXPECT_LT(presenter_->tint(), 0.8);
    // Attached this late to leave out the signal of the zero-duration switch above.
    QSignalSpy finished(presenter_.get(), &ui::zez::LayeredPresenter::animationFinished);
    clock_.advance(60);
    EXPECT_DOUBLE_EQ(presenter_->tint(), 0.0);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(LayeredPresenterTest, ShadowOnlyAroundOpaqueWidgets)
{
    // Below the card's bottom edge lies its shadow: darker than the bare tint beside it.
    for (bool opaque : { true, false }) {
        SCOPED_TRACE(opaque);
        PresentedCard card;
        card.setOpaquePaint(opaque);
        // Zero duration brings the tint to its full value before the picture is taken.
        presenter_->setWidget(&card, 0);
        const QImage picture = presenter_->grab().toImage();
        const QRect g = card.geometry();
        // QRect::bottom() is the last row inside the card, so + 4 is the fourth row below it: y =
        // 353 for a card of the hinted size.
        const QColor belowCard = picture.pixelColor(g.center().x(), g.bottom() + 4);
        // The corner is far from the centred card, out of reach of its shadow.
        const QColor bareTint = picture.pixelColor(5, 5);
        if (opaque)
            EXPECT_LT(belowCard.lightness(), bareTint.lightness());
        else
            EXPECT_EQ(belowCard, bareTint);
        presenter_->setWidget(nullptr, 0);
    }
}

TEST_F(LayeredPresenterTest, PresentedWidgetDeletedByItsOwnerIsForgotten)
{
    auto* card = new PresentedCard;
    presenter_->setWidget(card, 0);
    delete card;
    EXPECT_EQ(presenter_->currentWidget(), nullptr);
    QSignalSpy finished(presenter_.get(), &ui::zez::LayeredPresenter::animationFinished);
    // The current widget is already null, yet this call is not skipped like a repeated widget: the
    // tint is still up and has to come down, with one signal at the end.
    presenter_->setWidget(nullptr, 0);
    EXPECT_EQ(finished.count(), 1) << "the tint still fades out";
    EXPECT_DOUBLE_EQ(presenter_->tint(), 0.0);
}

class LayeredBackgroundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_ = std::make_unique<QWidget>();
        host_->resize(1000, 700);
        host_->show();
    }
    // Moves time in steps, so that follow-up transitions run as well.
    void run(int ms)
    {
        // run(120) advances by 50, 50 and 20, with queued events handled after each step.
        for (int left = ms; left > 0; left -= 50) {
            clock_.advance(qMin(left, 50));
            QCoreApplication::processEvents();
        }
    }

    testdiduda::ManualAnimationClock clock_;
    std::unique_ptr<QWidget> host_;
};

TEST_F(LayeredBackgroundTest, StacksWidgetsAndGoesAfterTheLastOne)
{
    auto* first = new PresentedCard;
    auto* second = new PresentedCard;
    first->showOver(host_.get());
    second->showOver(host_.get());
    // The guarded pointer becomes null when the layer is destroyed, which the end of the test
    // relies on.
    QPointer<ui::zez::LayeredBackground> layer = ui::zez::LayeredBackground::existingFor(host_.get());
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->parentWidget(), host_.get())
        << "without a compositor the layer is a child of the window";
    EXPECT_EQ(layer->geometry(), host_->rect());
    // The list runs from the bottom card to the top one, so the newest comes last.
    EXPECT_EQ(layer->layeredWidgets(), QList<QWidget*>({ first, second }));
    // Long enough for the fade to the first card and the follow-up to the second.
    run(300);
    EXPECT_EQ(layer->presenter()->currentWidget(), second);

    // The one below finishing only shrinks the list.
    first->accept();
    run(300);
    EXPECT_EQ(layer->layeredWidgets(), QList<QWidget*>({ second }));
    EXPECT_EQ(layer->presenter()->currentWidget(), second);

    // The last one: the tint fades out in 100 ms, then the layer deletes itself.
    second->reject();
    run(50);
    EXPECT_TRUE(layer);
    EXPECT_GT(layer->presenter()->tint(), 0.0);
    // 50 + 60 ms goes past the end of the 100 ms fade.
    run(60);
    QTest::qWait(1);
    // Delivers the deferred delete explicitly, as it may stay queued while no event loop is
    // running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(layer);
    EXPECT_EQ(ui::zez::LayeredBackground::existingFor(host_.get()), nullptr);
}

TEST_F(LayeredBackgroundTest, ALayerOnItsWayOutIsNotReused)
{
    auto* first = new PresentedCard;
    first->showOver(host_.get());
    QPointer<ui::zez::LayeredBackground> leaving = ui::zez::LayeredBackground::existingFor(host_.get());
    first->accept();
    // The fades end and the layer is scheduled for deletion, which has not happened yet.
    for (int i = 0; i < 6; ++i)
        clock_.advance(50);
    // The loop above moved time without handling events, so the delete is still queued and the
    // object alive.
    ASSERT_TRUE(leaving);
    // The lookup has to pass over a layer that is about to go, or the next card would be added to
    // it and destroyed with it.
    EXPECT_EQ(ui::zez::LayeredBackground::existingFor(host_.get()), nullptr);
    QPointer<PresentedCard> second = new PresentedCard;
    second->showOver(host_.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(leaving);
    ASSERT_TRUE(second) << "the new card went to a fresh layer, not to the one being deleted";
    EXPECT_NE(ui::zez::LayeredBackground::existingFor(host_.get()), nullptr);
    second->accept();
    run(300);
}

TEST_F(LayeredBackgroundTest, TopFinishingBringsUpTheNewestBelow)
{
    auto* first = new PresentedCard;
    auto* second = new PresentedCard;
    first->showOver(host_.get());
    second->showOver(host_.get());
    run(300);
    // A raw pointer will do here, because the first card keeps the layer in use through the
    // checks.
    ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(host_.get());
    second->accept();
    run(300);
    EXPECT_EQ(layer->presenter()->currentWidget(), first);
    EXPECT_TRUE(first->isVisible());
    first->accept();
    run(300);
}

TEST_F(LayeredBackgroundTest, CardsDeletedWithoutFinishingLeaveTheLayer)
{
    auto* first = new PresentedCard;
    auto* second = new PresentedCard;
    first->showOver(host_.get());
    second->showOver(host_.get());
    run(300);
    QPointer<ui::zez::LayeredBackground> layer = ui::zez::LayeredBackground::existingFor(host_.get());
    // Neither accept() nor reject() is called, so the layer has to notice the destruction itself.
    delete second;
    run(300);
    EXPECT_EQ(layer->presenter()->currentWidget(), first) << "the one below comes up";
    delete first;
    run(300);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(layer) << "no tint left over the window";
}

TEST_F(LayeredBackgroundTest, AddingTheSameWidgetTwiceIsIgnored)
{
    auto* card = new PresentedCard;
    card->showOver(host_.get());
    ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(host_.get());
    // showOver() has already entered this card, so the same pointer arrives a second time.
    layer->addLayeredWidget(card);
    EXPECT_EQ(layer->layeredWidgets().size(), 1);
    card->accept();
    run(300);
}

TEST_F(LayeredBackgroundTest, FollowsTheWindowsSize)
{
    auto* card = new PresentedCard;
    card->showOver(host_.get());
    ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(host_.get());
    host_->resize(1200, 800);
    // No events are handled between the resize and this check: the layer and its presenter follow
    // within the resize() call.
    EXPECT_EQ(layer->geometry(), QRect(0, 0, 1200, 800));
    EXPECT_EQ(layer->presenter()->geometry(), QRect(0, 0, 1200, 800));
    card->accept();
    run(300);
}

TEST_F(LayeredBackgroundTest, WindowDestroyedWithAnOpenCardAnswersFalse)
{
    auto* card = new PresentedCard;
    bool answered = false;
    // Starts at true, so the false checked below has to come from the reply.
    bool value = true;
    QObject context;
    card->showOver(host_.get())->subscribe(&context, [&](duzi::base::Reply<bool>* r) {
        answered = true;
        value = r->value();
    });
    // Destroys the window together with its child layer and the card, which has had neither
    // accept() nor reject().
    host_.reset();
    // The answer may come on a later loop turn. The wait returns as soon as it does; 10 seconds is
    // the ceiling.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));
    EXPECT_FALSE(value);
}

} // namespace
