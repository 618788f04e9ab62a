// A window the program opens keeps clear of other programs' windows on the display as it keeps
// clear of its own: a second client of the service started beside the first opens beside it, not
// over its title bar; on a bare X server and under a window manager, at scale 1 and 2.
#include "FrameOnDisplay.h"

#include "diduda/WindowPlacement.h"
#include "diduda/base/ScreenArea.h"
#include "diduda/base/WindowFrames.h"
#include "diduda/base/WindowManager.h"
#include "tests/support/XvfbRerun.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

namespace {

// A window of another program: its own connection, its own process id, a class as programs give.
class OtherProgramsWindow
{
public:
    explicit OtherProgramsWindow(const QRect& logical)
        : display_(XOpenDisplay(nullptr))
    {
        if (!display_)
            return;
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QRect device(logical.topLeft() * ratio, logical.size() * ratio);
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), device.x(), device.y(),
            unsigned(device.width()), unsigned(device.height()), 0, 0,
            WhitePixel(display_, DefaultScreen(display_)));
        XSizeHints hints {};
        hints.flags = USPosition | USSize;
        hints.x = device.x();
        hints.y = device.y();
        hints.width = device.width();
        hints.height = device.height();
        XSetWMNormalHints(display_, window_, &hints);
        XClassHint klass { const_cast<char*>("other"), const_cast<char*>("Other") };
        XSetClassHint(display_, window_, &klass);
        const unsigned long pid = static_cast<unsigned long>(getpid()) + 1;
        XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32,
            PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
        XStoreName(display_, window_, "Another program");
        XMapWindow(display_, window_);
        XSync(display_, False);
    }
    ~OtherProgramsWindow()
    {
        if (!display_)
            return;
        XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }
    OtherProgramsWindow(const OtherProgramsWindow&) = delete;
    OtherProgramsWindow& operator=(const OtherProgramsWindow&) = delete;

    bool shown() const { return display_ && window_; }

private:
    Display* display_ = nullptr;
    Window window_ = 0;
};

class OtherProgramsWindowsOnDisplay : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // As the program does at its start; the manager a run asks for, the test main started.
        if (testsupport::onXDisplay())
            diduda::base::keepWindowFramesCurrent();
    }
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again by OtherProgramsWindows.UnderXvfb*)";
        if (!qEnvironmentVariableIsEmpty("BREVONT_TEST_WINDOW_MANAGER"))
            ASSERT_TRUE(diduda::base::windowManagerRunning());
        diduda::placeEveryNewWindow();
    }
    void TearDown() override { diduda::placeEveryNewWindow(false); }

    // The other program's window as the display shows it, once it has one (a manager frames it):
    // the one just made, not the one before, which may still be going.
    static bool otherShownAt(const QRect& made, QRect* frame)
    {
        return QTest::qWaitFor(
            [&] {
                for (const QRect& other : diduda::base::otherProgramsWindowsOnDisplay()) {
                    if (other.intersects(made)) {
                        *frame = other;
                        return true;
                    }
                }
                return false;
            },
            10000);
    }

};

TEST_F(OtherProgramsWindowsOnDisplay, ANewWindowLeavesAnotherProgramsTitleBarInSight)
{
    const QRect area = diduda::base::availableAreaAt(QGuiApplication::primaryScreen()->geometry().center());
    // Where and how large the program opens a window of its own: the centre, a third of the screen.
    const QSize size(area.width() / 3, area.height() / 3);
    struct Case
    {
        const char* name;
        QRect other;
        bool clear;
    };
    const Case cases[] = {
        { "at the spot the window would take",
            QRect(QRect(QPoint(), size).translated(area.center() - QRect(QPoint(), size).center())), false },
        { "under it, its title below the window's middle",
            QRect(QPoint(area.center().x() - size.width() / 2, area.center().y()), size), false },
        { "far from it", QRect(area.topLeft() + diduda::windowCascadeStep(), size / 2), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before's window has gone from the display (a manager unframes it after a while).
        ASSERT_TRUE(
            QTest::qWaitFor([] { return diduda::base::otherProgramsWindowsOnDisplay().isEmpty(); }, 10000));
        OtherProgramsWindow other(c.other);
        ASSERT_TRUE(other.shown());
        QRect otherFrame;
        ASSERT_TRUE(otherShownAt(c.other, &otherFrame)) << "the other program's window is listed: " << [] {
            QStringList listed;
            for (const QRect& r : diduda::base::otherProgramsWindowsOnDisplay())
                listed << QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            return listed.join(QLatin1String("; ")).toStdString();
        }() << " made at " << c.other.x() << "," << c.other.y();

        QWidget window;
        window.resize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // A frame guessed before the manager made it may differ from the one it made by a pixel or two.
        const QRect otherTitle
            = QRect(otherFrame.topLeft(), QSize(otherFrame.width(), diduda::windowCascadeStep().y()))
                  .adjusted(3, 3, -3, 0);
        // Placed as it shows, fitted again once the manager's frame is known.
        QRect frame;
        const bool placed = QTest::qWaitFor(
            [&] {
                frame = testsupport::frameOnDisplay(&window);
                return frame.isValid() && !frame.intersects(otherTitle)
                    && area.adjusted(-3, -3, 3, 3).contains(frame);
            },
            5000);
        EXPECT_TRUE(placed) << "window " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                            << frame.height() << " on " << area.width() << "x" << area.height()
                            << ", the other's title at " << otherFrame.x() << "," << otherFrame.y();
        if (c.clear) {
            // Nothing in the way: the window stays at the centre it was given.
            EXPECT_LE((frame.center() - area.center()).manhattanLength(), diduda::windowCascadeStep().x());
        }
    }
}

void expectPassesOn(const char* screen, const char* scale, bool windowManager)
{
    if (windowManager && QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        GTEST_SKIP() << "openbox is not installed";
    if (windowManager)
        qputenv("BREVONT_TEST_WINDOW_MANAGER", "openbox");
    testsupport::XvfbRerun rerun { QString::fromLatin1(screen),
        QStringLiteral("OtherProgramsWindowsOnDisplay.*"), 1, 120,
        QStringLiteral("windows placed beside other programs' windows") };
    rerun.scaleFactor = QString::fromLatin1(scale);
    testsupport::expectPassesUnderXvfb(rerun);
    qunsetenv("BREVONT_TEST_WINDOW_MANAGER");
}

TEST(OtherProgramsWindows, UnderXvfb)
{
    expectPassesOn("1920x1080x24", "", false);
}

TEST(OtherProgramsWindows, UnderXvfbAtScaleTwo)
{
    expectPassesOn("3840x2160x24", "2", false);
}

TEST(OtherProgramsWindows, UnderXvfbWithAWindowManager)
{
    expectPassesOn("1920x1080x24", "", true);
}

TEST(OtherProgramsWindows, UnderXvfbWithAWindowManagerAtScaleTwo)
{
    expectPassesOn("1920x1080x24", "2", true);
}

} // namespace
