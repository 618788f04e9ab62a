/*
 * Pins the DPI and the device pixel ratio and compares the scaling functions with results worked
 * out by hand. The scale factor of an axis is its DPI divided by 96, and integer results drop the
 * fraction. Further tests cover sizes that must not be scaled, the conversion to and from device
 * pixels, and the distance a wheel event scrolls. One test removes the pinned values to see that
 * the real screen is used.
 */
#include "DisplayFixture.h"
#include "tests/support/TestNames.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

using testdisplay::DisplayFixture;

using DisplayScale = DisplayFixture;

namespace {

struct AxisScaleCase
{
    int value;
    int x; // at 120
    int y; // at 144
};

// DisplayFixture is already a ::testing::Test, so only the parameter interface is added; deriving
// from TestWithParam would bring in that base a second time.
class DisplayAxisScale : public DisplayFixture, public ::testing::WithParamInterface<AxisScaleCase>
{
};

TEST_P(DisplayAxisScale, ScalesIntegersByTheAxisDpiTruncatingTowardZero)
{
    // The factors are 1.25 and 1.5. They differ so that a mix-up of the axes shows.
    useMetrics(120, 144);
    EXPECT_EQ(dpiScaledX(GetParam().value), GetParam().x);
    EXPECT_EQ(dpiScaledY(GetParam().value), GetParam().y);
}

// 7 gives 8.75 and 10.5, cut to 8 and 10. The negative case tells truncation from rounding down:
// -5 gives -6.25 and -7.5, which become -6 and -7, not -7 and -8.
INSTANTIATE_TEST_SUITE_P(Values, DisplayAxisScale,
    ::testing::Values(AxisScaleCase { 10, 12, 15 }, AxisScaleCase { 7, 8, 10 }, AxisScaleCase { -5, -6, -7 },
        AxisScaleCase { 0, 0, 0 }, AxisScaleCase { 1, 1, 1 }, AxisScaleCase { -1, -1, -1 }),
    [](const ::testing::TestParamInfo<AxisScaleCase>& info) {
        // Test names may hold only letters, digits and underscores, so a value such as -5 cannot
        // be used as it stands.
        return "Value" + testsupport::numberName(info.param.value);
    });

TEST_F(DisplayScale, ScalesFractionsPointsRectsMarginsAndSizesByTheAxisDpi)
{
    useMetrics(120, 144);
    EXPECT_DOUBLE_EQ(dpiScaledXF(7.0), 8.75);
    EXPECT_DOUBLE_EQ(dpiScaledYF(7.0), 10.5);
    EXPECT_DOUBLE_EQ(dpiScaleFactorX(), 1.25);

    EXPECT_EQ(dpiScaledPoint(QPoint(10, 7)), QPoint(12, 10));
    // Position and size are scaled and cut separately: x 12.5 becomes 12 and width 8.75 becomes 8.
    // The right edge thus lands at 20, although 17 scaled in one step would give 21.
    EXPECT_EQ(dpiScaledRect(QRect(10, 10, 7, 7)), QRect(12, 15, 8, 10));
    EXPECT_EQ(dpiScaledRectF(QRectF(1, 1, 7, 7)), QRectF(1.25, 1.5, 8.75, 10.5));
    EXPECT_EQ(dpiScaledMargins(QMargins(10, 10, 7, 7)), QMargins(12, 15, 8, 10));
    EXPECT_EQ(dpiScaledSize(QSize(10, 7)), QSize(12, 10));
}

TEST_F(DisplayScale, AtTheDesignDpiEveryScalingIsTheIdentity)
{
    useMetrics(96, 96);
    for (int v : { -7, 0, 1, 13, 1000 }) {
        EXPECT_EQ(dpiScaledX(v), v);
        EXPECT_EQ(dpiScaledY(v), v);
    }
    EXPECT_EQ(dpiScaledRect(QRect(3, 4, 5, 6)), QRect(3, 4, 5, 6));
    EXPECT_DOUBLE_EQ(dpiScaledXF(2.5), 2.5);
}

TEST_F(DisplayScale, SizesThatCannotBeScaledKeepTheirValue)
{
    useMetrics(144, 144);
    EXPECT_EQ(dpiScaledSize(QSize(-1, -1)), QSize(-1, -1));
    // Each dimension is judged alone: the unset width of -1 stays while the height grows from 10
    // to 15.
    EXPECT_EQ(dpiScaledSize(QSize(-1, 10)), QSize(-1, 15));
    // The largest widget size would overflow: it stays the largest widget size.
    EXPECT_EQ(
        dpiScaledSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // Times 1.5 this no longer fits an int, so the value is returned as it was.
    EXPECT_EQ(dpiScaledX(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST_F(DisplayScale, ConvertsBetweenLogicalAndDevicePixels)
{
    useMetrics(96, 96, 1.5);
    EXPECT_DOUBLE_EQ(appDevicePixelRatio(), 1.5);
    // Unlike the DPI scaling, this does not cut the fraction: 4.5 and 7.5 become 5 and 8. The way
    // back, 3.33 and 5.33, gives 3 and 5, so the size survives the round trip.
    EXPECT_EQ(devicePixelSize(QSize(3, 5)), QSize(5, 8));
    EXPECT_EQ(deviceIndependentSize(QSize(5, 8)), QSize(3, 5));
    useMetrics(96, 96, 2.0);
    EXPECT_EQ(devicePixelSize(QSize(3, 5)), QSize(6, 10));
}

TEST_F(DisplayScale, UnpinnedValuesComeFromThePrimaryScreenAndTheApplication)
{
    resetDisplayMetrics();
    QScreen* screen = QGuiApplication::primaryScreen();
    // A fatal assertion is needed here because the next lines dereference the screen.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(logicalDpiX(), static_cast<int>(screen->logicalDotsPerInchX()));
    EXPECT_EQ(logicalDpiY(), static_cast<int>(screen->logicalDotsPerInchY()));
    EXPECT_DOUBLE_EQ(appDevicePixelRatio(), qApp->devicePixelRatio());
}

struct WheelCase
{
    const char* name;
    int dpi;
    QPoint pixelDelta;
    QPoint angleDelta;
    double factor;
    QPoint expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WheelCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const WheelCase& c, std::ostream* os)
{
    *os << c.name;
}

class WheelScrollDelta : public DisplayFixture, public ::testing::WithParamInterface<WheelCase>
{
};

TEST_P(WheelScrollDelta, GivesTheScrollDistance)
{
    const WheelCase c = GetParam();
    useMetrics(c.dpi, c.dpi);
    const QWheelEvent event(QPointF(5, 5), QPointF(5, 5), c.pixelDelta, c.angleDelta, Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    EXPECT_EQ(wheelScrollDelta(&event, c.factor), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WheelScrollDelta,
    ::testing::Values(WheelCase { "PixelDeltaWins", 96, { 0, -12 }, { 0, -120 }, 0.25, { 0, -12 } },
        WheelCase { "PixelDeltaWhateverTheFactor", 120, { 3, 0 }, { 0, 0 }, 7.0, { 3, 0 } },
        WheelCase { "NotchAtAQuarter", 96, { 0, 0 }, { 0, -120 }, 0.25, { 0, -30 } },
        WheelCase { "TinyDeltaStillScrolls", 96, { 0, 0 }, { 0, 1 }, 0.25, { 0, 1 } },
        WheelCase { "TinyNegativeDeltaStillScrolls", 96, { 0, 0 }, { -1, -1 }, 0.25, { -1, -1 } },
        WheelCase { "ScaledByTheDpi", 120, { 0, 0 }, { 120, 0 }, 1.0, { 150, 0 } },
        WheelCase { "NoDeltaNoScroll", 96, { 0, 0 }, { 0, 0 }, 1.0, { 0, 0 } }),
    [](const ::testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

} // namespace
