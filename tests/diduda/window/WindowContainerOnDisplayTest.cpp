// The frameless window on a bare X server: no window manager maximises, restores or places it.
#include "diduda/IconedButton.h"
#include "diduda/WindowContainer.h"
#include "diduda/WindowGeometryController.h"
#include "diduda/base/WindowManager.h"
#include "tests/support/XvfbRerun.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// isVisibleTo() asks whether a button would show once its window does, so a hidden button is left
// out. x() is relative to the button's parent, which gives left to right as long as the buttons
// share one parent.
QList<diduda::IconedButton*> shownHeaderButtons(const diduda::WindowContainer& window)
{
    QList<diduda::IconedButton*> shown;
    for (diduda::IconedButton* button : window.findChildren<diduda::IconedButton*>())
        if (button->isVisibleTo(&window))
            shown << button;
    // findChildren() returns the order of the object tree, not of the screen; clickMiddleButton()
    // picks by index and needs this sort.
    std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    return shown;
}

class WindowContainerOnBareDisplay : public ::testing::Test
{
protected:
    // A skip in SetUp() also skips the test's body, so a run without a display opens no window
    // here.
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again by WindowContainerBareDisplay.UnderXvfb)";
    }

    static QRect available() { return QApplication::primaryScreen()->availableGeometry(); }

    // The geometry is set after the minimum size and must not be below 200 x 150, or the window
    // would not take it. A failed ASSERT leaves this helper, not the test that called it.
    static void showOn(diduda::WindowContainer& window, const QRect& geometry)
    {
        window.setWidget(new QLabel(QStringLiteral("content")));
        window.setMinimumSize(200, 150);
        window.setGeometry(geometry);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The middle of minimise, maximise or restore, and close.
    static void clickMiddleButton(diduda::WindowContainer& window)
    {
        const QList<diduda::IconedButton*> buttons = shownHeaderButtons(window);
        // Guards at(1) below: with another number of buttons, index 1 would not be the middle one.
        ASSERT_EQ(buttons.size(), 3);
        QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    }
};

TEST(WindowContainerBareDisplay, UnderXvfb)
{
    // The filter names the fixture's suite, not this one, so the run under Xvfb does not start
    // itself again.
    testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"), QStringLiteral("WindowContainerOnBareDisplay.*"), 4,
        60, QStringLiteral("window buttons without a window manager") };
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST_F(WindowContainerOnBareDisplay, SeesThatNoWindowManagerRuns)
{
    EXPECT_FALSE(diduda::base::windowManagerRunning());
}

TEST_F(WindowContainerOnBareDisplay, MaximiseFillsTheScreenAndRestoreGoesBack)
{
    diduda::WindowContainer window;
    showOn(window, QRect(100, 100, 400, 300));
    clickMiddleButton(window);
    QTRY_COMPARE(window.geometry(), available());
    EXPECT_TRUE(window.isMaximized());

    // The same place in the header now restores.
    clickMiddleButton(window);
    QTRY_COMPARE(window.geometry(), QRect(100, 100, 400, 300));
    EXPECT_FALSE(window.isMaximized());
}

TEST_F(WindowContainerOnBareDisplay, AWindowSavedMaximisedComesBackMaximisedAndRestoresToItsPlace)
{
    // Only these bytes pass from the first window to the second; the block destroys the first
    // before the second exists.
    QByteArray saved;
    {
        diduda::WindowContainer window;
        showOn(window, QRect(120, 90, 500, 350));
        clickMiddleButton(window);
        QTRY_COMPARE(window.geometry(), available());
        saved = window.saveGeometry();
    }
    diduda::WindowContainer window;
    // The default size, 300 x 200, differs from the saved 500 x 350, so falling back to the
    // defaults would fail the last comparison.
    diduda::WindowGeometryController controller(&window, { QSize(200, 150), QSize(4000, 4000), QSize(300, 200) },
        diduda::WindowGeometryController::Cascade, {});
    controller.restoreGeometry(saved);
    window.setWidget(new QLabel(QStringLiteral("content")));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.geometry(), available());
    clickMiddleButton(window);
    QTRY_COMPARE(window.geometry(), QRect(120, 90, 500, 350));
}

TEST_F(WindowContainerOnBareDisplay, APressOnTheHeaderBringsTheWindowOverTheOthers)
{
    diduda::WindowContainer lower;
    showOn(lower, QRect(100, 100, 400, 300));
    diduda::WindowContainer upper;
    showOn(upper, QRect(200, 150, 400, 300));
    // Inside both windows: the lower covers 100..499 by 100..399, the upper 200..599 by 150..449.
    const QPoint overlap(300, 300);
    const auto windowAt = [](const QPoint& point) {
        // widgetAt() gives the innermost widget, a label or a button, and null where the program
        // has none.
        QWidget* widget = QApplication::widgetAt(point);
        return widget ? widget->window() : nullptr;
    };
    // The upper window must really be on top first, or the press would prove nothing.
    QTRY_COMPARE(windowAt(overlap), &upper);

    // On the lower window's header, left of the upper window.
    const QPoint onHeader(40, lower.headerHeight() / 2);
    // Local x 40 is 140 on the screen, clear of the upper window, which starts at 200.
    QTest::mousePress(lower.windowHandle(), Qt::LeftButton, Qt::NoModifier, onHeader);
    QTest::mouseRelease(lower.windowHandle(), Qt::LeftButton, Qt::NoModifier, onHeader);
    QTRY_COMPARE(windowAt(overlap), &lower);
    EXPECT_EQ(lower.pos(), QPoint(100, 100)) << "a press alone moves nothing";
}

} // namespace
