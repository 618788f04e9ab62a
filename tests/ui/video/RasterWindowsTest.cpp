// Raster windows until an OpenGL child needs more: on a display, a plain window loads no OpenGL
// driver, and a window holding a frame viewer is made an OpenGL one and shows the viewer's picture
// on the screen, whether the viewer came before the window was shown or after.

#include "diduda/base/SharedOpenGl.h"
#include "support/XvfbRerun.h"
#include "support/YuvColourReference.h"
#include "support/YuvFrames.h"
#include "ui/video/GLViewerWidget.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace {

using ui::video::GLViewerWidget;

constexpr testsupport::PlaneColour viewerRed { 81, 90, 240 };

bool openGlDriverMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = maps.readAll();
    return text.contains("libGLX_mesa") || text.contains("_dri.so");
}

class RasterWindowsOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by RasterWindows.UnderXvfb)";
        diduda::base::preferRasterWindows();
    }

    // The viewer's part of the window as the screen shows it.
    static QColor onScreen(QWidget& window, GLViewerWidget* viewer)
    {
        const QPoint middle = viewer->mapTo(&window, viewer->rect().center());
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        // The grab is in the display's pixels: a scaled screen has more of them.
        const qreal ratio
            = shot.width() > 0 && window.width() > 0 ? qreal(shot.width()) / window.width() : 1.0;
        return shot.pixelColor((QPointF(middle) * ratio).toPoint());
    }

    void present(GLViewerWidget* viewer)
    {
        provider.frame = testsupport::splitYuvFrame(QSize(320, 240), viewerRed, viewerRed);
        viewer->setFrameProvider(&provider);
        viewer->update();
    }

    testsupport::HeldFrameProvider provider;
};

TEST(RasterWindows, UnderXvfb)
{
    testsupport::expectPassesUnderXvfb({ QStringLiteral("1280x800x24"), QStringLiteral("RasterWindowsOnDisplay.*"), 3,
        120, QStringLiteral("raster windows") });
}

// First in its run: nothing before it has loaded the driver.
TEST_F(RasterWindowsOnDisplay, APlainWindowLoadsNoOpenGlDriver)
{
    ASSERT_FALSE(openGlDriverMapped()) << "loaded before any window";
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Sign in")));
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    EXPECT_EQ(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
    EXPECT_FALSE(openGlDriverMapped());
}

TEST_F(RasterWindowsOnDisplay, AViewerAddedToAShownWindowIsShownOnTheScreen)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Room")));
    window.resize(320, 280);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.windowHandle()->surfaceType(), QSurface::RasterSurface);

    auto* viewer = new GLViewerWidget;
    viewer->setMinimumSize(200, 150);
    layout->addWidget(viewer);
    present(viewer);
    // The layout shows the viewer once events run.
    QTRY_COMPARE_WITH_TIMEOUT(window.windowHandle()->surfaceType(), QSurface::RasterGLSurface, 5000);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QColor red = testsupport::colourOfYuv(viewerRed.y, viewerRed.u, viewerRed.v);
    QTRY_VERIFY_WITH_TIMEOUT(testsupport::nearColour(onScreen(window, viewer), red, 8), 5000);
}

TEST_F(RasterWindowsOnDisplay, AWindowShownWithAViewerShowsItOnTheScreen)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* viewer = new GLViewerWidget;
    layout->addWidget(viewer);
    window.resize(320, 240);
    present(viewer);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE_WITH_TIMEOUT(window.windowHandle()->surfaceType(), QSurface::RasterGLSurface, 5000);
    const QColor red = testsupport::colourOfYuv(viewerRed.y, viewerRed.u, viewerRed.v);
    QTRY_VERIFY_WITH_TIMEOUT(testsupport::nearColour(onScreen(window, viewer), red, 8), 5000);
}

} // namespace
