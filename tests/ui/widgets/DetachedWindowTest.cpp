// The detached window: hit test of its frame, moving by the header, free and aspect-ratio resizing,
// Escape and closing.

#include "ui/widgets/DetachedWindow.h"
#include "ui/widgets/DetachedWindow_p.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using ui::widgets::DetachedWindow;
using ui::widgets::DetachedWindowPrivate;

// Gives the tests the top-level dialog behind the window, for hitTest(), exact geometry and
// events. The cast is unchecked and relies on window() being a DetachedWindowPrivate.
DetachedWindowPrivate* detachedDialog(DetachedWindow& window)
{
    return static_cast<DetachedWindowPrivate*>(window.window());
}

// Sends one mouse event synchronously, so its effect can be checked as soon as this returns. The
// local and global points are passed separately and need not agree with the real place of the
// target.
void detachedSendMouse(QWidget* target, QEvent::Type type, const QPoint& local, const QPoint& global,
    Qt::MouseButton button = Qt::LeftButton)
{
    // Qt tells the button that caused an event from the buttons held after it. A left press has
    // left and left, a move has none and left, a release has left and none.
    const Qt::MouseButtons buttons
        = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(
        type, local, global, type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Presses at a dialog-local point, moves the pointer by delta and releases.
void detachedDrag(DetachedWindowPrivate* dialog, const QPoint& local, const QPoint& delta)
{
    // Any start will do, because only the distance between the global points counts: a delta of
    // (40, 17) ends at (1040, 1017) wherever the dialog stands.
    const QPoint global(1000, 1000);
    detachedSendMouse(dialog, QEvent::MouseButtonPress, local, global);
    detachedSendMouse(dialog, QEvent::MouseMove, local + delta, global + delta);
    detachedSendMouse(dialog, QEvent::MouseButtonRelease, local + delta, global + delta);
}

TEST(DetachedWindow, HitTestOfTheFrame)
{
    DetachedWindow window;
    DetachedWindowPrivate* dialog = detachedDialog(window);
    dialog->resize(300, 200);
    using R = ui::widgets::ResizeRegion;
    // With a size of 300 x 200, x = 295 and y = 195 lie 5 px inside the right and bottom edges.
    // The grip is a band within the margin: x = 5 hits it, while the outermost pixel 0 and the
    // first content pixel 12 do not. A point in two bands at once is a corner.
    const struct
    {
        QPoint point;
        R region;
    } rows[] = {
        { { 5, 100 }, R::LeftRegion },
        { { 0, 100 }, R::NoRegion },
        { { 12, 100 }, R::NoRegion },
        { { 5, 5 }, R::TopLeftRegion },
        { { 150, 5 }, R::TopRegion },
        { { 150, 0 }, R::NoRegion },
        { { 295, 5 }, R::TopRightRegion },
        { { 295, 100 }, R::RightRegion },
        { { 300, 100 }, R::NoRegion },
        { { 295, 195 }, R::BottomRightRegion },
        { { 150, 195 }, R::BottomRegion },
        { { 5, 195 }, R::BottomLeftRegion },
        { { 150, 100 }, R::NoRegion },
    };
    for (const auto& row : rows)
        EXPECT_EQ(dialog->hitTest(row.point), row.region) << row.point.x() << "," << row.point.y();
    // The sizes expected in the later tests rest on these margins: the frame adds 12 + 12 = 24 to
    // the width and 10 + 12 = 22 to the height.
    EXPECT_EQ(window.contentsMargins(), QMargins(12, 10, 12, 12));
}

TEST(DetachedWindow, HeaderDragMovesByTheMouseAndTheBodyDoesNot)
{
    DetachedWindow window;
    auto* content = new QWidget;
    content->setMinimumSize(200, 150);
    window.setContentWidget(content);
    window.setHeaderHeight(30);
    window.resize(QSize(300, 250));
    window.move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
    EXPECT_EQ(window.contentWidget(), content);

    // Read back after the window is exposed instead of assuming (100, 100), since the window
    // system may place it elsewhere.
    const QPoint start = window.pos();
    // The events go to the content, which covers the header area too, so the window has to notice
    // drags that start on its content. Here y = 10 is within the header height of 30.
    detachedSendMouse(content, QEvent::MouseButtonPress, QPoint(40, 10), QPoint(500, 500));
    detachedSendMouse(content, QEvent::MouseMove, QPoint(65, 3), QPoint(525, 493));
    detachedSendMouse(content, QEvent::MouseButtonRelease, QPoint(65, 3), QPoint(525, 493));
    // The window follows the global pointer: 525 - 500 = 25 and 493 - 500 = -7.
    EXPECT_EQ(window.pos(), start + QPoint(25, -7));

    const QPoint after = window.pos();
    // The press at y = 60 is below the 30 px header, so the same kind of drag must leave the
    // window where it is.
    detachedSendMouse(content, QEvent::MouseButtonPress, QPoint(40, 60), QPoint(500, 500));
    detachedSendMouse(content, QEvent::MouseMove, QPoint(80, 90), QPoint(540, 530));
    detachedSendMouse(content, QEvent::MouseButtonRelease, QPoint(80, 90), QPoint(540, 530));
    EXPECT_EQ(window.pos(), after);
}

TEST(DetachedWindow, FreeResizeKeepsTheOppositeEdge)
{
    // Each press is 5 px inside an edge or corner of the 400 x 300 dialog. An edge uses only its
    // own axis: the first row widens 400 to 440 and ignores the 17 downwards. Dragging the left
    // edge by -30 moves the position to -30 and widens to 430, so the right edge stays at 400.
    const struct
    {
        QPoint press;
        QPoint delta;
        QRect expected; // relative to the start geometry (0, 0, 400, 300)
    } rows[] = {
        { { 395, 150 }, { 40, 17 }, { 0, 0, 440, 300 } },
        { { 5, 150 }, { -30, 0 }, { -30, 0, 430, 300 } },
        { { 200, 5 }, { 9, 20 }, { 0, 20, 400, 280 } },
        { { 200, 295 }, { 0, 25 }, { 0, 0, 400, 325 } },
        { { 395, 295 }, { 10, 20 }, { 0, 0, 410, 320 } },
        { { 5, 295 }, { 15, 5 }, { 15, 0, 385, 305 } },
    };
    for (const auto& row : rows) {
        DetachedWindow window;
        DetachedWindowPrivate* dialog = detachedDialog(window);
        window.resize(QSize(400, 300));
        window.move(200, 200);
        detachedDrag(dialog, row.press, row.delta);
        // The start position is subtracted, so that the table can be written as if the dialog
        // began at (0, 0).
        EXPECT_EQ(QRect(dialog->pos() - QPoint(200, 200), dialog->size()), row.expected)
            << row.press.x() << "," << row.press.y();
    }
}

TEST(DetachedWindow, AspectRatioResizeDrivesByOneEdge)
{
    // With 16:9 a content of 480 x 270 that becomes 160 wider becomes 90 higher, giving 640 x 360.
    // At a corner the longer movement decides which side leads: (-160, 10) is led by the width,
    // (3, 90) by the height.
    const struct
    {
        double ratio;
        QPoint press;
        QPoint delta;
        QSize content; // content size (without header and frame) after the drag
        bool rightEdgeKept;
    } rows[] = {
        { 16.0 / 9.0, { 395, 150 }, { 160, 3 }, { 480 + 160, 360 + 90 }, false },
        { 16.0 / 9.0, { 5, 295 }, { -160, 10 }, { 640, 360 }, true },
        { 16.0 / 9.0, { 5, 295 }, { 3, 90 }, { 640, 360 }, false },
        { 0.0, { 395, 150 }, { 50, 0 }, { 530, 270 }, false },
        { -2.0, { 395, 150 }, { 50, 0 }, { 530, 270 }, false },
    };
    for (const auto& row : rows) {
        DetachedWindow window;
        DetachedWindowPrivate* dialog = detachedDialog(window);
        window.setHeaderHeight(40);
        window.setKeepAspectRatio(true, row.ratio);
        const QMargins f = window.contentsMargins();
        // content 480 x 270 for 16:9, plus the header and the frame
        window.resize(QSize(480 + f.left() + f.right(), 270 + 40 + f.top() + f.bottom()));
        window.move(300, 300);
        // QRect::right() is left + width - 1, which does no harm here because it is compared only
        // with another right().
        const int right = dialog->geometry().right();
        QPoint press = row.press;
        // The dialog is 504 x 332 here, so a table point meant for a far edge would miss its grip.
        // Values above 200 are moved to 5 px inside the real edge: x = 395 becomes 499 and y = 295
        // becomes 327, while 5 and 150 stay.
        if (press.y() > 200)
            press.setY(dialog->height() - 5);
        if (press.x() > 200)
            press.setX(dialog->width() - 5);
        detachedDrag(dialog, press, row.delta);
        // Picks out the third row. Comparing the doubles exactly works because both come from the
        // same expression.
        if (row.ratio == 16.0 / 9.0 && row.delta.y() == 90) {
            // mostly downwards: the bottom edge drives, the width follows the height
            EXPECT_EQ(dialog->height(), row.content.height() + 40 + f.top() + f.bottom());
            EXPECT_EQ(dialog->width(), int(360 * row.ratio) + f.left() + f.right());
        } else if (row.ratio > 0) {
            // Here the width leads, so the height is worked out from the width reached: int(640 /
            // ratio) = 360, plus the header of 40 and the frame of 22.
            const int contentWidth = dialog->width() - f.left() - f.right();
            EXPECT_EQ(contentWidth, row.content.width());
            EXPECT_EQ(dialog->height(), int(contentWidth / row.ratio) + 40 + f.top() + f.bottom());
        } else {
            // Keeping the ratio is switched on in these rows too, yet only the width grows, from
            // 480 to 530, and the height keeps its 270.
            EXPECT_EQ(dialog->size(), QSize(530 + f.left() + f.right(), 270 + 40 + f.top() + f.bottom()))
                << "a ratio of zero or less resizes freely";
        }
        if (row.rightEdgeKept) {
            EXPECT_EQ(dialog->geometry().right(), right);
        }
    }
}

TEST(DetachedWindow, EscapeKeepsItOpenAndClosingReports)
{
    DetachedWindow window;
    window.setContentWidget(new QWidget);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
    QSignalSpy closed(&window, &DetachedWindow::closeButtonClicked);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the dialog, so the test does not depend on keyboard focus.
    QApplication::sendEvent(window.window(), &escape);
    EXPECT_TRUE(window.window()->isVisible());
    EXPECT_EQ(closed.count(), 0);
    // Closing through reject() both reports and hides, which the Escape key above did not do.
    detachedDialog(window)->reject();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window.window()->isVisible());
}

TEST(DetachedWindow, FixedContentSizeStopsTheEdges)
{
    DetachedWindow window;
    DetachedWindowPrivate* dialog = detachedDialog(window);
    window.setFixedContentSize(QSize(300, 200));
    // The fixed size is that of the content, so the frame is added: 300 + 24 and 200 + 22.
    EXPECT_EQ(window.size(), QSize(324, 222));
    // Both presses are on grips, 5 px inside the right edge (324 - 5) and the bottom edge (222 -
    // 5), so it is the fixed size that stops them and not a missed hit.
    detachedDrag(dialog, QPoint(319, 100), QPoint(60, 0));
    detachedDrag(dialog, QPoint(160, 217), QPoint(0, 60));
    EXPECT_EQ(window.size(), QSize(324, 222));
}

TEST(DetachedWindow, ContentBoundsTheWindowAndCanBeReplaced)
{
    DetachedWindow window;
    auto* first = new QWidget;
    first->setMinimumSize(200, 100);
    first->setMaximumSize(600, 400);
    window.setContentWidget(first);
    // The content's limits are passed on with the frame added: 200 + 24 by 100 + 22 here, 600 + 24
    // by 400 + 22 below. No header height is set in this test.
    EXPECT_EQ(window.window()->minimumSize(), QSize(224, 122));
    EXPECT_EQ(window.window()->maximumSize(), QSize(624, 422));
    auto* second = new QWidget;
    window.setContentWidget(second);
    // The window switches mouse tracking on for its content, and has to switch it off again for a
    // widget it lets go.
    EXPECT_FALSE(first->hasMouseTracking());
    EXPECT_TRUE(second->hasMouseTracking());
    // The second widget has no maximum, so the limits of the first must not linger, and Qt's
    // largest size stands without the frame added.
    EXPECT_EQ(window.window()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // The replaced widget is not deleted by the window, so the test frees it.
    delete first;
}

} // namespace
