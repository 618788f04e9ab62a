// The room window's explanatory bubble: its size and place, and the one controller that decides
// when it shows, moves and goes.

#include "ui/rooms/InfoTooltipController.h"
#include "ui/helpers/Dpi.h"
#include "ui/room/tooltip/InfoTooltipWidget.h"

#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

using ui::helpers::dpiScaledX;
using ui::rooms::InfoTooltipController;
using ui::rooms::InfoTooltipWidget;

// Milliseconds after which a pending hide must have fired. It has to stay above the controller's
// hide delay: with a shorter wait the cancelled-hide check would pass without proving anything,
// and the final hide would not be seen yet.
constexpr int kTooltipWait = 400;

// A shown window with two targets, one above the other, for the controller tests. The 160 px top
// margin leaves room above the first target, because a bubble grows upwards from its point.
struct TooltipWindow
{
    TooltipWindow()
    {
        window.resize(420, 320);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(60, 160, 60, 40);
        first = new QWidget(&window);
        second = new QWidget(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Turns the bubble's geometry back into the point given to showAt, in window coordinates.
    // QRect's bottom row is y + height - 1, hence the 1 added: a bubble at (100, 50) of 200 x 40
    // has its bottom left at (100, 89) and gives (200, 90). It holds for a bubble whose parent is
    // the window, since geometry is relative to the parent.
    QPoint bottomCentreInWindow(const InfoTooltipWidget* bubble) const
    {
        return bubble->geometry().bottomLeft() + QPoint(bubble->width() / 2, 1);
    }

    QWidget window;
    // Guarded pointers, because a test deletes the targets itself; those left alive go with the
    // window, their parent.
    QPointer<QWidget> first;
    QPointer<QWidget> second;
};

// The point given to showAt is the bottom centre of the bubble, so longer text must add height
// above it and leave the width alone.
TEST(InfoTooltipWidgetTest, FixedWidthAndGrowsUpwardsFromItsPoint)
{
    QWidget parent;
    parent.resize(400, 400);
    // Each part is scaled on its own before adding, so that rounding matches; at a scale of 1 the
    // sum is 170 + 30 + 18 = 218.
    const int expectedWidth = dpiScaledX(170) + dpiScaledX(15) * 2 + dpiScaledX(9) * 2;
    struct Row
    {
        QString text;
        bool wraps;
    };
    // The short row has to come first: it sets oneLineHeight, which the wrapping row is then
    // compared with.
    const Row rows[] = { { QStringLiteral("Hi"), false },
        { QStringLiteral("You can't turn on your mic - a room admin has restricted your voice access"),
            true } };
    int oneLineHeight = 0;
    for (const Row& row : rows) {
        auto* bubble = new InfoTooltipWidget(&parent);
        bubble->setText(row.text);
        bubble->showAt(QPoint(200, 300));
        EXPECT_EQ(bubble->width(), expectedWidth) << row.text.toStdString();
        // bottom() is the last row inside the bubble, so the row after it is the point's y.
        EXPECT_EQ(bubble->geometry().bottom() + 1, 300);
        EXPECT_EQ(bubble->x() + bubble->width() / 2, 200);
        if (!row.wraps)
            oneLineHeight = bubble->height();
        else
            EXPECT_GT(bubble->height(), oneLineHeight);
        EXPECT_TRUE(bubble->testAttribute(Qt::WA_DeleteOnClose));
        QPointer<InfoTooltipWidget> guard(bubble);
        bubble->close();
        // Closing a WA_DeleteOnClose widget posts a deferred delete, which a test without a
        // running event loop has to deliver by hand before the guard can turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull());
    }
}

// Reads single pixels of the rendered bubble: inside the arrow, beside the arrow and inside the
// body. The dark parent colour keeps white as the mark of the bubble itself.
TEST(InfoTooltipWidgetTest, WhiteArrowUnderTheBodyCentre)
{
    QWidget parent;
    parent.resize(300, 200);
    parent.setAutoFillBackground(true);
    parent.setPalette(QPalette(QColor(0x20, 0x30, 0x40)));
    parent.show();
    auto* bubble = new InfoTooltipWidget(&parent);
    bubble->setText(QStringLiteral("Explained"));
    bubble->showAt(QPoint(150, 190));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const QImage image = bubble->grab().toImage();
    const int w = image.width();
    const int h = image.height();
    // The arrow's middle, 6 px under the body (body ends 10 px above the bottom).
    EXPECT_EQ(image.pixelColor(w / 2 - 1, h - 6), QColor(Qt::white));
    // Left of the arrow, under the body: no white.
    EXPECT_NE(image.pixelColor(w / 2 - 30, h - 5), QColor(Qt::white));
    // The body is h - 10 high with its middle at h / 2 - 5, so this pixel lies 10 px above the
    // body's middle.
    EXPECT_EQ(image.pixelColor(w / 2, h / 2 - 15), QColor(Qt::white));
    testsupport::saveShot(bubble, QStringLiteral("room_info_tooltip"));
}

// The point is in the target's coordinates while the bubble is a child of the target's window, so
// the expected place is found by mapping through that window.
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
    EXPECT_EQ(bubble->text(), QStringLiteral("Restricted"));
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(w.bottomCentreInWindow(bubble), w.second->mapTo(&w.window, QPoint(30, 5)));

    // A new text while shown: same place.
    const QRect before = bubble->geometry();
    // The geometry can stay identical because the width is fixed and both texts are short enough
    // for one line.
    controller.setText(QStringLiteral("Other words"));
    EXPECT_EQ(bubble->text(), QStringLiteral("Other words"));
    EXPECT_EQ(bubble->geometry(), before);

    controller.hideNow();
    // The bubble is destroyed through a deferred delete, so the queue is flushed before the
    // controller is asked whether it still has one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(controller.bubble(), nullptr);
    // The text stays for the next bubble.
    controller.showAt(QPoint(1, 1), w.first);
    ASSERT_NE(controller.bubble(), nullptr);
    EXPECT_EQ(controller.bubble()->text(), QStringLiteral("Other words"));
}

// A show within the hide delay must keep the same bubble and move it, even when the next target is
// a different widget.
TEST(InfoTooltipControllerTest, HideLaterIsCancelledByTheNextShow)
{
    TooltipWindow w;
    InfoTooltipController controller;
    controller.setText(QStringLiteral("Bubble"));
    controller.showAt(QPoint(10, 10), w.first);
    QPointer<InfoTooltipWidget> bubble = controller.bubble();

    controller.hideLater();
    QTest::qWait(50);
    controller.showAt(QPoint(40, 10), w.second);
    // Outlasts the delay started by the earlier hideLater; a timer left running would have removed
    // the bubble by now.
    QTest::qWait(kTooltipWait);
    ASSERT_FALSE(bubble.isNull());
    EXPECT_EQ(controller.bubble(), bubble.data());
    EXPECT_EQ(w.bottomCentreInWindow(bubble), w.second->mapTo(&w.window, QPoint(40, 10)));

    controller.hideLater();
    // hideLater must not hide at once, so the bubble is still there right after the call.
    EXPECT_TRUE(bubble->isVisible());
    QTest::qWait(kTooltipWait);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bubble.isNull());
}

// The bubble moves from the first target to the second, and from then on just the second one's end
// may take it away.
TEST(InfoTooltipControllerTest, FollowsOnlyTheLastTargetsDestruction)
{
    TooltipWindow w;
    InfoTooltipController controller;
    controller.showAt(QPoint(10, 10), w.first);
    controller.showAt(QPoint(10, 10), w.second);
    QPointer<InfoTooltipWidget> bubble = controller.bubble();

    delete w.first;
    // Flushed before the check, so that a deletion wrongly posted by the first target's end would
    // show up here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(bubble.isNull());
    EXPECT_TRUE(bubble->isVisible());

    delete w.second;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bubble.isNull());
    EXPECT_EQ(controller.bubble(), nullptr);
}

} // namespace
