// Windows opened under a window manager on a full HD screen scaled twice (960 x 540): the frame the
// manager puts around a window is known only once it maps, and the window with it must fit.
#include "diduda/WindowGeometryController.h"
#include "diduda/base/WindowManager.h"
#include "tests/support/XvfbRerun.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class WindowsUnderAWindowManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again by WindowFitUnderAWindowManager.UnderXvfb)";
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty())
            GTEST_SKIP() << "openbox is not installed: windows under a window manager left unchecked";
        manager.start(openbox, { QStringLiteral("--sm-disable") });
        ASSERT_TRUE(manager.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([] { return diduda::base::windowManagerRunning(); }, 10000));
    }

    void TearDown() override
    {
        if (manager.state() == QProcess::NotRunning)
            return;
        manager.terminate();
        if (!manager.waitForFinished(5000))
            manager.kill();
        manager.waitForFinished(5000);
    }

    QProcess manager;
};

TEST(WindowFitUnderAWindowManager, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1920x1080x24"),
        QStringLiteral("WindowsUnderAWindowManager.*"), 1, 120,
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

} // namespace
