// The translucency answer follows the screen's compositing manager as it starts and stops: here a
// connection of the test's own takes and gives up the manager's selection, as a manager does.

#include "diduda/base/Translucency.h"
#include "diduda/menu/Menu.h"
#include "tests/support/XvfbRerun.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

class CompositorWatchOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by CompositorWatch.UnderXvfb)";
        display = XOpenDisplay(nullptr);
        ASSERT_TRUE(display);
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
        selection = XInternAtom(display, name.constData(), False);
        owner = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    }

    void TearDown() override
    {
        if (!display)
            return;
        XDestroyWindow(display, owner);
        XCloseDisplay(display);
    }

    // The name a manager gives the window that holds its selection.
    void nameOwner(const char* name)
    {
        QByteArray n(name);
        XClassHint hint { n.data(), n.data() };
        XSetClassHint(display, owner, &hint);
        XFlush(display);
    }

    void own(bool taken)
    {
        XSetSelectionOwner(display, selection, taken ? owner : 0, CurrentTime);
        XFlush(display);
    }

    Display* display = nullptr;
    Atom selection = 0;
    Window owner = 0;
};

TEST(CompositorWatch, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("640x480x24"), QStringLiteral("CompositorWatchOnDisplay.*"), 4, 60,
        QStringLiteral("the compositor watch") };
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST_F(CompositorWatchOnDisplay, AManagerThatStartsAndStopsIsSeenByTheWindowsThatFollow)
{
    EXPECT_FALSE(diduda::base::translucentWindowsAvailable()) << "a bare X server has no manager";
    QWidget window;
    QVector<bool> heard;
    diduda::base::applyWindowTranslucency(&window);
    diduda::base::followWindowTranslucency(&window, [&](bool now) { heard << now; });
    EXPECT_FALSE(window.testAttribute(Qt::WA_TranslucentBackground));

    own(true);
    EXPECT_TRUE(QTest::qWaitFor([] { return diduda::base::translucentWindowsAvailable(); }, 5000));
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    own(false);
    EXPECT_TRUE(QTest::qWaitFor([] { return !diduda::base::translucentWindowsAvailable(); }, 5000));
    EXPECT_FALSE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(heard, (QVector<bool> { true, false }));
}

// A manager that shadows every window's whole rectangle is told from one that does not by the name on
// its selection window: under it windows drop their own shadow and its margin, and take them back
// when another manager takes over.
TEST_F(CompositorWatchOnDisplay, UnderAManagerThatShadowsWindowsTheyDrawNoShadowOfTheirOwn)
{
    diduda::menu::Menu menu(nullptr);

    nameOwner("picom");
    own(true);
    ASSERT_TRUE(QTest::qWaitFor([] { return diduda::base::translucentWindowsAvailable(); }, 5000));
    EXPECT_TRUE(diduda::base::compositorDrawsWindowShadows());
    EXPECT_FALSE(diduda::base::windowsDrawOwnShadows());
    EXPECT_TRUE(menu.shadowMargins().isNull()) << "no margin for a shadow the manager draws";
    // Whether or not the manager's shadow is on, a line parts the menu from a white window beneath.
    menu.menu()->resize(120, 60);
    const QImage drawn = menu.menu()->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(0, drawn.height() / 2).rgb(), diduda::base::opaqueWindowEdgeColor().rgb());
    own(false);
    ASSERT_TRUE(QTest::qWaitFor([] { return !diduda::base::translucentWindowsAvailable(); }, 5000));
    EXPECT_FALSE(diduda::base::compositorDrawsWindowShadows());

    nameOwner("xcompmgr");
    own(true);
    ASSERT_TRUE(QTest::qWaitFor([] { return diduda::base::translucentWindowsAvailable(); }, 5000));
    EXPECT_FALSE(diduda::base::compositorDrawsWindowShadows());
    EXPECT_TRUE(diduda::base::windowsDrawOwnShadows());
    EXPECT_FALSE(menu.shadowMargins().isNull()) << "its own shadow's margin back";
    own(false);
    ASSERT_TRUE(QTest::qWaitFor([] { return !diduda::base::translucentWindowsAvailable(); }, 5000));
}

// A shown window is made again for the new visual and stays shown; a pop-up closes instead.
TEST_F(CompositorWatchOnDisplay, AShownWindowIsMadeAgainAndAPopUpCloses)
{
    QWidget window;
    window.resize(200, 100);
    diduda::base::applyWindowTranslucency(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget popup(nullptr, Qt::Popup);
    popup.resize(100, 50);
    diduda::base::applyWindowTranslucency(&popup);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    const WId before = window.winId();

    own(true);
    ASSERT_TRUE(QTest::qWaitFor([] { return diduda::base::translucentWindowsAvailable(); }, 5000));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_NE(window.winId(), before) << "a native window of the new visual";
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(popup.isVisible());
    own(false);
    EXPECT_TRUE(QTest::qWaitFor([] { return !diduda::base::translucentWindowsAvailable(); }, 5000));
}

// A window whose pictures are OpenGL surfaces (the video windows) shows them again once made anew.
TEST_F(CompositorWatchOnDisplay, AWindowOfOpenGLSurfacesShowsThemAgainWhenMadeAgain)
{
    class Surface : public QOpenGLWidget
    {
    protected:
        void paintGL() override
        {
            QOpenGLFunctions* gl = context()->functions();
            gl->glClearColor(0.0f, 0.6f, 0.2f, 1.0f);
            gl->glClear(GL_COLOR_BUFFER_BIT);
        }
    };
    QWidget window;
    window.setGeometry(50, 50, 200, 150);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(20, 20, 20, 20);
    auto* surface = new Surface;
    layout->addWidget(surface);
    diduda::base::applyWindowTranslucency(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint centre = surface->mapToGlobal(surface->rect().center());
    auto shown = [&] {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QColor pixel = screen.pixelColor(centre);
        return pixel.green() > 140 && pixel.red() < 30 && pixel.blue() > 30 && pixel.blue() < 80;
    };
    ASSERT_TRUE(QTest::qWaitFor(shown, 5000)) << "drawn at first";

    own(true);
    ASSERT_TRUE(QTest::qWaitFor([] { return diduda::base::translucentWindowsAvailable(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor(shown, 5000)) << "drawn in the window made for the compositor";
    own(false);
    ASSERT_TRUE(QTest::qWaitFor([] { return !diduda::base::translucentWindowsAvailable(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor(shown, 5000)) << "drawn again once the compositor is gone";
}

} // namespace
