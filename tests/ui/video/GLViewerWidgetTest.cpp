// The OpenGL frame viewer: what it reads back on a real display (colour, letterbox, odd and
// unaligned sizes, blur, resolution switch, a new window) and what it decides without one.

#include "ui/video/GLViewerWidget.h"

#include "core/video/YuvFrame.h"
#include "support/XvfbRerun.h"
#include "support/YuvColourReference.h"
#include "support/YuvFrames.h"
#include "ui/video/VideoPictures.h"
#include "ui/video/ViewerWidget.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

using ui::video::GLViewerWidget;

using testsupport::HeldFrameProvider;
using testsupport::PlaneColour;

// Values are in Y, U, V order. The name describes these numbers, not the picture: with red and
// blue exchanged, colourOfYuv turns it into a colour whose blue is above 200. Green keeps its
// place in that exchange. Compare with colourOfYuv and not with Qt::red.
constexpr PlaneColour glRed { 81, 90, 240 };
constexpr PlaneColour glGreen { 145, 54, 34 };

bool glOnDisplay()
{
    return testsupport::onXDisplay();
}

// The window owns the viewer as its child, and the viewer reads its frames from the provider held
// here. Without a display SetUp skips the test before anything is built, so viewer is then still
// null.
class GLViewerOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!glOnDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by GLViewerWidget.UnderXvfb)";
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        // Without margins the viewer fills the window, so a point in a test is the same point in
        // the window and in the picture.
        layout->setContentsMargins(0, 0, 0, 0);
        viewer = new GLViewerWidget(window.get());
        layout->addWidget(viewer);
        window->resize(320, 240);
        window->show();
        // show() only asks for the window. Waiting for its exposure keeps the tests from reading
        // pixels before it is on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QImage present(const core::video::YuvFrame& frame)
    {
        // The provider gets the new frame before it is handed over, so the viewer cannot pick up
        // the previous one. grabFramebuffer then renders and returns the result in the same call,
        // so no test has to wait for a repaint.
        provider.frame = frame;
        viewer->setFrameProvider(&provider);
        return viewer->grabFramebuffer();
    }

    // Takes a point in widget coordinates and scales it to the image: at a pixel ratio of 2, (40,
    // 120) is read at (80, 240). A mismatch is recorded and the test goes on, so one run reports
    // every wrong point and callers may ignore the result.
    static bool near(const QImage& image, QPoint at, const QColor& expected, int tolerance = 4)
    {
        // The frame buffer is in the display's pixels: a scaled screen has more of them.
        const QColor got = image.pixelColor((QPointF(at) * image.devicePixelRatioF()).toPoint());
        const bool ok = testsupport::nearColour(got, expected, tolerance);
        if (!ok)
            ADD_FAILURE() << "at (" << at.x() << ", " << at.y() << ") got " << got.name().toStdString()
                          << ", expected " << expected.name().toStdString();
        return ok;
    }

    std::unique_ptr<QWidget> window;
    GLViewerWidget* viewer = nullptr;
    // Counts locks and unlocks. A test compares the two to see that the viewer gave back each
    // frame it took.
    HeldFrameProvider provider;
};

TEST(GLViewerWidget, UnderXvfb)
{
    // The filter names the display fixture, so the run under Xvfb does not reach this test again
    // and cannot start itself in a loop.
    testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"), QStringLiteral("GLViewerOnDisplay*.*"), 7, 120,
        QStringLiteral("the frame viewer") };
    rerun.wholeAllocationStacks = false;
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST_F(GLViewerOnDisplay, ShowsTheEnginesColoursAndReportsEachFrame)
{
    // The spy has to exist before the frame is presented, or the signal of the first paint would
    // be missed.
    QSignalSpy presented(viewer, &GLViewerWidget::framePresented);
    const QImage image = present(testsupport::splitYuvFrame(QSize(320, 240), glRed, glGreen));
    // The image is measured in display pixels. Dividing by the ratio gives the widget size again
    // on a scaled screen too.
    ASSERT_EQ(image.size() / image.devicePixelRatioF(), QSize(320, 240));
    const QColor red = testsupport::colourOfYuv(glRed.y, glRed.u, glRed.v);
    const QColor green = testsupport::colourOfYuv(glGreen.y, glGreen.u, glGreen.v);
    // The engines exchange red and blue before encoding: this frame is meant as blue.
    EXPECT_GT(red.blue(), 200);
    // The colours meet at x = 160. Both points lie 120 pixels from that edge, clear of any
    // smoothing between the halves.
    near(image, QPoint(40, 120), red);
    near(image, QPoint(280, 120), green);
    // At least one and not exactly one: the window system may cause further paints of the same
    // frame.
    ASSERT_GE(presented.count(), 1);
    EXPECT_EQ(presented.last().at(0).toSize(), QSize(320, 240));
    EXPECT_EQ(provider.locks, provider.unlocks);
}

TEST_F(GLViewerOnDisplay, DrawsOddAndUnalignedSizesWhole)
{
    // OpenGL by default expects rows that start on multiples of 4 bytes. 181 and 321 are odd, 322
    // is even but no multiple of 4, and 324 is one while its half, 162, is not. The sizes
    // therefore catch wrong row lengths in the full and in the halved planes.
    for (const QSize size : { QSize(181, 135), QSize(321, 241), QSize(322, 242), QSize(324, 240) }) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        window->resize(size);
        // The new size reaches the viewer through the event loop and the layout. A frame drawn
        // earlier would be scaled to the old size and the points below would miss.
        QTRY_COMPARE_WITH_TIMEOUT(viewer->size(), size, 5000);
        QSignalSpy presented(viewer, &GLViewerWidget::framePresented);
        const QImage image = present(testsupport::splitYuvFrame(size, glRed, glGreen));
        const QColor red = testsupport::colourOfYuv(glRed.y, glRed.u, glRed.v);
        const QColor green = testsupport::colourOfYuv(glGreen.y, glGreen.u, glGreen.v);
        // Rows read with the wrong stride drift sideways: the bottom rows show it most.
        const int split = (size.width() / 4) * 2;
        // The split is rounded down to an even column. For 181x135 it is 45 * 2 = 90, so the
        // points lie at x = 45 and x = 90 + 91 / 2 = 135, in rows 2, 67 and 132.
        for (int row : { 2, size.height() / 2, size.height() - 3 }) {
            near(image, QPoint(split / 2, row), red, 6);
            near(image, QPoint(split + (size.width() - split) / 2, row), green, 6);
        }
        ASSERT_GE(presented.count(), 1);
        EXPECT_EQ(presented.last().at(0).toSize(), size);
    }
}

TEST_F(GLViewerOnDisplay, LetterboxesAndKeepsThePictureWhenBlurred)
{
    window->resize(400, 150);
    QTRY_COMPARE_WITH_TIMEOUT(viewer->size(), QSize(400, 150), 5000);
    // Both halves have the same colour, so no inner edge can disturb the points when the picture
    // is blurred.
    const core::video::YuvFrame frame = testsupport::splitYuvFrame(QSize(320, 240), glRed, glRed);
    const QColor red = testsupport::colourOfYuv(glRed.y, glRed.u, glRed.v);
    // 4:3 in 8:3: the picture is 200 wide in the middle, black bars left and right.
    for (bool blurred : { false, true }) {
        SCOPED_TRACE(blurred ? "blurred" : "sharp");
        viewer->setBlurred(blurred);
        const QImage image = present(frame);
        near(image, QPoint(20, 75), Qt::black);
        near(image, QPoint(380, 75), Qt::black);
        near(image, QPoint(200, 75), red);
        // The height of 150 gives a width of 200, which leaves bars of 100 on either side and the
        // picture from x = 100 to 300. These points are 10 pixels inside its edges, where blur may
        // mix in some black, hence the wider tolerance.
        near(image, QPoint(110, 75), red, 10);
        near(image, QPoint(290, 75), red, 10);
    }
}

TEST_F(GLViewerOnDisplay, BlurSpreadsAnEdge)
{
    const core::video::YuvFrame frame = testsupport::splitYuvFrame(QSize(320, 240), glRed, glGreen);
    viewer->setBlurred(false);
    const QImage sharp = present(frame);
    viewer->setBlurred(true);
    const QImage blurred = present(frame);
    const QColor red = testsupport::colourOfYuv(glRed.y, glRed.u, glRed.v);
    // Next to the edge the sharp picture is pure, the blurred one mixed.
    near(sharp, QPoint(155, 120), red);
    // Read directly and not through near(), which would record a failure for the difference that
    // is wanted here. The point is 5 pixels left of the edge at x = 160.
    const QColor mixed = blurred.pixelColor((QPointF(155, 120) * blurred.devicePixelRatioF()).toPoint());
    EXPECT_FALSE(testsupport::nearColour(mixed, red, 20)) << mixed.name().toStdString();
    // 140 pixels from the edge the blur must leave the colour nearly as it was. This tells a blur
    // from a change of the whole picture.
    near(blurred, QPoint(20, 120), red, 8);
}

TEST_F(GLViewerOnDisplay, WithoutAProviderOrAValidFrameShowsTheBackground)
{
    // A colour unlike the black of the letterbox bars, so that an empty black picture cannot pass
    // for the background.
    viewer->setBackgroundColor(QColor(10, 200, 30));
    QSignalSpy presented(viewer, &GLViewerWidget::framePresented);
    viewer->setFrameProvider(nullptr);
    near(viewer->grabFramebuffer(), QPoint(160, 120), QColor(10, 200, 30), 1);

    // Bytes that do not make a whole picture, and a width of 0.
    for (const core::video::YuvFrame& bad :
        { core::video::YuvFrame(std::vector<uint8_t>(1000), QSize(320, 240)),
            core::video::YuvFrame(std::vector<uint8_t>(), QSize(0, 480)) }) {
        // The luma of 320x240 alone would take 76800 bytes, so 1000 cannot hold the picture. Both
        // frames have to be refused before drawing, which leaves the plain background.
        near(present(bad), QPoint(160, 120), QColor(10, 200, 30), 1);
    }
    // framePresented stands for a picture that was really drawn; a background paint must not send
    // it. The lock count below also covers the refused frames, which have to be unlocked like good
    // ones.
    EXPECT_EQ(presented.count(), 0);
    EXPECT_EQ(provider.locks, provider.unlocks);
}

TEST_F(GLViewerOnDisplay, FollowsAResolutionSwitch)
{
    const QColor red = testsupport::colourOfYuv(glRed.y, glRed.u, glRed.v);
    QSignalSpy presented(viewer, &GLViewerWidget::framePresented);
    near(present(testsupport::splitYuvFrame(QSize(320, 240), glRed, glRed)), QPoint(160, 10), red);
    // 16:9 in 4:3: bars above and below, none left from the 4:3 picture.
    const QImage wide = present(testsupport::splitYuvFrame(QSize(640, 360), glRed, glRed));
    // 640x360 scaled to a width of 320 is 180 high, which leaves bars of 30 above and below. Row
    // 10 showed picture before the switch and must be black now.
    near(wide, QPoint(160, 10), Qt::black);
    near(wide, QPoint(160, 120), red);
    ASSERT_GE(presented.count(), 2);
    // The signal carries the size of the frame, not the 320x240 of the widget.
    EXPECT_EQ(presented.last().at(0).toSize(), QSize(640, 360));
}

TEST_F(GLViewerOnDisplay, KeepsPresentingInAnotherWindow)
{
    const QColor red = testsupport::colourOfYuv(glRed.y, glRed.u, glRed.v);
    near(present(testsupport::splitYuvFrame(QSize(320, 240), glRed, glRed)), QPoint(160, 120), red);
    QWidget other;
    auto* layout = new QVBoxLayout(&other);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the viewer to this layout moves it into the other window. A QOpenGLWidget gets a new
    // context there, so what it had set up for drawing in the first window has to be made anew.
    layout->addWidget(viewer);
    other.resize(320, 240);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QSignalSpy presented(viewer, &GLViewerWidget::framePresented);
    // Grabs without calling present(), so the picture has to come from the provider set before the
    // move.
    near(viewer->grabFramebuffer(), QPoint(160, 120), red);
    EXPECT_GE(presented.count(), 1);
    // The other window is a local object and deletes its children when it goes. Giving the viewer
    // back keeps the fixture's pointer valid and leaves its deletion to the first window.
    viewer->setParent(window.get());
}

struct FitCase
{
    const char* name;
    QSize frame;
    QSize widget;
    float x;
    float y;
};

class GLViewerFit : public ::testing::TestWithParam<FitCase>
{
};

// fitTransform is static and needs neither a display nor a widget. The entries (0, 0) and (1, 1)
// are the horizontal and vertical scale, where 1 fills that side of the widget.
TEST_P(GLViewerFit, LetterboxesWithoutCropping)
{
    const FitCase& c = GetParam();
    const QMatrix4x4 m = GLViewerWidget::fitTransform(c.frame, c.widget);
    EXPECT_NEAR(m(0, 0), c.x, 1e-4);
    EXPECT_NEAR(m(1, 1), c.y, 1e-4);
}

// 16:9 in 4:3 keeps the full width and a height of (4/3) / (16/9) = 0.75. In AlmostTheSame an
// exact fit would give x = 0.9969, which the tolerance would reject: so small a difference is
// stretched away. A widget of 0x0 must give 1 and 1, not a division by zero.
INSTANTIATE_TEST_SUITE_P(Cases, GLViewerFit,
    ::testing::Values(FitCase { "WideInFourByThree", { 1280, 720 }, { 640, 480 }, 1.0f, 0.75f },
        FitCase { "FourByThreeInWide", { 640, 480 }, { 1280, 720 }, 0.75f, 1.0f },
        FitCase { "AlmostTheSame", { 640, 480 }, { 642, 480 }, 1.0f, 1.0f },
        FitCase { "Same", { 320, 240 }, { 160, 120 }, 1.0f, 1.0f },
        FitCase { "NoWidget", { 320, 240 }, { 0, 0 }, 1.0f, 1.0f }),
    [](const auto& info) { return std::string(info.param.name); });

struct BlurEnvironmentCase
{
    const char* value;
    bool forced;
};

class GLViewerBlurEnvironment : public ::testing::TestWithParam<BlurEnvironmentCase>
{
};

// The variable has to be set before the viewer is constructed. It is removed before isBlurred() is
// asked, so the viewer must have kept what it read. A forced blur stays on after
// setBlurred(false); without it the setter decides.
TEST_P(GLViewerBlurEnvironment, OnlyOneForcesTheBlur)
{
    qputenv("KV_BLUR_ALL_VIDEOS", GetParam().value);
    GLViewerWidget viewer;
    qunsetenv("KV_BLUR_ALL_VIDEOS");
    EXPECT_EQ(viewer.isBlurred(), GetParam().forced);
    viewer.setBlurred(false);
    EXPECT_EQ(viewer.isBlurred(), GetParam().forced);
    viewer.setBlurred(true);
    EXPECT_TRUE(viewer.isBlurred());
}

// Three of the cases are not forced, so the index is added to keep the test names unique: Forced0,
// Free1, Free2 and Free3.
INSTANTIATE_TEST_SUITE_P(Cases, GLViewerBlurEnvironment,
    ::testing::Values(BlurEnvironmentCase { "1", true }, BlurEnvironmentCase { "true", false },
        BlurEnvironmentCase { "yes", false }, BlurEnvironmentCase { "0", false }),
    [](const auto& info) { return std::string(info.param.forced ? "Forced" : "Free") + std::to_string(info.index); });

TEST(ViewerWidget, SignalsEachProviderAndPassesTheRestToTheViewer)
{
    // The kind is a setting shared by the process and must be in place when the widget is
    // constructed. It is cleared right afterwards so that it does not reach widgets made later.
    ui::video::setPictureKind(ui::video::PictureKind::OpenGl);
    ui::video::ViewerWidget widget;
    ui::video::setPictureKind(std::nullopt);
    ASSERT_NE(widget.glViewer(), nullptr);
    EXPECT_EQ(widget.rasterViewer(), nullptr);
    QSignalSpy providers(&widget, &ui::video::ViewerWidget::frameProviderChanged);
    widget.setFrameProvider(nullptr);
    widget.setFrameProvider(nullptr);
    EXPECT_EQ(providers.count(), 2) << "also when the provider did not change";
    widget.setBackgroundColor(Qt::red);
    EXPECT_EQ(widget.glViewer()->backgroundColor(), QColor(Qt::red));
    widget.setBlurred(true);
    EXPECT_TRUE(widget.isBlurred());
    QSignalSpy presented(&widget, &ui::video::ViewerWidget::framePresented);
    // Sent by hand from the inner viewer, so the forwarding is tested without a display or a drawn
    // frame.
    emit widget.glViewer()->framePresented(QSize(16, 9));
    ASSERT_EQ(presented.count(), 1);
    EXPECT_EQ(presented.at(0).at(0).toSize(), QSize(16, 9));
}

} // namespace
