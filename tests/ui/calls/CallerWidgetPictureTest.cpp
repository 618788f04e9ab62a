// The caller card's placeholder picture fills its round frame on screens of any pixel ratio.

#include "ui/calls/CallWidget.h"

#include "duzi/display/DisplayScale.h"
#include "ui/widgets/PixmapWidget.h"

#include <gtest/gtest.h>

namespace {

class CallerWidgetPicture : public ::testing::TestWithParam<double>
{
protected:
    void TearDown() override { resetDisplayMetrics(); }
};

TEST_P(CallerWidgetPicture, PlaceholderFillsTheFrame)
{
    overrideDisplayMetrics(96, 96, GetParam());
    ui::calls::CallerWidget card;
    auto* avatar = card.findChild<ui::widgets::PixmapWidget*>(QStringLiteral("CallerWidget_Avatar"));
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->size(), QSize(80, 80));
    EXPECT_EQ(avatar->sizeHint(), avatar->size()) << "the placeholder's logical size";
}

INSTANTIATE_TEST_SUITE_P(Ratios, CallerWidgetPicture, ::testing::Values(1.0, 2.0));

} // namespace
