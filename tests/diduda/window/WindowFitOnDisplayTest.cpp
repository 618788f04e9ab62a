// Windows opened under a window manager on a full HD screen scaled twice (960 x 540): the frame the
// manager puts around a window is known only once it maps, and the window with it must fit.
#include "diduda/WindowGeometryController.h"
#include "diduda/WindowPlacement.h"
#include "diduda/base/WindowFrames.h"
#include "diduda/base/WindowManager.h"
#include "tests/support/WindowManagerProcess.h"
#include "tests/support/XvfbRerun.h"

#include <QApplication>
#include <QRegion>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// One manager for all the cases: one started after another has ended may never take the display.
class WindowsUnderAWindowManager : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (!testsupport::onXDisplay() || openbox.isEmpty())
            return;
        // As the program does at its start.
        diduda::base::keepWindowFramesCurrent();
        manager = new testsupport::WindowManagerProcess(openbox, { QStringLiteral("--sm-disable") });
    }

    static void TearDownTestSuite()
    {
        delete manager;
        manager = nullptr;
    }

    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again by WindowFitUnderAWindowManager.UnderXvfb)";
        if (!manager)
            GTEST_SKIP() << "openbox is not installed: windows under a window manager left unchecked";
        ASSERT_TRUE(manager->ready()) << "openbox did not come up";
        ASSERT_TRUE(manager->running());
        ASSERT_TRUE(diduda::base::windowManagerRunning());
    }

    static testsupport::WindowManagerProcess* manager;
};

testsupport::WindowManagerProcess* WindowsUnderAWindowManager::manager = nullptr;

TEST(WindowFitUnderAWindowManager, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1920x1080x24"),
        QStringLiteral("WindowsUnderAWindowManager.*"), 2, 120,
        QStringLiteral("windows fitted with a window manager's frame") };
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

// The sizes of a conversation's window, a room's and a settings page's at 96 dpi, and a window whose
// content cannot be made as small as the screen.
TEST_F(WindowsUnderAWindowManager, AWindowOpensWithItsFrameInsideTheScreen)
{
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(area.size(), QSize(960, 540)) << "a full HD screen scaled twice";
    const struct
    {
        const char* name;
        QSize minimum;
        QSize size;
        QSize content; // the least its content needs, or none
    } rows[] = {
        { "conversation", QSize(750, 570), QSize(800, 600), QSize() },
        { "room", QSize(865, 600), QSize(865, 710), QSize() },
        { "settings", QSize(700, 500), QSize(960, 700), QSize() },
        { "content larger than the screen", QSize(400, 300), QSize(800, 600), QSize(1000, 700) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget window;
        window.setWindowTitle(QString::fromLatin1(row.name));
        if (row.content.isValid()) {
            auto* layout = new QVBoxLayout(&window);
            layout->setSizeConstraint(QLayout::SetMinimumSize);
            auto* content = new QWidget;
            content->setMinimumSize(row.content);
            layout->addWidget(content);
        }
        diduda::WindowGeometryController controller(&window,
            { row.minimum, QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), row.size },
            diduda::WindowGeometryController::Centered, {});
        controller.restoreGeometry(QByteArray());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 5000))
            << "the manager framed it";
        if (row.content.isValid()) {
            // At its least, its title bar at the screen's top-left corner.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return window.frameGeometry().topLeft() == area.topLeft(); }, 5000))
                << window.frameGeometry().x() << "," << window.frameGeometry().y();
            EXPECT_EQ(window.size(), window.minimumSize());
            EXPECT_GE(window.width(), row.content.width());
            continue;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(window.frameGeometry()); }, 5000))
            << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
            << window.frameGeometry().width() << "x" << window.frameGeometry().height();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return window.frameGeometry().height() == area.height()
                    || window.height() == row.size.height();
            },
            5000))
            << "as tall as the screen lets it be: " << window.frameGeometry().height();
    }
}

// At sign-in in the multi-window mode: the room browser's window is placed while the launcher is
// hidden and the sign-in window shown, and shows after the launcher. It cannot stand beside the
// launcher on this screen: the launcher keeps its title's end and a column of its list in sight.
TEST_F(WindowsUnderAWindowManager, TheRoomBrowserLeavesPartOfTheLauncherInSight)
{
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(area.size(), QSize(960, 540)) << "a full HD screen scaled twice";
    QWidget signIn;
    signIn.setWindowTitle(QStringLiteral("sign-in"));
    signIn.setGeometry(QRect(area.center() - QPoint(355, 240), QSize(710, 480)));
    signIn.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&signIn));
    QWidget browser;
    browser.setWindowTitle(QStringLiteral("room browser"));
    diduda::WindowGeometryController browserGeometry(&browser,
        { QSize(866, 600), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), QSize(866, 600) },
        diduda::WindowGeometryController::Cascade, {});
    browserGeometry.restoreGeometry(QByteArray());
    QWidget launcher;
    launcher.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    diduda::WindowGeometryController launcherGeometry(&launcher,
        { QSize(245, 600), QSize(245, QWIDGETSIZE_MAX), QSize(245, 655) },
        diduda::WindowGeometryController::Cascade, {});
    launcherGeometry.restoreGeometry(QByteArray());
    launcher.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser.frameGeometry() != browser.geometry(); }, 5000))
        << "the manager framed it";
    const QPoint step = diduda::windowCascadeStep();
    const auto launcherInSight = [&] {
        const QRect l = launcher.frameGeometry();
        const QRegion seen = QRegion(l).subtracted(browser.frameGeometry());
        const QRect columns[] = { QRect(l.topLeft(), QSize(step.x(), l.height())),
            QRect(QPoint(l.right() + 1 - step.x(), l.top()), QSize(step.x(), l.height())) };
        for (const QRect& column : columns) {
            if (seen.intersected(column) == QRegion(column))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(launcherInSight, 5000))
        << launcher.frameGeometry().x() << "," << launcher.frameGeometry().y() << " under "
        << browser.frameGeometry().x() << "," << browser.frameGeometry().y();
    EXPECT_TRUE(area.contains(launcher.frameGeometry()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(browser.frameGeometry()); }, 5000))
        << browser.frameGeometry().x() << "," << browser.frameGeometry().y();
}

} // namespace
