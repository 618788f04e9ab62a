// The shell's DPI helpers: the screen values pinned through the display helpers' test seam.

#include "ui/helpers/Dpi.h"
#include "duzi/display/DisplayScale.h"
#include "support/TestNames.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the helpers that scale 96 DPI design values to the screen's DPI and convert sizes to and
// from device pixels. The tests pin the horizontal DPI, the vertical DPI and the pixel ratio with
// overrideDisplayMetrics before calling a helper, and the fixture takes the pin off afterwards.
// The two parameterized suites run through tables of DPI values, the plain tests use one or two
// fixed screens.
class DpiHelpersTest : public ::testing::Test
{
protected:
    // The pinned metrics would otherwise outlive the test; TearDown also runs after a failed
    // assertion.
    void TearDown() override { resetDisplayMetrics(); }
};

struct DpiAxisRow
{
    int dpi;
    std::vector<int> scaled; // of 1, 4, 5, 12, 24, 34, 44
};

class DpiHelpersAxisTest : public DpiHelpersTest, public ::testing::WithParamInterface<DpiAxisRow>
{
};

TEST_P(DpiHelpersAxisTest, ScalesDesignValuesTruncatingTowardZero)
{
    const DpiAxisRow& row = GetParam();
    overrideDisplayMetrics(row.dpi, row.dpi, 1.0);
    const int design[] = { 1, 4, 5, 12, 24, 34, 44 };
    // The row bounds the loop, so it may hold no more results than design has values.
    for (size_t i = 0; i < row.scaled.size(); ++i) {
        EXPECT_EQ(ui::helpers::dpiScaledX(design[i]), row.scaled[i]) << design[i];
        EXPECT_EQ(ui::helpers::dpiScaledY(design[i]), row.scaled[i]) << design[i];
    }
    // A negative value tells truncation from rounding down: at 120 DPI -2 becomes -2.5 and then
    // -2, where a floor would give -3. At 144 DPI the result is exactly -3.
    EXPECT_EQ(ui::helpers::dpiScaledX(-2), row.dpi < 144 ? -2 : -3);
}

INSTANTIATE_TEST_SUITE_P(Dpi, DpiHelpersAxisTest,
    ::testing::Values(DpiAxisRow { 96, { 1, 4, 5, 12, 24, 34, 44 } },
        DpiAxisRow { 120, { 1, 5, 6, 15, 30, 42, 55 } }, DpiAxisRow { 144, { 1, 6, 7, 18, 36, 51, 66 } }),
    [](const ::testing::TestParamInfo<DpiAxisRow>& info) {
        return "At" + testsupport::numberName(info.param.dpi);
    });

struct LargestSizeRow
{
    int dpi;
    int side;
};

class DpiHelpersLargestSizeTest : public DpiHelpersTest, public ::testing::WithParamInterface<LargestSizeRow>
{
};

// 16777215 × DPI leaves the int range from 129 DPI on: such a side stays as it is (and the
// product is never formed in int, so the sanitizer run stays clean).
TEST_P(DpiHelpersLargestSizeTest, KeepsASideWhoseProductLeavesTheIntRange)
{
    overrideDisplayMetrics(GetParam().dpi, GetParam().dpi, 1.0);
    const QSize largest(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    EXPECT_EQ(ui::helpers::dpiScaledSize(largest), QSize(GetParam().side, GetParam().side));
    // An invalid size is passed through unscaled; at 300 DPI plain scaling would turn -1 into -3.
    EXPECT_EQ(ui::helpers::dpiScaledSize(QSize(-1, -1)), QSize(-1, -1));
}

// 128 and 129 DPI lie on either side of the limit: 16777215 × 128 = 2147483520 still fits an int,
// × 129 = 2164260735 does not.
INSTANTIATE_TEST_SUITE_P(Dpi, DpiHelpersLargestSizeTest,
    ::testing::Values(LargestSizeRow { 96, 16777215 }, LargestSizeRow { 120, 20971518 },
        LargestSizeRow { 128, 22369620 }, LargestSizeRow { 129, 16777215 }, LargestSizeRow { 144, 16777215 },
        LargestSizeRow { 256, 16777215 }, LargestSizeRow { 300, 16777215 }),
    [](const ::testing::TestParamInfo<LargestSizeRow>& info) {
        return "At" + testsupport::numberName(info.param.dpi);
    });

TEST_F(DpiHelpersTest, ScalesHorizontalPartsByXAndVerticalPartsByY)
{
    // Unequal factors, 1.25 across and 1.5 down, expose a swapped axis: 5 becomes 6.25 and 7.5,
    // cut to 6 and 7 in the integer variants.
    overrideDisplayMetrics(120, 144, 1.0);
    EXPECT_EQ(ui::helpers::dpiScaledPoint(QPoint(5, 5)), QPoint(6, 7));
    EXPECT_EQ(ui::helpers::dpiScaledPointF(QPointF(5, 5)), QPointF(6.25, 7.5));
    EXPECT_EQ(ui::helpers::dpiScaledMargins(QMargins(4, 4, 12, 12)), QMargins(5, 6, 15, 18));
    EXPECT_EQ(ui::helpers::dpiScaledRect(QRect(4, 4, 12, 12)), QRect(5, 6, 15, 18));
    EXPECT_EQ(ui::helpers::dpiScaledRectF(QRectF(4, 4, 12, 12)), QRectF(5, 6, 15, 18));
    EXPECT_EQ(ui::helpers::dpiScaledSize(QSize(5, 5)), QSize(6, 7));
    EXPECT_EQ(ui::helpers::dpiScaledSizeF(QSizeF(-5, 5)), QSizeF(-6.25, 7.5));
    EXPECT_DOUBLE_EQ(ui::helpers::dpiScaledXF(5), 6.25);
    EXPECT_DOUBLE_EQ(ui::helpers::dpiScaledYF(5), 7.5);
    // The single factor follows the horizontal DPI: 120 / 96.
    EXPECT_DOUBLE_EQ(ui::helpers::dpiScaleFactor(), 1.25);
}

TEST_F(DpiHelpersTest, ConvertsToAndFromDevicePixelsRoundingEachSide)
{
    overrideDisplayMetrics(96, 96, 1.0);
    EXPECT_EQ(ui::helpers::toDevicePixels(QSize(7, 9)), QSize(7, 9));
    EXPECT_EQ(ui::helpers::fromDevicePixels(QSize(7, 9)), QSize(7, 9));

    overrideDisplayMetrics(96, 96, 1.5);
    EXPECT_DOUBLE_EQ(ui::helpers::devicePixelRatio(), 1.5);
    EXPECT_EQ(ui::helpers::toDevicePixels(QSize(3, 5)), QSize(5, 8)); // 4.5 and 7.5 round up
    // 3 / 1.5 is exactly 2, and 5 / 1.5 = 3.33 rounds to 3.
    EXPECT_EQ(ui::helpers::fromDevicePixels(QSize(3, 5)), QSize(2, 3));
}

} // namespace
