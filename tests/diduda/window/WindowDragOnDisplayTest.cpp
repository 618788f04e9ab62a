// Moving and resizing frameless windows by their caption, edges or drawn title bar under a window
// manager. The pointer is driven through XTest from the test's own connection, and for the quick
// clicks through xdotool while the event loop runs, as a user's hand does.
#include "diduda/StandInTitleBar.h"
#include "diduda/WindowContainer.h"
#include "diduda/base/WindowManager.h"
#include "tests/support/XvfbRerun.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// The real pointer of the display, from a connection of the test's own: what it does reaches the
// server at once, whether or not the program's event loop runs.
class Pointer
{
public:
    Pointer()
        : display_(XOpenDisplay(nullptr))
    {
    }
    ~Pointer()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    bool usable() const
    {
        int event = 0;
        int error = 0;
        int major = 0;
        int minor = 0;
        return display_ && XTestQueryExtension(display_, &event, &error, &major, &minor);
    }

    // At a point in the program's own (scaled) coordinates.
    void moveTo(const QPoint& global)
    {
        const qreal ratio = QApplication::primaryScreen()->devicePixelRatio();
        XTestFakeMotionEvent(display_, DefaultScreen(display_), qRound(global.x() * ratio),
            qRound(global.y() * ratio), CurrentTime);
        XSync(display_, False);
    }
    void press() { button(true); }
    void release() { button(false); }

private:
    void button(bool down)
    {
        XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
        XSync(display_, False);
    }

    Display* display_ = nullptr;
};

// What the program has handled of the pointer: presses, releases and where it last saw it, moving
// or coming back from a grab.
class PointerSeen : public QObject
{
public:
    PointerSeen() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWindowType()) {
            if (event->type() == QEvent::MouseButtonPress)
                ++presses;
            else if (event->type() == QEvent::MouseButtonRelease)
                ++releases;
            else if (event->type() == QEvent::MouseMove)
                lastMove = static_cast<QMouseEvent*>(event)->globalPos();
            else if (event->type() == QEvent::Enter)
                lastMove = static_cast<QEnterEvent*>(event)->globalPos();
        }
        return QObject::eventFilter(watched, event);
    }

    int presses = 0;
    int releases = 0;
    QPoint lastMove;
};

// Under a window manager started before the program: what the toolkit asks of it (a move or a
// resize) is known to it only if it ran when the display was opened.
class WindowDragUnderOpenbox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again by WindowDragUnderAWindowManager.UnderXvfb)";
        ASSERT_TRUE(diduda::base::windowManagerRunning()) << "started before the program";
        ASSERT_TRUE(pointer.usable()) << "the display has no XTest";
        xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    }

    // Shown where the manager put it, once it stays there.
    static void showAndSettle(QWidget& window)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QRect last;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const bool same = window.geometry() == last;
                last = window.geometry();
                return same;
            },
            5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, 5000));
    }

    // Moves the pointer to `global` and waits until the program has seen it there: only so do
    // both know the pointer is nobody else's.
    bool pointerSeenAt(const QPoint& global)
    {
        // Where it is already, it would not be seen to move there.
        if (QCursor::pos() == global)
            pointer.moveTo(global + QPoint(1, 0));
        pointer.moveTo(global);
        return QTest::qWaitFor([&] { return seen.lastMove == global; }, 5000);
    }

    Pointer pointer;
    PointerSeen seen;
    // Clicks as a hand does: while the program's event loop runs.
    QString xdotool;
};

TEST(WindowDragUnderAWindowManager, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"), QStringLiteral("WindowDragUnderOpenbox.*"), 3, 120,
        QStringLiteral("window moves under a window manager") };
    rerun.windowManager = QStringList { QStringLiteral("openbox"), QStringLiteral("--sm-disable") };
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST(WindowDragUnderAWindowManager, UnderXvfbScaledTwice)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1920x1200x24"), QStringLiteral("WindowDragUnderOpenbox.*"), 3, 120,
        QStringLiteral("window moves under a window manager, scaled twice") };
    rerun.scaleFactor = QStringLiteral("2");
    rerun.windowManager = QStringList { QStringLiteral("openbox"), QStringLiteral("--sm-disable") };
    testsupport::expectPassesUnderXvfb(rerun);
}

// A window of each kind, and where on it a press moves or resizes it.
struct DragCase
{
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    // In the window's coordinates.
    QPoint press;
    // Whether a drag from there resizes by the right edge rather than moves.
    bool resizes;
};

std::unique_ptr<QWidget> containerWindow()
{
    auto window = std::make_unique<diduda::WindowContainer>();
    window->setWidget(new QLabel(QStringLiteral("content")));
    window->setMinimumSize(200, 150);
    window->setGeometry(100, 100, 400, 300);
    return window;
}

// A framed window drawing its own title bar, as where the manager started after it was shown.
std::unique_ptr<QWidget> windowWithStandInTitleBar()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("stand-in title bar"));
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(QMargins());
    layout->addWidget(new diduda::StandInTitleBar(window.get()));
    layout->addWidget(new QLabel(QStringLiteral("content")));
    window->setGeometry(100, 100, 400, 300);
    diduda::base::overrideWindowManagerRunning(false);
    window->show();
    diduda::base::overrideWindowManagerRunning(std::nullopt);
    return window;
}

const DragCase dragCases[] = {
    { "caption", containerWindow, QPoint(150, 18), false },
    { "right edge", containerWindow, QPoint(397, 150), true },
    { "stand-in title bar", windowWithStandInTitleBar, QPoint(150, 12), false },
};

// A quick click leaves the window where it was: the pointer moved after it moves only the pointer.
TEST_F(WindowDragUnderOpenbox, AQuickClickStartsNoMove)
{
    if (xdotool.isEmpty())
        GTEST_SKIP() << "xdotool is not installed: quick clicks left unchecked";
    for (const DragCase& row : dragCases) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QWidget> window = row.make();
        showAndSettle(*window);
        const QRect before = window->geometry();
        const QPoint at = window->mapToGlobal(row.press);
        ASSERT_TRUE(pointerSeenAt(at));

        const int releases = seen.releases;
        QProcess click;
        click.start(xdotool, { QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mouseup"), QStringLiteral("1") });
        ASSERT_TRUE(QTest::qWaitFor([&] { return click.state() == QProcess::NotRunning; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.releases > releases; }, 5000));

        const QPoint away = window->mapToGlobal(QPoint(row.press.x() - 120, 200));
        const bool seenAway = pointerSeenAt(away);
        EXPECT_TRUE(seenAway) << "the window manager kept the pointer after the click";
        EXPECT_EQ(window->geometry(), before) << "the window followed the pointer";
        if (!seenAway) {
            // Ends the move the manager holds, for the next case.
            pointer.press();
            pointer.release();
        }
    }
}

// A press and drag moves the window by as much as the pointer went, or resizes it; then it stays.
TEST_F(WindowDragUnderOpenbox, APressAndDragMovesOrResizesTheWindowByTheDrag)
{
    for (const DragCase& row : dragCases) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QWidget> window = row.make();
        showAndSettle(*window);
        const QRect before = window->geometry();
        const QPoint at = window->mapToGlobal(row.press);
        ASSERT_TRUE(pointerSeenAt(at));
        const auto draggedBy = [&](const QPoint& delta) {
            return row.resizes ? before.adjusted(0, 0, delta.x(), 0) : before.translated(delta);
        };

        const int presses = seen.presses;
        pointer.press();
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.presses > presses; }, 5000));
        // Past the drag distance at once, as a quick flick goes; then on, the button still down.
        pointer.moveTo(at + QPoint(30, 20));
        pointer.moveTo(at + QPoint(110, 70));
        pointer.release();
        // The manager tells where the window went once the drag is over.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == draggedBy(QPoint(110, 70)); }, 5000))
            << window->geometry().x() << "," << window->geometry().y() << " "
            << window->geometry().width() << "x" << window->geometry().height();

        const QRect dragged = window->geometry();
        EXPECT_TRUE(pointerSeenAt(window->mapToGlobal(QPoint(100, 150)))) << "the pointer is free after the release";
        EXPECT_EQ(window->geometry(), dragged) << "the drag ended with the release";
    }
}

// Two clicks on the caption in quick succession maximise the window.
TEST_F(WindowDragUnderOpenbox, ADoubleClickOnTheCaptionMaximises)
{
    const std::unique_ptr<QWidget> window = containerWindow();
    showAndSettle(*window);
    ASSERT_TRUE(pointerSeenAt(window->mapToGlobal(QPoint(150, 18))));
    if (xdotool.isEmpty())
        GTEST_SKIP() << "xdotool is not installed: double clicks left unchecked";
    QProcess click;
    click.start(xdotool, { QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                             QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1") });
    ASSERT_TRUE(QTest::qWaitFor([&] { return click.state() == QProcess::NotRunning; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->geometry() == QApplication::primaryScreen()->availableGeometry(); }, 5000));
}

} // namespace
