// Pictures of a video tile's viewer: loading, reconnecting, the read-out, and on a display the
// letterboxed and blurred picture itself.

#include "core/video/Viewer.h"
#include "support/Shots.h"
#include "support/XvfbRerun.h"
#include "support/YuvFrames.h"
#include "ui/video/GLViewerWidget.h"
#include "ui/video/StreamOverlays.h"
#include "ui/video/VideoViewerWidget.h"
#include "ui/video/ViewerWidget.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

constexpr testsupport::PlaneColour shotBlue { 81, 90, 240 };
constexpr testsupport::PlaneColour shotGreen { 145, 54, 34 };

TEST(VideoViewerShots, LoadingAndReconnecting)
{
    testsupport::registerBundledFonts();
    ui::video::VideoViewerWidget tile;
    tile.setBackgroundColor(QColor(QStringLiteral("#282828")));
    tile.setLoadingTextColor(QColor(QStringLiteral("#727272")));
    tile.setLoadingSpinnerColor(QColor(QStringLiteral("#727272")));
    tile.resize(188, 141);
    auto viewer = std::make_shared<core::video::Viewer>(core::rooms::Id::fromTableId(5001), 2002);
    tile.setViewer(viewer);
    tile.show();
    ASSERT_EQ(tile.state(), ui::video::VideoViewerWidget::Loading);
    testsupport::saveShot(&tile, QStringLiteral("loading"));

    viewer->setReconnecting(true);
    ASSERT_EQ(tile.state(), ui::video::VideoViewerWidget::Reconnecting);
    testsupport::saveShot(&tile, QStringLiteral("reconnecting"));
}

TEST(VideoViewerShots, ReadOut)
{
    testsupport::registerBundledFonts();
    QWidget backdrop;
    backdrop.resize(188, 141);
    backdrop.setStyleSheet(QStringLiteral("background: #3a6ea5"));
    auto* info = new ui::video::TechInfoWidget(&backdrop);
    info->move(8, 30);
    info->setEndpointText(QStringLiteral("sim-video.invalid:46001"));
    info->setFrameSize(QSize(320, 240));
    info->setFps(14.98f);
    info->setPlatformText(QStringLiteral("KV (Win)"));
    backdrop.show();
    testsupport::saveShot(&backdrop, QStringLiteral("read_out"));
}

// The picture needs OpenGL: on a display only (./dev shots runs under Xvfb).
TEST(VideoViewerShots, Picture)
{
    if (!testsupport::onXDisplay())
        GTEST_SKIP() << "needs a display; ./dev shots runs it under Xvfb";
    testsupport::registerBundledFonts();
    testsupport::HeldFrameProvider provider;
    provider.frame = testsupport::splitYuvFrame(QSize(320, 240), shotBlue, shotGreen);
    ui::video::ViewerWidget picture;
    picture.resize(378, 141);
    picture.setFrameProvider(&provider);
    picture.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picture));
    testsupport::saveShot(&picture, QStringLiteral("letterboxed"));
    picture.setBlurred(true);
    testsupport::saveShot(&picture, QStringLiteral("blurred"));
}

} // namespace
