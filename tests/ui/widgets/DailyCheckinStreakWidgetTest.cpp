// The daily check-in card: its size and close button over a window and alone, its background, and
// its ready signal.

#include "ui/widgets/DailyCheckinStreakWidget.h"
#include "diduda/FocusFrame.h"
#include "diduda/IconedButton.h"
#include "diduda/base/Translucency.h"
#include "diduda/base/WindowManager.h"
#include "support/FakePageViews.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Shows the card over hosts of several sizes and checks its geometry, background, signals and
// result. Each test gets its card from makeCard(), which also keeps it in a weak pointer;
// closeButton() then searches that card, and page() takes the newest fake page. Closing a card
// only schedules its deletion, so the tests deliver the deferred deletes themselves where the card
// must be gone. The window manager and translucency answers are forced through free functions, not
// through the fixture, so the tests that force them set them back to nullopt at the end.
class CheckinCard : public ::testing::Test
{
protected:
    ~CheckinCard() override
    {
        // A test that stops at a failed assertion can leave its card open. Rejecting it here and
        // delivering its deferred delete frees it before views_ is destroyed, since members go
        // only after this body.
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            w->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The card is deleted on close, so tests hold it weakly.
    ui::widgets::DailyCheckinStreakWidget* makeCard(bool transparent)
    {
        // Made without a parent: a closed card frees itself, and a card that is never shown has to
        // be deleted by its test.
        card_ = new ui::widgets::DailyCheckinStreakWidget(transparent);
        return card_;
    }
    diduda::IconedButton* closeButton() const
    {
        // Dereferences card_, so it may be called only while the card lives. The result is null
        // when no descendant is an IconedButton.
        for (QWidget* child : card_->findChildren<QWidget*>()) {
            if (auto* close = dynamic_cast<diduda::IconedButton*>(child))
                return close;
        }
        return nullptr;
    }
    testsupport::FakePageView* page() const
    {
        // The last live view is taken for the page of the newest card, so an older card has to be
        // gone, or at least older in the list, for this to be right.
        const auto views = views_.factory->alive();
        return views.isEmpty() ? nullptr : views.last();
    }

    testsupport::FakePageViews views_;
    QPointer<ui::widgets::DailyCheckinStreakWidget> card_;
};

TEST_F(CheckinCard, OverTheWindowWithCloseButtonAloneWithout)
{
    // The card is 348 x 375 without its close button and 375 x 375 with it. The second row is the
    // limit: a host of 348 x 375 is large enough, although the card with its button is 27 wider.
    struct
    {
        QSize host;
        bool windowManager;
        QSize card;
        bool closeShown;
    } const cases[] = {
        { QSize(1000, 700), true, QSize(375, 375), true },
        { QSize(348, 375), true, QSize(375, 375), true },
        { QSize(300, 300), true, QSize(348, 375), false },
        // Alone without a window manager: no frame draws a close button, so the card keeps its own.
        { QSize(300, 300), false, QSize(375, 375), true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host.width());
        SCOPED_TRACE(c.windowManager ? "window manager" : "bare X");
        // Forced before the card exists, so that making it and showing it see the same answer.
        diduda::base::overrideWindowManagerRunning(c.windowManager);
        QWidget host;
        host.resize(c.host);
        host.show();
        auto* card = makeCard(true);
        EXPECT_EQ(card->size(), QSize(348, 375)) << "before it is shown";
        card->showOver(&host);
        QCoreApplication::processEvents();
        EXPECT_EQ(card->size(), c.card);
        EXPECT_EQ(closeButton()->isVisible(), c.closeShown);
        // The button stands beside the page, not over it: the page ends at x = 348, and 348 + 27
        // gives the card's width of 375.
        if (c.closeShown) {
            EXPECT_EQ(closeButton()->geometry(), QRect(348, 0, 27, 27));
            EXPECT_EQ(page()->geometry(), QRect(0, 0, 348, 375));
        }
        EXPECT_EQ(page()->objectName(), QStringLiteral("Daily checkin streak widget"));
        card->reject();
        // Deletes the rejected card while its host still exists and before the next round makes
        // another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(card_.isNull());
    }
    diduda::base::overrideWindowManagerRunning(std::nullopt);
}

TEST_F(CheckinCard, TransparencyFollowsTheFlag)
{
    for (bool transparent : { true, false }) {
        SCOPED_TRACE(transparent);
        auto* card = makeCard(transparent);
        EXPECT_EQ(card->testAttribute(Qt::WA_TranslucentBackground), transparent);
        EXPECT_EQ(page()->background.alpha(), transparent ? 0 : 255);
        // This card was never shown, so no closing would free it.
        delete card;
    }
}

TEST_F(CheckinCard, AloneWhereWindowsCannotBeSeeThroughItIsOpaque)
{
    for (const bool available : { true, false }) {
        SCOPED_TRACE(available);
        diduda::base::overrideTranslucentWindows(available);
        QWidget host;
        // Smaller than 348 x 375, so the card becomes a window of its own, which the assertion on
        // isWindow() confirms before the background is judged.
        host.resize(300, 300);
        host.show();
        auto* card = makeCard(true);
        card->showOver(&host);
        QCoreApplication::processEvents();
        ASSERT_TRUE(card->isWindow());
        // The card is asked to be transparent in both rounds, so a difference can come only from
        // the forced answer.
        EXPECT_EQ(card->testAttribute(Qt::WA_TranslucentBackground), available);
        EXPECT_EQ(page()->background.alpha(), available ? 0 : 255);
        card->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    diduda::base::overrideTranslucentWindows(std::nullopt);
}

TEST_F(CheckinCard, LoadsAndReportsEachCompletedLoad)
{
    auto* card = makeCard(true);
    QSignalSpy ready(card, &ui::widgets::DailyCheckinStreakWidget::ready);
    card->load(QUrl(QStringLiteral("https://pages.test/checkin")));
    EXPECT_EQ(page()->loaded, QVector<QUrl> { QUrl(QStringLiteral("https://pages.test/checkin")) });
    // Starting a load reports nothing. The signal waits for complete() and is not limited to the
    // first one, as the second call shows.
    EXPECT_EQ(ready.count(), 0);
    page()->complete();
    EXPECT_EQ(ready.count(), 1);
    page()->complete();
    EXPECT_EQ(ready.count(), 2);
    delete card;
}

TEST_F(CheckinCard, CloseButtonAcceptsBackgroundAndKeysReject)
{
    QWidget host;
    host.resize(1000, 700);
    host.show();
    auto* card = makeCard(true);
    EXPECT_TRUE(card->closesOnOutsideClick());
    EXPECT_TRUE(card->handlesKeys());
    bool acceptedReply = false;
    // Subscribed before the click, so the answer cannot be missed. The value is read only after
    // hasValue().
    card->showOver(&host)->subscribe(&host, [&acceptedReply](duzi::base::Reply<bool>* reply) {
        acceptedReply = reply->hasValue() && reply->value();
    });
    QSignalSpy finished(card, &ui::zez::LayeredWidget::finished);
    // The point (13, 13) is the middle of the 27 x 27 button.
    QTest::mouseClick(closeButton(), Qt::LeftButton, {}, QPoint(13, 13));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(card->isFinished());
    EXPECT_TRUE(card->result()) << "the close button accepts";
    // The finished signal and the result are there right after the click, while the reply may need
    // the event loop, so it is awaited.
    EXPECT_TRUE(QTest::qWaitFor([&] { return acceptedReply; }, 10000));
}

// The close button is a Tab stop of the card, ringed when reached, and Return or Space on it
// closes the card as its click does.
TEST_F(CheckinCard, TabReachesTheCloseButtonRingedAndItsKeysAccept)
{
    // Either key closes the card, so each one gets a fresh host and card.
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Space }) {
        QWidget host;
        host.resize(1000, 700);
        host.show();
        // focusWidget() is null while no window of the application is active, and the Tab presses
        // below depend on it.
        QApplication::setActiveWindow(&host);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        auto* card = makeCard(true);
        card->showOver(&host);
        QSignalSpy finished(card, &ui::zez::LayeredWidget::finished);
        diduda::IconedButton* close = closeButton();
        ASSERT_TRUE(close && close->isVisible());
        // Other focusable widgets may come before the button, so up to four Tabs are pressed. The
        // bound lets a button that is never reached fail at the assertion below instead of looping
        // forever.
        for (int i = 0; i < 4 && QApplication::focusWidget() != close; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : card, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), close) << "key " << key;
        bool ringed = false;
        for (auto* ring : close->findChildren<diduda::FocusFrame*>())
            ringed = ringed || ring->isVisible();
        EXPECT_TRUE(ringed) << "key " << key;
        QTest::keyClick(close, key);
        EXPECT_EQ(finished.count(), 1) << "key " << key;
        EXPECT_TRUE(card->isFinished() && card->result()) << "key " << key;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
