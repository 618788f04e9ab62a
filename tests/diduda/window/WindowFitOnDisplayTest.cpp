// Windows opened under a window manager on a full HD screen scaled twice (960 x 540): the frame the
// manager puts around a window is known only once it maps, and the window with it must fit.
#include "diduda/WindowGeometryController.h"
#include "diduda/WindowPlacement.h"
#include "diduda/base/WindowFrames.h"
#include "diduda/base/WindowManager.h"
#include "tests/diduda/window/FrameOnDisplay.h"
#include "tests/support/WindowManagerProcess.h"
#include "tests/support/XvfbRerun.h"

#include <QApplication>
#include <QRegion>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Calls a function as the watched widget shows, before it maps.
class OnShow : public QObject
{
public:
    OnShow(QWidget* watched, std::function<void()> call)
        : call_(std::move(call))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous())
            call_();
        return false;
    }

private:
    std::function<void()> call_;
};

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
        // As the program places its windows.
        diduda::placeEveryNewWindow();
    }

    void TearDown() override { diduda::placeEveryNewWindow(false); }

    static testsupport::WindowManagerProcess* manager;
};

testsupport::WindowManagerProcess* WindowsUnderAWindowManager::manager = nullptr;

TEST(WindowFitUnderAWindowManager, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1920x1080x24"),
        QStringLiteral("WindowsUnderAWindowManager.*"), 4, 120,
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return testsupport::frameOnDisplay(&window) != window.geometry(); }, 5000))
            << "the manager framed it";
        if (row.content.isValid()) {
            // At its least, its title bar at the screen's top-left corner.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return testsupport::frameOnDisplay(&window).topLeft() == area.topLeft(); }, 5000))
                << testsupport::frameOnDisplay(&window).x() << "," << testsupport::frameOnDisplay(&window).y();
            EXPECT_EQ(window.size(), window.minimumSize());
            EXPECT_GE(window.width(), row.content.width());
            continue;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(testsupport::frameOnDisplay(&window)); }, 5000))
            << testsupport::frameOnDisplay(&window).x() << "," << testsupport::frameOnDisplay(&window).y() << " "
            << testsupport::frameOnDisplay(&window).width() << "x" << testsupport::frameOnDisplay(&window).height();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return testsupport::frameOnDisplay(&window).height() == area.height()
                    || window.height() == row.size.height();
            },
            5000))
            << "as tall as the screen lets it be: " << testsupport::frameOnDisplay(&window).height();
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return testsupport::frameOnDisplay(&browser) != browser.geometry(); }, 5000))
        << "the manager framed it";
    const QPoint step = diduda::windowCascadeStep();
    const auto launcherInSight = [&] {
        const QRect l = testsupport::frameOnDisplay(&launcher);
        const QRegion seen = QRegion(l).subtracted(testsupport::frameOnDisplay(&browser));
        const QRect columns[] = { QRect(l.topLeft(), QSize(step.x(), l.height())),
            QRect(QPoint(l.right() + 1 - step.x(), l.top()), QSize(step.x(), l.height())) };
        for (const QRect& column : columns) {
            if (seen.intersected(column) == QRegion(column))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(launcherInSight, 5000))
        << testsupport::frameOnDisplay(&launcher).x() << "," << testsupport::frameOnDisplay(&launcher).y() << " under "
        << testsupport::frameOnDisplay(&browser).x() << "," << testsupport::frameOnDisplay(&browser).y();
    EXPECT_TRUE(area.contains(testsupport::frameOnDisplay(&launcher)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(testsupport::frameOnDisplay(&browser)); }, 5000))
        << testsupport::frameOnDisplay(&browser).x() << "," << testsupport::frameOnDisplay(&browser).y();
}

// The windows of the multi-window mode opened one after another at their default places, on a
// screen with no free place left for them: each opens below the title bars of those it covers,
// counted with the manager's frame it has not got yet as it is placed (a few pixels of border
// aside).
TEST_F(WindowsUnderAWindowManager, WindowsOpeningOneAfterAnotherLeaveEveryTitleBarInSight)
{
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(area.size(), QSize(960, 540)) << "a full HD screen scaled twice";
    const struct
    {
        const char* name;
        QSize minimum;
        QSize size;
    } opened[] = {
        { "room browser", QSize(866, 600), QSize(866, 600) },
        { "room", QSize(865, 600), QSize(865, 710) },
        { "settings", QSize(911, 622), QSize(911, 622) },
        { "conversation", QSize(750, 570), QSize(800, 600) },
    };
    QWidget launcher;
    launcher.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    diduda::WindowGeometryController launcherGeometry(&launcher,
        { QSize(245, 600), QSize(245, QWIDGETSIZE_MAX), QSize(245, 655) },
        diduda::WindowGeometryController::Cascade, {});
    launcherGeometry.restoreGeometry(QByteArray());
    launcher.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
    const QPoint step = diduda::windowCascadeStep();
    // The band along a window's top that holds its title: its title bar, or the header a frameless
    // window draws, a step tall at least.
    const auto titleOf = [&](const QWidget& w) {
        const QRect frame = testsupport::frameOnDisplay(&w);
        return QRect(frame.topLeft(), QSize(frame.width(), qMax(w.geometry().top() - frame.top(), step.y())));
    };
    std::vector<std::unique_ptr<QWidget>> shown;
    for (const auto& window : opened) {
        SCOPED_TRACE(window.name);
        auto w = std::make_unique<QWidget>();
        w->setWindowTitle(QString::fromLatin1(window.name));
        // Owned by its window.
        auto* controller = new diduda::WindowGeometryController(w.get(),
            diduda::WindowGeometryController::Defaults { window.minimum, QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                window.size },
            diduda::WindowGeometryController::Cascade, std::function<void(const QByteArray&)>());
        controller->restoreGeometry(QByteArray());
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return testsupport::frameOnDisplay(w.get()) != w->geometry(); }, 5000))
            << "the manager framed it";
        std::vector<const QWidget*> under { &launcher };
        for (const auto& earlier : shown)
            under.push_back(earlier.get());
        const auto overTitles = [&] {
            int most = 0;
            for (const QWidget* other : under) {
                const QRect over = titleOf(*other).intersected(testsupport::frameOnDisplay(w.get()));
                most = qMax(most, over.isEmpty() ? 0 : over.height());
            }
            return most;
        };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return area.contains(testsupport::frameOnDisplay(w.get())) && overTitles() <= 3; }, 5000))
            << testsupport::frameOnDisplay(w.get()).x() << "," << testsupport::frameOnDisplay(w.get()).y() << " " << testsupport::frameOnDisplay(w.get()).width()
            << "x" << testsupport::frameOnDisplay(w.get()).height() << ", rows of a title under it: " << overTitles();
        shown.push_back(std::move(w));
    }
}

// A window the manager frames as it maps, frameless or not, is known to the program where the
// display shows it, also when the program moved it as it showed (placing it off the others):
// placements from it and menus opened from it go from there.
TEST_F(WindowsUnderAWindowManager, AWindowIsKnownWhereTheDisplayShowsIt)
{
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    const struct
    {
        const char* name;
        Qt::WindowFlags flags;
        QRect geometry;
        QPoint movedAsShown;
    } rows[] = {
        { "frameless", Qt::Window | Qt::FramelessWindowHint, QRect(600, 60, 245, 400), QPoint() },
        { "frameless, moved as shown", Qt::Window | Qt::FramelessWindowHint, QRect(357, 0, 245, 481),
            QPoint(715, 59) },
        { "framed, moved as shown", Qt::Window, QRect(200, 80, 400, 300), QPoint(450, 150) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget window;
        window.setWindowFlags(row.flags);
        window.setGeometry(row.geometry.intersected(area));
        // Moved once it exists on the display, before it maps.
        OnShow moveAsShown(&window, [&] {
            if (!row.movedAsShown.isNull())
                window.move(row.movedAsShown);
        });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const bool frameless = row.flags.testFlag(Qt::FramelessWindowHint);
        const auto knownWhereShown = [&] {
            const QRect shown = testsupport::frameOnDisplay(&window);
            return frameless ? shown == window.geometry() : shown.contains(window.geometry());
        };
        EXPECT_TRUE(QTest::qWaitFor(knownWhereShown, 5000))
            << "known at " << window.geometry().x() << "," << window.geometry().y() << ", shown at "
            << testsupport::frameOnDisplay(&window).x() << "," << testsupport::frameOnDisplay(&window).y();
        if (frameless)
            EXPECT_EQ(window.mapToGlobal(QPoint()), testsupport::frameOnDisplay(&window).topLeft());
    }
}
} // namespace
