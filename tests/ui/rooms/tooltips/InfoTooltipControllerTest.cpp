// The one controller of a room window's explanatory bubble: when it shows, moves and goes.

#include "ui/rooms/tooltips/InfoTooltipController.h"
#include "ui/rooms/tooltips/InfoTooltipWidget.h"

#include "diduda/PlainText.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

using ui::rooms::InfoTooltipController;
using ui::rooms::InfoTooltipWidget;

// Runs the controller against a real, exposed window with two stacked targets and follows the
// bubble from show to removal. Each test shows the bubble at a point of one target, then compares
// its bottom centre with that point mapped into the window. Removal goes through deferred
// deletion, so the tests flush those events or wait before they expect the bubble to be gone.
constexpr int kTooltipWait = 400;

// Reads the first text widget found below the bubble; a bubble without one gives an empty string,
// so a comparison fails instead of crashing. The bubble itself must not be null.
QString bubbleText(const InfoTooltipWidget* bubble)
{
    const auto* text = bubble->findChild<diduda::PlainText*>();
    return text ? text->text() : QString();
}

struct TooltipWindow
{
    TooltipWindow()
    {
        window.resize(420, 320);
        auto* layout = new QVBoxLayout(&window);
        // The bubble's bottom edge lands on the requested point, so the wide top margin leaves it
        // room above the targets.
        layout->setContentsMargins(60, 160, 60, 40);
        first = new QWidget(&window);
        second = new QWidget(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // QRect::bottomLeft() lies on the last pixel row inside the rectangle, hence the extra 1. A
    // bubble at (100, 50) sized 80 x 30 has bottomLeft (100, 79) and gives (140, 80). The result
    // is in window coordinates because the bubble is a direct child of the window.
    QPoint bottomCentreInWindow(const InfoTooltipWidget* bubble) const
    {
        return bubble->geometry().bottomLeft() + QPoint(bubble->width() / 2, 1);
    }

    QWidget window;
    // The window owns both targets; QPointer turns null when a test deletes one early.
    QPointer<QWidget> first;
    QPointer<QWidget> second;
};

TEST(InfoTooltipControllerTest, ShowsInTheTargetsWindowWithTheStoredText)
{
    TooltipWindow w;
    InfoTooltipController controller;
    controller.hideNow(); // nothing shown: nothing happens
    EXPECT_EQ(controller.bubble(), nullptr);

    controller.setText(QStringLiteral("Restricted"));
    controller.showAt(QPoint(30, 5), w.second);
    InfoTooltipWidget* bubble = controller.bubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->parentWidget(), &w.window);
    EXPECT_EQ(bubbleText(bubble), QStringLiteral("Restricted"));
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(w.bottomCentreInWindow(bubble), w.second->mapTo(&w.window, QPoint(30, 5)));

    // A new text while shown: same place.
    const QRect before = bubble->geometry();
    controller.setText(QStringLiteral("Other words"));
    EXPECT_EQ(bubbleText(bubble), QStringLiteral("Other words"));
    EXPECT_EQ(bubble->geometry(), before);

    controller.hideNow();
    // Deferred deletions wait for an event loop, so they are delivered here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(controller.bubble(), nullptr);
    // The text stays for the next bubble.
    controller.showAt(QPoint(1, 1), w.first);
    ASSERT_NE(controller.bubble(), nullptr);
    EXPECT_EQ(bubbleText(controller.bubble()), QStringLiteral("Other words"));
}

TEST(InfoTooltipControllerTest, HideLaterIsCancelledByTheNextShow)
{
    TooltipWindow w;
    InfoTooltipController controller;
    controller.setText(QStringLiteral("Bubble"));
    controller.showAt(QPoint(10, 10), w.first);
    // Turns null if the bubble is destroyed, which shows below that the second show kept the same
    // object.
    QPointer<InfoTooltipWidget> bubble = controller.bubble();

    // No event is handled before the next show, so the hide cannot come in between.
    controller.hideLater();
    controller.showAt(QPoint(40, 10), w.second);
    QTest::qWait(kTooltipWait); // no hide may come: only a wait past its delay shows that
    ASSERT_FALSE(bubble.isNull());
    EXPECT_EQ(controller.bubble(), bubble.data());
    EXPECT_EQ(w.bottomCentreInWindow(bubble), w.second->mapTo(&w.window, QPoint(40, 10)));

    controller.hideLater();
    EXPECT_TRUE(bubble->isVisible());
    // Returns as soon as the bubble is gone; the 10 seconds are only the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bubble.isNull(); }, 10000));
}

TEST(InfoTooltipControllerTest, FollowsOnlyTheLastTargetsDestruction)
{
    TooltipWindow w;
    InfoTooltipController controller;
    controller.showAt(QPoint(10, 10), w.first);
    controller.showAt(QPoint(10, 10), w.second);
    QPointer<InfoTooltipWidget> bubble = controller.bubble();

    // The bubble has moved on to the second target, so losing the first must leave it visible.
    delete w.first;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(bubble.isNull());
    EXPECT_TRUE(bubble->isVisible());

    delete w.second;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bubble.isNull());
    EXPECT_EQ(controller.bubble(), nullptr);
}

} // namespace
