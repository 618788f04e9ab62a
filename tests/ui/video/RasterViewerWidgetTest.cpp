// The raster frame viewer of desktops whose OpenGL draws on the CPU: the same picture as the
// OpenGL viewer (colours, letterbox, odd sizes, blur, resolution switch), and the choice of kind.

#include "ui/video/RasterViewerWidget.h"

#include "core/video/YuvFrame.h"
#include "support/YuvColourReference.h"
#include "support/YuvFrames.h"
#include "ui/video/VideoPictures.h"
#include "ui/video/ViewerWidget.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

using testsupport::HeldFrameProvider;
using testsupport::PlaneColour;
using ui::video::RasterViewerWidget;

// Given as Y, U, V and named by the usual reading of those values. The viewer swaps red and blue,
// so on screen rasterRed is a blue; compare with rgbOf() and never with Qt::red.
constexpr PlaneColour rasterRed { 81, 90, 240 };
constexpr PlaneColour rasterGreen { 145, 54, 34 };

// Expected colours come from the shared reference conversion, so the tests hold no RGB copies that
// could drift from it.
QColor rgbOf(PlaneColour c)
{
    return testsupport::colourOfYuv(c.y, c.u, c.v);
}

class RasterViewer : public ::testing::Test
{
protected:
    // The size most test frames have too, so unless a test resizes the viewer or uses another
    // frame, a widget position is also a frame position.
    void SetUp() override { viewer.resize(320, 240); }

    // Puts the frame into the provider, then sets the provider again. Setting it counts as a new
    // frame even when the pointer is the same, which a test that presents twice relies on. The
    // grab paints the viewer synchronously, without a window being shown.
    QImage present(const core::video::YuvFrame& frame)
    {
        provider.frame = frame;
        viewer.setFrameProvider(&provider);
        return viewer.grab().toImage();
    }

    // Reports a mismatch with place and both colours but does not stop the test, so the remaining
    // points are still checked. The tolerance absorbs the rounding of the colour conversion.
    static bool near(const QImage& image, QPoint at, const QColor& expected, int tolerance = 4)
    {
        const QColor got = image.pixelColor(at);
        const bool ok = testsupport::nearColour(got, expected, tolerance);
        if (!ok)
            ADD_FAILURE() << "at (" << at.x() << ", " << at.y() << ") got " << got.name().toStdString()
                          << ", expected " << expected.name().toStdString();
        return ok;
    }

    RasterViewerWidget viewer;
    HeldFrameProvider provider;
};

TEST_F(RasterViewer, ShowsTheEnginesColoursAtOddAndUnalignedSizes)
{
    // The widget takes the frame's size, so nothing is scaled. The sizes cover both sides odd
    // (181x135, 321x241) and an even size that is no multiple of four (322x242).
    for (const QSize size : { QSize(320, 240), QSize(181, 135), QSize(321, 241), QSize(322, 242) }) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        viewer.resize(size);
        // Made anew for each size, so the count below is for this frame alone.
        QSignalSpy presented(&viewer, &RasterViewerWidget::framePresented);
        const QImage image = present(testsupport::splitYuvFrame(size, rasterRed, rasterGreen));
        // Dividing by four and doubling gives an even column near the middle, 90 for a width of
        // 181, so the two colours do not meet inside a pair of columns that shares its colour
        // samples.
        const int split = (size.width() / 4) * 2;
        // Rows near the top, middle and bottom: a wrong stride shifts the picture more with each
        // row and shows most at the bottom.
        for (int row : { 2, size.height() / 2, size.height() - 3 }) {
            near(image, QPoint(split / 2, row), rgbOf(rasterRed), 6);
            near(image, QPoint(split + (size.width() - split) / 2, row), rgbOf(rasterGreen), 6);
        }
        // One grab presents the frame exactly once, and the signal carries the frame's size.
        ASSERT_EQ(presented.count(), 1);
        EXPECT_EQ(presented.last().at(0).toSize(), size);
    }
    // Read as (b, g, r), as the OpenGL viewer's shader writes it: this frame is meant as blue.
    EXPECT_GT(rgbOf(rasterRed).blue(), 200);
    // Each lock of the provider's frame must be matched by an unlock.
    EXPECT_EQ(provider.locks, provider.unlocks);
}

TEST_F(RasterViewer, ScalesToTheWidgetAndLetterboxesSharpOrBlurred)
{
    // At a height of 150 a 4:3 picture is 200 wide, so it covers the columns from 100 to 300.
    viewer.resize(400, 150);
    const core::video::YuvFrame frame = testsupport::splitYuvFrame(QSize(320, 240), rasterRed, rasterRed);
    // 4:3 in 8:3: the picture is 200 wide in the middle, black bars left and right.
    for (bool blurred : { false, true }) {
        SCOPED_TRACE(blurred ? "blurred" : "sharp");
        viewer.setBlurred(blurred);
        const QImage image = present(frame);
        near(image, QPoint(20, 75), Qt::black);
        near(image, QPoint(380, 75), Qt::black);
        near(image, QPoint(200, 75), rgbOf(rasterRed));
        // Ten pixels inside the picture's edge, with a wider tolerance than at the centre because
        // blurring may mix in some of the border.
        near(image, QPoint(110, 75), rgbOf(rasterRed), 10);
        near(image, QPoint(290, 75), rgbOf(rasterRed), 10);
    }
}

TEST_F(RasterViewer, BlurSpreadsAnEdge)
{
    const core::video::YuvFrame frame = testsupport::splitYuvFrame(QSize(320, 240), rasterRed, rasterGreen);
    const QImage sharp = present(frame);
    viewer.setBlurred(true);
    const QImage blurred = present(frame);
    // The halves meet at column 160. Five columns before it the sharp picture is still pure, while
    // the blurred one must already be mixed.
    near(sharp, QPoint(155, 120), rgbOf(rasterRed));
    const QColor mixed = blurred.pixelColor(155, 120);
    EXPECT_FALSE(testsupport::nearColour(mixed, rgbOf(rasterRed), 20)) << mixed.name().toStdString();
    // Far from the edge the blur has only one colour to average, so it must leave that colour
    // nearly as it was.
    near(blurred, QPoint(20, 120), rgbOf(rasterRed), 8);
}

// An overlay's or an expose's repaint draws the picture made for the frame; only a new frame, a
// new size or the blur makes it again.
TEST_F(RasterViewer, ARepaintWithoutANewFrameDrawsThePictureItHas)
{
    QSignalSpy presented(&viewer, &RasterViewerWidget::framePresented);
    near(present(testsupport::splitYuvFrame(QSize(320, 240), rasterRed, rasterRed)), QPoint(160, 120),
        rgbOf(rasterRed));
    const int locks = provider.locks;
    // The provider's frame is exchanged without telling the viewer. The next grab must still show
    // the old colour and not even lock the provider.
    provider.frame = testsupport::splitYuvFrame(QSize(320, 240), rasterGreen, rasterGreen);
    near(viewer.grab().toImage(), QPoint(160, 120), rgbOf(rasterRed));
    EXPECT_EQ(provider.locks, locks);
    EXPECT_EQ(presented.count(), 1);

    // Marks the frame as new. Together with the grab that follows it costs a single lock.
    viewer.updateFrame();
    near(viewer.grab().toImage(), QPoint(160, 120), rgbOf(rasterGreen));
    EXPECT_EQ(provider.locks, locks + 1);
    EXPECT_EQ(presented.count(), 2);

    // A new size needs the frame again, and so does the blur below: one lock each, with the one
    // for updateFrame() three in all.
    viewer.resize(160, 120);
    near(viewer.grab().toImage(), QPoint(80, 60), rgbOf(rasterGreen));
    viewer.setBlurred(true);
    viewer.grab();
    EXPECT_EQ(provider.locks, locks + 3);
    EXPECT_EQ(provider.locks, provider.unlocks);
}

// Enlarged, sample by sample: the edge between two halves stays a step, not a blend.
TEST_F(RasterViewer, AnEnlargedPictureKeepsItsEdgesSharp)
{
    viewer.resize(320, 240);
    // Each sample becomes a block of 10 by 10 pixels.
    const QImage image = present(testsupport::splitYuvFrame(QSize(32, 24), rasterRed, rasterGreen));
    // The frame's split at column 16 of 32 lands at 160 of 320.
    for (int row : { 5, 120, 234 }) {
        // Columns 159 and 160 are neighbours, so a smooth scaling would show up here as a mixed
        // colour in both.
        near(image, QPoint(159, row), rgbOf(rasterRed), 6);
        near(image, QPoint(160, row), rgbOf(rasterGreen), 6);
    }
}

// An enlarged picture goes straight into the painter's image where it may: the same pixels as
// through the painter (a grab into a pixmap).
TEST_F(RasterViewer, AnEnlargedPictureIsTheSameStraightIntoAnImage)
{
    // An exact tenfold enlargement, one whose factor is not whole, and one with bars at the sides.
    for (const QSize size : { QSize(320, 240), QSize(181, 135), QSize(400, 150) }) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        viewer.resize(size);
        // Brought to the format of the other image, since QImages of different formats do not
        // compare equal.
        const QImage painted = present(testsupport::splitYuvFrame(QSize(32, 24), rasterRed, rasterGreen))
                                   .convertToFormat(QImage::Format_RGB32);
        QImage straight(size, QImage::Format_RGB32);
        // A colour the viewer does not draw here, so a pixel it leaves out makes the images
        // differ.
        straight.fill(Qt::magenta);
        viewer.render(&straight);
        EXPECT_EQ(straight, painted);
        // Two equal pictures could both be wrong, so one point in the right half is checked as
        // well. For 400x150 the picture starts at 100 and is 200 wide, which puts the point at
        // column 250.
        const QRectF fitted = RasterViewerWidget::fittedRect(QSize(32, 24), size);
        near(straight, QPointF(fitted.left() + fitted.width() * 3 / 4, fitted.center().y()).toPoint(),
            rgbOf(rasterGreen), 6);
    }
    EXPECT_EQ(provider.locks, provider.unlocks);
}

// A picture at a place between whole pixels (a wide frame in a 4:3 tile) leaves no row between
// it and the bars unpainted.
TEST_F(RasterViewer, ABetweenPixelsLetterboxLeavesNoRowUnpainted)
{
    // A 16:9 frame 188 wide is 105.75 high and starts at 17.625, so both of its horizontal edges
    // fall inside a row of pixels.
    viewer.resize(188, 141);
    // The same shape twice, once reduced and once enlarged, as the two need not be drawn in the
    // same way.
    for (const QSize frame : { QSize(320, 180), QSize(32, 18) }) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height()).toStdString());
        provider.frame = testsupport::splitYuvFrame(frame, rasterRed, rasterRed);
        viewer.setFrameProvider(&provider);
        QImage image(viewer.size(), QImage::Format_RGB32);
        // Neither the bars nor the picture are magenta, so each magenta pixel left at the end is
        // one that was not painted.
        image.fill(Qt::magenta);
        viewer.render(&image);
        int unpainted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                unpainted += image.pixelColor(x, y) == QColor(Qt::magenta) ? 1 : 0;
        }
        EXPECT_EQ(unpainted, 0);
        // Row 10 lies in the upper bar, row 70 in the picture.
        near(image, QPoint(94, 10), Qt::black);
        near(image, QPoint(94, 70), rgbOf(rasterRed));
    }
}

// Paints itself once, then leaves its pixels as they are.
class PaintedOnce : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A second painting would mend whatever the viewer had drawn over this widget, and the
        // test could no longer see it.
        if (painted_)
            return;
        painted_ = true;
        QPainter(this).fillRect(rect(), Qt::magenta);
    }

private:
    bool painted_ = false;
};

// Straight into the window's pixels the picture keeps to what the painter may paint: not over an
// opaque widget above it.
TEST(RasterViewerInAWindow, AnEnlargedPictureKeepsOutOfAWidgetAbove)
{
    QWidget window;
    window.resize(320, 240);
    auto* viewer = new RasterViewerWidget(&window);
    viewer->setGeometry(window.rect());
    HeldFrameProvider provider;
    provider.frame = testsupport::splitYuvFrame(QSize(32, 24), rasterRed, rasterRed);
    viewer->setFrameProvider(&provider);
    auto* above = new PaintedOnce(&window);
    // Promises Qt that this widget covers all its pixels, so its area is left out of what may be
    // painted below. Without it the viewer could rightly paint there first, and the magenta would
    // be lost.
    above->setAttribute(Qt::WA_OpaquePaintEvent);
    above->setGeometry(200, 40, 80, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Made after the window is exposed, so the wait below is for the paint that updateFrame() asks
    // for.
    QSignalSpy presented(viewer, &RasterViewerWidget::framePresented);
    viewer->updateFrame();
    ASSERT_TRUE(presented.wait());
    // Gives the painted pixels a chance to reach the window before they are read from the screen.
    QCoreApplication::processEvents();
    // Reads what the window shows. QWidget::grab() would paint the widgets again and hide what the
    // viewer did to the pixels.
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    ASSERT_FALSE(shown.isNull());
    // The middle of the widget above, which covers columns 200 to 279 and rows 40 to 99; the next
    // check is of a point outside it.
    EXPECT_EQ(shown.pixelColor(240, 70), QColor(Qt::magenta));
    EXPECT_TRUE(testsupport::nearColour(shown.pixelColor(100, 70), rgbOf(rasterRed), 6))
        << shown.pixelColor(100, 70).name().toStdString();
}

TEST_F(RasterViewer, WithoutAProviderOrAValidFrameShowsTheBackground)
{
    viewer.setBackgroundColor(QColor(10, 200, 30));
    QSignalSpy presented(&viewer, &RasterViewerWidget::framePresented);
    viewer.setFrameProvider(nullptr);
    near(viewer.grab().toImage(), QPoint(160, 120), QColor(10, 200, 30), 1);
    // The first frame claims 320x240 but has 1000 bytes, while its brightness samples alone need
    // 76800; the second has a width of zero.
    for (const core::video::YuvFrame& bad :
        { core::video::YuvFrame(std::vector<uint8_t>(1000), QSize(320, 240)),
            core::video::YuvFrame(std::vector<uint8_t>(), QSize(0, 480)) }) {
        near(present(bad), QPoint(160, 120), QColor(10, 200, 30), 1);
    }
    // A frame that cannot be shown is not announced as presented, though a lock taken to look at
    // it is still given back.
    EXPECT_EQ(presented.count(), 0);
    EXPECT_EQ(provider.locks, provider.unlocks);
}

TEST_F(RasterViewer, FollowsAResolutionSwitch)
{
    near(present(testsupport::splitYuvFrame(QSize(320, 240), rasterRed, rasterRed)), QPoint(160, 10),
        rgbOf(rasterRed));
    // 640x360 fits as 320x180 and leaves bars of 30 rows above and below, so row 10, picture a
    // moment ago, is now black.
    const QImage wide = present(testsupport::splitYuvFrame(QSize(640, 360), rasterRed, rasterRed));
    near(wide, QPoint(160, 10), Qt::black);
    near(wide, QPoint(160, 120), rgbOf(rasterRed));
}

TEST(VideoPictures, KnowsTheRenderersThatDrawOnTheCpu)
{
    struct Case
    {
        const char* renderer;
        bool software;
    };
    // The AMD row names LLVM and the Intel row Mesa although both are hardware, so neither word
    // alone may decide.
    for (const Case& c : { Case { "llvmpipe (LLVM 15.0.6, 256 bits)", true }, Case { "softpipe", true },
             Case { "Software Rasterizer", true }, Case { "Mesa DRI swrast", true },
             Case { "Microsoft Basic Render Driver", true },
             Case { "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false },
             Case { "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false },
             Case { "NVIDIA GeForce GTX 1650/PCIe/SSE2", false }, Case { "virgl", false } }) {
        EXPECT_EQ(ui::video::isSoftwareRenderer(c.renderer), c.software) << c.renderer;
    }
}

TEST(VideoPictures, TheViewerWidgetDrawsWithTheKindChosen)
{
    // The choice is global and taken up when the widget is constructed. It is reset right after
    // that, before the first ASSERT could leave the test and pass it on to others.
    ui::video::setPictureKind(ui::video::PictureKind::Raster);
    ui::video::ViewerWidget widget;
    ui::video::setPictureKind(std::nullopt);
    ASSERT_NE(widget.rasterViewer(), nullptr);
    // Only the viewer of the chosen kind exists, so callers must expect a null pointer from the
    // other accessor.
    EXPECT_EQ(widget.glViewer(), nullptr);
    widget.setBackgroundColor(Qt::red);
    EXPECT_EQ(widget.backgroundColor(), QColor(Qt::red));
    widget.setBlurred(true);
    EXPECT_TRUE(widget.isBlurred());
    QSignalSpy presented(&widget, &ui::video::ViewerWidget::framePresented);
    HeldFrameProvider provider;
    provider.frame = testsupport::splitYuvFrame(QSize(32, 24), rasterRed, rasterGreen);
    widget.setFrameProvider(&provider);
    widget.resize(64, 48);
    // Paints the widget and its children at once without showing them, so the signal has arrived
    // by the next line.
    widget.grab();
    ASSERT_EQ(presented.count(), 1);
    // The size reported is the frame's and not the 64x48 of the widget.
    EXPECT_EQ(presented.at(0).at(0).toSize(), QSize(32, 24));
}

} // namespace
