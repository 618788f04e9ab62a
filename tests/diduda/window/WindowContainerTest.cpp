/*
 * Tests the frameless window's parts from the inside out. hitTest() is checked as a plain function
 * over a table; the window is then driven with mouse events sent to its QWindow, and judged by its
 * geometry, its state and grabbed pictures. The geometry controller is given saved bytes, good,
 * empty or broken, and the size and place it sets are compared. The attach and detach controller
 * is followed through pointers that turn null when their object dies. The cascade counter and the
 * overridden screen area are shared by the whole program, so tests accept any start of the cycle
 * and put the area back.
 */
#include "diduda/WindowContainer.h"
#include "diduda/AttachDetachController.h"
#include "diduda/DefaultWindowContainer.h"
#include "diduda/IconedButton.h"
#include "diduda/StandInTitleBar.h"
#include "diduda/WindowGeometryController.h"
#include "diduda/WindowHitTest.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using diduda::WindowHit;

namespace {

// One row of the table: what hitTest() is asked and what it must answer. The window size, the
// borders and the control's place are the same for all rows and stand in the test body.
struct WindowHitCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    QPoint point;
    bool canResizeHorizontally;
    bool canResizeVertically;
    bool maximized;
    // The rows without a header pass -1; a point at (200, 20) is then client area, not caption.
    int headerHeight;
    WindowHit expected;
};

// A 400 x 300 window, 6-pixel resize borders, a 34-pixel header with a control at x 350..399.
bool hitTestCloseButtonAt(const QPoint& point)
{
    // QRect takes a width and a height: columns 350 to 398 and rows 1 to 34 are inside, column 399
    // is not.
    return QRect(350, 1, 49, 34).contains(point);
}

class WindowHitTable : public ::testing::TestWithParam<WindowHitCase>
{
};

TEST_P(WindowHitTable, GivesTheNativeAnswer)
{
    const WindowHitCase& c = GetParam();
    EXPECT_EQ(diduda::hitTest(c.point, QSize(400, 300), QMargins(6, 6, 6, 6), c.canResizeHorizontally,
                  c.canResizeVertically, c.maximized, c.headerHeight, hitTestCloseButtonAt),
        c.expected);
}

// The rows fix who wins where areas overlap: a control, then an edge, then the caption, then the
// client area. With borders of 6 on a width of 400 the right edge starts at 394, so 393 is client.
// (398, 2) lies in the top-right corner and on the control, and the control wins. A direction that
// cannot be resized drops out of a corner: (2, 2) with a fixed width is Top alone. A maximised
// window has no edges, so its corner is caption.
INSTANTIATE_TEST_SUITE_P(Table, WindowHitTable,
    ::testing::Values(WindowHitCase { "TopLeftCorner", { 0, 0 }, true, true, false, 34, WindowHit::TopLeft },
        WindowHitCase { "TopRightCorner", { 399, 5 }, true, true, false, 34, WindowHit::TopRight },
        WindowHitCase { "BottomLeftCorner", { 5, 294 }, true, true, false, 34, WindowHit::BottomLeft },
        WindowHitCase { "BottomRightCorner", { 399, 299 }, true, true, false, 34, WindowHit::BottomRight },
        WindowHitCase { "LeftEdge", { 5, 150 }, true, true, false, 34, WindowHit::Left },
        WindowHitCase {
            "RightEdgeStartsAtSixFromTheEnd", { 394, 150 }, true, true, false, 34, WindowHit::Right },
        WindowHitCase { "InsideTheRightEdge", { 393, 150 }, true, true, false, 34, WindowHit::Client },
        WindowHitCase { "TopEdgeBeatsTheCaption", { 200, 5 }, true, true, false, 34, WindowHit::Top },
        WindowHitCase { "BottomEdge", { 200, 294 }, true, true, false, 34, WindowHit::Bottom },
        WindowHitCase { "EmptyHeaderIsTheCaption", { 200, 20 }, true, true, false, 34, WindowHit::Caption },
        WindowHitCase { "LastHeaderRowIsTheCaption", { 200, 34 }, true, true, false, 34, WindowHit::Caption },
        WindowHitCase { "BelowTheHeaderIsClient", { 200, 35 }, true, true, false, 34, WindowHit::Client },
        WindowHitCase { "CloseButtonIsClient", { 380, 20 }, true, true, false, 34, WindowHit::Client },
        WindowHitCase { "CloseButtonBeatsTheEdges", { 398, 2 }, true, true, false, 34, WindowHit::Client },
        WindowHitCase { "FixedWidthHasNoLeft", { 2, 150 }, false, true, false, 34, WindowHit::Client },
        WindowHitCase { "FixedWidthHasNoRight", { 398, 150 }, false, true, false, 34, WindowHit::Client },
        WindowHitCase { "FixedWidthKeepsTop", { 2, 2 }, false, true, false, 34, WindowHit::Top },
        WindowHitCase { "FixedHeightHasNoBottom", { 200, 298 }, true, false, false, 34, WindowHit::Client },
        WindowHitCase { "FixedHeightCornerIsSideOnly", { 2, 298 }, true, false, false, 34, WindowHit::Left },
        WindowHitCase { "MaximisedCornerIsCaption", { 0, 0 }, true, true, true, 34, WindowHit::Caption },
        WindowHitCase { "MaximisedEdgeIsClient", { 2, 150 }, true, true, true, 34, WindowHit::Client },
        WindowHitCase {
            "MaximisedCloseButtonIsClient", { 380, 20 }, true, true, true, 34, WindowHit::Client },
        WindowHitCase { "NoHeaderNoCaption", { 200, 20 }, true, true, false, -1, WindowHit::Client },
        WindowHitCase { "NoHeaderNoControls", { 380, 20 }, true, true, false, -1, WindowHit::Client }),
    [](const auto& info) { return std::string(info.param.name); });

// At a width of 8, column 3 is within 6 of the left side and also of the right, whose border
// starts at 8 - 6 = 2. Row 40 is clear of the top and bottom borders, so only the two sides are in
// conflict.
TEST(WindowHitTest, ABorderWiderThanTheWindowGivesNoEdge)
{
    // Left and right at once cannot be answered: the window is treated as without borders.
    EXPECT_EQ(diduda::hitTest(QPoint(3, 40), QSize(8, 50), QMargins(6, 6, 6, 6), true, true, false, 34, {}),
        WindowHit::Client);
    // The same column at row 20 lies in the 34-pixel header, so dropping the borders leaves the
    // caption. The empty last argument means no controls.
    EXPECT_EQ(diduda::hitTest(QPoint(3, 20), QSize(8, 50), QMargins(6, 6, 6, 6), true, true, false, 34, {}),
        WindowHit::Caption);
}

// isVisibleTo() answers as if the window were shown, so this also works on the windows that some
// tests never show.
QList<diduda::IconedButton*> visibleHeaderButtons(const QWidget& window)
{
    QList<diduda::IconedButton*> visible;
    for (diduda::IconedButton* button : window.findChildren<diduda::IconedButton*>())
        if (button->isVisibleTo(&window))
            visible << button;
    // The tests pick buttons by index from left to right; the object tree does not promise that
    // order.
    std::sort(visible.begin(), visible.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    return visible;
}

class WindowContainerTest : public ::testing::Test
{
protected:
    // Leaves the window hidden, so a test can still change it before showWindow(). The minimum of
    // 200 x 150 is the limit the resize test runs into.
    void SetUp() override
    {
        window_.setWidget(new QLabel(QStringLiteral("content")));
        window_.setMinimumSize(200, 150);
        window_.setGeometry(100, 100, 400, 300);
    }

    void showWindow()
    {
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        // Puts the header and its buttons in their final places at once, before a test maps points
        // or grabs a picture.
        window_.layout()->activate();
    }

    diduda::WindowContainer window_;
};

TEST_F(WindowContainerTest, HeaderIsABlueBarWithTheWindowButtonsAtTheTopRight)
{
    // Red, unlike the header's blue, so that a pixel tells border from header.
    window_.setBorderColor(Qt::red);
    showWindow();
    EXPECT_EQ(window_.headerHeight(), 34);
    const QList<diduda::IconedButton*> buttons = visibleHeaderButtons(window_);
    ASSERT_EQ(buttons.size(), 3); // minimise, maximise, close
    for (diduda::IconedButton* button : buttons)
        EXPECT_EQ(button->size(), QSize(46, 34));
    // Column 45 is the last of a 46-pixel button; it falls on 398, next to the border in column
    // 399.
    EXPECT_EQ(buttons.last()->mapTo(&window_, QPoint(45, 0)), QPoint(398, 1));

    const QImage picture = window_.grab().toImage();
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(399, 299), QColor(Qt::red));
    // Rows 1 and 34 are the header's first and last, row 35 the first below it.
    EXPECT_EQ(picture.pixelColor(100, 1), QColor(QStringLiteral("#1895d2")));
    EXPECT_EQ(picture.pixelColor(100, 34), QColor(QStringLiteral("#1895d2")));
    EXPECT_NE(picture.pixelColor(100, 35), QColor(QStringLiteral("#1895d2")));
    EXPECT_EQ(window_.borderMargins(), QMargins(1, 1, 1, 1));
}

TEST_F(WindowContainerTest, MaximisingSwapsTheButtonsAndDropsTheBorder)
{
    window_.setBorderColor(Qt::red);
    showWindow();
    window_.showMaximized();
    // The state may change some time after the call, so it is waited for before the margins and
    // buttons are read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_.isMaximized(); }));
    EXPECT_EQ(window_.borderMargins(), QMargins());
    EXPECT_EQ(window_.layout()->contentsMargins(), QMargins());
    // Read after the change, so that index 1 is the button standing in the middle now.
    QList<diduda::IconedButton*> buttons = visibleHeaderButtons(window_);
    ASSERT_EQ(buttons.size(), 3);
    // Counts the clicks the button itself reports: the window must be restored through it, by
    // exactly one click.
    QSignalSpy restored(buttons.at(1), &diduda::BaseButton::clicked);
    EXPECT_NE(window_.grab().toImage().pixelColor(0, 0), QColor(Qt::red));

    // The middle button is now the restore button.
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window_.isMaximized(); }));
    EXPECT_EQ(restored.count(), 1);
    EXPECT_EQ(window_.borderMargins(), QMargins(1, 1, 1, 1));
    EXPECT_EQ(window_.layout()->contentsMargins(), QMargins(1, 1, 1, 1));
}

TEST(WindowContainerChild, OffersOnlyClosing)
{
    QWidget owner;
    // Owned by the parent widget, which deletes it at the end of the test. It is a window of its
    // own all the same.
    auto* child = new diduda::WindowContainer(&owner);
    EXPECT_TRUE(child->isWindow());
    EXPECT_EQ(visibleHeaderButtons(*child).size(), 1);
    // The child learns that it is maximised but shows no further button, as it may not be
    // maximised yet. The state is remembered: setMaximizable() next brings out restore at once.
    child->onMaximized();
    EXPECT_EQ(visibleHeaderButtons(*child).size(), 1);
    child->setMaximizable(true);
    EXPECT_EQ(visibleHeaderButtons(*child).size(), 2); // restore and close: the child is maximised
    child->onRestored();
    EXPECT_EQ(visibleHeaderButtons(*child).size(), 2); // maximise and close
    child->setMinimizable(true);
    EXPECT_EQ(visibleHeaderButtons(*child).size(), 3);
}

// QTest takes points relative to the window. The press at (200, 20) is (300, 120) on the screen
// and the move to (230, 60) is (330, 160), so the window goes from (100, 100) to (130, 140).
// Relative to its new place the pointer is at (200, 20) again, which is why the release names that
// point.
TEST_F(WindowContainerTest, CaptionDragMovesTheWindowByHandWithoutAWindowManager)
{
    showWindow();
    QWindow* handle = window_.windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(200, 20));
    QTest::mouseMove(handle, QPoint(230, 60));
    // The pointer stays where it was; the window moved under it.
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(200, 20));
    EXPECT_EQ(window_.geometry(), QRect(130, 140, 400, 300));
}

TEST_F(WindowContainerTest, EdgeDragResizesWithinTheLimits)
{
    showWindow();
    QWindow* handle = window_.windowHandle();
    // Just inside the right edge. Dragging it 50 to the right widens 400 to 450 and leaves the
    // origin alone, so the release can use the same local point as the move.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(398, 150));
    QTest::mouseMove(handle, QPoint(448, 150));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(448, 150));
    EXPECT_EQ(window_.geometry(), QRect(100, 100, 450, 300));

    // The top-left corner stops at the minimum size, the bottom-right corner staying put.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    // Followed freely, this would leave about 51 x 21. The size stops at 200 x 150 and the far
    // corner stays at 100 + 450 = 550 and 100 + 300 = 400, so the origin becomes (550 - 200, 400 -
    // 150) = (350, 250).
    QTest::mouseMove(handle, QPoint(400, 280));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(400, 280));
    EXPECT_EQ(window_.geometry(), QRect(350, 250, 200, 150));
}

// The click goes to the QWindow, so the window has to find the control itself. Row 34 of the
// window is row 33 of the header; used without taking off the border row, 34 would fall just below
// the button.
TEST_F(WindowContainerTest, HeaderControlsAreHitInTheHeadersOwnCoordinates)
{
    showWindow();
    // Window row 34 is the close button's last row (the header starts below the 1-pixel border).
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(380, 34));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window_.isVisible(); }));
}

TEST_F(WindowContainerTest, DoubleClickOnTheCaptionTogglesMaximised)
{
    showWindow();
    QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 20));
    // The second double click must meet a maximised window, so the change is waited for first. Row
    // 20 is header in both states.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_.isMaximized(); }));
    QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 20));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window_.isMaximized(); }));
}

TEST_F(WindowContainerTest, EdgesShowResizeCursors)
{
    showWindow();
    QWindow* handle = window_.windowHandle();
    // The rows run in order on one window. The last, in the middle, follows resize cursors, so it
    // also shows that the arrow comes back.
    const struct
    {
        QPoint point;
        Qt::CursorShape shape;
    } rows[] = { { { 2, 150 }, Qt::SizeHorCursor }, { { 200, 298 }, Qt::SizeVerCursor },
        { { 398, 298 }, Qt::SizeFDiagCursor }, { { 398, 150 }, Qt::SizeHorCursor },
        { { 200, 150 }, Qt::ArrowCursor } };
    for (const auto& row : rows) {
        QTest::mouseMove(handle, row.point);
        EXPECT_EQ(window_.cursor().shape(), row.shape) << row.point.x() << "," << row.point.y();
    }
}

// Relative luminance of a colour, as contrast ratios are measured.
double headerGlyphLuminance(const QColor& colour)
{
    // Undoes the sRGB curve for one channel, linear near black and a power above it, before the
    // channels are weighted. The weights add up to 1, so white gives 1 and black 0.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The menu, minimise, maximise and close glyphs read on the header of both skins (the single-window
// blue and the multi-window dark blue). Their thin lines cover no whole pixel at 96 dpi, so the
// brightest pixel stays below the glyph colour: 2:1 is asked of it (dark grey on the dark blue gave 1.1).
TEST(WindowContainerHeader, WindowButtonsStandOutOnTheHeaderOfEitherSkin)
{
    // Each colour gets a window of its own, so nothing carries over from the first skin to the
    // second.
    for (const char* headerColour : { "#1795D2", "#366190" }) {
        SCOPED_TRACE(headerColour);
        diduda::WindowContainer window;
        QMenu menu;
        window.setMenu(&menu);
        window.setWidget(new QLabel(QStringLiteral("content")));
        window.setGeometry(100, 100, 400, 300);
        const QColor header { QLatin1String(headerColour) };
        window.setHeaderColor(header);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.layout()->activate();
        const QImage picture = window.grab().toImage();
        const double headerLight = headerGlyphLuminance(header);
        const QList<diduda::IconedButton*> buttons = visibleHeaderButtons(window);
        ASSERT_EQ(buttons.size(), 4);
        for (diduda::IconedButton* button : buttons) {
            // In window coordinates, as the grabbed picture is. bottom() and right() are the last
            // row and column inside the rectangle, so the loops include them.
            const QRect area(button->mapTo(&window, QPoint(0, 0)), button->size());
            // A ratio of 1 is the header against itself: a button whose glyph cannot be seen stays
            // there and fails.
            double best = 1.0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const double light = headerGlyphLuminance(picture.pixelColor(x, y));
                    // Lighter over darker, whichever of the two the glyph is, so a dark glyph
                    // would count as well as a light one. White on black would give 1.05 / 0.05 =
                    // 21.
                    best = qMax(best, (qMax(light, headerLight) + 0.05) / (qMin(light, headerLight) + 0.05));
                }
            }
            EXPECT_GE(best, 2.0) << button->objectName().toStdString() << " at " << area.x();
        }
    }
}

// The window is never shown: the menu button must come and go with setMenu() alone.
TEST(WindowContainerMenu, MenuButtonShowsExactlyWhileAMenuIsSet)
{
    diduda::WindowContainer window;
    QMenu menu;
    EXPECT_EQ(visibleHeaderButtons(window).size(), 3);
    window.setMenu(&menu);
    const QList<diduda::IconedButton*> buttons = visibleHeaderButtons(window);
    ASSERT_EQ(buttons.size(), 4);
    // x() is relative to the button's parent, so the window's border does not count here.
    EXPECT_EQ(buttons.first()->x(), 0);
    window.setMenu(nullptr);
    EXPECT_EQ(visibleHeaderButtons(window).size(), 3);
}

// Geometry controller --------------------------------------------------------------------------

QPoint centredTopLeft(const QSize& size)
{
    // moveCenter() brings in QRect's own rounding: a rectangle 300 wide at 0 has its centre at
    // 149, not 150. Halving by hand could differ by a pixel.
    QRect rect(QPoint(), size);
    rect.moveCenter(QApplication::primaryScreen()->availableGeometry().center());
    return rect.topLeft();
}

// The minimum size, the maximum size, and the size a window gets when there is nothing usable to
// restore.
const diduda::WindowGeometryController::Defaults kGeometryDefaults { QSize(200, 150), QSize(1000, 800),
    QSize(300, 200) };

// Four windows for a cycle of three, so the step back to the beginning is seen too. Each is gone
// before the next is made, so the position comes from the counter and not from windows still open.
TEST(WindowGeometryController, CascadeCyclesUpLeftCentreDownRight)
{
    QVector<QPoint> placed;
    for (int i = 0; i < 4; ++i) {
        QWidget window;
        diduda::WindowGeometryController controller(
            &window, kGeometryDefaults, diduda::WindowGeometryController::Cascade, {});
        // Empty bytes stand for a window with nothing saved: it takes the default size and the
        // next cascade place.
        controller.restoreGeometry(QByteArray());
        EXPECT_EQ(window.size(), QSize(300, 200));
        placed << window.pos();
    }
    const QPoint centre = centredTopLeft(QSize(300, 200));
    const QVector<QPoint> cycle { centre - QPoint(50, 50), centre, centre + QPoint(50, 50) };
    // The counter is shared by the whole program: the cycle may start anywhere.
    const int start = cycle.indexOf(placed.first());
    // indexOf() gives -1 when the first place is none of the three; the loop below must not count
    // from there.
    ASSERT_GE(start, 0);
    // With start 2 the expected indexes are 2, 0, 1 and 2 again.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(placed.at(i), cycle.at((start + i) % 3)) << i;
}

TEST(WindowGeometryController, GeometryOffEveryScreenFallsBackToTheDefaults)
{
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    // The second row starts 100 pixels before the bottom-right corner, so most of its 320 x 240
    // lies off the screen. It is not kept, even though its top-left corner is in sight.
    const struct
    {
        const char* name;
        QRect saved;
        bool kept;
    } rows[] = {
        { "on screen", QRect(available.topLeft() + QPoint(20, 20), QSize(320, 240)), true },
        { "bottom-right beyond", QRect(available.bottomRight() - QPoint(100, 100), QSize(320, 240)), false },
    };
    for (const auto& row : rows) {
        QWidget source;
        source.setGeometry(row.saved);
        // The source is never shown; setGeometry() is enough for saveGeometry() to write the
        // place.
        const QByteArray bytes = source.saveGeometry();
        QWidget window;
        diduda::WindowGeometryController controller(
            &window, kGeometryDefaults, diduda::WindowGeometryController::Centered, {});
        controller.restoreGeometry(bytes);
        if (row.kept) {
            EXPECT_EQ(window.geometry(), row.saved) << row.name;
        } else {
            EXPECT_EQ(window.size(), QSize(300, 200)) << row.name;
            EXPECT_EQ(window.pos(), centredTopLeft(QSize(300, 200))) << row.name;
        }
    }
    // A window saved on a screen that is gone entirely: the toolkit moves it back on screen.
    {
        // Unlike the row that is partly off the screen, this one keeps its saved 320 x 240: by the
        // time the controller judges the place, it is on the screen again.
        QWidget source;
        source.setGeometry(5000, 5000, 320, 240);
        QWidget window;
        diduda::WindowGeometryController controller(
            &window, kGeometryDefaults, diduda::WindowGeometryController::Centered, {});
        controller.restoreGeometry(source.saveGeometry());
        EXPECT_EQ(window.size(), QSize(320, 240));
        EXPECT_TRUE(available.contains(window.geometry()));
    }

    QWidget window;
    diduda::WindowGeometryController controller(
        &window, kGeometryDefaults, diduda::WindowGeometryController::Centered, {});
    // Bytes the toolkit cannot read end as empty ones do, at the default size. The limits are
    // checked here too, as they must be set even when restoring fails.
    controller.restoreGeometry(QByteArrayLiteral("not geometry"));
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(window.minimumSize(), QSize(200, 150));
    EXPECT_EQ(window.maximumSize(), QSize(1000, 800));
}

// A window that draws its own header comes back exactly where it was left, also at the screen's
// top edge, where the toolkit would keep room for a title bar.
TEST(WindowGeometryController, AFramelessWindowComesBackWhereItWasLeft)
{
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    // All three sizes lie between the minimum and maximum of the defaults, so no limit can change
    // them. The first two touch the top edge, the third does not.
    const QRect rows[] = {
        QRect(available.topLeft(), QSize(320, 240)),
        QRect(available.topLeft() + QPoint(40, 0), QSize(400, 300)),
        QRect(available.topLeft() + QPoint(30, 60), QSize(350, 250)),
    };
    for (const QRect& saved : rows) {
        QWidget source;
        source.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        source.setGeometry(saved);
        QWidget window;
        // Set before restoring, and the same as on the source, so both windows are without a frame
        // when the place is worked out.
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        diduda::WindowGeometryController controller(
            &window, kGeometryDefaults, diduda::WindowGeometryController::Centered, {});
        controller.restoreGeometry(source.saveGeometry());
        EXPECT_EQ(window.geometry(), saved);
    }
}

// The main window's sizes at 96 dpi, on screens smaller and larger than they are.
TEST(WindowGeometryController, WindowsOpenInsideTheScreenAndNeverNeedMoreThanIt)
{
    // Larger than some of the screens below. The maximum is Qt's largest widget size, so in this
    // test it is the screen that limits a window.
    const diduda::WindowGeometryController::Defaults large { QSize(1112, 655),
        QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), QSize(1200, 710) };
    // The area caps the minimum and the opening size, each direction by itself. On 960 x 540 both
    // shrink to the whole screen. On 1366 x 700 the minimum of 1112 x 655 fits and stays, while
    // the opening height of 710 becomes 700 and the width of 1200 is kept. The negative x checks
    // that a place is counted from the area's own corner, not from 0.
    const struct
    {
        const char* name;
        QRect area;
        QSize minimum;
        QSize size;
    } rows[] = {
        { "scaled twice: a 960 x 540 screen", QRect(0, 0, 960, 540), QSize(960, 540), QSize(960, 540) },
        { "a panel above a short screen", QRect(0, 32, 1366, 700), QSize(1112, 655), QSize(1200, 700) },
        { "a second screen to the left", QRect(-1280, 0, 1280, 1024), QSize(1112, 655), QSize(1200, 710) },
        { "room to spare", QRect(0, 0, 1920, 1080), QSize(1112, 655), QSize(1200, 710) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Stays in force for every controller made later, until it is replaced or taken back after
        // the loops.
        diduda::WindowGeometryController::overrideScreenArea(row.area);
        for (const auto placement :
            { diduda::WindowGeometryController::Cascade, diduda::WindowGeometryController::Centered }) {
            // Three turns: every cascade position.
            for (int turn = 0; turn < 3; ++turn) {
                QWidget window;
                diduda::WindowGeometryController controller(&window, large, placement, {});
                controller.restoreGeometry(QByteArray());
                EXPECT_EQ(window.minimumSize(), row.minimum);
                EXPECT_EQ(window.size(), row.size);
                // At 1200 x 700 on an area 700 high, a cascade step of 50 up or down would leave
                // the screen, so here the step must give way.
                EXPECT_TRUE(row.area.contains(window.geometry()))
                    << window.geometry().x() << "," << window.geometry().y();
            }
        }
    }
    // Without this, the tests that follow would place their windows on the last row's screen.
    diduda::WindowGeometryController::overrideScreenArea(std::nullopt);
}

// The counterpart to the small screens: with room to spare, keeping windows inside must not
// flatten the cascade.
TEST(WindowGeometryController, TheCascadeStaysWhereTheScreenHasRoomForIt)
{
    const QRect area(0, 0, 1920, 1080);
    diduda::WindowGeometryController::overrideScreenArea(area);
    QSet<int> lefts;
    for (int i = 0; i < 3; ++i) {
        QWidget window;
        diduda::WindowGeometryController controller(
            &window, kGeometryDefaults, diduda::WindowGeometryController::Cascade, {});
        controller.restoreGeometry(QByteArray());
        // The distance from the centred left edge, (1920 - 300) / 2 = 810. A set is used because
        // the shared counter may start the cycle at any of its three places.
        lefts << window.x() - (area.width() - 300) / 2;
    }
    diduda::WindowGeometryController::overrideScreenArea(std::nullopt);
    EXPECT_EQ(lefts, (QSet<int> { -50, 0, 50 }));
}

// The window is shown before the controller exists, so what happens on opening is not counted as a
// change to save.
TEST(WindowGeometryController, SavesABurstOnceWithTheLatestBytesAndWhatIsPendingAtTheEnd)
{
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Declared before the controller, which calls back into it: the list must still exist when the
    // controller is destroyed.
    QVector<QByteArray> saved;
    auto controller = std::make_unique<diduda::WindowGeometryController>(&window, kGeometryDefaults,
        diduda::WindowGeometryController::Cascade, [&](const QByteArray& bytes) { saved << bytes; });
    controller->setSaveDelay(100);
    for (int i = 1; i <= 5; ++i)
        window.move(100 + i, 100);
    // No events have been handled since the moves, so a save here would mean the controller writes
    // at each change instead of waiting.
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return saved.size() == 1; }));
    QTest::qWait(150); // no second save may come: only a wait past the delay shows that
    EXPECT_EQ(saved.size(), 1);
    // Compared with the window as it is now, so the save must hold the fifth position, not the
    // first.
    EXPECT_EQ(saved.last(), window.saveGeometry());

    window.resize(320, 220);
    // Destroyed with the resize still waiting for its delay: the second save has to come from the
    // destructor, or the last size would be lost.
    controller.reset();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved.last(), window.saveGeometry());
}

// Attach and detach --------------------------------------------------------------------------

// The labels a detached window holds besides its stand-in title bar's.
QList<QLabel*> labelsOutsideTheTitleBar(QWidget* window)
{
    // Takes all labels below the window, then drops those with a title bar among their ancestors.
    // What is left is content, so an empty list means that the window holds none.
    QList<QLabel*> labels = window->findChildren<QLabel*>();
    labels.erase(std::remove_if(labels.begin(), labels.end(),
                     [](QLabel* label) {
                         // Climbs from the label to the top; a title bar at any depth above it
                         // counts, and a null parent ends the climb.
                         for (QWidget* up = label; up; up = up->parentWidget()) {
                             if (qobject_cast<diduda::StandInTitleBar*>(up))
                                 return true;
                         }
                         return false;
                     }),
        labels.end());
    return labels;
}

TEST(AttachDetachController, MovesTheContentBetweenHolderAndWindow)
{
    auto* content = new QLabel(QStringLiteral("room"));
    // The controller deletes the content, the holder and the window. QPointer turns null when that
    // happens, so the test can ask about them afterwards without owning them.
    QPointer<QLabel> alive(content);
    auto controller
        = std::make_unique<diduda::AttachDetachController<diduda::DefaultWindowContainer>>(content, nullptr);
    QPointer<QWidget> holder(controller->holder());
    EXPECT_EQ(content->parentWidget(), holder.data());
    // Focus given to the holder goes on to the content, so code outside need not know which of the
    // two it holds.
    EXPECT_EQ(holder->focusProxy(), content);
    QSignalSpy created(controller.get(), &diduda::BaseAttachDetachController::detachedContainerCreated);

    controller->attach(); // already attached
    controller->detach();
    controller->detach(); // already detached
    // Five calls so far at most change the state once: attaching when attached and detaching when
    // detached do nothing, and a second window would have been counted.
    EXPECT_EQ(created.count(), 1);
    QPointer<diduda::DefaultWindowContainer> container(controller->container());
    ASSERT_TRUE(container);
    EXPECT_TRUE(container->isWindow());
    EXPECT_EQ(content->parentWidget(), container.data());

    controller->attach();
    // The window is destroyed within attach() itself; no event has been handled in between.
    EXPECT_TRUE(container.isNull());
    EXPECT_EQ(content->parentWidget(), holder.data());
    // Qt hides a widget when it gets a new parent, so attach() has to show the content again.
    EXPECT_FALSE(content->isHidden());
    EXPECT_FALSE(controller->isDetached());

    controller->detach();
    container = controller->container();
    // Destroyed while detached, when the content is in the window and not under the holder: both
    // sides and the content must still go.
    controller.reset();
    EXPECT_TRUE(holder.isNull());
    EXPECT_TRUE(container.isNull());
    EXPECT_TRUE(alive.isNull());
}

// There is nothing to move here, but the states must still change and the window must still come
// and go.
TEST(AttachDetachController, WithoutContentTheHolderAndWindowStayEmpty)
{
    diduda::AttachDetachController<diduda::DefaultWindowContainer, void> controller(nullptr, nullptr);
    ASSERT_TRUE(controller.widget());
    EXPECT_EQ(controller.widget(), controller.holder());
    EXPECT_EQ(controller.content(), nullptr);
    EXPECT_TRUE(controller.isAttached());

    controller.detach();
    ASSERT_TRUE(controller.container());
    // The window's title bar has labels of its own, so they are left out before asking whether it
    // is empty.
    EXPECT_TRUE(labelsOutsideTheTitleBar(controller.container()).isEmpty());
    EXPECT_TRUE(controller.isDetached());
    EXPECT_FALSE(controller.isAttached());
    controller.attach();
    EXPECT_TRUE(controller.isAttached());
    EXPECT_EQ(controller.container(), nullptr);
}

TEST(AttachDetachController, ContentDeletedWithItsHolderIsNotTouchedAgain)
{
    diduda::AttachDetachController<diduda::DefaultWindowContainer, void> controller(
        new QLabel(QStringLiteral("page")), nullptr);
    // Deleting the holder takes the label with it, as its child. The controller is not told by a
    // call; it must notice by itself and answer null for both.
    delete controller.widget();
    EXPECT_EQ(controller.widget(), nullptr);
    EXPECT_EQ(controller.content(), nullptr);
    controller.detach();
    // Detaching still opens a window, without content, and does not reach for the deleted label.
    ASSERT_TRUE(controller.container());
    EXPECT_TRUE(labelsOutsideTheTitleBar(controller.container()).isEmpty());
    controller.attach(); // no holder to go back to: stays detached
    EXPECT_TRUE(controller.isDetached());
}

} // namespace
