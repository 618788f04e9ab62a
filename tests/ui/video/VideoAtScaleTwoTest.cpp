// The video pictures on a screen scaled by two: drawn at the screen's pixels, enlarged sample by
// sample, the edge gradient smooth at every device row.

#include "support/XvfbRerun.h"
#include "support/YuvColourReference.h"
#include "support/YuvFrames.h"
#include "ui/video/RasterViewerWidget.h"
#include "ui/video/ViewerGradientWidget.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

using ui::video::RasterViewerWidget;

constexpr int darkLuma = 60;
constexpr int brightLuma = 200;

class VideoAtScaleTwoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay() || qApp->devicePixelRatio() != 2.0)
            GTEST_SKIP() << "needs a display scaled by two (run again by VideoAtScaleTwo.UnderXvfb)";
    }

    // The viewer's picture of `frame` in a 320 x 240 widget, in device pixels.
    QImage shown(const core::video::YuvFrame& frame)
    {
        provider.frame = frame;
        viewer.setFrameProvider(&provider);
        viewer.resize(320, 240);
        viewer.show();
        if (!QTest::qWaitForWindowExposed(&viewer))
            ADD_FAILURE() << "the viewer was not shown";
        return viewer.grab().toImage();
    }

    static void expectLuma(const QImage& image, QPoint at, int luma)
    {
        const QColor got = image.pixelColor(at);
        const QColor expected = testsupport::colourOfYuv(luma, 128, 128);
        EXPECT_TRUE(testsupport::nearColour(got, expected, 6))
            << "at (" << at.x() << ", " << at.y() << ") got " << got.name().toStdString() << ", expected "
            << expected.name().toStdString();
    }

    testsupport::HeldFrameProvider provider;
    RasterViewerWidget viewer;
};

// A frame of the widget's device size keeps every column: not averaged down to the logical size.
TEST_F(VideoAtScaleTwoTest, AFrameOfTheDeviceSizeIsShownPixelForPixel)
{
    const QImage image = shown(testsupport::stripedYuvFrame(QSize(640, 480), 1, darkLuma, brightLuma));
    ASSERT_EQ(image.size(), QSize(640, 480));
    for (int row : { 1, 240, 478 }) {
        for (int column = 300; column < 306; ++column)
            expectLuma(image, QPoint(column, row), column % 2 == 0 ? darkLuma : brightLuma);
    }
}

// A smaller frame is enlarged sample by sample to the device size: each column four device
// columns wide, the steps between them not blended.
TEST_F(VideoAtScaleTwoTest, AnEnlargedFrameKeepsItsStepsAtDevicePixels)
{
    const QImage image = shown(testsupport::stripedYuvFrame(QSize(160, 120), 1, darkLuma, brightLuma));
    ASSERT_EQ(image.size(), QSize(640, 480));
    for (int row : { 2, 241, 477 }) {
        for (int column = 316; column < 328; ++column)
            expectLuma(image, QPoint(column, row), (column / 4) % 2 == 0 ? darkLuma : brightLuma);
    }
    // On the screen too, where the picture went straight into the window's pixels.
    const auto onScreen = [this] { return viewer.screen()->grabWindow(viewer.winId()).toImage(); };
    QTRY_VERIFY(onScreen().size() == QSize(640, 480)
        && testsupport::nearColour(
            onScreen().pixelColor(324, 241), testsupport::colourOfYuv(brightLuma, 128, 128), 6));
    const QImage screen = onScreen();
    for (int row : { 2, 241, 477 }) {
        for (int column = 316; column < 328; ++column)
            expectLuma(screen, QPoint(column, row), (column / 4) % 2 == 0 ? darkLuma : brightLuma);
    }
}

// The darkened edges change at every device row, not in steps of two: drawn at the screen's
// pixels, not enlarged.
TEST_F(VideoAtScaleTwoTest, TheEdgeGradientIsSmoothAtDeviceRows)
{
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, Qt::white);
    host.setPalette(palette);
    host.resize(200, 150);
    auto* gradient
        = new ui::video::ViewerGradientWidget(QColor(0, 0, 0, 200), Qt::transparent, 55, 55, &host);
    gradient->resize(host.size());
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QImage image = host.grab().toImage();
    ASSERT_EQ(image.size(), QSize(400, 300));
    int steps = 0;
    for (int row = 0; row < 110; row += 2) {
        if (image.pixelColor(100, row) != image.pixelColor(100, row + 1))
            ++steps;
    }
    EXPECT_GT(steps, 40) << "of 55 pairs of device rows";
    EXPECT_LT(image.pixelColor(100, 0).red(), image.pixelColor(100, 108).red()) << "darkest at the edge";
    EXPECT_EQ(image.pixelColor(100, 150), QColor(Qt::white)) << "nothing in the middle";
    EXPECT_LT(image.pixelColor(100, 299).red(), image.pixelColor(100, 192).red())
        << "darkest at the bottom edge";
}

TEST(VideoAtScaleTwo, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"), QStringLiteral("VideoAtScaleTwoTest.*"), 3,
        120, QStringLiteral("the video pictures at scale 2") };
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

} // namespace
