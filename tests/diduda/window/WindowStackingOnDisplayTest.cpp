// The program's windows on an X server with no window manager, where nothing else raises a window
// or hands the keyboard on: a click brings a covered window up with its cards, and a window that
// closes leaves the keyboard to the one below it.
#include "diduda/WindowPlacement.h"
#include "diduda/base/WindowManager.h"
#include "tests/support/XvfbRerun.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class WindowStackingOnBareDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again by WindowStacking.UnderXvfb)";
        if (diduda::base::windowManagerRunning())
            GTEST_SKIP() << "a window manager stacks the windows here";
        diduda::placeEveryNewWindow();
    }
    void TearDown() override { diduda::placeEveryNewWindow(false); }

    static void showAt(QWidget& window, const QRect& geometry)
    {
        window.setGeometry(geometry);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

TEST(WindowStacking, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"), QStringLiteral("WindowStackingOnBareDisplay.*"),
        2, 60, QStringLiteral("windows stacked without a window manager") };
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST_F(WindowStackingOnBareDisplay, AClickBringsACoveredWindowUpWithItsCard)
{
    QWidget under;
    showAt(under, QRect(0, 0, 600, 400));
    QWidget card(&under, Qt::Dialog);
    showAt(card, QRect(300, 150, 200, 120));
    QWidget over;
    showAt(over, QRect(250, 100, 600, 400));
    // The last shown lies over the other window and its card.
    QTRY_COMPARE(QApplication::topLevelAt(QPoint(350, 200)), &over);

    // Where only the window under shows.
    QTest::mouseClick(&under, Qt::LeftButton, Qt::NoModifier, QPoint(40, 300));
    QTRY_COMPARE(QApplication::topLevelAt(QPoint(280, 120)), &under);
    QTRY_COMPARE(QApplication::topLevelAt(QPoint(350, 200)), &card);
}

TEST_F(WindowStackingOnBareDisplay, AWindowThatClosesLeavesTheKeyboardToTheOneBelow)
{
    QWidget below;
    showAt(below, QRect(0, 0, 600, 400));
    below.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&below));
    QWidget closing;
    showAt(closing, QRect(200, 100, 600, 400));
    closing.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&closing));

    closing.close();
    QTRY_COMPARE(QApplication::activeWindow(), &below);
}

} // namespace
