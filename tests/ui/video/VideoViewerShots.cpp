// Pictures of a video tile's viewer: loading, reconnecting, the read-out, and on a display the
// letterboxed and blurred picture itself.

#include "core/video/Viewer.h"
#include "diduda/PlainText.h"
#include "diduda/Spinner.h"
#include "support/Shots.h"
#include "support/XvfbRerun.h"
#include "support/YuvFrames.h"
#include "ui/video/GLViewerWidget.h"
#include "ui/video/StreamOverlays.h"
#include "ui/video/VideoViewerWidget.h"
#include "ui/video/ViewerWidget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <cstdlib>

namespace {

constexpr testsupport::PlaneColour shotBlue { 81, 90, 240 };
constexpr testsupport::PlaneColour shotGreen { 145, 54, 34 };

// The brightest pixel of the shot within `widget` (ink of text or spinner dots over a dark tile).
QColor brightestIn(const QImage& shot, const QWidget* root, const QWidget* widget)
{
    QColor best(Qt::black);
    for (int y = 0; y < widget->height(); ++y)
        for (int x = 0; x < widget->width(); ++x) {
            const QColor c = testsupport::shotPixel(shot, root, widget, { x, y });
            if (c.isValid() && c.lightness() > best.lightness())
                best = c;
        }
    return best;
}

// The spinner stands centred above the text, the pair in the middle of the tile the overlay covers.
void expectSpinnerAboveText(const QWidget* tile, const QWidget* overlay)
{
    EXPECT_EQ(overlay->geometry(), tile->rect());
    const auto* spinner = overlay->findChild<diduda::Spinner*>();
    const auto* text = overlay->findChild<diduda::PlainText*>();
    ASSERT_TRUE(spinner && text);
    EXPECT_TRUE(spinner->isVisible() && text->isVisible());
    EXPECT_LE(spinner->geometry().bottom(), text->geometry().top());
    EXPECT_LE(std::abs(spinner->geometry().center().x() - tile->width() / 2), 1);
    EXPECT_LE(std::abs(text->geometry().center().x() - tile->width() / 2), 1);
    const int middle = (spinner->geometry().top() + text->geometry().bottom()) / 2;
    EXPECT_LE(std::abs(middle - tile->height() / 2), 8) << middle;
}

TEST(VideoViewerShots, LoadingAndReconnecting)
{
    testsupport::registerBundledFonts();
    ui::video::VideoViewerWidget tile;
    const QColor background(QStringLiteral("#282828"));
    const QColor grey(QStringLiteral("#727272"));
    tile.setBackgroundColor(background);
    tile.setLoadingTextColor(grey);
    tile.setLoadingSpinnerColor(grey);
    tile.resize(188, 141);
    auto viewer = std::make_shared<core::video::Viewer>(core::rooms::Id::fromTableId(5001), 2002);
    tile.setViewer(viewer);
    tile.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tile));
    ASSERT_EQ(tile.state(), ui::video::VideoViewerWidget::Loading);
    // The spinner never stops, so the picture is never still: shoot once the layouts have run.
    testsupport::flushLayouts();
    const QImage loading = testsupport::loadShot(testsupport::saveShot(&tile, QStringLiteral("loading")));
    ASSERT_FALSE(loading.isNull());
    auto* loadingOverlay = tile.findChild<ui::video::LoadingOverlayWidget*>();
    ASSERT_NE(loadingOverlay, nullptr);
    EXPECT_EQ(loadingOverlay->text(), QStringLiteral("Loading Video"));
    expectSpinnerAboveText(&tile, loadingOverlay);
    // No veil: the tile's own colour in the corner; text and dots in the tile's grey.
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(loading, &tile, &tile, { 4, 4 }), background));
    EXPECT_TRUE(testsupport::sameColour(
        brightestIn(loading, &tile, loadingOverlay->findChild<diduda::Spinner*>()), grey, 6));
    EXPECT_TRUE(testsupport::sameColour(
        brightestIn(loading, &tile, loadingOverlay->findChild<diduda::PlainText*>()), grey, 6));

    viewer->setReconnecting(true);
    ASSERT_EQ(tile.state(), ui::video::VideoViewerWidget::Reconnecting);
    testsupport::flushLayouts();
    const QImage reconnecting
        = testsupport::loadShot(testsupport::saveShot(&tile, QStringLiteral("reconnecting")));
    ASSERT_FALSE(reconnecting.isNull());
    EXPECT_EQ(tile.findChild<ui::video::LoadingOverlayWidget*>(), nullptr);
    auto* reconnectingOverlay = tile.findChild<ui::video::ReconnectingOverlayWidget*>();
    ASSERT_NE(reconnectingOverlay, nullptr);
    EXPECT_EQ(reconnectingOverlay->text(), QStringLiteral("Reconnecting"));
    expectSpinnerAboveText(&tile, reconnectingOverlay);
    // Black at alpha 150 over the tile; white text and dots.
    const int veiled = background.red() * (255 - 150) / 255;
    EXPECT_TRUE(testsupport::sameColour(
        testsupport::shotPixel(reconnecting, &tile, &tile, { 4, 4 }), QColor(veiled, veiled, veiled)));
    EXPECT_TRUE(testsupport::sameColour(
        brightestIn(reconnecting, &tile, reconnectingOverlay->findChild<diduda::Spinner*>()), Qt::white, 6));
    EXPECT_TRUE(testsupport::sameColour(
        brightestIn(reconnecting, &tile, reconnectingOverlay->findChild<diduda::PlainText*>()), Qt::white,
        6));
}

TEST(VideoViewerShots, ReadOut)
{
    testsupport::registerBundledFonts();
    QWidget backdrop;
    backdrop.resize(188, 141);
    // The tile's colour through the palette: a style sheet would also paint over the read-out's rows.
    backdrop.setAutoFillBackground(true);
    QPalette tilePalette = backdrop.palette();
    tilePalette.setColor(QPalette::Window, QColor("#3a6ea5"));
    backdrop.setPalette(tilePalette);
    auto* info = new ui::video::TechInfoWidget(&backdrop);
    info->move(8, 30);
    info->setEndpointText(QStringLiteral("sim-video.invalid:46001"));
    info->setFrameSize(QSize(320, 240));
    info->setFps(14.98f);
    info->setPlatformText(QStringLiteral("KV (Win)"));
    backdrop.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&backdrop, QStringLiteral("read_out")));
    ASSERT_FALSE(shot.isNull());

    // Three rows, top to bottom: endpoint, "size rate", platform; white bold text on black at
    // alpha 80 over the tile, the box fitted to them at (8, 30).
    EXPECT_EQ(info->endpointLine(), QStringLiteral("sim-video.invalid:46001"));
    EXPECT_TRUE(info->statsLine().startsWith(QStringLiteral("320x240 "))) << info->statsLine().toStdString();
    EXPECT_EQ(info->platformLine(), QStringLiteral("KV (Win)"));
    EXPECT_EQ(info->pos(), QPoint(8, 30));
    const QColor tile("#3a6ea5");
    const QColor veil(tile.red() * 175 / 255, tile.green() * 175 / 255, tile.blue() * 175 / 255);
    const auto rows = info->findChildren<QLabel*>();
    ASSERT_EQ(rows.size(), 3);
    for (const QLabel* row : rows)
        EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &backdrop, row, { 0, 0 }), veil, 3))
            << row->text().toStdString();
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(info->x() - 2, info->y() + 1), tile));
    int white = 0;
    for (int y = info->y(); y < info->y() + info->height(); ++y)
        for (int x = info->x(); x < info->x() + info->width(); ++x)
            white += testsupport::sameColour(shot.pixelColor(x, y), Qt::white, 20);
    EXPECT_GT(white, 30) << "the white text";
    EXPECT_GE(info->width(), rows.at(0)->sizeHint().width()) << "fitted to its longest row";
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
