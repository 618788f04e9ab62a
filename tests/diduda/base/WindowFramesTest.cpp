// A window's frame as the program reads it, where the window manager finishes the frame round the
// window as it stands (neither moved nor resized on the screen). Here a connection of the test's own
// is the manager: it frames each window it is asked to map in two steps, as a reparenting manager
// does, and the program reads the frame between them.

#include "diduda/base/WindowFrames.h"
#include "tests/support/XvfbRerun.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
// Xlib names an event type so; Qt names its own alike.
#undef Expose

namespace {

bool managerRefused = false;

int noteRefusal(Display*, XErrorEvent* error)
{
    if (error->error_code == BadAccess)
        managerRefused = true;
    return 0;
}

// Takes the screen's window management; configure requests go through as asked.
class TwoStepManager
{
public:
    TwoStepManager()
        : display_(XOpenDisplay(nullptr))
    {
        if (!display_)
            return;
        previousHandler_ = XSetErrorHandler(&noteRefusal);
        managerRefused = false;
        XSelectInput(
            display_, DefaultRootWindow(display_), SubstructureRedirectMask | SubstructureNotifyMask);
        XSync(display_, False);
        running_ = !managerRefused;
    }

    ~TwoStepManager()
    {
        if (!display_)
            return;
        XCloseDisplay(display_);
        XSetErrorHandler(previousHandler_);
    }

    TwoStepManager(const TwoStepManager&) = delete;
    TwoStepManager& operator=(const TwoStepManager&) = delete;

    bool running() const { return running_; }

    // Whether `window` asked to be mapped, after what came meanwhile.
    bool mapAsked(unsigned long window)
    {
        handleRequests();
        return mapAsked_.contains(window);
    }

    // The first step: the window in a frame of 1 x 1 pixels where the window stands.
    void startFrame(unsigned long window)
    {
        XWindowAttributes attributes;
        XGetWindowAttributes(display_, window, &attributes);
        frame_ = XCreateSimpleWindow(
            display_, DefaultRootWindow(display_), attributes.x, attributes.y, 1, 1, 0, 0, 0);
        XAddToSaveSet(display_, window);
        XReparentWindow(display_, window, frame_, 0, 0);
        XSync(display_, False);
    }

    // The second: a title bar `title` pixels tall above the window, which stays where it is on the
    // screen, and the window shown.
    void finishFrame(unsigned long window, int title)
    {
        XWindowAttributes attributes;
        XGetWindowAttributes(display_, window, &attributes);
        Window child = 0;
        int x = 0;
        int y = 0;
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        XMoveResizeWindow(
            display_, frame_, x, y - title, unsigned(attributes.width), unsigned(attributes.height + title));
        XMoveWindow(display_, window, 0, title);
        const long extents[] = { 0, 0, title, 0 };
        XChangeProperty(display_, window, XInternAtom(display_, "_NET_FRAME_EXTENTS", False), XA_CARDINAL, 32,
            PropModeReplace, reinterpret_cast<const unsigned char*>(extents), 4);
        XMapWindow(display_, window);
        XMapWindow(display_, frame_);
        XSync(display_, False);
    }

    // The window and its frame off the screen, the window still in the frame.
    void takeBack(unsigned long window)
    {
        XUnmapWindow(display_, frame_);
        XUnmapWindow(display_, window);
        XSync(display_, False);
    }

private:
    void handleRequests()
    {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MapRequest) {
                mapAsked_.insert(event.xmaprequest.window);
            } else if (event.type == ConfigureRequest) {
                const XConfigureRequestEvent& asked = event.xconfigurerequest;
                XWindowChanges changes {};
                changes.x = asked.x;
                changes.y = asked.y;
                changes.width = asked.width;
                changes.height = asked.height;
                changes.border_width = asked.border_width;
                changes.sibling = asked.above;
                changes.stack_mode = asked.detail;
                XConfigureWindow(display_, asked.window, unsigned(asked.value_mask), &changes);
                XSync(display_, False);
            }
        }
    }

    Display* display_ = nullptr;
    XErrorHandler previousHandler_ = nullptr;
    bool running_ = false;
    QSet<unsigned long> mapAsked_;
    Window frame_ = 0;
};

class WindowFramesOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by WindowFrames.UnderXvfb)";
        ASSERT_TRUE(manager.running()) << "another window manager runs on the display";
        diduda::base::keepWindowFramesCurrent();
        window.setGeometry(kInside);
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager.mapAsked(window.winId()); }));
    }

    static constexpr int kTitle = 20;
    static constexpr QRect kInside { 100, 120, 300, 200 };
    static constexpr QRect kFramed { 100, 100, 300, 220 };

    TwoStepManager manager;
    QWidget window;
};

TEST(WindowFrames, UnderXvfb)
{
    testsupport::expectPassesUnderXvfb(
        { QStringLiteral("800x600x24"), QStringLiteral("WindowFramesOnDisplay.*"), 2, 60,
            QStringLiteral("frames a window manager finishes round a window") });
}

// The frame read while the window showed in its first frame gives way to the finished one.
TEST_F(WindowFramesOnDisplay, AFrameFinishedAfterTheWindowShowedIsReadAgain)
{
    manager.startFrame(window.winId());
    manager.finishFrame(window.winId(), 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Read as the program fits the window once it shows.
    (void)window.frameGeometry();
    manager.finishFrame(window.winId(), kTitle);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() == kFramed; }))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    EXPECT_EQ(window.geometry(), kInside);
}

// Taken back and framed again before it shows again: the frame is the new one by the time the window
// shows, to whoever hears of it first.
TEST_F(WindowFramesOnDisplay, TheFrameIsTheNewOneAsTheWindowShowsAgain)
{
    manager.startFrame(window.winId());
    manager.finishFrame(window.winId(), 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    (void)window.frameGeometry();
    manager.takeBack(window.winId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.windowHandle()->isExposed(); }));
    QRect atShow;
    struct ShowWatch : QObject
    {
        QWidget* window = nullptr;
        QRect* seen = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()
                && seen->isNull())
                *seen = window->frameGeometry();
            return false;
        }
    } watch;
    watch.window = &window;
    watch.seen = &atShow;
    window.windowHandle()->installEventFilter(&watch);
    manager.finishFrame(window.winId(), kTitle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !atShow.isNull(); }));
    EXPECT_EQ(atShow, kFramed) << atShow.x() << "," << atShow.y() << " " << atShow.width() << "x"
                               << atShow.height();
}

} // namespace
